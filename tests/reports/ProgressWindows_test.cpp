#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "core/DateTime.h"
#include "core/PacedProgress.h"
#include "core/QtUi.h"
#include "core/db/Query.h"
#include "reports/progress/Genera_Informe_Super.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/ProgressTexts.h"
#include "reports/progress/RunClock.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/ProgressWindows.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;
using core::EncodeTime;

// Windows still open when a test ends would tick after the session's modules are gone.
void destroyWindows() {
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
    delete Genera_Informe_Super::frmAvance_Proceso.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The user's click arrives while the loop runs: Qt delivers it when the loop lets events through.
void clickLater(QPushButton* button) {
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

class ProgressWindow : public test::DbTest {
  protected:
    void SetUp() override {
        window = new TFrmMensajesProcesos;
        Mensajes_Procesos::FrmMensajesProcesos = window;
    }
    void TearDown() override { destroyWindows(); }

    TFrmMensajesProcesos* window = nullptr;
};

class SmallProgressWindow : public test::DbTest {
  protected:
    void SetUp() override { file = dir.filePath(QStringLiteral("avance.txt")); }
    void TearDown() override { destroyWindows(); }

    QByteArray fileBytes() const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<no file>");
    }

    QTemporaryDir dir;
    QString file;
};

}  // namespace

TEST(ProgressTexts, DayLineAndDayBar) {
    const TDateTime march1 = EncodeDate(2024, 3, 1);
    const TDateTime march31 = EncodeDate(2024, 3, 31);
    EXPECT_EQ(reports::dayLineText(march1, march1), QStringLiteral("Procesando dia 01/03/2024"));
    EXPECT_EQ(reports::dayLineText(march1, march31),
              QStringLiteral("Procesando dia 01/03/2024 de 31/03/2024"));

    struct Case {
        TDateTime from;
        TDateTime to;
        int maximum;
    } cases[] = {
        {march1, march31, 30},                                       // 31 - 1
        {march1, EncodeDate(2024, 3, 3) + EncodeTime(12, 0, 0), 2},  // 2.5 days, fraction cut
        {march1, march1, 1},                                         // no difference
        {march31, march1, 1},                                        // final before start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reports::dayBarMaximum(c.from, c.to), c.maximum) << c.from << " " << c.to;
    }
}

TEST(ProgressTexts, PercentRoundsHalvesToEvenAndTimeDropsDays) {
    struct Case {
        int done;
        int total;
        int percent;
    } cases[] = {
        {3, 8, 38},              // 37.5 -> 38, the even neighbour
        {5, 8, 62},              // 62.5 -> 62, the even neighbour
        {1, 3, 33},              // 33.33
        {2, 3, 67},              // 66.67
        {8, 8, 100}, {4, 0, 0},  // no total
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reports::progressPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
    }
    EXPECT_EQ(reports::processedText(3, 8), QStringLiteral("3 de 8 - 38%"));
    EXPECT_EQ(reports::timeOfDayText(EncodeTime(1, 2, 3)), QStringLiteral("01:02:03"));
    EXPECT_EQ(reports::timeOfDayText(1.0 + EncodeTime(1, 0, 0)), QStringLiteral("01:00:00"));  // 25 hours
}

