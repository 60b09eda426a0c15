// The automatic run of files B1 to B11: its refusals, the bar and messages of a one-file run, and
// on the demo closing (VIDA01, 28/06/2024) the whole run against each window run alone by a user
// with the same inputs, then a run whose B6 read step fails half way, runs whose failed read
// leaves the files that read its rows unwritten, aborted runs, and a disk that fills before files
// B9 and B10 are written a second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QPointer>

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b2/TFrmGeneracionb2.h"
#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb6.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/b7/TFrmGeneracionB7.h"
#include "circular1835/b8_b11/TFrmGeneracionB8.h"
#include "circular1835/b8_b11/TFrmGeneracionb10.h"
#include "circular1835/b8_b11/TFrmgeneracionb11.h"
#include "circular1835/support/AutomaticRunDemo.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/FileReplacement.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FileSizeLimit.h"
#include "support/ProgressWindows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The demo user with the life portfolio as the run's consolidated selection.
struct AutoRunSession {
    std::unique_ptr<TFrmProcesoAutomatico1835> window;
    int reportes = 0;  // times the error report was shown

    explicit AutoRunSession(test::TestEnv& env) {
        test::startConsolidatedDemoRun(env);
        window = std::make_unique<TFrmProcesoAutomatico1835>();
        window->muestraErrores = [this] { ++reportes; };
        test::chooseConsolidatedDemoClosing(*window);
    }
    // Each step the run drives, as "<entry>L" (read) or "<entry>G" (write).
    void recordSteps(QStringList& steps) {
        window->alAlimentar = [&steps](int entry, circular1835::automatic::Phase phase,
                                       generator::GeneratorWindow&) {
            steps << QString::number(entry) +
                         (phase == circular1835::automatic::Phase::Lectura ? u"L"_s : u"G"_s);
        };
    }
    void tick(const std::vector<int>& entries) {
        for (int i = 0; i < window->ListaInformes->count(); ++i)
            window->ListaInformes->item(i)->setCheckState(Qt::Unchecked);
        for (int i : entries)
            window->ListaInformes->item(i)->setCheckState(Qt::Checked);
    }
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<QString, QByteArray> filesIn(const QString& dir) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        out.insert(name, fileBytes(QDir(dir).filePath(name)));
    return out;
}

// The count the trailer (last record: type, then the zero-padded count) gives, and the records.
std::pair<int, int> trailerCountAndRecords(const QByteArray& file) {
    const QList<QByteArray> records = file.chopped(2).split('\n');
    QByteArray digits;
    for (char c : records.last().mid(1)) {
        if (c < '0' || c > '9')
            break;
        digits += c;
    }
    return {digits.toInt(), int(records.size())};
}

TEST(AutomaticRun, RefusesBadInputBeforeAnyWindowIsCreated) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool consolida;
        QString fecha;
        QString carpeta;
        int opcion;
        QString mensaje;
    };
    const QString folder = dir.path();
    const Case cases[] = {
        {"no consolidated selection", false, u"28/06/2024"_s, folder, 0,
         u"Para Procesar, Debe Seleccionar una o mas Carteras desde Consolida."_s},
        {"no date", true, QString(), folder, 0, u"Debe Ingresar Fecha de Cierre Válida"_s},
        {"no such date", true, u"31/02/2024"_s, folder, 0, u"Debe Ingresar Fecha de Cierre Válida"_s},
        {"read and write without folder", true, u"28/06/2024"_s, QString(), 0,
         u"Para Procesar, Debe ingrear directorio destino."_s},
        {"write only without folder", true, u"28/06/2024"_s, QString(), 2,
         u"Para Procesar, Debe ingrear directorio destino."_s},
        // Reading alone needs no folder: the run gets as far as the list.
        {"read only without folder", true, u"28/06/2024"_s, QString(), 1,
         u"Debe Seleccionar a lo menos un proceso "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoRunSession run(env);
        run.tick({});
        run.window->CheckBoxConsolida->setChecked(c.consolida);
        run.window->Combo_Cartera->setEditText(c.consolida ? u"CONSOLIDA"_s : u"VIDA01"_s);
        run.window->edFecha_Cierre->setText(c.fecha);
        run.window->DirectoryEdit1->setText(c.carpeta);
        run.window->RG_OpcionesItems[c.opcion]->setChecked(true);
        env.ui().clear();
        run.window->Boton_EjecutarClick();
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        EXPECT_EQ(env.ui().lastMessage().title, u"Ingreso de Datos"_s);
        EXPECT_TRUE(run.window->Boton_Ejecutar->isEnabled());
        EXPECT_FALSE(run.window->Boton_Abortar->isEnabled());
        EXPECT_FALSE(DM_Global_Var().bCierre);
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    }
}

