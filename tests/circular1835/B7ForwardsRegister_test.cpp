// unity-build: separate (its file-local names repeat those of a file beside it)
// The forwards register of file B7: a forward entered in a new set of the demo closing and saved,
// the dialog's checks in their order, the fund texts by the portfolio's classification, the delete
// questions, and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1835/b7/TFrmForwards2007.h"
#include "circular1835/b7/TFrmIngForwards2007.h"
#include "circular1835/support/RegisterChecks.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::TFrmForwards2007;
using circular1835::b7::TFrmIngForwards2007;
using session::reg::click;
using session::reg::fill;

namespace {

const QString kDialog = u"Mantenedor Forwards Archivo B7 2007"_s;

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
}

// A dollar forward bought from BancoEstado, as a user enters it.
void enterForward(QDialog& dialog) {
    auto& d = static_cast<TFrmIngForwards2007&>(dialog);
    fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
    d.Ed_ContraparteCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Objetivo_Contrato", "CBE"},
        {"Ed_Tipo_Operacion", "C"},
        {"Ed_Folio_Operacion", "9611"},
        {"Ed_Item_Operacion", "1"},
        {"Ed_Fecha_Operacion", "03/06/2024"},
        {"Ed_Fecha_Vencimiento", "27/12/2024"},
        {"Ed_Rut_Contraparte", "97030000-7"},
        {"Ed_Tipo_Contrato", "BI"},
        {"Ed_Clasif_Riesgo", "AAA"},
        {"Ed_Nom_Pos_Larga", "usd"},
        {"Ed_Nom_Pos_Corta", "CLP"},
        {"Ed_Mon_Pos_Larga", "1.500.000"},
        {"Ed_Mon_Pos_Corta", "1.395.000.000"},
        {"Ed_Moneda", "USD"},
        {"Ed_Precio_Forward", "930"},
        {"Ed_Valor_Mercado", "1.413.450.000"},
        {"Ed_Precio_Spot", "942,3"},
        {"Ed_Precio_Forward_Mer", "951,4"},
        {"Ed_Tasa_Descuento", "5,5"},
        {"Ed_Origen_Informacion", "VALORIZACIÓN"},
        {"Ed_TSA", "S"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B7ForwardsRegisterTest : public ::testing::Test {
  protected:
    B7ForwardsRegisterTest() : window((startSession(), nullptr)) { window.show(); }

    // A new set of the portfolio at the closing, the dialog answered by 'driver'; true when accepted.
    bool insertInNewSet(const std::function<void(QDialog&)>& driver, const QString& cartera = u"PATRIM01"_s) {
        window.BTN_InsertarClick();
        window.Combo_Cartera->setEditText(cartera);
        window.EdFecha->setText(u"28/06/2024"_s);
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            driver(d);
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                click(d, u"BitBtn2"_s);
        });
        window.Insertar1Click();
        return accepted;
    }

    std::string stored(const QString& columns, const QString& cartera = u"PATRIM01"_s) {
        return test::rowsOf(
            env,
            u"SELECT "_s + columns +
                u" FROM YQ_SUP_1835_B7_3 WHERE Cartera = :c ORDER BY Fecha_Proceso, Folio_Operacion"_s,
            {{u":c"_s, cartera}});
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmForwards2007 window;
};

TEST_F(B7ForwardsRegisterTest, AForwardEnteredThroughTheDialogIsStoredWithItsCodes) {
    ASSERT_TRUE(insertInNewSet(enterForward)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(stored(u"EMPRESA, FECHA_PROCESO, CONTRAPARTE, NOMBRE, NACIONALIDAD, RELACIONADO"_s),
              "CORDILLERA|2024-06-28|BESTADO|Banco del Estado de Chile|CL|NR");
    // PATRIM01 is in the group "Patrimonio": a general reserve, no fund.
    EXPECT_EQ(stored(u"ACT_RESPALDA_RES, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, MONEDA, MONEDA_EQUIV"_s),
              "GRAL|NO APLICA|NO APLICA|USD|US$");
    EXPECT_EQ(stored(u"FOLIO_OPERACION, MON_ACT_OBJ_POS_LAR, PRECIO_SPOT_ACTIVO, NOM_ACT_OBJ_POS_LAR, TSA"_s),
              "9611|1500000|942.3|USD|S");
    // The source is cleaned for the supervisor; the tax id goes as typed.
    EXPECT_EQ(stored(u"ORIGEN_INFORMACION, RUT_CONTRAPARTE_NACIONAL"_s), "VALORIZACION|97030000-7");
}

TEST_F(B7ForwardsRegisterTest, TheChecksOfAceptarNameWhatIsWrong) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
        const char* focus;  // empty: the focus stays where it was
    } cases[] = {
        {"Ed_Objetivo_Contrato", "", " Debe Ingresar Objetivo Contrato", "Ed_Objetivo_Contrato"},
        {"Ed_Folio_Operacion", "0", " Debe Ingresar Folio Operación", "Ed_Folio_Operacion"},
        {"Ed_Fecha_Vencimiento", "02/06/2024", "Fecha de Operacion Mayor a Vencimiento",
         "Ed_Fecha_Vencimiento"},
        {"Ed_Mon_Pos_Corta", "", " Debe Ingresar Monto Activo Objeto Posición Corta", "Ed_Mon_Pos_Corta"},
        {"Ed_Moneda", "UF", nullptr, "Ed_Moneda"},
        {"Ed_Tasa_Descuento", "0", " Debe Ingresar Tasa de Descuento", "Ed_Tasa_Descuento"},
        {"Ed_TSA", "", " Debe Ingresar SI o NO en TSA", "Ed_TSA"},
        {"Ed_Rut_Contraparte", "97030000-1", " Rut ingreso es Erroneo", "Ed_Rut_Contraparte"},
    };
    // The UF's supervisor's code ended before the closing.
    env.exec(
        u"UPDATE YQ_SYS_EQUIVALEN SET Fecha_Hasta = '2024-06-27' WHERE Codigo_Proceso = 'SVS-1835'"
        u" AND Codigo_Objeto = 'MONEDA' AND Codigo_Sistema = 'UF'"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QString focus;
        EXPECT_FALSE(insertInNewSet([&](QDialog& d) {
            enterForward(d);
            fill(d, QString::fromLatin1(c.field), QString::fromUtf8(c.value));
            QObject::connect(static_cast<TFrmIngForwards2007&>(d).BitBtn1, &QPushButton::clicked, &d,
                             [&] { focus = session::reg::focusedName(d); });
        }));
        EXPECT_EQ(window.T_TmpDatosB7_3.recordCount(), 0);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        const QString expected = c.message ? QString::fromUtf8(c.message)
                                           : u"No existe Código de Equivalencia(SVS-1835) Para Moneda :UF"_s;
        EXPECT_EQ(env.ui().lastMessage().text, expected);
        EXPECT_EQ(env.ui().lastMessage().title, kDialog);
    }
}

