// unity-build: separate (its file-local names repeat those of a file beside it)
// The B5 register of foreign fixed- and variable-income rows over the demo closing of 28/06/2024
// (portfolio VIDA01, which holds one row kept by hand): a new set entered through the dialog, a
// read-step row changed and the set saved again, the dialog's checks and list choices, the delete
// questions, and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1835/b5/TFrmFijaVariable_B5.h"
#include "circular1835/b5/TFrmIngFijaVariable_B5.h"
#include "circular1835/support/B5RegisterDriver.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b5::TFrmFijaVariable_B5;
using circular1835::b5::TFrmIngFijaVariable_B5;
using session::reg::click;
using session::reg::fill;

namespace {

const QString kDialog = u"Mantenedor Inst. de Deuda Fija y Variable Archivo B5"_s;

// The Treasury note of the demo, as a user enters it: the ticker brings its issuer, country and ISIN.
void enterTreasuryNote(QDialog& dialog) {
    auto& d = static_cast<TFrmIngFijaVariable_B5&>(dialog);
    fill(d, u"Ed_Instrumento"_s, u"BEXT"_s);
    d.Ed_InstrumentoCloseUp();
    fill(d, u"Ed_Nemotecnico"_s, u"UST4.25-34"_s);
    d.Ed_NemotecnicoCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Tipo_Interes", "F"},
        {"Ed_Moneda", "USD"},
        {"Ed_Fecha_Emision", "15/05/2024"},
        {"Ed_Fecha_Compra", "20/05/2024"},
        {"Ed_Fecha_Vencimiento", "15/05/2034"},
        {"Ed_Tasa_de_Interes", "4,25% anual"},
        {"Ed_Prohibicion", "N"},
        {"Ed_Clasif_Riesgo", "AAA"},
        {"Ed_Margen_Pacto", "N"},
        {"Ed_Clasificacion_Inversion", "M"},
        {"Ed_Valor_Nominal", "1.000.000"},
        {"Ed_Tipo_Nominales", "F"},
        {"Ed_Tasa_Compra", "4,47"},
        {"Ed_Valor_Pte_UM_Cpa", "982.500,25"},
        {"Ed_Valor_Final", "936.584"},
        {"ed_TSA", "S"},
        {"Ed_Pais_Matriz", "USA"},
        {"Ed_Duracion", "8"},
        {"Ed_Tipo_Amortizacion", "BU"},
        {"Ed_Efecto_Patrimonio", "RE"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B5FixedVariableRegisterTest : public ::testing::Test {
  protected:
    B5FixedVariableRegisterTest() : window((test::startB5Session(), nullptr)) { window.show(); }

    void openDemoSet(bool edit = true) { driver.openDemoSet(edit); }
    bool insertInNewSet(const std::function<void(QDialog&)>& enter) {
        driver.newSet();
        return driver.insert(enter);
    }
    std::string stored(const QString& columns, const QString& cartera = u"PATRIM01"_s) {
        return driver.stored(columns, u"Nemotecnico"_s, cartera);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmFijaVariable_B5 window;
    test::B5RegisterDriver<TFrmFijaVariable_B5> driver{env, window, u"YQ_SUP_1835_B5_2"_s};
};

TEST_F(B5FixedVariableRegisterTest, TheHeaderOpensOnlyThroughTheSearchOrANewSet) {
    EXPECT_FALSE(window.Combo_Cartera->isEnabled());
    EXPECT_FALSE(window.Insertar1->isEnabled());
    openDemoSet(false);
    ASSERT_EQ(window.T_TmpDatosB5_2.recordCount(), 1);
    EXPECT_FALSE(window.Combo_Cartera->isEnabled());
    EXPECT_FALSE(window.Insertar1->isEnabled());
    window.otalRegistros1Click();
    EXPECT_EQ(env.ui().lastMessage().title, u"Datos B12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Total Registros: 1"_s);
    // Starting a new set over a set shown asks first; declining keeps it.
    env.ui().answerQuestion(false);
    window.BTN_InsertarClick();
    EXPECT_TRUE(env.ui().contains(u"Desea Perder Valores en Pantalla "_s));
    EXPECT_EQ(window.T_TmpDatosB5_2.recordCount(), 1);
    click(window, u"BTN_Cancela"_s);
    EXPECT_FALSE(window.Combo_Cartera->isEnabled());
}

TEST_F(B5FixedVariableRegisterTest, ARowEnteredThroughTheDialogIsStoredAsKeptByHand) {
    ASSERT_TRUE(insertInNewSet(enterTreasuryNote)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(
        stored(
            u"EMPRESA, FECHA_PROCESO, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, INGRESO, ACTIVO_MARGEN, UNIDADES_MARGEN"_s),
        "CORDILLERA|2024-06-28|C|0|0|S|NA|0");
    // What the ticker brought and what the checks found at the closing date.
    EXPECT_EQ(
        stored(
            u"TIPO_INSTRUMENTO, EMISOR, NOMBRE_EMISOR, PAIS, PAIS_EQUIV, ESTADO_GARANTE, ISIN_CUSIP, MONEDA_EQUIV"_s),
        "B|USTREASURY|United States Department of the Treasury|US|US|Estados Unidos|US91282CKQ32|US$");
    // PATRIM01 is in the group "Patrimonio" and no unit-linked fund class; instruments other than
    // CLEAS and MH are "SC"; the Treasury is no company of the holding.
    EXPECT_EQ(stored(u"TIPO_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA, TRATAMIENTO, RELACIONADO"_s),
              "GRAL|NO APLICA|NO APLICA|SC|NR");
    EXPECT_EQ(
        stored(
            u"TASA_COMPRA, VALOR_PTE_UM_CPA, CAST(VALOR_NOMINAL AS INTEGER), VALOR_FINAL, TASA_DE_INTERES"_s),
        "4.47|982500.25|1000000|936584|4,25% ANUAL");
    // The parent's country keeps two characters; the duration typed reaches DURACION.
    EXPECT_EQ(stored(u"PAIS_MATRIZ, DURACION, TIPO_AMORTIZACION, EFECTO_PATRIMONIO"_s), "US|8|BU|RE");
}

TEST_F(B5FixedVariableRegisterTest, AVariableRateStoresNoPurchaseRateWhateverWasTyped) {
    ASSERT_TRUE(insertInNewSet([](QDialog& d) {
        enterTreasuryNote(d);
        fill(d, u"Ed_Tipo_Interes"_s, u"V"_s);
    })) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(stored(u"TIPO_INTERES, TASA_COMPRA, VALOR_PTE_UM_CPA"_s), "V|0|0");
}

TEST_F(B5FixedVariableRegisterTest, TheCompanyThatTypesItsIsinNeedsNoEquivalence) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', "
        u"'NOERR_ISIN');"
        "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'ISIN'"_s);
    ASSERT_TRUE(insertInNewSet([](QDialog& d) {
        fill(d, u"Ed_Nemotecnico"_s, u"UST4.25-34"_s);
        enterTreasuryNote(d);
        // The list's choice still wants an ISIN: the ticker is typed again after it was cleared.
        fill(d, u"Ed_Nemotecnico"_s, u"UST4.25-34"_s);
        fill(d, u"Ed_Emisor"_s, u"USTREASURY"_s);
        static_cast<TFrmIngFijaVariable_B5&>(d).Ed_EmisorCloseUp();
        fill(d, u"Ed_Isin_Cusip"_s, u"US91282CKQ32"_s);
    })) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(stored(u"NEMOTECNICO, ISIN_CUSIP"_s), "UST4.25-34|US91282CKQ32");
}

TEST_F(B5FixedVariableRegisterTest, TheChecksOfAceptarNameWhatIsWrong) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, "
        u"Serie)"
        " VALUES ('NOISIN-30', '2020-01-01', 'USTREASURY', 'BEXT', 'X');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Fecha_Hasta, Codigo_Equiv)"
        " VALUES ('SVS-1835', 'MONEDA', 'EUR', '2000-01-01', '2024-06-27', 'EUR');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda) VALUES ('EUR', 'Euro', 'M')"_s);
    const struct {
        const char* field;
        const char* value;
        const char* message;  // null: the typed value is refused by its field
        const char* focus;
    } cases[] = {
        {"Ed_Instrumento", "", " Debe Ingresar Instrumento", "Ed_Instrumento"},
        {"Ed_Tipo_Interes", "", " Debe Ingresar Tipo de Interés", "Ed_Tipo_Interes"},
        {"Ed_Fecha_Compra", "", " Debe Ingresar Fecha de Compra", "Ed_Fecha_Compra"},
        {"Ed_Fecha_Vencimiento", "19/05/2024", "Fecha de Vencimiento no puede menor que Compra ",
         "Ed_Fecha_Compra"},
        {"Ed_Tasa_Compra", "0", " Debe Ingresar Tasa de Compra", "Ed_Tasa_Compra"},
        {"Ed_Valor_Pte_UM_Cpa", "", " Debe Ingresar Valor Pte. UM Compra", "Ed_Valor_Pte_UM_Cpa"},
        {"ed_TSA", "", " TSA Incorrecto", "ed_TSA"},
        // The euro's equivalence ended the day before the closing.
        {"Ed_Moneda", "EUR", "No existe Código de Equivalencia(SVS-1835) Para Moneda :EUR", "Ed_Moneda"},
        {"Ed_Emisor", "BID", " Emisor de Nemotécnico, USTREASURY es diferente a Emisor Ingresado BID",
         "Ed_Emisor"},
        {"Ed_Nemotecnico", "NOISIN-30", "No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:NOISIN-30",
         "Ed_Nemotecnico"},
        {"Ed_Valor_Final", "12x", nullptr, "Ed_Valor_Final"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QString focus;
        bool closable = true;
        EXPECT_FALSE(insertInNewSet([&](QDialog& d) {
            enterTreasuryNote(d);
            fill(d, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
            // What the failed check leaves: the focus and a frame that does not close.
            QObject::connect(static_cast<TFrmIngFijaVariable_B5&>(d).BitBtn1, &QPushButton::clicked, &d, [&] {
                focus = session::reg::focusedName(d);
                closable = static_cast<TFrmIngFijaVariable_B5&>(d).bCerrar;
            });
        }));
        EXPECT_EQ(window.T_TmpDatosB5_2.recordCount(), 0);
        EXPECT_FALSE(closable);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        if (c.message) {
            EXPECT_EQ(env.ui().lastMessage().title, kDialog);
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        }
    }
}

TEST_F(B5FixedVariableRegisterTest, APurchaseBeforeTheIssueOnlyWarns) {
    ASSERT_TRUE(insertInNewSet([](QDialog& d) {
        enterTreasuryNote(d);
        fill(d, u"Ed_Fecha_Compra"_s, u"10/05/2024"_s);
    }));
    EXPECT_TRUE(env.ui().contains(u"Atención Fecha de compra es anterior a la emisión"_s));
    EXPECT_EQ(window.T_TmpDatosB5_2.recordCount(), 1);
}

TEST_F(B5FixedVariableRegisterTest, ListChoicesFillTheRowOrRefuseIt) {
    env.exec(
        u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento) VALUES ('NEXT', 'Notas'), ('ZZZ', "
        u"'Otro');"
        "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Instrumento) VALUES ('3A', 'NEXT'), ('3A', 'BEXT');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('SINDIR', 'J', 'Sin Dirección')"_s);
    window.BTN_InsertarClick();
    window.Combo_Cartera->setEditText(u"PATRIM01"_s);
    window.EdFecha->setText(u"28/06/2024"_s);
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        auto& d = static_cast<TFrmIngFijaVariable_B5&>(dialog);
        // An instrument of both rules is of type B.
        for (const auto& [instrumento, tipo] : {std::pair{"NEXT", "A"}, std::pair{"BEXT", "B"}}) {
            fill(d, u"Ed_Instrumento"_s, QString::fromLatin1(instrumento));
            d.Ed_InstrumentoCloseUp();
            EXPECT_EQ(d.Ed_Tipo_Instrumento->text(), QString::fromLatin1(tipo)) << instrumento;
        }
        fill(d, u"Ed_Instrumento"_s, u"ZZZ"_s);
        d.Ed_InstrumentoCloseUp();
        EXPECT_EQ(env.ui().lastMessage().text, u"Instrumento ZZZ No Definido en Ley 251"_s);
        EXPECT_FALSE(d.bCerrar);
        // A Chilean issuer belongs to the files of local holdings; an issuer without an address has no
        // country.
        for (const auto& [emisor, message] :
             {std::pair{"BESTADO", " Error, Pais de Emisor  es :CL"},
              std::pair{"SINDIR", " Error en Dirección, No Existe Pais para Emisor : SINDIR"}}) {
            fill(d, u"Ed_Emisor"_s, QString::fromLatin1(emisor));
            d.Ed_EmisorCloseUp();
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(message));
            EXPECT_TRUE(d.Ed_Emisor->currentText().isEmpty());
        }
        fill(d, u"Ed_Emisor"_s, u"BID"_s);
        d.Ed_EmisorCloseUp();
        EXPECT_EQ(d.Ed_Nombre_Emisor->text(), u"Banco Interamericano de Desarrollo"_s);
        EXPECT_EQ(d.Ed_Pais->text(), u"US"_s);
        EXPECT_EQ(d.Ed_Estado_Garante->text(), u"Estados Unidos"_s);
        // A code typed that is not listed is refused and cleared.
        env.ui().clear();
        fill(d, u"Ed_Prohibicion"_s, u"X"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Prohibicion Incorrecto!"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Prohibicion"_s);
        EXPECT_TRUE(d.Ed_Prohibicion->currentText().isEmpty());
        fill(d, u"Ed_Tipo_Nominales"_s, u"X"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Tipo Nominales debe ser I o F."_s);
        click(d, u"BitBtn2"_s);
    });
    window.Insertar1Click();
    EXPECT_EQ(window.T_TmpDatosB5_2.recordCount(), 0);
}

TEST_F(B5FixedVariableRegisterTest, AReadStepRowChangedBecomesKeptByHandAndTheOthersKeepTheirMark) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_INTERNO, TRANSACCION, "
        u"ITEM_OMD, INSTRUMENTO,"
        " TIPO_INSTRUMENTO, EMISOR, NOMBRE_EMISOR, NEMOTECNICO, PAIS, TIPO_INTERES, MONEDA, FECHA_EMISION, "
        "FECHA_COMPRA,"
        " FECHA_VENCIMIENTO, TASA_COMPRA, VALOR_PTE_UM_CPA, PROHIBICION, CLASIF_RIESGO, TSA, INGRESO)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 9001, 'CRF', 1, 'BEXT', 'B', 'USTREASURY', 'US "
        "Treasury',"
        " 'UST4.25-34', 'US', 'F', 'USD', '2024-05-15', '2024-05-20', '2034-05-15', 4.47, 984100, 'N', 'AAA', 'N', 'N')"_s);
    openDemoSet();
    ASSERT_EQ(window.T_TmpDatosB5_2.recordCount(), 2);
    const int row = window.T_TmpDatosB5_2.at(0, u"Nemotecnico"_s).asString() == u"UST4.25-34"_s ? 0 : 1;
    window.wwDBGrid1->setCurrentIndex(window.wwDBGrid1->model()->index(row, 0));
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        auto& d = static_cast<TFrmIngFijaVariable_B5&>(dialog);
        EXPECT_FALSE(d.Ed_Nemotecnico->isEnabled());
        EXPECT_FALSE(d.Ed_Emisor->isEnabled());
        fill(d, u"Ed_Valor_Final"_s, u"936.584"_s);
        click(d, u"BitBtn1"_s);
        EXPECT_EQ(d.result(), QDialog::Accepted) << env.ui().lastMessage().text.toStdString();
    });
    window.Modificar1Click();
    ASSERT_TRUE(window.SpeedButton1Click());
    // The changed row keeps its holding's folio and item; the hand-kept row is written back as read.
    EXPECT_EQ(
        stored(u"NEMOTECNICO, FOLIO_INTERNO, ITEM_OMD, TRANSACCION, INGRESO, VALOR_FINAL"_s, u"VIDA01"_s),
        "BID-FRN-27|0|0|C|S|463250\nUST4.25-34|9001|1|C|S|936584");

    env.exec(u"UPDATE YQ_SUP_1835_B5_2 SET INGRESO = 'N' WHERE NEMOTECNICO = 'UST4.25-34'"_s);
    openDemoSet();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(stored(u"NEMOTECNICO, INGRESO"_s, u"VIDA01"_s), "BID-FRN-27|S\nUST4.25-34|N");
}