TEST(AutomaticRun, OneFileReadAndWrittenMovesTheBarThroughBothPhases) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    AutoRunSession run(env);
    run.window->DirectoryEdit1->setText(dir.path());
    run.tick({9});
    QStringList labels;
    run.window->alAlimentar = [&](int, circular1835::automatic::Phase,
                                  generator::GeneratorWindow&) {
        labels << run.window->Label_Mensaje->text();
    };
    env.ui().clear();
    run.window->Boton_EjecutarClick();

    EXPECT_EQ(labels, (QStringList{u"Procesando : Archivo B11..."_s, u"Generando : Archivo B11..."_s}));
    EXPECT_EQ(run.window->ProgressBar1->maximum(), 20);
    EXPECT_EQ(run.window->ProgressBar1->value(), 20);
    EXPECT_EQ(run.reportes, 0);
    EXPECT_EQ(run.window->Label_Mensaje->text(), u"Procesando : Terminado..."_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(u"E240628"_s)) << files[0].toStdString();
    EXPECT_FALSE(DM_Global_Var().bCierre);
    EXPECT_TRUE(run.window->Boton_Ejecutar->isEnabled());
}

// Each file's small progress window shows its step as it goes: once its half-second tick comes, the
// step's text and a bar that has moved.
TEST(AutomaticRun, EachFilesProgressWindowShowsItsStepAsItGoes) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    AutoRunSession run(env);
    run.window->DirectoryEdit1->setText(dir.path());
    run.tick({0});
    struct Seen {
        QString caption;
        QString text;
        int value;
        QString procesados;
        int done;  // what the step published
        int total;
    };
    QList<Seen> seen;
    QList<QPointer<TfrmAvance_Proceso>> watched;
    // At the first event pass a step lets through with its window open, the step is held until
    // the window's timer has ticked (a step of the demo's few rows is over within a tick).
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* small = qobject_cast<TfrmAvance_Proceso*>(w);
            if (!small || !small->isVisible() || watched.contains(small))
                continue;
            watched << small;
            bool ticked = false;
            const auto tick = QObject::connect(small->Timer1, &QTimer::timeout, small, [&seen, &ticked, small] {
                const TDM_Global_Var& g = DM_Global_Var();
                seen << Seen{small->windowTitle(), small->Label_Avance->text(), small->ProgressBar1->value(),
                             small->Label_Procesados->text(), g.iNum_Reg, g.iMax_Num_Regs};
                ticked = true;
            });
            QElapsedTimer held;
            held.start();
            while (!ticked && held.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QObject::disconnect(tick);
        }
    });
    watcher.start(0);
    env.ui().clear();
    run.window->Boton_EjecutarClick();
    watcher.stop();
    test::closeProgressWindows();

    ASSERT_EQ(seen.size(), 2) << watched.size() << " " << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(seen[0].caption, u"Procesando Archivo B1 (1835)"_s);
    EXPECT_TRUE(seen[1].caption.startsWith(u"Generando Archivo "_s)) << seen[1].caption.toStdString();
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.caption.toStdString());
        EXPECT_FALSE(s.text.isEmpty());
        if (s.total > 0) {
            EXPECT_EQ(s.value, s.done);
            EXPECT_EQ(s.procesados, u"%1 de %2 - "_s.arg(s.done).arg(s.total) +
                                        QString::number(std::lround(100.0 * s.done / s.total)) + u"%"_s);
        } else {
            EXPECT_GT(s.value, 0);  // a step a tick
        }
    }
}

