// The B8 values maintainer and its entry dialog on rows of the work table seeded for the demo
// portfolio: rows added and changed and the set written back as a whole, the dialog's checks, the
// sums per code and origin, the set deleted, a database failure half way through a save, and the
// question on leaving unsaved changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "circular1835/b8_b11/TFrmDatos_B8.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmDatos_B8;
using session::reg::click;
using session::reg::fill;

namespace {

class B8ValuesMaintainerTest : public ::testing::Test {
  protected:
    B8ValuesMaintainerTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
            u"VALOR_RTPR,"
            " VALOR_NO_RTPR, VALOR_COSTO_AMORTIZADO, INGRESO_MANUAL) VALUES ('CORDILLERA', 'VIDA01', "
            "'2024-06-28', 'A10', 100,"
            " 100, 0, 100, 'N');"
            "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
            "VALOR_RTPR,"
            " VALOR_NO_RTPR, VALOR_COSTO_AMORTIZADO, INGRESO_MANUAL) VALUES ('CORDILLERA', 'VIDA01', "
            "'2024-06-28', 'A10', 20,"
            " 20, 0, 20, 'N');"
            "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
            "VALOR_RTPR,"
            " VALOR_NO_RTPR, INGRESO_MANUAL) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'Z30', 5, 0, 5, 'S')"_s);
        window = std::make_unique<TFrmDatos_B8>();
        window->show();
    }

    void openSet() {
        session::DialogScript script;
        script.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
        window->BTN_BuscarClick();
        window->EditarCiaClick();
    }
    // Enters a row through the dialog; true when the dialog accepted it.
    bool enter(const QString& code, const QString& final_, const QString& rtpr, const QString& noRtpr) {
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fill(d, u"Ed_Inversion"_s, code);
            fill(d, u"Ed_ValorFinal"_s, final_);
            fill(d, u"Ed_RTPR"_s, rtpr);
            fill(d, u"Ed_NO_RTPR"_s, noRtpr);
            fill(d, u"ed_Valor_Razonable"_s, u"7"_s);
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                click(d, u"BitBtn2"_s);
        });
        window->Insertar1Click();
        return accepted;
    }
    // Code/origin: final, RT/PR, not RT/PR, fair value.
    QStringList stored() {
        core::Query q = env.db().query();
        q.exec(
            u"SELECT TIPO_INVERSION, INGRESO_MANUAL, VALOR_FINAL, VALOR_RTPR, VALOR_NO_RTPR, VALOR_RAZONABLE"
            " FROM YQ_SUP_1835_B8 ORDER BY TIPO_INVERSION, INGRESO_MANUAL, VALOR_FINAL"_s);
        QStringList rows;
        while (q.next()) {
            rows << u"%1/%2 %3 %4 %5 %6"_s.arg(q.asString(0), q.asString(1))
                        .arg(q.asDouble(2))
                        .arg(q.asDouble(3))
                        .arg(q.asDouble(4))
                        .arg(q.asDouble(5));
        }
        return rows;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmDatos_B8> window;
};

TEST_F(B8ValuesMaintainerTest, AManualRowJoinsTheSetWhichIsWrittenBackWhole) {
    openSet();
    EXPECT_EQ(window->T_TmpDatosB8.recordCount(), 3);  // one grid row per table row
    // A code without a representative part keeps none.
    ASSERT_TRUE(enter(u"Z20"_s, u"150"_s, u"100"_s, u"50"_s));
    env.ui().clear();
    ASSERT_TRUE(window->SpeedButton1Click());
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(stored(), (QStringList{u"A10/N 20 20 0 0"_s, u"A10/N 100 100 0 0"_s, u"Z20/S 150 0 50 7"_s,
                                     u"Z30/S 5 0 5 0"_s}));
}

TEST_F(B8ValuesMaintainerTest, TheEntryDialogRefusesWhatTheRowLacks) {
    openSet();
    const struct {
        const char* code;
        const char* final_;
        const char* message;
    } cases[] = {
        {"", "10", " Debe Ingresar Tipo Inversión"},
        {"Z20", "0", " Debe Ingresar Valor Final"},
        {"A10", "10", " Tipo Inversión A10 Ya Ingresado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        env.ui().clear();
        EXPECT_FALSE(enter(QString::fromLatin1(c.code), QString::fromLatin1(c.final_), u"0"_s, u"0"_s));
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().messages().first().title, u"Mantenedor Datos Archivo B8"_s);
        EXPECT_EQ(env.ui().messages().first().text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(window->T_TmpDatosB8.recordCount(), 3);
}

TEST_F(B8ValuesMaintainerTest, TraerInformacionSumsPerCodeAndOrigin) {
    fill(*window, u"Combo_Cartera"_s, u"VIDA01"_s);
    fill(*window, u"EdFecha"_s, u"28/06/2024"_s);
    window->BTN_DatosClick();
    core::MemTable& grid = window->T_TmpDatosB8;
    ASSERT_EQ(grid.recordCount(), 2);
    EXPECT_EQ(grid.at(0, u"TIPO_INVERSION"_s).asString(), u"A10"_s);
    EXPECT_EQ(grid.at(0, u"VALOR_FINAL"_s).asFloat(), 120);
    EXPECT_EQ(grid.at(1, u"INGRESO_MANUAL"_s).asString(), u"S"_s);

    // Without a portfolio or a date it says what is missing.
    window->BTN_CancelaClick();
    env.ui().clear();
    window->BTN_DatosClick();
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Ingresar Cartera Válida"_s);
}

TEST_F(B8ValuesMaintainerTest, TheDeleteButtonRemovesTheCompanysSetAfterAsking) {
    openSet();
    env.ui().clear();
    env.ui().answerQuestion(true);
    window->BTN_EliminarClick();
    EXPECT_EQ(env.ui().messages().first().text,
              u"Esta Seguro de borrar Valores Para Archivo B8 con Fecha 28/06/2024"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Eliminados "_s);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(B8ValuesMaintainerTest, AFailedSaveLeavesTheSetAsItWas) {
    openSet();
    ASSERT_TRUE(enter(u"Z20"_s, u"150"_s, u"0"_s, u"150"_s));
    const QStringList before = stored();
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B8"_s, 2));
    env.ui().clear();
    EXPECT_FALSE(window->SpeedButton1Click());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u" Valores Grabados con Exito "_s));
    EXPECT_EQ(stored(), before);
}

TEST_F(B8ValuesMaintainerTest, LeavingWhileEditingAsksFirst) {
    openSet();
    env.ui().answerQuestion(false);
    window->reject();
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No se han confirmado los cambios. ¿Desea salir y perderlos ? "_s);
    EXPECT_TRUE(window->isVisible());
    env.ui().answerQuestion(true);
    window->reject();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