TEST_F(ProgressWindow, StartsWithItsComponentsAndEmptyErrorTables) {
    EXPECT_EQ(window->Boton_Cancelar_Salir->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(window->Btn_Det->isHidden());
    EXPECT_FALSE(window->Btn_Det->isEnabled());
    EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("Progreso"));
    EXPECT_EQ(window->PageControl1->tabText(1), QStringLiteral("Errores"));
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 1000);
    EXPECT_EQ(window->T_Errores.fieldNames(), QStringList({"Empresa", "PROCESO", "FECHA_PROCESO", "USUARIO",
                                                           "REGISTRO", "MODULO_ERROR", "DESCRIPCION"}));
    EXPECT_EQ(window->T_Errores_Mesa.fieldNames().last(), QStringLiteral("NIVEL"));
    for (const char* name : {"PageControl1", "L_fechas", "Avance_Fecha", "L_Reg_Count", "Avance_Reg",
                             "Boton_Cancelar_Salir", "Btn_Det", "Barra_de_Estado"}) {
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

TEST_F(ProgressWindow, DayAndRecordBars) {
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    const TDateTime day = EncodeDate(2024, 3, 15);
    Mensajes_Procesos::Inicializar_Progreso(day, day);
    EXPECT_TRUE(window->Avance_Fecha->isHidden());
    EXPECT_EQ(window->L_fechas->text(), QStringLiteral("Procesando dia 15/03/2024"));
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Determinando"));
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet1);

    Mensajes_Procesos::Inicializar_Progreso(day, day - 5);  // final before start
    EXPECT_FALSE(window->Avance_Fecha->isHidden());
    EXPECT_EQ(window->Avance_Fecha->maximum(), 1);
    EXPECT_EQ(Mensajes_Procesos::Fecha_Termino, day - 5);

    Mensajes_Procesos::Inicializar_Progreso_Reg(8);
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro 0 de 8"));
    // The first record shows at once; the next ones show once the interval has passed, and the
    // last one always shows.
    for (int i = 0; i < 3; ++i) {
        Mensajes_Procesos::Mostrar_Progreso_Reg();
    }
    const int shown = window->Avance_Reg->value();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro %1 de 8").arg(shown));
    QThread::msleep(110);
    Mensajes_Procesos::Mostrar_Progreso_Reg();
    EXPECT_EQ(window->Avance_Reg->value(), 4);
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro 4 de 8"));
    for (int i = 4; i < 8; ++i) {
        Mensajes_Procesos::Mostrar_Progreso_Reg();
    }
    EXPECT_EQ(window->Avance_Reg->value(), 8);
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro 8 de 8"));

    // No records: an empty bar, not Qt's busy indicator (a range of 0 to 0).
    Mensajes_Procesos::Inicializar_Progreso_Reg(0);
    EXPECT_GT(window->Avance_Reg->maximum(), window->Avance_Reg->minimum());
    EXPECT_EQ(window->Avance_Reg->value(), 0);
}

TEST_F(ProgressWindow, CancelButtonStopsTheLoopAtItsNextPoll) {
    qint64 ms = 0;
    const reports::RunClock::ScopedSource clock([&ms] { return ms; });
    window->setWindowTitle(QStringLiteral("Proyección de Vencimientos"));
    window->show();
    Mensajes_Procesos::Inicializar_Progreso(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
    Mensajes_Procesos::Inicializar_Progreso_Reg(10);

    bool bAbortar = false;
    int polled = 0;
    for (int record = 1; record <= 10 && !bAbortar; ++record) {
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        if (record == 3) {
            clickLater(window->Boton_Cancelar_Salir);
            // The window lets events through once an interval has passed since its last pass.
            QThread::msleep(core::PacedProgress::kIntervalMs + 10);
        }
        // The click is delivered inside this poll (record 3), before the flag is read.
        Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Registro %1").arg(record), bAbortar);
        polled = record;
    }
    EXPECT_TRUE(bAbortar);
    EXPECT_EQ(polled, 3);
    EXPECT_EQ(window->panelText(0), QStringLiteral("Registro 3"));
    EXPECT_EQ(window->Boton_Cancelar_Salir->text(), QStringLiteral("&Salir"));
    EXPECT_FALSE(window->Boton_Cancelar_Salir->isEnabled());

    // Until the process declares its end the window stays, whatever the user tries.
    EXPECT_FALSE(window->close());
    window->reject();
    EXPECT_TRUE(window->isVisible());

    ms += 125'000;  // the run took 2 minutes 5 seconds
    Mensajes_Procesos::Termino_proceso();
    EXPECT_TRUE(window->bTermino);
    EXPECT_TRUE(window->Boton_Cancelar_Salir->isEnabled());
    EXPECT_FALSE(window->Timer1->isActive());

    ms += 60'000;  // the user reads the window a minute: the run's time stays
    window->Insertar_Registro_Errores("E", "P", EncodeDate(2024, 3, 1), "U", "R", "M", "D");
    window->Boton_Cancelar_Salir->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->panelText(0), QStringLiteral("Proceso Terminado Normalmente TIEMPO :00:02:05"));
    EXPECT_EQ(window->T_Errores.recordCount(), 0);  // closed with the window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Mensajes_Procesos::FrmMensajesProcesos.isNull());

    bool afterClose = false;  // no window left: the routines do nothing
    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("x"), afterClose);
    EXPECT_FALSE(afterClose);
}