// Each window alone, as a user runs it (or in its question-free mode), with the inputs the run
// hands it.
template <class W>
void runAlone(W& w, const QString& dir, void (W::*read)(), void (W::*write)(), bool automatico = false) {
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    w.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    w.CheckBoxConsolida->setChecked(true);
    w.DirectoryEdit1->setText(dir);
    if (w.Ed_Custodiable) {
        w.Ed_Custodiable->setEditText(u"Custodiables"_s);
        w.Ed_Excepciones->setEditText(u"Excepciones"_s);
        w.Ed_NoCustodiable->setEditText(u"No Custodiables"_s);
    }
    DM_Global_Var().bCierre = automatico;
    if (read)
        (w.*read)();
    DM_Global_Var().bCierre = false;
    if (write)
        (w.*write)();
}

TEST(AutomaticRun, ReadOnlyCopiesEachErrorRowOfTheWindowUnderItsFilePrefix) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    AutoRunSession run(env);
    run.window->RG_OpcionesItems[1]->setChecked(true);
    run.tick({0});
    env.ui().clear();
    run.window->Boton_EjecutarClick();
    test::closeProgressWindows();
    EXPECT_EQ(run.reportes, 1);
    EXPECT_EQ(run.window->ProgressBar1->maximum(), 10);
    EXPECT_EQ(run.window->Label_Mensaje->text(), u"Procesando : Terminado con Errores..."_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado con Errores"_s);
    EXPECT_TRUE(run.window->BTN_Error->isEnabled());

    // The B1 window's own list for the same read, in its order.
    TFrmGeneracionb1 b1;
    runAlone(b1, QString(), &TFrmGeneracionb1::BtnLecturaClick, {}, true);
    const auto& ventana = b1.T_Paradox.rows();
    ASSERT_FALSE(ventana.empty());
    ASSERT_EQ(run.window->T_Errores.size(), ventana.size());
    for (size_t i = 0; i < ventana.size(); ++i) {
        const auto& copia = run.window->T_Errores[i];
        EXPECT_EQ(copia.modulo, (u"B1: "_s + ventana[i].modulo).left(60));
        EXPECT_EQ(copia.error, ventana[i].error);
        EXPECT_EQ(copia.nemotecnico, ventana[i].nemotecnico);
        EXPECT_EQ(copia.moduloError, ventana[i].moduloError);
    }
}

// The report the run shows of its error list, between its read and write phases, is copied and laid
// out letting events through (on a large closing, hundreds of thousands of rows): events pass while
// it is made, before its window opens.
TEST(AutomaticRun, ItsErrorReportLetsEventsThroughWhileItIsMade) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startConsolidatedDemoRun(env);
    TFrmProcesoAutomatico1835 window;
    test::chooseConsolidatedDemoClosing(window);
    window.RG_OpcionesItems[1]->setChecked(true);
    for (int i = 0; i < window.ListaInformes->count(); ++i)
        window.ListaInformes->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    bool haciendoReporte = false;
    const std::function<void()> propio = window.muestraErrores;
    window.muestraErrores = [&] {
        haciendoReporte = true;
        propio();
        haciendoReporte = false;
    };
    int pasos = 0;
    QTimer cadaPaso;
    cadaPaso.setInterval(0);
    QObject::connect(&cadaPaso, &QTimer::timeout, [&] {
        const QWidgetList ventanas = QApplication::topLevelWidgets();
        if (haciendoReporte && std::none_of(ventanas.begin(), ventanas.end(), [](QWidget* w) {
                return qobject_cast<TFrmRPreview*>(w) != nullptr;
            }))
            ++pasos;
    });
    cadaPaso.start();
    session::DialogScript script;
    int filas = -1;
    script.then([&](QDialog& d) { filas = static_cast<TFrmRPreview&>(d).Table_Excel.recordCount(); });
    window.Boton_EjecutarClick();
    test::closeProgressWindows();
    ASSERT_EQ(filas, static_cast<int>(window.T_Errores.size()));
    ASSERT_GT(filas, 0) << "the run lists no error";
    EXPECT_GT(pasos, 0);
    EXPECT_TRUE(window.BTN_Error->isEnabled());
}

