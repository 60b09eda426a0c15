// The options register of file B7: an option entered in a new set of the demo closing and saved with
// its two currencies' codes, the dialog's checks in their order (a foreign counterparty too needs a
// right tax id), and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "circular1835/b7/TFrmIngOpciones2007.h"
#include "circular1835/b7/TFrmOpciones2007.h"
#include "circular1835/support/B5RegisterDriver.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::TFrmIngOpciones2007;
using circular1835::b7::TFrmOpciones2007;
using session::reg::fill;

namespace {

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
    B7OptionsRegisterTest() : window((test::startB5Session(), nullptr)) { window.show(); }

    // A new set of PATRIM01 at the closing, the dialog answered by 'driver'; true when accepted.
    // 'focus' takes the control that has the focus when "&Aceptar" is pressed.
    bool insertInNewSet(const std::function<void(QDialog&)>& driver, QString* focus = nullptr) {
        register_.newSet();
        return register_.insert([&](QDialog& d) {
            driver(d);
            if (focus)
                QObject::connect(static_cast<TFrmIngOpciones2007&>(d).BitBtn1, &QPushButton::clicked, &d,
                                 [&d, focus] { *focus = session::reg::focusedName(d); });
        });
    }
    std::string stored(const QString& columns) { return register_.stored(columns, u"FOLIO_OPERACION"_s); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmOpciones2007 window;
    test::B5RegisterDriver<TFrmOpciones2007> register_{env, window, u"YQ_SUP_1835_B7_2"_s};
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
    test::startB5Session();
    TFrmOpciones2007 w;
    w.show();
    test::B5RegisterDriver<TFrmOpciones2007> driver{env, w, u"YQ_SUP_1835_B7_2"_s};
    driver.openDemoSet();
    ASSERT_EQ(w.T_TmpDatosB7_2.recordCount(), 3);
    driver.expectSaveUndone(test::Fault::raise(u"YQ_SUP_1835_B7_2"_s, 3));
}

}  // namespace
