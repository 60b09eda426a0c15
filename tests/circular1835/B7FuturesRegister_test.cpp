// The futures register of file B7: a future entered and saved with its texts as typed, the checks of
// its dialog (an empty tax id among them), the fund texts it does not require, the stored set deleted
// after its question, and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "circular1835/b7/TFrmFuturos2007.h"
#include "circular1835/b7/TFrmIngFuturos2007.h"
#include "circular1835/support/B5RegisterDriver.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::TFrmFuturos2007;
using circular1835::b7::TFrmIngFuturos2007;
using session::reg::fill;

namespace {

// Half a million dollars sold forward on the exchange through BancoEstado, as a user enters it.
void enterFuture(QDialog& dialog) {
    auto& d = static_cast<TFrmIngFuturos2007&>(dialog);
    fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
    d.Ed_ContraparteCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Objetivo_Contrato", "INV"},
        {"Ed_Tipo_Operacion", "V"},
        {"Ed_Folio_Operacion", "9911"},
        {"Ed_Item_Operacion", "1"},
        {"Ed_Fecha_Operacion", "03/06/2024"},
        {"Ed_Fecha_Vencimiento", "20/09/2024"},
        {"Ed_Rut_Contraparte", "97030000-7"},
        {"Ed_Lei_Contraparte", "LEI-ÑANDÚ"},
        {"Ed_Clasif_Riesgo", "AA"},
        {"Ed_Nom_Pos_Larga", "CLP"},
        {"Ed_Nom_Pos_Corta", "dólar"},
        {"Ed_Mon_Pos_Larga", "472.500.000"},
        {"Ed_Mon_Pos_Corta", "520.000"},
        {"Ed_Moneda", "USD"},
        {"Ed_Numero_Contrato", "5"},
        {"Ed_Valor_Mercado", "3.120"},
        {"Ed_Precio_Spot", "942,3"},
        {"Ed_Precio_Futuro_Ope", "945,12345"},
        {"Ed_Precio_Futuro_Inf", "939,87654"},
        {"Ed_Origen_Informacion", "VALORIZACIÓN"},
        {"Ed_Monto_Activo_Margen", "45.000"},
        {"Ed_Monto_Activo", "3.120"},
        {"Ed_Monto_Pasivo", "10"},
        {"Ed_Resultados", "3.120"},
        {"Ed_TSA", "N"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B7FuturesRegisterTest : public ::testing::Test {
  protected:
    B7FuturesRegisterTest() : window((test::startB5Session(), nullptr)) { window.show(); }

    bool insertInNewSet(const std::function<void(QDialog&)>& driver) {
        register_.newSet();
        return register_.insert(driver);
    }
    std::string stored(const QString& columns, const QString& cartera = u"PATRIM01"_s) {
        return register_.stored(columns, u"1"_s, cartera);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmFuturos2007 window;
    test::B5RegisterDriver<TFrmFuturos2007> register_{env, window, u"YQ_SUP_1835_B7_4"_s};
};

TEST_F(B7FuturesRegisterTest, AFutureIsStoredWithItsTextsAsTyped) {
    ASSERT_TRUE(insertInNewSet(enterFuture)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(stored(u"EMPRESA, FECHA_PROCESO, CONTRAPARTE, NACIONALIDAD, MONEDA, MONEDA_EQUIV"_s),
              "CORDILLERA|2024-06-28|BESTADO|CL|USD|US$");
    EXPECT_EQ(stored(u"FOLIO_OPERACION, MON_ACT_OBJ_POS_COR, PRECIO_FUTURO_FECOPE, NUMERO_CONTRATO, TSA"_s),
              "9911|520000|945.12345|5|N");
    // Accents typed stay, but in the counterparty's annexes the file takes cleaned.
    EXPECT_EQ(stored(u"NOM_ACT_OBJ_POS_COR, ORIGEN_INFORMACION, LEI_CONTRAPARTE_EXTRANJERA"_s),
              "DÓLAR|VALORIZACIÓN|LEI-NANDU");
}

TEST_F(B7FuturesRegisterTest, TheChecksOfAceptarNameWhatIsWrong) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Ed_Mon_Pos_Corta", "0", " Debe Ingresar Monto Activo Objeto Posición Corta"},
        {"Ed_Numero_Contrato", "", " Debe Ingresar Numero de Contrato"},
        {"Ed_Precio_Futuro_Inf", "0", " Debe Ingresar Precio Fecha Información"},
        {"Ed_Resultados", "0", " Debe Ingresar Efecto Resultados"},
        {"Ed_TSA", "", " Debe Ingresar SI o NO para TSA"},
        // An empty tax id fails the check-digit test like a wrong one.
        {"Ed_Rut_Contraparte", "", " Rut ingreso es Erroneo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_FALSE(insertInNewSet([&](QDialog& d) {
            enterFuture(d);
            fill(d, QString::fromLatin1(c.field), QString::fromUtf8(c.value));
        }));
        EXPECT_EQ(window.T_TmpDatosB7_4.recordCount(), 0);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
    }
}

TEST_F(B7FuturesRegisterTest, WithoutFundClassTheRowIsStillTaken) {
    env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'PATRIM01'"_s);
    bool told = false;
    EXPECT_TRUE(insertInNewSet([&](QDialog& d) {
        told = env.ui().contains(u" Problemas con Avtivo reserva para cartera ingresada, verifique!"_s);
        enterFuture(d);
    })) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(told);
    EXPECT_EQ(window.T_TmpDatosB7_4.asString(u"ACT_RESPALDA_RES"_s), QString());
}

TEST_F(B7FuturesRegisterTest, TheDemoSetIsDeletedWholeAfterItsQuestion) {
    register_.openDemoSet(false);
    ASSERT_EQ(window.T_TmpDatosB7_4.recordCount(), 1);
    env.ui().answerQuestion(true);
    window.BTN_EliminarClick();
    EXPECT_TRUE(
        env.ui().contains(u"Esta Seguro de borrar Valores Para Archivo B7(Futuros) con Fecha 28/06/2024"_s));
    EXPECT_EQ(stored(u"COUNT(*)"_s, u"VIDA01"_s), "0");
}

TEST(B7FuturesRegisterFaults, AFailedSaveLeavesTheSetAsItWas) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_4 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'C', 9902, 1)"_s);
    test::startB5Session();
    TFrmFuturos2007 w;
    w.show();
    test::B5RegisterDriver<TFrmFuturos2007> driver{env, w, u"YQ_SUP_1835_B7_4"_s};
    driver.openDemoSet();
    ASSERT_EQ(w.T_TmpDatosB7_4.recordCount(), 2);
    driver.expectSaveUndone(test::Fault::raise(u"YQ_SUP_1835_B7_4"_s, 2));
}

}  // namespace