// The run leaves the B3 window's TSA date empty: its warning is a row of the run's list, never a
// box that holds the run until someone closes it.
TEST(AutomaticRun, TheB3WarningOfNoTsaDateIsListedNotAsked) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    AutoRunSession run(env);
    run.window->RG_OpcionesItems[1]->setChecked(true);
    run.tick({2});
    env.ui().clear();
    run.window->Boton_EjecutarClick();
    test::closeProgressWindows();
    EXPECT_FALSE(env.ui().contains(u"Advertencia, no indicó Fecha TSA"_s));
    QStringList said;
    for (const auto& m : env.ui().messages())
        said << m.text;
    EXPECT_EQ(said, QStringList{u"Proceso Finalizado con Errores"_s});
    const auto aviso =
        std::find_if(run.window->T_Errores.cbegin(), run.window->T_Errores.cend(),
                     [](const auto& e) { return e.error == u"Advertencia, no indicó Fecha TSA"_s; });
    ASSERT_NE(aviso, run.window->T_Errores.cend());
    EXPECT_EQ(aviso->modulo, u"B3: Fecha TSA"_s);
    EXPECT_EQ(run.reportes, 1);
}

// Closing the window while the run writes its files keeps it open and says why, in the words of
// every running window.
TEST(AutomaticRun, ClosingTheWindowDuringTheRunSaysItFinishesFirst) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    AutoRunSession run(env);
    run.window->DirectoryEdit1->setText(dir.path());
    run.tick({0});
    bool closed = true;
    run.window->alAlimentar = [&](int, circular1835::automatic::Phase phase, generator::GeneratorWindow&) {
        if (phase == circular1835::automatic::Phase::Lectura) {
            env.ui().clear();
            closed = run.window->close();
            EXPECT_EQ(env.ui().lastMessage().text, u"Hay un proceso en curso en «"_s + run.window->windowTitle() +
                                                       u"»: espere a que termine."_s);
        }
    };
    run.window->Boton_EjecutarClick();
    test::closeProgressWindows();
    EXPECT_FALSE(closed);
}

