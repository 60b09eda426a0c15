// unity-build: separate (its file-local names repeat those of a file beside it)
// The B5 register of foreign subsidiaries over the demo closing of 28/06/2024 (portfolio VIDA01
// holds Cordillera Holdings USA): a subsidiary entered through the dialog and stored, the checks of
// the dialog and of its list, a row changed without its subsidiary, and a database failure half way
// through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1835/b5/TFrmFilial_B5.h"
#include "circular1835/b5/TFrmIngFilial_B5.h"
#include "circular1835/support/B5RegisterDriver.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b5::TFrmFilial_B5;
using circular1835::b5::TFrmIngFilial_B5;
using session::reg::click;
using session::reg::fill;

namespace {

const QString kDialog = u"Mantenedor Filiales Extranjeras Archivo B5"_s;

// The demo's subsidiary as a user enters it: choosing it brings its name and country.
void enterSubsidiary(QDialog& dialog) {
    auto& d = static_cast<TFrmIngFilial_B5&>(dialog);
    fill(d, u"Ed_Filial"_s, u"CORDUSA"_s);
    d.Ed_FilialCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Fecha_Compra", "02/09/2019"},
        {"Ed_Participacion", "99,5"},
        {"Ed_Fecha_Estados", "30/06/2024"},
        {"Ed_Valor_Mercado", "50.000"},
        {"Ed_Valor_Inversion", "1.250"},
        {"Ed_Valor_Final", "48.730"},
        {"ed_TSA", "N"},
        {"Ed_Patrimonio_Filial", "47.480"},
        {"Ed_Resultado_Filial", "-2.315"},
        {"Ed_Clasif_Riesgo_Pais", "AA"},
        {"Ed_Regulador", "SEC"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B5SubsidiariesRegisterTest : public ::testing::Test {
  protected:
    B5SubsidiariesRegisterTest() : window((test::startB5Session(), nullptr)) { window.show(); }

    void openDemoSet() { driver.openDemoSet(); }
    void newSet() { driver.newSet(); }
    bool insert(const std::function<void(QDialog&)>& enter) { return driver.insert(enter); }
    std::string stored(const QString& columns, const QString& cartera = u"PATRIM01"_s) {
        return driver.stored(columns, u"Filial"_s, cartera);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmFilial_B5 window;
    test::B5RegisterDriver<TFrmFilial_B5> driver{env, window, u"YQ_SUP_1835_B5_5"_s};
};

TEST_F(B5SubsidiariesRegisterTest, ASubsidiaryEnteredThroughTheDialogIsStored) {
    newSet();
    ASSERT_TRUE(insert([&](QDialog& dialog) {
        enterSubsidiary(dialog);
        auto& d = static_cast<TFrmIngFilial_B5&>(dialog);
        EXPECT_EQ(d.Ed_Nombre_Filial->text(), u"Cordillera Holdings USA Inc."_s);
        EXPECT_EQ(d.Ed_Pais->text(), u"US"_s);
        EXPECT_EQ(d.Lb_Pais->text(), u"Estados Unidos"_s);
        // No higher or lower value only warns, and stores 0; the instrument may stay empty.
        fill(d, u"Ed_Valor_Inversion"_s, u""_s);
    })) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(env.ui().contains(u" Valor Inversión quedará en Cero"_s));
    // The portfolio's fund texts show in the grid only.
    EXPECT_EQ(window.T_TmpDatosB5_5.at(0, u"Nombre_cartera"_s).asString(), u"NO APLICA"_s);
    ASSERT_TRUE(window.SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(stored(u"EMPRESA, FECHA_PROCESO, TIPO_INSTRUMENTO, PAIS, PAIS_EQUIV, FILIAL, NOMBRE_FILIAL, "
                     u"FECHA_COMPRA, PARTICIPACION, FECHA_ESTADOS"_s),
              "CORDILLERA|2024-06-28||US|US|CORDUSA|Cordillera Holdings USA Inc.|2019-09-02|99.5|2024-06-30");
    EXPECT_EQ(
        stored(u"VALOR_MERCADO, VALOR_INVERSION, VALOR_FINAL, TSA, PATRIMONIO_FILIAL, RESULTADO_FILIAL, "
               u"CLASIF_RIESGO_PAIS, REGULADOR"_s),
        "50000|0|48730|N|47480|-2315|AA|SEC");
}

TEST_F(B5SubsidiariesRegisterTest, TheChecksOfAceptarNameWhatIsWrong) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
        const char* focus;
    } cases[] = {
        {"Ed_Filial", "", " Debe Ingresar Filial", "Ed_Filial"},
        {"Ed_Fecha_Compra", "", " Debe Ingresar Fecha de Compra", "Ed_Fecha_Compra"},
        {"Ed_Participacion", "0", " Debe Ingresar % de Participación", "Ed_Participacion"},
        {"Ed_Fecha_Estados", "", " Debe Ingresar Fecha de Estados Financieros", "Ed_Fecha_Estados"},
        {"Ed_Valor_Final", "0", " Debe Ingresar Valor Final", "Ed_Valor_Final"},
        {"ed_TSA", "", " Debe Ingresar código TSA", "ed_TSA"},
        {"Ed_Patrimonio_Filial", "", " Debe Ingresar Patrimonio Filial", "Ed_Patrimonio_Filial"},
        // A subsidiary that broke even cannot be entered.
        {"Ed_Resultado_Filial", "0", " Debe Ingresar Resultado Sociedad Filial", "Ed_Resultado_Filial"},
        {"Ed_Clasif_Riesgo_Pais", "", " Debe Ingresar código Clasificación Riesgo País",
         "Ed_Clasif_Riesgo_Pais"},
        {"Ed_Regulador", "", " Debe Ingresar código Regulador", "Ed_Regulador"},
    };
    newSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QString focus;
        bool closable = true;
        EXPECT_FALSE(insert([&](QDialog& d) {
            enterSubsidiary(d);
            fill(d, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
            QObject::connect(static_cast<TFrmIngFilial_B5&>(d).BitBtn1, &QPushButton::clicked, &d, [&] {
                focus = session::reg::focusedName(d);
                closable = static_cast<TFrmIngFilial_B5&>(d).bCerrar;
            });
        }));
        EXPECT_EQ(window.T_TmpDatosB5_5.recordCount(), 0);
        EXPECT_FALSE(closable);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(env.ui().lastMessage().title, kDialog);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
    }
}

TEST_F(B5SubsidiariesRegisterTest, TheSubsidiarysCountryIsCheckedAtTheClosingDate) {
    env.exec(
        u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES"
        u" ('SINDIR', 'J', 'Sin Dirección'), ('FILARG', 'J', 'Filial Argentina SA'), ('FILPER', 'J', 'Filial "
        u"Peru SA');"
        u"INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, "
        u"Fecha_Hasta)"
        u" VALUES ('FILARG', 1, 'Buenos Aires', 'AR', '2000-01-01', NULL), ('FILPER', 1, 'Lima', 'PE', "
        u"'2000-01-01', "
        u"NULL);"
        u"INSERT INTO YQ_SYS_PAIS (Cod_Pais, DESC_PAIS) VALUES ('PE', 'Perú');"
        // Argentina's code ended the day before the closing; Peru's ends on it.
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Fecha_Hasta, "
        u"Codigo_Equiv) VALUES ('SVS-1835', 'PAISES', 'AR', '2000-01-01', '2024-06-27', 'AR'),"
        u" ('SVS-1835', 'PAISES', 'PE', '2000-01-01', '2024-06-28', 'PE')"_s);
    openDemoSet();
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        auto& d = static_cast<TFrmIngFilial_B5&>(dialog);
        const struct {
            const char* filial;
            const char* message;
        } cases[] = {
            {"CORDUSA", " Error Filial CORDUSA Ya Ingresada "},
            {"SINDIR", " Error en Dirección, No Existe Pais para Emisor : SINDIR"},
            {"BESTADO", " Error, Pais de Filial Extranjera es :CL"},
            {"FILARG", "No existe Código de Equivalencia(SVS-1835) Para Pais :AR"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.filial);
            d.bCerrar = true;
            fill(d, u"Ed_Filial"_s, QString::fromLatin1(c.filial));
            d.Ed_FilialCloseUp();
            EXPECT_EQ(env.ui().lastMessage().title, kDialog);
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
            EXPECT_TRUE(d.Ed_Nombre_Filial->text().isEmpty());
        }
        env.ui().clear();
        fill(d, u"Ed_Filial"_s, u"FILPER"_s);
        d.Ed_FilialCloseUp();
        EXPECT_TRUE(env.ui().messages().isEmpty());
        EXPECT_EQ(d.sPais_Equiv, u"PE"_s);
        EXPECT_EQ(d.Lb_Pais->text(), u"Perú"_s);
        EXPECT_EQ(d.Ed_Nombre_Filial->text(), u"Filial Peru SA"_s);
        // A code typed that is not listed is refused and cleared.
        fill(d, u"Ed_Clasif_Riesgo_Pais"_s, u"ZZ"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Clasificación de Riesgo País Incorrecto!"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Clasificación de Riesgo Paíso"_s);
        EXPECT_TRUE(d.Ed_Clasif_Riesgo_Pais->currentText().isEmpty());
        click(d, u"BitBtn2"_s);
    });
    window.Insertar1Click();
    EXPECT_EQ(window.T_TmpDatosB5_5.recordCount(), 1);
}

TEST_F(B5SubsidiariesRegisterTest, AChangeKeepsTheSubsidiaryAndIsNotRefusedAsRepeated) {
    openDemoSet();
    ASSERT_EQ(window.T_TmpDatosB5_5.recordCount(), 1);
    // A search leaves the fund texts empty: they are never stored.
    EXPECT_TRUE(window.T_TmpDatosB5_5.at(0, u"Descripcion_fondo"_s).asString().isEmpty());
    window.wwDBGrid1->setCurrentIndex(window.wwDBGrid1->model()->index(0, 0));
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        auto& d = static_cast<TFrmIngFilial_B5&>(dialog);
        EXPECT_FALSE(d.Ed_Filial->isEnabled());
        EXPECT_EQ(d.Lb_Pais->text(), u"Estados Unidos"_s);
        fill(d, u"Ed_Valor_Final"_s, u"49.000"_s);
        click(d, u"BitBtn1"_s);
        EXPECT_EQ(d.result(), QDialog::Accepted) << env.ui().lastMessage().text.toStdString();
    });
    window.Modificar1Click();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(stored(u"FILIAL, VALOR_FINAL, RESULTADO_FILIAL, CLASIF_RIESGO_PAIS"_s, u"VIDA01"_s),
              "CORDUSA|49000|2315|AA");
    // The set goes whole after the question.
    env.ui().answerQuestion(true);
    window.BTN_EliminarClick();
    EXPECT_TRUE(env.ui().contains(u"Esta Seguro de borrar Valores Para Archivo B5  con Fecha 28/06/2024"_s));
    EXPECT_EQ(stored(u"COUNT(*)"_s, u"VIDA01"_s), "0");
}

TEST(B5SubsidiariesRegisterFaults, AFailedSaveLeavesTheWorkTableAsItWas) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B5_5 (EMPRESA, CARTERA, FECHA_PROCESO, FILIAL, NOMBRE_FILIAL)"
        u" VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'BID', 'Banco Interamericano de Desarrollo')"_s);
    test::startB5Session();
    TFrmFilial_B5 w;
    w.show();
    test::B5RegisterDriver<TFrmFilial_B5> driver{env, w, u"YQ_SUP_1835_B5_5"_s};
    driver.openDemoSet();
    ASSERT_EQ(w.T_TmpDatosB5_5.recordCount(), 2);
    driver.expectSaveUndone(test::Fault::raise(u"YQ_SUP_1835_B5_5"_s, 2));
}

}  // namespace
