// The registers of currency forwards and futures and of rate and fixed-income forwards and futures:
// their own checks and the order of each against the fund's default name, the texts each stores as
// typed or cleaned, the fields that guard a change, and the deletion of a stored register.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1743/PositionFixture.h"
#include "circular1743/registers/CurrencyForwardsRegister.h"
#include "circular1743/registers/RateForwardsRegister.h"

using namespace Qt::Literals::StringLiterals;
using circular1743::TFrmPosMensual1743Tip3;
using circular1743::TFrmPosMensual1743Tip4;
using session::reg::fill;

namespace {

// The fields every forward shares, as a Chilean user types them.
void fillForward(QDialog& d, const QString& instrumento) {
    fill(d, u"Ed_Instrumento"_s, instrumento);
    fill(d, u"ed_Folio_Interno"_s, u"7301"_s);
    fill(d, u"ed_Item_omd"_s, u"1"_s);
    fill(d, u"Ed_FechaCompra"_s, u"03/06/2024"_s);
    fill(d, u"Ed_FechaVcto"_s, u"03/09/2024"_s);
    fill(d, u"Ed_Plazo"_s, u"92"_s);
    fill(d, u"Ed_Contraparte"_s, u"BCENTRAL"_s);
    fill(d, u"Ed_Relacionado"_s, u"NR"_s);
    fill(d, u"Ed_ClasifRiesgo"_s, u"AAA"_s);
}

class CurrencyForwardsTest : public test::PositionFixture<TFrmPosMensual1743Tip3> {
  protected:
    static void fillCurrencyForward(QDialog& d) {
        fillForward(d, u"FWM"_s);
        fill(d, u"ed_ActivoObjPosLarga"_s, u"USD"_s);
        fill(d, u"ed_ActivoObjPosCorta"_s, u"CLP"_s);
        fill(d, u"Ed_Tc_Futuro_Contrato"_s, u"941,25"_s);
    }
};

TEST_F(CurrencyForwardsTest, ItsOwnChecksComeAfterTheFundsDefaultName) {
    env.exec(
        u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('FWX', 'Sin equivalencia');"
        "UPDATE YQ_SYS_EQUIVALEN SET Fecha_Hasta = '2024-06-27' WHERE Codigo_Proceso = 'SUPER' AND Codigo_Sistema = 'UF'"_s);
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Ed_Instrumento", "FWX", "No existe Código de Equivalencia(SUPER) Para Instrumento :FWX"},
        {"ed_ActivoObjPosLarga", "UF",
         "No existe Código de Equivalencia(SUPER) Para Activo Obj. Posicion Larga :UF"},
        {"ed_ActivoObjPosCorta", "UF",
         "No existe Código de Equivalencia(SUPER) Para Activo Obj. Posicion Corta :UF"},
    };
    openRegister();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QString fundName, focus;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillCurrencyForward(d);
            fill(d, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
            env.ui().clear();
            session::reg::click(d, u"BitBtn1"_s);
            fundName = d.findChild<QLineEdit*>(u"ed_NombreCartera"_s)->text();
            focus = session::reg::focusedName(d);
        });
        window->Insertar1Click();
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_EQ(focus, QString::fromLatin1(c.field));
        EXPECT_EQ(fundName, u"CARTERA PROPIA"_s);
        EXPECT_EQ(window->rows().recordCount(), 2);
    }
}

TEST_F(CurrencyForwardsTest, BothUnderlyingsEmptyAreStoredEmptyAndOnlyAFundNameGuardsAChange) {
    openRegister();
    ASSERT_TRUE(addRow([](QDialog& d) {
        fillForward(d, u"FWM"_s);
        fill(d, u"ed_Cartera"_s, u"PATRIM01"_s);
    })) << env.ui().lastMessage().text.toStdString();
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(2, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(stored(u"YQ_SUP_1743_TIPO3"_s,
                     u"Folio_Operacion, Activoobj_PosLarga, Activoobj_PosCorta, Fondo, Nombre_Fondo"_s,
                     u"Folio_Operacion = 7301"_s),
              u"7301|||PATRIM01|Patrimonio Libre"_s);

    // After the save the edit waits for a row to be picked.
    window->EditarCiaClick();
    EXPECT_FALSE(window->Modificar1->isEnabled());
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    window->EditarCiaClick();
    ASSERT_TRUE(window->Modificar1->isEnabled());
    // A row without a fund name cannot be changed, even with its instrument; one with the name but
    // no instrument can.
    for (const char* cleared : {"NOMBRE_FONDO", "INSTRUMENTO"}) {
        SCOPED_TRACE(cleared);
        window->rows().setRecNo(1);
        window->rows().edit();
        window->rows().field(QString::fromLatin1(cleared)).clear();
        window->rows().post();
        window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
        bool opened = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            opened = true;
            d.reject();
        });
        window->Modificar1Click();
        EXPECT_EQ(opened, QByteArray(cleared) == "INSTRUMENTO");
        window->rows().setRecNo(1);
        window->rows().edit();
        window->rows().field(u"NOMBRE_FONDO"_s).setAsString(u"CARTERA PROPIA"_s);
        window->rows().post();
    }
}

