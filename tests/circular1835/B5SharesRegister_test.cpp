// unity-build: separate (its file-local names repeat those of a file beside it)
// The B5 register of foreign shares and funds over the demo closing of 28/06/2024 (portfolio
// VIDA01 holds the read step's rows of AAPL and ISHEMERG): a new set entered through the dialog,
// the ticker's fill and the checks of "&Aceptar", a read-step row changed, a search of another
// company's set, and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/TFrmIngValores_B5.h"
#include "circular1835/b5/TFrmValores_B5.h"
#include "circular1835/support/B5RegisterDriver.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b5::TFrmIngValores_B5;
using circular1835::b5::TFrmValores_B5;
using session::reg::click;
using session::reg::fill;

namespace {

const QString kDialog = u"Mantenedor Acciones Extranjeras Archivo B5"_s;

// Apple's shares as a user enters them: the ticker brings the issuer, its country and the ISIN.
void enterApple(QDialog& dialog) {
    auto& d = static_cast<TFrmIngValores_B5&>(dialog);
    fill(d, u"Ed_Tipo_Instrumento"_s, u"C"_s);
    fill(d, u"Ed_Nemotecnico"_s, u"AAPL"_s);
    d.Ed_NemotecnicoCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Bolsa", "NASDAQ"},          {"Ed_Moneda", "USD"},
        {"Ed_Presencia", "alta ñ"},      {"Ed_Prohibicion", "N"},
        {"Ed_Unidades", "500"},          {"Ed_Valor_Bursatil_Uni", "175.920"},
        {"Ed_Valor_Bursatil", "87.960"}, {"Ed_Costo_Historico", "82.716,05"},
        {"Ed_Valor_Cuota", "12"},        {"Ed_Valor_Mercado", "87.960"},
        {"Ed_Valor_Final", "87.960"},    {"ed_TSA", "S"},
        {"Ed_Pais_Matriz", "USA"},       {"Ed_Nombre_Fondo_P", "Fondo Ñandú"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

void enterFund(QDialog& dialog) {
    auto& d = static_cast<TFrmIngValores_B5&>(dialog);
    fill(d, u"Ed_Tipo_Instrumento"_s, u"CFM"_s);
    fill(d, u"Ed_Nemotecnico"_s, u"ISHEMERG"_s);
    d.Ed_NemotecnicoCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Moneda", "USD"},          {"Ed_Prohibicion", "N"},    {"Ed_Unidades", "3.000"},
        {"Ed_Costo_Historico", "999"}, {"Ed_Valor_Cuota", "40,5"}, {"Ed_Valor_Mercado", "121.500"},
        {"Ed_Valor_Final", "121.500"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B5SharesRegisterTest : public ::testing::Test {
  protected:
    B5SharesRegisterTest() : window((prepare(), nullptr)) { window.show(); }

    void prepare() {
        env.exec(
            u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
            u"Fecha_Hasta, Codigo_Equiv) VALUES ('SVS-1835', 'ISIN', 'AAPL', '2000-01-01', NULL, "
            u"'US0378331005'),"
            u" ('SVS-1835', 'CUSIP', 'ISHEMERG', '2000-01-01', NULL, '464287234')"_s);
        test::startB5Session();
    }

    void openDemoSet(bool edit = true) { driver.openDemoSet(edit); }
    void newSet() { driver.newSet(); }
    bool insert(const std::function<void(QDialog&)>& enter) { return driver.insert(enter); }
    std::string stored(const QString& columns, const QString& cartera = u"PATRIM01"_s) {
        return driver.stored(columns, u"Nemotecnico"_s, cartera);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmValores_B5 window;
    test::B5RegisterDriver<TFrmValores_B5> driver{env, window, u"YQ_SUP_1835_B5_3"_s};
};

TEST_F(B5SharesRegisterTest, RowsEnteredThroughTheDialogAreStoredAsKeptByHand) {
    EXPECT_FALSE(window.Combo_Cartera->isEnabled());
    EXPECT_TRUE(window.Btn_Carga->isEnabled());  // the load asks for no date
    newSet();
    ASSERT_TRUE(insert(enterApple)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(insert(enterFund)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(
        stored(u"EMPRESA, FECHA_PROCESO, NEMOTECNICO, INGRESO, EMISOR, NOMBRE_EMISOR, PAIS, PAIS_EQUIV, "
               u"MONEDA_EQUIV, ISIN_CUSIP, RELACIONADO"_s),
        "CORDILLERA|2024-06-28|AAPL|S|APPLE|Apple Inc.|US|US|US$|US0378331005|NR\n"
        "CORDILLERA|2024-06-28|ISHEMERG|S|BLACKROCK|BlackRock Fund Advisors|US|US|US$|464287234|NR");
    // A share keeps its cost and no unit value; a fund its unit value and no cost.
    EXPECT_EQ(stored(u"TIPO_INSTRUMENTO, UNIDADES, COSTO_HISTORICO, VALOR_CUOTA, VALOR_FINAL"_s),
              "C|500|82716.05|0|87960\nCFM|3000|0|40.5|121500");
    // The presence goes as typed; other texts cleaned and cut to their widths; PATRIM01 is in the
    // group "Patrimonio" and no fund class.
    EXPECT_EQ(stored(u"PRESENCIA_BURSATIL, PAIS_MATRIZ, NOMBRE_FONDO_P, DESCRIPCION_FONDO, NOMBRE_CARTERA"_s),
              "alta ñ|US|Fondo Nandu|NO APLICA|NO APLICA\n|||NO APLICA|NO APLICA");
}

TEST_F(B5SharesRegisterTest, TheTickerFillsItsIssuerOrIsRefused) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, "
        u"Codigo_Instrumento)"
        u" VALUES ('ESTADO-EXT', '2000-01-01', 'BESTADO', 'ACE'), ('SINDIR', '2000-01-01', 'SINDIR', 'ACE'),"
        u" ('SINISIN', '2000-01-01', 'APPLE', 'ACE');"
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Fecha_Hasta, "
        u"Codigo_Equiv) VALUES ('SVS-1835', 'ISIN', 'ESTADO-EXT', '2000-01-01', NULL, 'CL0000000001');"
        u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES "
        u"('SINDIR', 'J', "
        u"'Sin Dirección');"
        // A mostly foreign-held Chilean share, but only after the closing.
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('ESTADO-EXT', "
        u"'PART-EXT', "
        u"'2024-06-20', 55), ('ESTADO-EXT', 'PART-EXT', '2024-07-01', 70)"_s);
    openDemoSet();
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        auto& d = static_cast<TFrmIngValores_B5&>(dialog);
        const struct {
            const char* ticker;
            const char* message;
            bool dropped;  // issuer and ticker cleared, the dialog kept open
        } cases[] = {
            {"AAPL", " Error Nemotécnico AAPL Ya Ingresado", false},
            {"SINDIR", " Error en Dirección, No Existe Pais para Emisor : SINDIR", true},
            {"ESTADO-EXT", " Error, Pais de Emisor  es :CL", true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.ticker);
            d.bCerrar = true;
            fill(d, u"Ed_Nemotecnico"_s, QString::fromLatin1(c.ticker));
            d.Ed_NemotecnicoCloseUp();
            EXPECT_EQ(env.ui().lastMessage().title, kDialog);
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
            EXPECT_EQ(d.Ed_Nemotecnico->currentText().isEmpty(), c.dropped);
            EXPECT_EQ(d.bCerrar, !c.dropped);
        }
        // Its price above 60 on the closing day makes it a share held abroad.
        env.exec(u"UPDATE YQ_FIN_PRECIOS SET Fecha_Precio = '2024-06-28' WHERE Precio = 70"_s);
        env.ui().clear();
        fill(d, u"Ed_Nemotecnico"_s, u"ESTADO-EXT"_s);
        d.Ed_NemotecnicoCloseUp();
        EXPECT_TRUE(env.ui().messages().isEmpty()) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(d.Ed_Pais->text(), u"CL"_s);
        EXPECT_EQ(d.sPais_Equiv, u"CL"_s);
        // No ISIN nor CUSIP: told, and the ticker stands for it.
        fill(d, u"Ed_Nemotecnico"_s, u"SINISIN"_s);
        d.Ed_NemotecnicoCloseUp();
        EXPECT_TRUE(env.ui().contains(u"No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:SINISIN"_s));
        EXPECT_EQ(d.Ed_Isin_Cusip->text(), u"SINISIN"_s);
        EXPECT_EQ(d.Ed_Emisor->text(), u"APPLE"_s);
        // A code typed that is not listed is refused and cleared.
        fill(d, u"Ed_Bolsa"_s, u"XETRA"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Bolsa Incorrecto!"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Bolsas"_s);
        EXPECT_TRUE(d.Ed_Bolsa->currentText().isEmpty());
        click(d, u"BitBtn2"_s);
    });
    window.Insertar1Click();
    EXPECT_EQ(window.T_TmpDatosB5_3.recordCount(), 2);
}

TEST_F(B5SharesRegisterTest, TheChecksOfAceptarNameWhatIsWrong) {
    env.exec(
        u"INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda) VALUES ('EUR', 'Euro', "
        u"'M');"
        // The euro's equivalence ended the day before the closing.
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Fecha_Hasta, "
        u"Codigo_Equiv) VALUES ('SVS-1835', 'MONEDA', 'EUR', '2000-01-01', '2024-06-27', 'EUR')"_s);
    const struct {
        const char* field;
        const char* value;
        const char* message;
        const char* focus;
    } cases[] = {
        {"Ed_Tipo_Instrumento", "", " Debe Ingresar Tipo Instrumento", "Ed_Tipo_Instrumento"},
        {"Ed_Nemotecnico", "", " Debe Ingresar Nemotécnico", "Ed_Nemotecnico"},
        {"Ed_Moneda", "", " Debe Ingresar Moneda", "Ed_Moneda"},
        {"Ed_Unidades", "0", " Debe Ingresar Unidades", "Ed_Unidades"},
        {"Ed_Bolsa", "", " Debe Ingresar Bolsa", "Ed_Bolsa"},
        {"Ed_Valor_Bursatil_Uni", "", " Debe Ingresar Valor Bursátil Unitario", "Ed_Valor_Bursatil_Uni"},
        {"Ed_Costo_Historico", "0", " Debe Ingresar Costo Histórico", "Ed_Costo_Historico"},
        {"Ed_Valor_Final", "", " Debe Ingresar Valor Final", "Ed_Valor_Final"},
        {"Ed_Valor_Mercado", "0", " Debe Ingresar Valor Mercado", "Ed_Valor_Mercado"},
        {"Ed_Prohibicion", "", " Debe Ingresar Prohibición", "Ed_Prohibicion"},
        {"Ed_Moneda", "EUR", "No existe Código de Equivalencia(SVS-1835) Para Moneda :EUR", "Ed_Moneda"},
    };
    newSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QString focus;
        EXPECT_FALSE(insert([&](QDialog& d) {
            enterApple(d);
            fill(d, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
            QObject::connect(static_cast<TFrmIngValores_B5&>(d).BitBtn1, &QPushButton::clicked, &d,
                             [&] { focus = session::reg::focusedName(d); });
        }));
        EXPECT_EQ(window.T_TmpDatosB5_3.recordCount(), 0);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(env.ui().lastMessage().title, kDialog);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
    }
    // A fund needs its unit value.
    EXPECT_FALSE(insert([](QDialog& d) {
        enterFund(d);
        fill(d, u"Ed_Valor_Cuota"_s, u"0"_s);
    }));
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Ingresar Valor Cuota"_s);
    // A ticker already in the set, typed past its list, is refused again at "&Aceptar".
    ASSERT_TRUE(insert(enterApple));
    EXPECT_FALSE(insert([](QDialog& d) {
        enterFund(d);
        fill(d, u"Ed_Nemotecnico"_s, u"AAPL"_s);
    }));
    EXPECT_EQ(env.ui().lastMessage().text, u" Error Nemotécnico AAPL Ya Ingresado"_s);
}

TEST_F(B5SharesRegisterTest, TheCompanyThatTypesItsIsinKeepsWhatItTyped) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', "
        u"'NOERR_ISIN');"
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto IN ('ISIN', 'CUSIP')"_s);
    newSet();
    ASSERT_TRUE(insert([](QDialog& d) {
        enterApple(d);
        fill(d, u"Ed_Isin_Cusip"_s, u"US0378331005"_s);
    })) << env.ui().lastMessage().text.toStdString();
    EXPECT_FALSE(env.ui().contains(u"No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:AAPL"_s));
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(stored(u"ISIN_CUSIP"_s), "US0378331005");
}

TEST_F(B5SharesRegisterTest, AReadStepRowChangedKeepsItsOriginAndTheSetIsRewrittenWhole) {
    openDemoSet();
    ASSERT_EQ(window.T_TmpDatosB5_3.recordCount(), 2);
    window.otalRegistros1Click();
    EXPECT_EQ(env.ui().lastMessage().title, u"Datos B12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Total Registros: 2"_s);
    window.wwDBGrid1->setCurrentIndex(window.wwDBGrid1->model()->index(0, 0));
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        auto& d = static_cast<TFrmIngValores_B5&>(dialog);
        EXPECT_FALSE(d.Ed_Nemotecnico->isEnabled());
        EXPECT_FALSE(d.Ed_Tipo_Instrumento->isEnabled());
        EXPECT_EQ(d.Ed_Nemotecnico->currentText(), u"AAPL"_s);
        fill(d, u"Ed_Valor_Final"_s, u"88.000"_s);
        click(d, u"BitBtn1"_s);
        EXPECT_EQ(d.result(), QDialog::Accepted) << env.ui().lastMessage().text.toStdString();
    });
    window.Modificar1Click();
    ASSERT_TRUE(window.SpeedButton1Click());
    // VIDA01 is in the group "Vida" and no fund class.
    EXPECT_EQ(stored(u"NEMOTECNICO, INGRESO, VALOR_FINAL, DESCRIPCION_FONDO, NOMBRE_CARTERA"_s, u"VIDA01"_s),
              "AAPL|N|88000|NO APLICA|NO APLICA\nISHEMERG|N|121500||");
}

TEST_F(B5SharesRegisterTest, ASetOfAnotherCompanyLoadsNothing) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO)"
        u" VALUES ('OTRA', 'AJENA', '2024-06-28', 'C', 'AAPL')"_s);
    session::DialogScript script;
    script.then(test::pickSearchRow({u"AJENA"_s, u"28/06/2024"_s}));
    window.BTN_BuscarClick();
    EXPECT_EQ(window.T_TmpDatosB5_3.recordCount(), 0);
    EXPECT_EQ(window.cartera(), u"AJENA"_s);
}

