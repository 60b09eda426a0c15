// The options register of file B7: an option entered in a new set of the demo closing and saved with
// its two currencies' codes, the dialog's checks in their order (a foreign counterparty too needs a
// right tax id), and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "circular1835/b7/TFrmIngOpciones2007.h"
#include "circular1835/b7/TFrmOpciones2007.h"
#include "circular1835/support/RegisterChecks.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::TFrmIngOpciones2007;
using circular1835::b7::TFrmOpciones2007;
using session::reg::click;
using session::reg::fill;

namespace {

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
}

// A dollar call bought from BancoEstado, its premium paid in pesos, as a user enters it.
void enterOption(QDialog& dialog) {
    auto& d = static_cast<TFrmIngOpciones2007&>(dialog);
    fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
    d.Ed_ContraparteCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Objetivo_Contrato", "CBE"},
        {"Ed_Tipo_Operacion", "CC"},
        {"Ed_Folio_Operacion", "9811"},
        {"Ed_Item_Operacion", "1"},
        {"Ed_Fecha_Operacion", "15/04/2024"},
        {"Ed_Fecha_Vencimiento", "15/10/2024"},
        {"Ed_Rut_Contraparte", "97030000-7"},
        {"Ed_Tipo_Contrato", "BI"},
        {"Ed_Clasif_Riesgo", "AAA"},
        {"Ed_Nom_Pos_Larga", "usd"},
        {"Ed_Nom_Pos_Corta", "CLP"},
        {"Ed_Activo_Objeto", "1.250.000"},
        {"Ed_Moneda", "USD"},
        {"Ed_Precio_Ejercicio", "950,125"},
        {"Ed_Precio_Spot", "942,3"},
        {"Ed_Prima", "12.500.000"},
        {"Ed_Moneda_Prima", "CLP"},
        {"Ed_Valor_Razonable", "8.350"},
        {"Ed_Numero_Contrato", "10"},
        {"Ed_Valor_Opcion", "8.350"},
        {"Ed_Origen_Informacion", "VALORIZACIÓN"},
        {"Ed_Monto_Activo_Margen", "1.200"},
        {"Ed_Monto_Activo", "8.350"},
        {"Ed_Monto_Pasivo", "150"},
        {"Ed_Resultados", "-4.150"},
        {"Ed_TSA", "S"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B7OptionsRegisterTest : public ::testing::Test {
  protected:
    B7OptionsRegisterTest() : window((startSession(), nullptr)) { window.show(); }

    // A new set of PATRIM01 at the closing, the dialog answered by 'driver'; true when accepted.
    bool insertInNewSet(const std::function<void(QDialog&)>& driver, QString* focus = nullptr) {
        window.BTN_InsertarClick();
        window.Combo_Cartera->setEditText(u"PATRIM01"_s);
        window.EdFecha->setText(u"28/06/2024"_s);
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            driver(d);
            if (focus)
                QObject::connect(static_cast<TFrmIngOpciones2007&>(d).BitBtn1, &QPushButton::clicked, &d,
                                 [&] { *focus = session::reg::focusedName(d); });
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                click(d, u"BitBtn2"_s);
        });
        window.Insertar1Click();
        return accepted;
    }

    std::string stored(const QString& columns) {
        return test::rowsOf(env,
                            u"SELECT "_s + columns + u" FROM YQ_SUP_1835_B7_2 WHERE Cartera = 'PATRIM01'"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmOpciones2007 window;
};

TEST_F(B7OptionsRegisterTest, AnOptionEnteredThroughTheDialogIsStoredWithBothCurrenciesCodes) {
    ASSERT_TRUE(insertInNewSet(enterOption)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(stored(u"EMPRESA, FECHA_PROCESO, CONTRAPARTE, NOMBRE, NACIONALIDAD, RELACIONADO"_s),
              "CORDILLERA|2024-06-28|BESTADO|Banco del Estado de Chile|CL|NR");
    EXPECT_EQ(stored(u"MONEDA, MONEDA_EQUIV, MONEDA_PRIMA, MONEDA_PRIMA_EQUIV"_s), "USD|US$|CLP|$$");
    EXPECT_EQ(stored(u"FOLIO_OPERACION, ACTIVO_OBJETO, PRECIO_EJERCICIO, PRIMA_OPCION, EFECTOS_RESULTADOS"_s),
              "9811|1250000|950.125|12500000|-4150");
    // The group "Patrimonio" names the reserve by its node, cleaned and cut to the column; the source
    // is cleaned for the supervisor, the tax id goes as typed.
    EXPECT_EQ(stored(u"ACT_RESPALDA_RES, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, NOM_ACT_OBJ_POS_LAR"_s),
              "Patri|NO APLICA|NO APLICA|USD");
    EXPECT_EQ(stored(u"ORIGEN_INFORMACION, RUT_CONTRAPARTE_NACIONAL, TSA"_s), "VALORIZACION|97030000-7|S");
}

TEST_F(B7OptionsRegisterTest, TheChecksOfAceptarNameWhatIsWrongAndWhere) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
        const char* focus;  // empty: the focus stays where it was
    } cases[] = {
        {"Ed_Fecha_Vencimiento", "14/04/2024", "Fecha de Operacion Mayor a Vencimiento",
         "Ed_Fecha_Operacion"},
        {"Ed_Activo_Objeto", "0", " Debe Ingresar Activo Objeto ", "Ed_Activo_Objeto"},
        {"Ed_Moneda_Prima", "UF", "No existe Código de Equivalencia(SVS-1835) Para Moneda :UF",
         "Ed_Moneda_Prima"},
        {"Ed_Valor_Opcion", "", " Debe Ingresar Valor de la Opción", "Ed_Valor_Opcion"},
        {"Ed_Monto_Pasivo", "0", " Debe Ingresar Monto Pasivo", "Ed_Monto_Pasivo"},
        {"Ed_Rut_Contraparte", "97030000-1", " Rut ingreso es Erroneo", "Ed_Rut_Contraparte"},
    };
    // The UF's supervisor's code ended before the closing.
    env.exec(
        u"UPDATE YQ_SYS_EQUIVALEN SET Fecha_Hasta = '2024-06-27' WHERE Codigo_Proceso = 'SVS-1835'"
        u" AND Codigo_Objeto = 'MONEDA' AND Codigo_Sistema = 'UF'"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QString focus;
        EXPECT_FALSE(insertInNewSet(
            [&](QDialog& d) {
                enterOption(d);
                fill(d, QString::fromLatin1(c.field), QString::fromUtf8(c.value));
            },
            &focus));
        EXPECT_EQ(window.T_TmpDatosB7_2.recordCount(), 0);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
    }
    // Equal dates pass; a foreign counterparty still needs a right domestic tax id.
    EXPECT_FALSE(insertInNewSet([](QDialog& dialog) {
        enterOption(dialog);
        auto& d = static_cast<TFrmIngOpciones2007&>(dialog);
        fill(d, u"Ed_Fecha_Vencimiento"_s, u"15/04/2024"_s);
        fill(d, u"Ed_Contraparte"_s, u"BID"_s);
        d.Ed_ContraparteCloseUp();
        fill(d, u"Ed_Rut_Contraparte"_s, u"123"_s);
    }));
    EXPECT_EQ(env.ui().lastMessage().text, u" Rut ingreso es Erroneo"_s);
}

TEST_F(B7OptionsRegisterTest, WithoutFundClassTheDialogOpensAndRefusesTheRow) {
    env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'PATRIM01'"_s);
    bool told = false;
    EXPECT_FALSE(insertInNewSet([&](QDialog& d) {
        told = env.ui().contains(u" Problemas con Avtivo reserva para cartera ingresada, verifique!"_s);
        enterOption(d);
    }));
    EXPECT_TRUE(told);
    EXPECT_EQ(env.ui().lastMessage().text, u"Verifique Activo Respalda Reserva"_s);
}

// Where each statement stood alone, a failed third insert left the set cut short: the save is one whole.
TEST(B7OptionsRegisterFaults, AFailedSaveLeavesTheSetAsItWas) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_2 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION, "
        u"ITEM_OPERACION) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'VP', 9802, 1),"
        u" ('CORDILLERA', 'VIDA01', '2024-06-28', 'VP', 9803, 1)"_s);
    startSession();
    TFrmOpciones2007 w;
    w.show();
    session::DialogScript script;
    script.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
    w.BTN_BuscarClick();
    w.EditarCiaClick();
    ASSERT_EQ(w.T_TmpDatosB7_2.recordCount(), 3);
    test::expectUnchangedAfterFault(env, test::Fault::raise(u"YQ_SUP_1835_B7_2"_s, 3),
                                    {u"YQ_SUP_1835_B7_2"_s}, [&] { EXPECT_FALSE(w.SpeedButton1Click()); },
                                    {u" Valores Grabados con Exito "_s});
}

}  // namespace
