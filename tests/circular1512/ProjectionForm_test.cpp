// The projection window driven as a user would: what it passes to the run, its refusals, the
// trace file name, the inclusion list emptied on opening, and the run's errors previewed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "circular1512/forms/TFrmGenProyVctos.h"
#include "core/DateTime.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/FormDriver.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"

namespace {

struct Call {
    int count = 0;
    TDateTime fecha = 0;
    TParametros parametros;
    bool log = false;
    QString archivo;
};

class ProjectionForm : public ::testing::Test {
  protected:
    void SetUp() override {
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("EMP");
        DM_Variables_Menu().sDriver = QStringLiteral("SQLITE");
        env.exec(QStringLiteral("INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE',"
                                " 'FECHAHORA', 'SELECT ''2024-07-01 10:00:00'' AS Fecha_Servidor')"));
    }

    std::unique_ptr<TFrmGenProyVctos> open() {
        auto form = std::make_unique<TFrmGenProyVctos>();
        form->runProjection = [this](Tdm_Proyeccion_Vctos& dm, TDateTime fecha, const TParametros& p) {
            ++call.count;
            call.fecha = fecha;
            call.parametros = p;
            call.log = dm.bImplica_LOG;
            call.archivo = dm.sArchivo_Log;
        };
        form->show();
        return form;
    }

    void run(TFrmGenProyVctos& form, const QString& fecha) {
        session::reg::fill(form, QStringLiteral("edFecha_Proceso"), fecha);
        session::reg::click(form, QStringLiteral("BTN_Proceso"));
    }

    test::TestEnv env;
    Call call;
};

TEST_F(ProjectionForm, RunsTheProjectionWithTheWindowsChoices) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (pid, Empresa, Cartera) VALUES (%1, 'EMP', 'C1')")
                 .arg(session::RunId()));
    auto form = open();
    run(*form, QStringLiteral("30/06/2024"));
    ASSERT_EQ(call.count, 1);
    EXPECT_EQ(call.fecha, core::EncodeDate(2024, 6, 30));
    // Portfolios were stored elsewhere, but not chosen in this window: no portfolio filter.
    EXPECT_FALSE(call.parametros.bCarteras);
    EXPECT_FALSE(call.parametros.bInstrumentos);
    EXPECT_TRUE(call.parametros.bRecalcula_Posicion);
    EXPECT_EQ(call.parametros.sTipo_de_Proceso, QStringLiteral("M"));
    EXPECT_EQ(call.parametros.sEmpresa, QStringLiteral("EMP"));
    EXPECT_FALSE(call.log);
    EXPECT_TRUE(form->Btn_Errores->isEnabled());
    EXPECT_TRUE(form->BTN_Proceso->isEnabled());
    // The companies of the run, for the sales of the selection.
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = '%1'"
                                             " AND Parametro = 'EMPRESA'")
                                  .arg(session::RunId())),
              QStringLiteral("EMP"));
    // The process log never asks for adequacy-test flows.
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT GROUP_CONCAT(Valor, '|') FROM (SELECT Valor FROM YQ_SYS_LOG_DET"
                                             " WHERE Item IN (1, 2, 3) ORDER BY Item)")),
              QStringLiteral("N|N|Recalcula Posicion"));

    form->rbValorizador->click();
    run(*form, QStringLiteral("30/06/2024"));
    EXPECT_EQ(call.count, 2);
    EXPECT_FALSE(call.parametros.bRecalcula_Posicion);
}

TEST_F(ProjectionForm, TheCutOffDateIsMaskedAndTakesOnlyADate) {
    test::expectTypedInputRefused(
        env, {QStringLiteral("maturity projection"), [this] { return std::unique_ptr<QWidget>(open()); },
              {QStringLiteral("edFecha_Proceso")}, QStringLiteral("BTN_Proceso"), {QStringLiteral("YQ_RES_PROY_VCTOS")},
              QStringLiteral("Fecha no valida")});
    EXPECT_EQ(call.count, 0);
    auto form = open();
    run(*form, QStringLiteral("30062024"));
    EXPECT_EQ(form->edFecha_Proceso->text(), QStringLiteral("30/06/2024"));
    ASSERT_EQ(call.count, 1);
    EXPECT_EQ(call.fecha, core::EncodeDate(2024, 6, 30));
}

TEST_F(ProjectionForm, AnInvalidDateRunsNothing) {
    auto form = open();
    for (const char* fecha : {"31/02/2024", "", "2024-06-30"}) {
        env.ui().clear();
        run(*form, QString::fromLatin1(fecha));
        EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Fecha no valida")) << fecha;
        EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Vencimientos de Cartera")) << fecha;
    }
    EXPECT_EQ(call.count, 0);
    EXPECT_FALSE(form->Btn_Errores->isEnabled());
}

TEST_F(ProjectionForm, WithTheLogImplicationTheTraceFileIsNamedAfterTheDate) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('EMP', 'LOG')"));
    auto form = open();
    ASSERT_FALSE(form->DirectoryEdit1->isHidden());
    run(*form, QStringLiteral("30/06/2024"));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral(" Directorio no Válido"));
    EXPECT_EQ(call.count, 0);

    QTemporaryDir dir;
    session::reg::fill(*form, QStringLiteral("DirectoryEdit1"), dir.path());
    run(*form, QStringLiteral("30/06/2024"));
    ASSERT_EQ(call.count, 1);
    EXPECT_TRUE(call.log);
    EXPECT_TRUE(call.archivo.endsWith(QStringLiteral("ProyVctos300624.TXT"))) << call.archivo.toStdString();
}

TEST_F(ProjectionForm, OpeningEmptiesTheInclusionListAndAPositionChoiceHidesIt) {
    env.exec(QStringLiteral("INSERT INTO YQ_SUP_PVCTO_INCLUYE VALUES ('2024-06-30', 'OTRA', 'CPA', 'F1', 1)"));
    auto form = open();
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_PVCTO_INCLUYE")).toInt(), 0);
    EXPECT_FALSE(form->SpeedButton3->isHidden());
    form->rbRecalcula->click();
    EXPECT_TRUE(form->SpeedButton3->isHidden());

    // The inclusion list needs portfolios chosen first.
    form->SpeedButton3Click();
    EXPECT_EQ(env.ui().lastMessage().text,
              QStringLiteral("Para Ingresar a la Opción Incluye Omd, debe ingresa Carteras"));
}

TEST_F(ProjectionForm, TheRunsErrorsArePreviewedUnderTheProjectionTitle) {
    auto form = open();
    form->runProjection = [](Tdm_Proyeccion_Vctos&, TDateTime, const TParametros&) {
        auto* progress = new TFrmMensajesProcesos;
        progress->setAttribute(Qt::WA_DeleteOnClose);
        Mensajes_Procesos::FrmMensajesProcesos = progress;
        progress->Insertar_Registro_Errores(QStringLiteral("EMP"), QStringLiteral("PROYECCION"), 0,
                                            QStringLiteral("u"), QStringLiteral("BCU-A"), QStringLiteral("Seleccion"),
                                            QStringLiteral("sin descriptor"));
    };
    session::DialogScript script;
    int rows = -1;
    QList<int> titlePages;
    script.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        rows = preview.report()->rows().recordCount();
        titlePages = preview.report()->prepared().pagesContaining(
            QStringLiteral("ERRORES PROCESO DE PROYECCION DE FLUJOS AL 30/06/2024"));
        preview.close();
    });
    run(*form, QStringLiteral("30/06/2024"));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(titlePages, QList<int>{0});
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
}

}  // namespace