TEST_F(B5FixedVariableRegisterTest, DeletesAskFirstAndTheSetGoesWhole) {
    openDemoSet();
    window.wwDBGrid1->setCurrentIndex(window.wwDBGrid1->model()->index(0, 0));
    env.ui().answerQuestion(false);
    window.Eliminar1Click();
    EXPECT_TRUE(env.ui().contains(u"Esta Seguro de borrar el Registro?"_s));
    EXPECT_EQ(window.T_TmpDatosB5_2.recordCount(), 1);
    env.ui().answerQuestion(true);
    window.BTN_EliminarClick();
    // The date as the box shows it, after two blanks.
    EXPECT_TRUE(env.ui().contains(u"Esta Seguro de borrar Valores Para Archivo B5  con Fecha 28/06/2024"_s));
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Eliminados "_s);
    EXPECT_EQ(stored(u"COUNT(*)"_s, u"VIDA01"_s), "0");
    EXPECT_FALSE(window.Combo_Cartera->isEnabled());
}

TEST(B5FixedVariableRegisterFaults, AFailedSaveLeavesTheWorkTableAsItWas) {
    for (const test::Fault& fault : {test::Fault::raise(u"YQ_SUP_1835_B5_2"_s, 2),
                                     test::Fault::raise(u"YQ_SUP_1835_B5_2"_s, 1, u"DELETE"_s)}) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, INSTRUMENTO, NEMOTECNICO, "
            u"INGRESO)"
            " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'BEXT', 'UST4.25-34', 'N'),"
            " ('CORDILLERA', 'VIDA01', '2024-06-28', 'BEXT', 'UST2.00-26', 'N')"_s);
        test::startB5Session();
        TFrmFijaVariable_B5 w;
        w.show();
        test::B5RegisterDriver<TFrmFijaVariable_B5> driver{env, w, u"YQ_SUP_1835_B5_2"_s};
        driver.openDemoSet();
        ASSERT_EQ(w.T_TmpDatosB5_2.recordCount(), 3);
        driver.expectSaveUndone(fault);
    }
}

}  // namespace