TEST_F(ProgressWindow, TheDayBarIsFullAfterARunThatWasNotStopped) {
    Mensajes_Procesos::Inicializar_Progreso(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
    EXPECT_EQ(window->Avance_Fecha->value(), 0);
    Mensajes_Procesos::Termino_proceso();
    EXPECT_EQ(window->Avance_Fecha->value(), window->Avance_Fecha->maximum());
}

// A finished run's window says so, whatever the run's last message, and leaves the windows that
// show the results in front of it.
TEST_F(ProgressWindow, AFinishedRunMarksItsWindowAndNoLongerStaysOnTop) {
    window->show();
    Mensajes_Procesos::Inicializar_Progreso(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 1));
    bool ignored = false;
    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Limpiando tablas paso"), ignored);
    Mensajes_Procesos::Termino_proceso();
    Mensajes_Procesos::Termino_proceso();  // a second end says it once
    EXPECT_TRUE(window->panelText(1).startsWith(QStringLiteral("Proceso Terminado. Tiempo Transcurrido: ")))
        << window->panelText(1).toStdString();
    EXPECT_EQ(window->panelText(0), QStringLiteral("Limpiando tablas paso"));  // the run's own last word
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgressWindow, ACancelledRunMarksItsWindowAborted) {
    window->Boton_Cancelar_SalirClick();
    Mensajes_Procesos::Termino_proceso();
    EXPECT_TRUE(window->panelText(1).startsWith(QStringLiteral("Proceso Abortado. Tiempo Transcurrido: ")))
        << window->panelText(1).toStdString();
}

