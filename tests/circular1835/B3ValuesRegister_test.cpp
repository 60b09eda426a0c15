// unity-build: separate (its file-local names repeat those of a file beside it)
// The B3 register over the demo closing of 28/06/2024 (portfolio PATRIM01): a set read for reading
// and then for editing, a row corrected through the dialog and the regenerated file B3 carrying it,
// the dialog's checks, and a database failure half way through a save leaving the table as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "circular1835/b3_b4_b6/B3WriteStep.h"
#include "circular1835/b3_b4_b6/registers/TFrmIngValoresB3_2007.h"
#include "circular1835/b3_b4_b6/registers/TFrmValoresB3_2007.h"
#include "circular1835/support/B3DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmValoresB3_2007;
using session::reg::click;
using session::reg::fill;

namespace {

const QString kDialog = u"Mantenedor Valores Archivo B3 (1835)."_s;

void openSet(TFrmValoresB3_2007& w, bool edit = true) {
    session::DialogScript script;
    script.then(test::pickSearchRow({u"PATRIM01"_s, u"28/06/2024"_s}));
    w.BTN_BuscarClick();
    if (edit) w.EditarCiaClick();
}

class B3ValuesRegisterTest : public ::testing::Test {
  protected:
    B3ValuesRegisterTest() {
        test::B3DemoClosing demo(env);
        demo.read();
        window = std::make_unique<TFrmValoresB3_2007>();
        window->show();
    }

    std::string stored(const QString& columns) {
        return test::rowsOf(env, u"SELECT "_s + columns + u" FROM YQ_SUP_1835_B3 WHERE Cartera = 'PATRIM01' ORDER BY Nemotecnico"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmValoresB3_2007> window;
};

TEST_F(B3ValuesRegisterTest, ASetIsReadOnlyUntilTheEditButton) {
    openSet(*window, false);
    ASSERT_EQ(window->T_TmpDatosB3.recordCount(), 2);
    EXPECT_FALSE(window->Combo_Cartera->isEnabled());
    EXPECT_FALSE(window->SpeedButton1Click());
    EXPECT_FALSE(window->Modificar1->isEnabled());
    env.ui().clear();
    window->otalRegistros1Click();
    EXPECT_EQ(env.ui().lastMessage().title, u"Datos B12"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Total Registros: 2"_s);
}

TEST_F(B3ValuesRegisterTest, ACorrectedRowShowsInTheRegeneratedFile) {
    const std::string before = stored(u"Nemotecnico, DIG_RUN, rut_administradora, Serie"_s);
    openSet(*window);
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    const QString nemo = window->T_TmpDatosB3.at(0, u"Nemotecnico"_s).asString();
    session::DialogScript script;
    script.then([&](QDialog& d) {
        EXPECT_FALSE(d.findChild<QComboBox*>(u"Ed_Emisor"_s)->isEnabled());
        fill(d, u"Ed_ValorTotal"_s, u"987654321"_s);
        fill(d, u"Ed_ValorFinal"_s, u"987654"_s);
        fill(d, u"ed_TSA"_s, u"S"_s);
        fill(d, u"edModeloPropioDeter"_s, u"N"_s);
        click(d, u"BitBtn1"_s);
        EXPECT_EQ(d.result(), QDialog::Accepted) << env.ui().lastMessage().text.toStdString();
    });
    window->Modificar1Click();
    ASSERT_TRUE(window->SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    // What the dialog does not show is kept as it was.
    EXPECT_EQ(stored(u"Nemotecnico, DIG_RUN, rut_administradora, Serie"_s), before);
    // The RUN shown as digits, hyphen and check digit goes back with nine figures.
    EXPECT_EQ(stored(u"RUN"_s), "000008401\n9555");

    core::Query q = env.db().query();
    q.prepare(u"SELECT VALOR_TOTAL, VALOR_FINAL, TSA, MODELO_PROPIO_DETERIORO FROM YQ_SUP_1835_B3"
              " WHERE Cartera = 'PATRIM01' AND Nemotecnico = :n"_s);
    q.bind(u":n"_s, nemo);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asDouble(0), 987654321);
    EXPECT_EQ(q.asString(2).trimmed(), u"SI"_s);
    EXPECT_EQ(q.asString(3).trimmed(), u"NO"_s);

    QTemporaryDir dir;
    generator::Inputs in;
    in.cartera = u"PATRIM01"_s;
    in.fechaProceso = core::FromQDate(QDate(2024, 6, 28));
    in.directorioDestino = dir.path();
    core::NullProgress progress;
    const auto outcome = circular1835::generaArchivoB3(in, false, core::ui(), progress);
    QFile f(outcome.archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << outcome.archivo.toStdString();
    const QString file = core::fromWindows1252(f.readAll());
    EXPECT_TRUE(file.contains(test::fixed::digits(987654321, 13))) << file.toStdString();
}

TEST_F(B3ValuesRegisterTest, TheDialogLooksTheCodesUpAgainAtTheProcessDate) {
    env.exec(u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('BOVEDA', 'Bóveda Ltda.');"
             "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('BOVEDA', 'CUSTODIA', '2000-01-01');"
             "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv)"
             " VALUES ('SVS-1835', 'CUSTODIA', 'BOVEDA', '2000-01-01', 'BOV')"_s);
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Ed_Run", "", " RUN Incorrecto"},
        {"Ed_Instrumento", "ZZZ", "No existe Código de Equivalencia(SUPER) Para Instrumento :ZZZ"},
        {"Ed_Moneda", "ZZZ", "No existe Código de Equivalencia(SUPER) Para Moneda :ZZZ"},
        {"Ed_Custodia", "BOVEDA", "Equivalencia(SUPER), para Custodia BOVEDA Incorrecta."},
        {"Ed_ValorTotal", "1x", nullptr},
    };
    openSet(*window);
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        bool open = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            // The identifying boxes are read only to the user; the test sets them as a row might hold them.
            const QString field = QString::fromLatin1(c.field);
            if (auto* box = d.findChild<QComboBox*>(field)) {
                box->setEditText(QString::fromLatin1(c.value));
            } else {
                d.findChild<QLineEdit*>(field)->setText(QString::fromLatin1(c.value));
            }
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            open = d.result() != QDialog::Accepted;
        });
        window->Modificar1Click();
        EXPECT_TRUE(open);
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        if (c.message) {
            EXPECT_EQ(env.ui().lastMessage().title, kDialog);
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        }
    }
}

TEST(B3ValuesRegisterFaults, AFailedSaveLeavesTheWorkTableAsItWas) {
    for (const test::Fault& fault : {test::Fault::raise(u"YQ_SUP_1835_B3"_s, 2), test::Fault::raise(u"YQ_SUP_1835_B3"_s, 1, u"DELETE"_s)}) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B3DemoClosing demo(env);
        demo.read();
        TFrmValoresB3_2007 w;
        w.show();
        openSet(w);
        test::expectUnchangedAfterFault(env, fault, {u"YQ_SUP_1835_B3"_s}, [&] { EXPECT_FALSE(w.SpeedButton1Click()); },
                                        {u" Valores Grabados con Exito "_s});
    }
}

}  // namespace