TEST_F(B7ForwardsRegisterTest, EqualDatesAndAForeignCounterpartyWithoutTaxIdPass) {
    ASSERT_TRUE(insertInNewSet([](QDialog& dialog) {
        enterForward(dialog);
        auto& d = static_cast<TFrmIngForwards2007&>(dialog);
        fill(d, u"Ed_Fecha_Vencimiento"_s, u"03/06/2024"_s);
        fill(d, u"Ed_Contraparte"_s, u"BID"_s);
        d.Ed_ContraparteCloseUp();
        fill(d, u"Ed_Rut_Contraparte"_s, u"123"_s);
        // The fair value and the amounts in thousands may be 0.
        fill(d, u"Ed_Valor_Razonable"_s, u"0"_s);
    })) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(window.T_TmpDatosB7_3.asString(u"NACIONALIDAD"_s), u"US"_s);
}

TEST_F(B7ForwardsRegisterTest, TheFundTextsFollowThePortfoliosClassification) {
    // CUI01 has a unit-linked fund class: its node names the reserve as stored.
    QString reserva;
    insertInNewSet(
        [&](QDialog& d) { reserva = static_cast<TFrmIngForwards2007&>(d).Ed_Activo_Respalda->text(); },
        u"CUI01"_s);
    EXPECT_EQ(reserva, u"OTROS APV"_s);

    // A portfolio of neither classification takes no forward by hand: no dialog opens.
    env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'PATRIM01'"_s);
    window.BTN_CancelaClick();
    window.BTN_InsertarClick();
    window.Combo_Cartera->setEditText(u"PATRIM01"_s);
    window.EdFecha->setText(u"28/06/2024"_s);
    window.Insertar1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Clasificacion de Cartera (CLAFON-132/GRUPO) :"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u" Mantencion de Forwards"_s);
    EXPECT_EQ(window.T_TmpDatosB7_3.recordCount(), 0);
}

TEST_F(B7ForwardsRegisterTest, TheDemoSetIsDeletedWholeAfterItsQuestion) {
    session::DialogScript script;
    script.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
    window.BTN_BuscarClick();
    ASSERT_EQ(window.T_TmpDatosB7_3.recordCount(), 1);
    env.ui().answerQuestion(true);
    window.BTN_EliminarClick();
    EXPECT_TRUE(
        env.ui().contains(u"Esta Seguro de borrar Valores Para Archivo B7(Forwards) con Fecha 28/06/2024"_s));
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Eliminados "_s);
    // The May closing's forward stays.
    EXPECT_EQ(stored(u"FECHA_PROCESO, FOLIO_OPERACION"_s, u"VIDA01"_s), "2024-05-31|9602");
}

// Where each statement stood alone, a failed third insert left two rows: the save is one whole.
TEST(B7ForwardsRegisterFaults, AFailedSaveLeavesTheSetAsItWas) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'V', 9603, 1),"
        u" ('CORDILLERA', 'VIDA01', '2024-06-28', 'V', 9604, 1)"_s);
    startSession();
    TFrmForwards2007 w;
    w.show();
    session::DialogScript script;
    script.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
    w.BTN_BuscarClick();
    w.EditarCiaClick();
    ASSERT_EQ(w.T_TmpDatosB7_3.recordCount(), 3);
    test::expectUnchangedAfterFault(env, test::Fault::raise(u"YQ_SUP_1835_B7_3"_s, 3),
                                    {u"YQ_SUP_1835_B7_3"_s}, [&] { EXPECT_FALSE(w.SpeedButton1Click()); },
                                    {u" Valores Grabados con Exito "_s});
}

}  // namespace