// A run that failed says so, even with the user's cancel asked before, and its days are not done.
TEST_F(ProgressWindow, AFailedRunMarksItsWindowFailed) {
    for (const bool cancelado : {false, true}) {
        Mensajes_Procesos::Inicializar_Progreso(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
        if (cancelado)
            window->Boton_Cancelar_SalirClick();
        Mensajes_Procesos::Termino_proceso(Mensajes_Procesos::RunEnd::Failed);
        EXPECT_TRUE(window->panelText(1).startsWith(QStringLiteral("Proceso Fallido. Tiempo Transcurrido: ")))
            << window->panelText(1).toStdString();
        EXPECT_EQ(window->Avance_Fecha->value(), 0);
        EXPECT_TRUE(window->bTermino);
        EXPECT_TRUE(window->Boton_Cancelar_Salir->isEnabled());
    }
}

// A box or an error report that opens while the progress window (which stays on top) shows comes
// in front of it; with no such window it is an ordinary window.
TEST_F(ProgressWindow, ErrorBoxesAndReportsOpenInFrontOfTheProgressWindow) {
    ASSERT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window->show();

    bool boxOnTop = false;
    QTimer::singleShot(0, [&boxOnTop] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        boxOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        static_cast<QMessageBox*>(box)->accept();
    });
    core::QtUi().error(QStringLiteral("Error"), QStringLiteral("No se pudo grabar"));
    EXPECT_TRUE(boxOnTop);

    session::DialogScript script;
    bool reportOnTop = false;
    script.then([&reportOnTop](QDialog& report) {
        reportOnTop = report.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    QDialog report;
    session::execModal(report);
    EXPECT_TRUE(reportOnTop);

    window->hide();
    script.then([&reportOnTop](QDialog& later) {
        reportOnTop = later.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    QDialog later;
    session::execModal(later);
    EXPECT_FALSE(reportOnTop);
}

TEST_F(ProgressWindow, ElapsedTimeAndDetailButton) {
    qint64 ms = 0;
    const reports::RunClock::ScopedSource clock([&ms] { return ms; });
    Mensajes_Procesos::Inicializar_Progreso(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 1));
    ms += 25 * 3600 * 1000LL;  // 25 hours later
    window->Timer1Timer();
    EXPECT_EQ(window->panelText(1), QStringLiteral("Tiempo Transcurrido: 01:00:00"));
    EXPECT_EQ(Mensajes_Procesos::TTranscurrido, 25.0 / 24.0);

    window->setPanelText(0, QStringLiteral("mensaje"));
    window->Btn_Det->setEnabled(true);
    window->Btn_Det->click();
    EXPECT_TRUE(DM_Global_Var().bDetalle_Reg);
    EXPECT_EQ(window->Btn_Det->text(), QStringLiteral("Ocultar detalle"));
    window->Btn_Det->click();
    EXPECT_FALSE(DM_Global_Var().bDetalle_Reg);
    EXPECT_TRUE(window->L_Reg_Count->isHidden());
    EXPECT_EQ(window->panelText(0), QString());
    EXPECT_EQ(window->Btn_Det->text(), QStringLiteral("Mas detalle"));
}

// Every process window shows its own run's time, whichever way its run drives it: not the clock's
// reading (the session's first run never set a start: "12:47:28" for a run of under a second), nor
// the time since an earlier run's start. A run that asks its questions before it shows its window
// is timed from the showing.
TEST(ProgressWindowTime, EachWindowShowsItsOwnRunsElapsedTime) {
    test::TestEnv env;
    qint64 ms = (12 * 3600 + 47 * 60 + 28) * 1000LL;
    const reports::RunClock::ScopedSource clock([&ms] { return ms; });
    const auto later = [&ms](int seconds) { ms += seconds * 1000LL; };
    const TDateTime day = EncodeDate(2025, 1, 31);
    struct Case {
        const char* way;
        std::function<TFrmMensajesProcesos*()> run;
        QString shown;
    } cases[] = {
        {"the engines' routines, after the clock ran 12:47:28",
         [&] {
             auto* w = new TFrmMensajesProcesos;
             Mensajes_Procesos::FrmMensajesProcesos = w;
             w->show();
             Mensajes_Procesos::Inicializar_Progreso(day, day);
             Mensajes_Procesos::Inicializar_Progreso_Reg(1);
             later(3);
             Mensajes_Procesos::Mostrar_Progreso_Reg();
             Mensajes_Procesos::Termino_proceso();
             return w;
         },
         QStringLiteral("00:00:03")},
        {"the progress interface on a window shown after the run's questions",
         [&] {
             auto* w = new TFrmMensajesProcesos;
             reports::ProcessWindowProgress progress(w);
             later(30);  // the user answers the questions
             w->show();
             progress.start(QStringLiteral("Calculando stock"), 2);
             later(1);
             progress.setRecord(1);
             later(1);
             progress.setRecord(2);
             progress.finish();
             return w;
         },
         QStringLiteral("00:00:02")},
        {"the progress interface on a window never shown",
         [&] {
             auto* w = new TFrmMensajesProcesos;
             reports::ProcessWindowProgress progress(w);
             progress.start(QStringLiteral("Calculando stock"), 0);
             later(7 * 60 + 7);
             progress.finish();
             return w;
         },
         QStringLiteral("00:07:07")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        TFrmMensajesProcesos* w = c.run();
        EXPECT_EQ(w->panelText(1), QStringLiteral("Proceso Terminado. Tiempo Transcurrido: ") + c.shown);
        later(415);  // the window is read and other work is done; the next run has its own time
        w->Boton_Cancelar_Salir->click();
        EXPECT_EQ(w->panelText(0), QStringLiteral("Proceso Terminado Normalmente TIEMPO :") + c.shown);
        destroyWindows();
        test::closeProgressWindows();
    }
}

TEST_F(ProgressWindow, CollectsRowErrorsOnOneLineAndCutToTheirFields) {
    window->setWindowTitle(QStringLiteral("Proyección de Vencimientos"));
    const TDateTime when = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0);
    Mensajes_Procesos::Insertar_Registro_Errores("EMPRESA_DE_PRUEBA", "Proyeccion", when, "jperez",
                                                 QString(130, QLatin1Char('R')), "Cupon_Vigente",
                                                 "Sin tabla\nde desarrollo");
    Mensajes_Procesos::Insertar_Registro_Errores_Mesa("E1", "TSA", when, "jperez", "Folio 7", "Mesa",
                                                      "Sin precio", "A");

    core::MemTable& errors = window->T_Errores;
    ASSERT_EQ(errors.recordCount(), 1);
    errors.first();
    EXPECT_EQ(errors.asString("Empresa"), QStringLiteral("EMPRESA_DE"));  // 10 characters
    EXPECT_EQ(errors.asString("REGISTRO").size(), 120);
    EXPECT_EQ(errors.asDate("FECHA_PROCESO"), EncodeDate(2024, 3, 15));  // the day only
    EXPECT_EQ(errors.asString("DESCRIPCION"), QStringLiteral("Sin tabla de desarrollo"));

    core::MemTable& levels = window->T_Errores_Mesa;
    ASSERT_EQ(levels.recordCount(), 1);
    levels.first();
    EXPECT_EQ(levels.asDate("FECHA_PROCESO"), when);  // with its time
    EXPECT_EQ(levels.asString("NIVEL"), QStringLiteral("A"));

    // Another process's caption: the errors stay in the window.
    EXPECT_EQ(env.db().scalar("SELECT COUNT(*) FROM YQ_RES_FLUJOS_ERR").toInt(), 0);

    window->PageControl1->setCurrentWidget(window->TabSheet2);
    EXPECT_EQ(window->Grid_Errores->model()->rowCount(), 1);
    Mensajes_Procesos::Insertar_Registro_Errores("E1", "P", when, "U", "R", "M", "Otra");
    EXPECT_EQ(window->Grid_Errores->model()->rowCount(), 2);
}

TEST_F(ProgressWindow, AdjustedFlowErrorsAreAlsoKeptInTheDatabase) {
    window->setWindowTitle(QStringLiteral("Valorización de Flujos Ajustados"));
    const TDateTime when = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0);
    Mensajes_Procesos::Insertar_Registro_Errores("E1", "Valorizacion", when, "jperez", "Folio 12",
                                                 "Valoriza_Registro", "Sin tasa\nde mercado");
    core::Query rows = env.db().query();
    rows.exec("SELECT * FROM YQ_RES_FLUJOS_ERR");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.asString("EMPRESA"), QStringLiteral("E1"));
    EXPECT_EQ(rows.asDate("FECHA_HORA"), when);
    EXPECT_EQ(rows.asString("LOGIN_USUARIO"), QStringLiteral("jperez"));
    EXPECT_EQ(rows.asString("REGISTRO"), QStringLiteral("Folio 12"));
    EXPECT_EQ(rows.asString("MODULO_ERROR"), QStringLiteral("Valoriza_Registro"));
    EXPECT_EQ(rows.asString("DESCRIPCION_ERROR"), QStringLiteral("Sin tasa de mercado"));
    EXPECT_FALSE(rows.next());
    rows.finish();

    // A database failure is shown and the error still reaches the window.
    env.exec("DROP TABLE YQ_RES_FLUJOS_ERR");
    Mensajes_Procesos::Insertar_Registro_Errores("E1", "Valorizacion", when, "jperez", "Folio 13", "M", "D");
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Error SQL"));
    EXPECT_EQ(window->T_Errores.recordCount(), 2);
}

TEST_F(ProgressWindow, ProgressInterfaceDrivesTheWindowAndSeesTheCancel) {
    window->show();
    reports::ProcessWindowProgress windowProgress(window);
    core::Progress& progress = windowProgress;

    const TDateTime from = EncodeDate(2024, 3, 1);
    progress.setDays(from, from + 2, from + 10);
    EXPECT_EQ(window->Avance_Fecha->maximum(), 10);
    EXPECT_EQ(window->Avance_Fecha->value(), 2);
    EXPECT_EQ(window->L_fechas->text(), QStringLiteral("Procesando dia 03/03/2024 de 11/03/2024"));

    progress.start(QStringLiteral("Sin registros"), 0);  // an empty bar, not the busy indicator
    EXPECT_GT(window->Avance_Reg->maximum(), window->Avance_Reg->minimum());
    EXPECT_EQ(window->Avance_Reg->value(), 0);

    progress.start(QStringLiteral("Leyendo cartera"), 20);
    int done = 0;
    while (!progress.cancelled() && done < 20) {
        ++done;
        progress.setRecord(done);
        if (done == 5) {
            clickLater(window->Boton_Cancelar_Salir);
            QThread::msleep(core::PacedProgress::kIntervalMs + 10);
        }
    }
    EXPECT_EQ(done, 5);  // the poll after record 5, an interval later, saw the click
    EXPECT_EQ(window->Avance_Reg->value(), 5);
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro 5 de 20"));
    EXPECT_EQ(window->panelText(0), QStringLiteral("Leyendo cartera"));

    progress.finish();
    EXPECT_TRUE(window->bTermino);
    window->Boton_Cancelar_Salir->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(progress.cancelled());  // the request outlives the window
}

// A fast run of many records paints the window a few times, not once a record, through the progress
// interface and through the engines' routines alike; the last count shows all the same.
TEST_F(ProgressWindow, AFastRunPaintsTheRecordLineAFewTimesAndItsLastCount) {
    window->show();
    int paints = 0;
    test::PaintCounter counter(window->L_Reg_Count, paints);
    const int total = 10000;
    {
        reports::ProcessWindowProgress progress(window);
        progress.start(QStringLiteral("Leyendo cartera"), total);
        paints = 0;
        for (int done = 1; done <= total; ++done) {
            progress.setRecord(done);
            ASSERT_FALSE(progress.cancelled());
        }
        EXPECT_LT(paints, 500);
        EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro 10000 de 10000"));
        EXPECT_EQ(window->Avance_Reg->value(), total);
    }

    Mensajes_Procesos::Inicializar_Progreso_Reg(total);
    paints = 0;
    bool bAbortar = false;
    for (int done = 1; done <= total; ++done) {
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Registro %1").arg(done), bAbortar);
    }
    EXPECT_LT(paints, 500);
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Procesando registro 10000 de 10000"));
    Mensajes_Procesos::Termino_proceso();
    EXPECT_EQ(window->panelText(0), QStringLiteral("Registro 10000"));
}

// A new phase, message or record line repaint what they change: not the window's button, nor the
// time panel beside the message, nor the tabs around the record line.
TEST_F(ProgressWindow, ANewPhaseOrMessageRepaintsOnlyWhatItChanges) {
    window->Timer1->stop();  // the time panel changes only when told here
    window->show();
    reports::ProcessWindowProgress progress(window);
    progress.start(QStringLiteral("Leyendo cartera"), 10);  // the window's first paint
    QCoreApplication::processEvents();
    int button = 0, time = 0, message = 0, records = 0, tabs = 0;
    test::PaintCounter buttonPaints(window->Boton_Cancelar_Salir, button);
    test::PaintCounter tabPaints(window->PageControl1->tabBar(), tabs);
    test::PaintCounter timePaints(window->findChild<QLabel*>(QStringLiteral("Tiempo")), time);
    test::PaintCounter messagePaints(window->findChild<QLabel*>(QStringLiteral("Mensaje")), message);
    test::PaintCounter recordPaints(window->L_Reg_Count, records);

    progress.start(QStringLiteral("Grabando cartera"), 5);
    EXPECT_GE(message, 1);
    EXPECT_GE(records, 1);
    const int messagesBefore = message;
    window->setPanelText(0, QStringLiteral("Registro 1 de 5"));
    QCoreApplication::processEvents();
    EXPECT_GT(message, messagesBefore);
    const int recordsBefore = records;
    progress.setRecord(5);  // the last record of the total shows at once
    QCoreApplication::processEvents();
    EXPECT_GT(records, recordsBefore);
    EXPECT_EQ(button, 0);
    EXPECT_EQ(time, 0);
    EXPECT_EQ(tabs, 0);
}

// A message held back by the pace is the one a new phase keeps, not the one painted before it.
TEST_F(ProgressWindow, ANewPhaseKeepsTheLastMessageEvenWhenItWasHeldBack) {
    bool bAbortar = false;
    Mensajes_Procesos::Inicializar_Progreso_Reg(3);
    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Cupón 1 de 3"), bAbortar);
    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Cupón 2 de 3"), bAbortar);  // within the interval
    Mensajes_Procesos::Inicializar_Progreso_Reg(5);
    EXPECT_EQ(window->panelText(0), QStringLiteral("Cupón 2 de 3"));

    Mensajes_Procesos::Mostrar_Progreso_Reg();
    Mensajes_Procesos::Mostrar_Progreso_Reg();  // held
    Mensajes_Procesos::Inicializar_Progreso(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Determinando"));
    Mensajes_Procesos::Termino_proceso();
    EXPECT_EQ(window->L_Reg_Count->text(), QStringLiteral("Determinando"));
}

// A run's window opened without a parent (the engines open theirs so) belongs to the window the run
// started from, so a click on that window never sends it behind; a window left open by an earlier
// run is never the owner, so closing it leaves the new one.
TEST(ProgressWindowOwner, TheWindowThatStartedTheRunOwnsItsProgressWindows) {
    test::TestEnv env;
    QWidget starting;
    starting.show();
    QApplication::setActiveWindow(&starting);
    auto* first = new TFrmMensajesProcesos;
    first->show();
    EXPECT_EQ(first->parentWidget(), &starting);
    ASSERT_NE(first->windowHandle(), nullptr);
    EXPECT_EQ(first->windowHandle()->transientParent(), starting.windowHandle());

    QApplication::setActiveWindow(first);  // the earlier run's window, in front
    auto* second = new TFrmMensajesProcesos;
    EXPECT_EQ(second->parentWidget(), &starting);
    auto* small = new TfrmAvance_Proceso;
    EXPECT_EQ(small->parentWidget(), &starting);

    QWidget own;
    auto* given = new TFrmMensajesProcesos(&own);  // a window that names its owner keeps it
    EXPECT_EQ(given->parentWidget(), &own);
    QApplication::setActiveWindow(nullptr);
}

TEST_F(SmallProgressWindow, ShowsTheRecordsThatTheProcessPublishes) {
    TDM_Global_Var& globals = DM_Global_Var();
    globals.sString_Avance_Informe = QStringLiteral("de otra corrida");
    Genera_Informe_Super::Despliega_Avance(QStringLiteral("Contabilización Anexo 1"));
    TfrmAvance_Proceso* window = Genera_Informe_Super::frmAvance_Proceso;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Procesando"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->height(), 118);
    EXPECT_TRUE(window->ProgressBar2->isHidden());
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 500);
    EXPECT_EQ(window->Label_Procesando->text(), QStringLiteral("Contabilización Anexo 1"));
    EXPECT_TRUE(globals.sString_Avance_Informe.isEmpty());
    EXPECT_EQ(Genera_Informe_Super::iFase, 1);

    reports::PublishedProgress published;
    core::Progress& progress = published;
    progress.start(QStringLiteral("Leyendo movimientos"), 8);
    progress.setRecord(5);
    window->Timer1Timer();
    EXPECT_EQ(window->Label_Avance->text(), QStringLiteral("Leyendo movimientos"));
    EXPECT_EQ(window->ProgressBar1->maximum(), 8);
    EXPECT_EQ(window->ProgressBar1->value(), 5);
    EXPECT_EQ(window->Label_Procesados->text(), QStringLiteral("5 de 8 - 62%"));
    EXPECT_FALSE(QFile::exists(file));  // not a web run

    // A second run replaces the window of the first.
    Genera_Informe_Super::Despliega_Avance(QStringLiteral("Anexo 2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(Genera_Informe_Super::frmAvance_Proceso.data(), nullptr);
    EXPECT_EQ(Genera_Informe_Super::frmAvance_Proceso->Label_Procesando->text(), QStringLiteral("Anexo 2"));
}

TEST_F(SmallProgressWindow, DailyClosingsShowTheDaysAlreadyDone) {
    TDM_Global_Var& globals = DM_Global_Var();
    globals.bCierres_Diarios = true;
    globals.fFecha_Inicio = EncodeDate(2024, 1, 1);
    globals.fInicio_Periodo = EncodeDate(2024, 1, 10);
    globals.fFin_periodo = EncodeDate(2024, 1, 31);
    Genera_Informe_Super::Despliega_Avance(QStringLiteral("Cierres"));
    TfrmAvance_Proceso* window = Genera_Informe_Super::frmAvance_Proceso;
    EXPECT_EQ(window->height(), 162);
    EXPECT_FALSE(window->ProgressBar2->isHidden());
    EXPECT_EQ(window->ProgressBar2->maximum(), 30);  // 31/01 - 01/01
    EXPECT_EQ(window->ProgressBar2->value(), 8);     // 30 - (31/01 - 10/01 = 21) - 1
    EXPECT_EQ(window->Label2->text(), QStringLiteral("09/01/2024"));

    // A period of no days: an empty bar, not the busy indicator.
    globals.fFin_periodo = globals.fInicio_Periodo = globals.fFecha_Inicio;
    Genera_Informe_Super::Despliega_Avance(QStringLiteral("Cierres"));
    window = Genera_Informe_Super::frmAvance_Proceso;
    EXPECT_GT(window->ProgressBar2->maximum(), window->ProgressBar2->minimum());
    EXPECT_EQ(window->ProgressBar2->value(), 0);
}

TEST_F(SmallProgressWindow, WebRunWritesTheProgressFileInsteadOfShowing) {
    TDM_Global_Var& globals = DM_Global_Var();
    globals.sQuienPide = QStringLiteral("WEB");
    globals.sArchivoAvancesGaap = file;
    Genera_Informe_Super::Despliega_Avance(QStringLiteral("Contabilización Anexo 1"));
    TfrmAvance_Proceso* window = Genera_Informe_Super::frmAvance_Proceso;
    EXPECT_FALSE(window->isVisible());

    globals.sString_Avance_Informe = QStringLiteral("Leyendo movimientos");
    globals.iNum_Reg = 3;
    globals.iMax_Num_Regs = 8;
    window->Timer1Timer();
    EXPECT_EQ(window->Label_Procesados->text(), QStringLiteral("3 de 8 - 38%"));
    // One line in the ANSI code page (ó is 0xF3) ending in CR LF.
    EXPECT_EQ(fileBytes(), QByteArray("Proceso GAAP|Contabilizaci\xF3n Anexo 1|Leyendo movimientos|3|8\r\n"));

    // No total: each tick moves the bar; a full bar starts the next phase.
    globals.iMax_Num_Regs = 0;
    window->ProgressBar1->setMaximum(50);
    window->ProgressBar1->setValue(48);
    window->Timer1Timer();
    EXPECT_EQ(window->ProgressBar1->value(), 49);
    EXPECT_EQ(Genera_Informe_Super::iFase, 1);
    window->Timer1Timer();
    EXPECT_EQ(Genera_Informe_Super::iFase, 2);
    EXPECT_EQ(window->Label_Procesando->text(), QStringLiteral("Contabilización Anexo 1 (Fase 2)"));
    EXPECT_EQ(window->ProgressBar1->value(), 1);
    EXPECT_EQ(fileBytes(), QByteArray("Proceso GAAP|Contabilizaci\xF3n Anexo 1||0|0\r\n"));
}