TEST(B5FundTexts, ThePortfolioClassGivesTheRowsFundTexts) {
    test::TestEnv env;
    using circular1835::PortfolioFundClass;
    using Found = PortfolioFundClass::Found;
    const struct {
        PortfolioFundClass fondo;
        const char* descripcion;
        const char* nombre;
    } cases[] = {
        {{Found::Clafon, u"CUI"_s, u"Fondo Acción"_s, QString()}, "Fondo Accion", "NO APLICA"},
        {{Found::Grupo, u"VIDA"_s, u"Subcartera Ñ"_s, u"SUBCAR"_s}, "NO APLICA", "Subcartera N"},
        {{Found::Grupo, u"VIDA"_s, u"Cartera"_s, u"CARTERA"_s}, "NO APLICA", "NO APLICA"},
        {{Found::None, QString(), u"Cartera"_s, QString()}, "", ""},
    };
    for (const auto& c : cases) {
        const circular1835::b5::FundTexts t = circular1835::b5::fundTexts(c.fondo);
        EXPECT_EQ(t.descripcionFondo, QString::fromUtf8(c.descripcion));
        EXPECT_EQ(t.nombreCartera, QString::fromUtf8(c.nombre));
    }
}

TEST(B5SharesRegisterFaults, AFailedSaveLeavesTheWorkTableAsItWas) {
    for (const test::Fault& fault : {test::Fault::raise(u"YQ_SUP_1835_B5_3"_s, 2),
                                     test::Fault::raise(u"YQ_SUP_1835_B5_3"_s, 1, u"DELETE"_s)}) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startB5Session();
        TFrmValores_B5 w;
        w.show();
        test::B5RegisterDriver<TFrmValores_B5> driver{env, w, u"YQ_SUP_1835_B5_3"_s};
        driver.openDemoSet();
        ASSERT_EQ(w.T_TmpDatosB5_3.recordCount(), 2);
        driver.expectSaveUndone(fault);
    }
}

}  // namespace