TEST_F(CurrencyForwardsTest, DeletingTheStoredRegisterTakesOnlyItsKeysRows) {
    env.exec(
        u"INSERT INTO YQ_SUP_1743_TIPO3 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion) "
        u"VALUES ('OTRA', 'VIDA01', '2024-06-28', 'FWM', 1);"
        "INSERT INTO YQ_SUP_1743_TIPO3 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion) "
        "VALUES ('CORDILLERA', 'VIDA01', '2024-05-31', 'FWM', 2);"
        "INSERT INTO YQ_SUP_1743_TIPO3 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion) VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'FWM', 3)"_s);
    openRegister();
    env.ui().answerQuestion(true);
    window->BTN_EliminarClick();
    ASSERT_GE(env.ui().messages().size(), 2);
    EXPECT_EQ(env.ui().messages()[0].text,
              u"Esta Seguro de borrar Valores Para Parte 3  con Fecha 28/06/2024"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Eliminados "_s);
    EXPECT_EQ(stored(u"YQ_SUP_1743_TIPO3"_s, u"Empresa, Cartera, Folio_Operacion"_s),
              u"CORDILLERA|PATRIM01|3,CORDILLERA|VIDA01|2,OTRA|VIDA01|1"_s);
    EXPECT_EQ(window->rows().recordCount(), 0);
    EXPECT_TRUE(window->BTN_Buscar->isEnabled());
}

class RateForwardsTest : public test::PositionFixture<TFrmPosMensual1743Tip4> {};

TEST_F(RateForwardsTest, TheRatesAreStoredAsTypedAndAnUntouchedFundStaysEmpty) {
    startRegister(u"PATRIM01"_s, u"28/06/2024"_s);
    ASSERT_TRUE(addRow([](QDialog& d) {
        fillForward(d, u"FWT"_s);
        fill(d, u"ed_ActivoObjeto"_s, u"BONO TESORERÍA"_s);
        fill(d, u"Ed_Tasa_Futuro_Contrato"_s, u"TAB+0,5 AÑO"_s);
        fill(d, u"ed_Moneda"_s, u"UF"_s);
    })) << env.ui().lastMessage().text.toStdString();
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(
        stored(u"YQ_SUP_1743_TIPO4"_s, u"Activo_Objeto, Tasa_Futuro_Contrato, Moneda, Fondo, Nombre_Fondo"_s,
               u"Cartera = 'PATRIM01'"_s),
        u"BONO TESORERIA|TAB+0,5 AÑO|UF||"_s);
}

TEST_F(RateForwardsTest, ACurrencyWithoutItsCodeAtTheClosingIsRefused) {
    env.exec(
        u"UPDATE YQ_SYS_EQUIVALEN SET Fecha_Desde = '2024-06-29' WHERE Codigo_Proceso = 'SUPER' AND Codigo_Sistema = 'USD'"_s);
    openRegister();
    QString focus;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        fillForward(d, u"FWT"_s);
        fill(d, u"ed_Moneda"_s, u"USD"_s);
        session::reg::click(d, u"BitBtn1"_s);
        focus = session::reg::focusedName(d);
    });
    window->Insertar1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe Código de Equivalencia(SUPER) Para Moneda :USD"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Forwards y Futuros de Tasa o R.F."_s);
    EXPECT_EQ(focus, u"ed_Moneda"_s);
    EXPECT_EQ(window->rows().recordCount(), 1);
}

}  // namespace