// "Abortar" lets the step under way finish and skips every entry not started, in both phases; the
// run then says which ticked files it wrote (or, reading alone, which it read) and which not.
TEST(AutomaticRun, AnAbortSkipsEveryEntryNotStartedAndSaysWhatItLeft) {
    using circular1835::automatic::Phase;
    struct Case {
        const char* name;
        int opcion;
        std::vector<int> ticked;
        QString abortAt;  // the step during which "Abortar" is clicked
        QStringList steps;
        QStringList files;  // prefixes of the files left in the folder
        QString said;
    };
    const Case cases[] = {
        {"during a read", 0, {0, 2, 3, 9}, u"2L"_s, {u"0L"_s, u"2L"_s}, {},
         u"Proceso Abortado, no se generaron: Archivo B1, Archivo B3, Archivo B4, Archivo B11"_s},
        {"during a write", 0, {0, 9}, u"0G"_s, {u"0L"_s, u"9L"_s, u"0G"_s}, {u"I240628"_s},
         u"Proceso Abortado, se generaron: Archivo B1; no se generaron: Archivo B11"_s},
        // Files B9 and B10 are written by their read step: they are this run's.
        {"after files B9 and B10 were read", 0, {8, 9}, u"9L"_s, {u"8L"_s, u"9L"_s},
         {u"D240628"_s, u"T240628"_s},
         u"Proceso Abortado, se generaron: Archivo B9 y B10; no se generaron: Archivo B11"_s},
        {"reading alone", 1, {0, 2, 3}, u"2L"_s, {u"0L"_s, u"2L"_s}, {},
         u"Proceso Abortado, se procesaron: Archivo B1, Archivo B3; no se procesaron: Archivo B4"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env{test::TestEnv::WithDemoData};
        QTemporaryDir dir;
        AutoRunSession run(env);
        run.window->DirectoryEdit1->setText(dir.path());
        run.window->RG_OpcionesItems[c.opcion]->setChecked(true);
        run.tick(c.ticked);
        QStringList steps;
        run.window->alAlimentar = [&](int entry, Phase phase, generator::GeneratorWindow&) {
            steps << QString::number(entry) + (phase == Phase::Lectura ? u"L"_s : u"G"_s);
            if (steps.last() == c.abortAt)
                run.window->Boton_AbortarClick();
        };
        env.ui().clear();
        run.window->Boton_EjecutarClick();
        test::closeProgressWindows();

        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(run.window->Label_Mensaje->text(), u"Procesando : Abortado..."_s);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_EQ(env.ui().lastMessage().title, u"Cierre Contable R.V."_s);
        EXPECT_EQ(env.ui().lastMessage().text, c.said);
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        for (QString& f : files)
            f.truncate(7);
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(run.window->ProgressBar1->value(), run.window->ProgressBar1->maximum());
        EXPECT_TRUE(run.window->Boton_Ejecutar->isEnabled());
        EXPECT_FALSE(run.window->Boton_Abortar->isEnabled());
        EXPECT_FALSE(DM_Global_Var().bCierre);
    }
}

TEST(AutomaticRun, WritesEveryFileAsItsWindowAloneAndAFailedReadWritesNothing) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir runDir, aloneDir;
    AutoRunSession run(env);
    run.window->DirectoryEdit1->setText(runDir.path());
    run.window->Chk_Marca->setChecked(true);
    run.window->Chk_MarcaClick();
    env.ui().clear();
    run.window->Boton_EjecutarClick();
    test::closeProgressWindows();
    ASSERT_TRUE(run.window->fallidos.isEmpty())
        << run.window->fallidos.join(u", "_s).toStdString() << ": " << [&] {
               QStringList said;
               for (const auto& m : env.ui().messages())
                   said << m.title + u" / "_s + m.text;
               return said.join(u"\n"_s).toStdString();
           }();
    const QString fin = run.window->Label_Mensaje->text();
    EXPECT_TRUE(fin == u"Procesando : Terminado..."_s || fin == u"Procesando : Terminado con Errores..."_s)
        << fin.toStdString();
    EXPECT_EQ(run.reportes, run.window->T_Errores.empty() ? 0 : 1);
    for (const auto& e : run.window->T_Errores)
        EXPECT_TRUE(e.modulo.startsWith(u"B"_s) && e.modulo.contains(u": "_s)) << e.modulo.toStdString();

    const QMap<QString, QByteArray> written = filesIn(runDir.path());
    // B1 to B8, B9, B10 and B11: one file each.
    EXPECT_EQ(written.size(), 11) << written.keys().join(u" "_s).toStdString();
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const auto [count, records] = trailerCountAndRecords(it.value());
        EXPECT_EQ(count, records) << it.key().toStdString();
    }

    // The same files from each window alone, in the run's order, questions answered yes.
    {
        session::DialogScript dialogs;
        for (int i = 0; i < 40; ++i) {
            env.ui().answerQuestion(true);
            session::queueDialogDriver([](QDialog& d) { d.reject(); });
        }
        const QString d = aloneDir.path();
        TFrmGeneracionb1 b1;
        TFrmGeneracionb2 b2;
        TFrmGeneracionb3 b3;
        TFrmgeneracionb4 b4;
        TFrmGeneracionb5 b5;
        TFrmgeneracionb6 b6;
        TFrmGeneracionB7 b7;
        TFrmGeneracionB8 b8;
        TFrmGeneracionb10 b10;
        TFrmgeneracionb11 b11;
        runAlone(b1, d, &TFrmGeneracionb1::BtnLecturaClick, {});
        runAlone(b2, d, &TFrmGeneracionb2::BtnLecturaClick, {});
        runAlone(b3, d, &TFrmGeneracionb3::BTN_CalculoClick, {});
        runAlone(b4, d, &TFrmgeneracionb4::BtnLecturaClick, {});
        runAlone(b5, d, &TFrmGeneracionb5::BtnLecturaClick, {});
        runAlone(b6, d, &TFrmgeneracionb6::BtnLecturaClick, {});
        runAlone(b7, d, &TFrmGeneracionB7::BtnLecturaClick, {});
        runAlone(b8, d, &TFrmGeneracionB8::BtnLecturaClick, {});
        b10.Ed_FechaInicial->setText(u"01/06/2024"_s);
        b10.Chk_MHCleas->setChecked(true);
        runAlone(b10, d, &TFrmGeneracionb10::BtnGeneraClick, {});
        runAlone(b11, d, &TFrmgeneracionb11::BtnLecturaClick, {});
        for (auto* w : std::initializer_list<generator::GeneratorWindow*>{
                 &b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &b11})
            w->DirectoryEdit1->setText(d);
        b1.BtnGeneraClick();
        b2.BtnGeneraClick();
        b3.BtnGeneraClick();
        b4.BtnGeneraClick();
        b5.BtnGeneraClick();
        b6.BtnGeneraClick();
        b7.BtnGeneraClick();
        b8.BtnGeneraClick();
        b11.BtnGeneraClick();
        test::closeProgressWindows();
        env.ui().clear();
    }
    const QMap<QString, QByteArray> alone = filesIn(aloneDir.path());
    EXPECT_EQ(alone.keys(), written.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        EXPECT_TRUE(alone.value(it.key()) == it.value()) << it.key().toStdString();

    // The B6 read step fails half way: B6 writes nothing and keeps its file, the others go on.
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B6"_s, 2));
    const auto erroresAntes = run.window->T_Errores.size();
    run.tick({5, 6, 9});
    QStringList steps;
    run.recordSteps(steps);
    env.ui().clear();
    run.window->Boton_EjecutarClick();
    test::closeProgressWindows();
    EXPECT_EQ(steps, (QStringList{u"5L"_s, u"6L"_s, u"9L"_s, u"6G"_s, u"9G"_s}));
    EXPECT_EQ(run.window->fallidos, QStringList{u"Archivo B6"_s});
    EXPECT_EQ(run.window->Label_Mensaje->text(), u"Procesando : Fallido..."_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Cierre Contable R.V."_s);
    EXPECT_TRUE(env.ui().lastMessage().text.contains(u"Archivo B6"_s))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_TRUE(run.window->BTN_Error->isEnabled());
    // The earlier run's rows stay; this one adds the failure's.
    ASSERT_GT(run.window->T_Errores.size(), erroresAntes);
    EXPECT_TRUE(run.window->T_Errores.back().modulo.startsWith(u"B6: "_s));
    EXPECT_EQ(filesIn(runDir.path()), written);
    EXPECT_FALSE(DM_Global_Var().bCierre);
}

// A read step fails on its first work row: the ticked files that read its rows (directly or through
// a file that reads them) run no step and write nothing, each listed with its reason; the others
// run both phases.
TEST(AutomaticRun, AFileThatReadsTheRowsOfAFailedReadIsNotWritten) {
    struct Case {
        test::Fault fault;  // of the failing read step
        std::vector<int> ticked;
        QStringList steps;
        QStringList fallidos;
        int files;
        QString leidoPor;  // the prefix of a file skipped for the failed file's rows
    };
    const Case cases[] = {
        // B8 sums B7's rows: without this run's, it would report the demo's older ones.
        {test::Fault::dropTable(u"YQ_TEMP_B7_MARGEN_PASO1"_s), {6, 7}, {u"6L"_s}, {u"Archivo B7"_s, u"Archivo B8"_s}, 0, u"B8: "_s},
        {test::Fault::raise(u"YQ_SUP_1835_B1"_s, 1),
         {0, 3, 4, 8, 9},
         {u"0L"_s, u"9L"_s, u"9G"_s},
         {u"Archivo B1"_s, u"Archivo B4"_s, u"Archivo B5"_s, u"Archivo B9 y B10"_s},
         1,
         u"B9 y B10: "_s},
        // B6 refreshes its register from B1's and B2's rows: an earlier run's would reach its file.
        {test::Fault::raise(u"YQ_SUP_1835_B1"_s, 1), {0, 5}, {u"0L"_s}, {u"Archivo B1"_s, u"Archivo B6"_s}, 0,
         u"B6: "_s},
        {test::Fault::raise(u"YQ_SUP_1835_B2"_s, 1), {1, 5}, {u"1L"_s}, {u"Archivo B2"_s, u"Archivo B6"_s}, 0,
         u"B6: "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name().toStdString());
        test::TestEnv env{test::TestEnv::WithDemoData};
        QTemporaryDir dir;
        AutoRunSession run(env);
        run.window->DirectoryEdit1->setText(dir.path());
        run.tick(c.ticked);
        test::inject(env, c.fault);
        QStringList steps;
        run.recordSteps(steps);
        env.ui().clear();
        run.window->Boton_EjecutarClick();
        test::closeProgressWindows();
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(run.window->fallidos, c.fallidos);
        EXPECT_EQ(run.window->Label_Mensaje->text(), u"Procesando : Fallido..."_s);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.files);
        const auto skipped = std::find_if(
            run.window->T_Errores.begin(), run.window->T_Errores.end(),
            [&](const generator::ErrorRow& e) { return e.modulo == c.leidoPor + u"Proceso Automatico"_s; });
        ASSERT_NE(skipped, run.window->T_Errores.end());
        EXPECT_TRUE(skipped->error.contains(c.fallidos.first())) << skipped->error.toStdString();
    }
}

// Fills the disk when a replacement is noted: the file noted takes its lock, the next one cannot.
std::optional<test::FileSizeLimit> fullDisk;
bool fillAtNoted = false;
void fillTheDiskOnceNoted(const char* step) {
    if (fillAtNoted && std::strcmp(step, "noted") == 0) {
        fillAtNoted = false;
        fullDisk.emplace(1);
    }
}

// The disk fills after the read phase wrote files B9 and B10, before their second writing takes
// its first lock or once it took file D's: the files left are the ones this run wrote, so the run
// does not say they are missing, and the step's message says that both were left as they were,
// whichever of the two it names.
TEST(AutomaticRun, FilesTheReadPhaseWroteAreNotReportedMissingWhenTheirSecondWritingFails) {
    for (const bool afterFirstLock : {false, true}) {
        SCOPED_TRACE(afterFirstLock ? "after file D's lock" : "before any lock");
        test::TestEnv env{test::TestEnv::WithDemoData};
        QTemporaryDir dir;
        AutoRunSession run(env);
        run.window->DirectoryEdit1->setText(dir.path());
        run.tick({8});
        QMap<QString, QByteArray> leidos;
        run.window->alAlimentar = [&](int, circular1835::automatic::Phase phase, generator::GeneratorWindow&) {
            if (phase == circular1835::automatic::Phase::Generacion) {
                leidos = filesIn(dir.path());
                if (afterFirstLock)
                    fillAtNoted = true;
                else
                    fullDisk.emplace(1);
            }
        };
        core::FileReplacement::setStepHook(&fillTheDiskOnceNoted);
        env.ui().clear();
        run.window->Boton_EjecutarClick();
        core::FileReplacement::setStepHook(nullptr);
        fillAtNoted = false;
        fullDisk.reset();
        test::closeProgressWindows();

        EXPECT_EQ(leidos.keys(), (QStringList{u"D240628S.TXT"_s, u"T240628S.TXT"_s}));
        EXPECT_EQ(filesIn(dir.path()), leidos);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), leidos.keys());
        const QString failed = QDir::toNativeSeparators(dir.filePath(afterFirstLock ? u"T240628S.TXT"_s
                                                                                   : u"D240628S.TXT"_s));
        EXPECT_TRUE(env.ui().contains(u"No se pudo escribir en la carpeta del archivo "_s + failed +
                                      u"; los archivos D240628S.TXT y T240628S.TXT no se modificaron"_s))
            << env.ui().messages().front().text.toStdString();
        EXPECT_EQ(run.window->fallidos, QStringList());
        EXPECT_FALSE(env.ui().contains(u"no se generaron"_s));
        EXPECT_EQ(run.window->Label_Mensaje->text(), u"Procesando : Terminado con Errores..."_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado con Errores"_s);
        ASSERT_FALSE(run.window->T_Errores.empty());
        EXPECT_EQ(run.window->T_Errores.back().modulo, u"B9 y B10: Proceso Automatico"_s);
        EXPECT_TRUE(run.window->T_Errores.back().error.contains(u"quedan los archivos"_s))
            << run.window->T_Errores.back().error.toStdString();
    }
}

TEST(AutomaticRun, TheWindowOpensFromTheMenu) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_12"});
}

}  // namespace
