// What a window costs a run: presses the process buttons of the B1 read step and the SSN stock run in
// their windows (offscreen, with the progress windows they open) over N holdings (default 10,000), and
// runs the same steps with a progress that shows nothing, in the same process and the same mode (a
// user's run: questions answered yes, messages kept). Rounds alternate window and headless runs;
// each prints the median of its rounds and "Ratio window/headless: X". Nothing is asserted.
//
//     bench_window [holdings] [rounds]
//
// Under `valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no` it counts the
// instructions of each B1 round in a dump of its own ("b1-window-<round>", "b1-headless-<round>");
// the set-up, the untimed warm runs and the SSN runs are left out.
//
// With "gaps", it presses "&Proceso" of the B1 window once on the demo closing (VIDA01, 28/06/2024)
// copied N times (default 2,000) and prints the longest time the user waited between two event
// passes (no paint, no click taken) and what the windows showed when it began.
//
//     bench_window gaps [copies]

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../support/B1Holdings.h"
#include "../support/Callgrind.h"
#include "../support/DemoDatabase.h"
#include "../support/SqliteFloor.h"
#include "support/DemoCopies.h"
#include "argentina/ssn/SsnDataSetRun.h"
#include "argentina/ssn/StockClassification.h"
#include "argentina/ssn/TfrmGenera_Archivo_Posicion_SSN_Argentina.h"
#include "circular1835/b1/B1ReadStep.h"
#include "circular1835/b1/TFrmGeneracionb1.h"
#include "core/Progress.h"
#include "core/ScriptedUi.h"
#include "reports/ReportModules.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFechaB1 = core::EncodeDate(2024, 6, 28);

// The user answers "Sí" to every question (the replace questions of a second run): the first button.
class YesUi : public core::ScriptedUi {
  public:
    bool question(const QString&, const QString&, bool) override { return true; }
    int choice(const QString&, const QString&, const QStringList&) override { return 0; }
};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

int cuenta(const QString& sql) {
    core::Query q(db());
    q.exec(sql);
    return q.next() ? q.asInt(0) : 0;
}

// A run and the progress windows it closed, gone.
bench_floor::Seconds timed(const std::function<void()>& run) {
    return bench_floor::timed([&] {
        run();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

// A timed run whose instructions go in a callgrind dump of their own.
bench_floor::Seconds counted(const std::string& dump, const std::function<void()>& run) {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds s = timed(run);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Rounds {
    std::vector<double> wall, cpu;
    void add(const bench_floor::Seconds& s) {
        wall.push_back(s.wall);
        cpu.push_back(s.cpu);
    }
};

void report(const char* run, const Rounds& window, const Rounds& headless, int rows) {
    std::printf("%s: %d rows; window %.3f s (CPU %.3f s), headless %.3f s (CPU %.3f s), medians of %zu rounds\n",
                run, rows, median(window.wall), median(window.cpu), median(headless.wall), median(headless.cpu),
                window.wall.size());
    std::printf("Ratio window/headless: %.2f (CPU %.2f)\n", median(window.wall) / median(headless.wall),
                median(window.cpu) / median(headless.cpu));
}

// The longest stretch between two passes of the event loop while a run goes: a timer of no
// interval fires at every pass. Where it began is told by the texts the window's labels showed.
class EventPassGaps {
  public:
    explicit EventPassGaps(QWidget& window) : window_(window) {
        tick_.setInterval(0);
        QObject::connect(&tick_, &QTimer::timeout, [this] { pass(); });
    }
    void run(const std::function<void()>& work) {
        clock_.start();
        last_ = 0;
        tick_.start();
        work();
        tick_.stop();
        // The last stretch runs from the last pass to the click's return, whatever was shown then.
        shownBefore_ += u" (then to the end of the click)"_s;
        pass();
        // Then the event loop's first turn deletes what the run left for it (its progress windows).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shownBefore_ = u"(the windows the click left, deleted)"_s;
        pass();
    }
    // The longest gap, then the next longest ones that began at other texts (at most 'places' in all).
    void print(const char* run, int places = 4) const {
        std::printf("%s: longest gap between event passes %.0f ms, after \"%s\"\n", run, longest_ / 1e6,
                    where_.toLocal8Bit().constData());
        std::vector<std::pair<qint64, QString>> gaps(longestAt_.begin(), longestAt_.end());
        std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 1; i < static_cast<int>(gaps.size()) && i < places; ++i)
            std::printf("  next: %.0f ms, after \"%s\"\n", gaps[size_t(i)].first / 1e6,
                        gaps[size_t(i)].second.toLocal8Bit().constData());
    }

  private:
    void pass() {
        const qint64 now = clock_.nsecsElapsed();
        if (now - last_ > longest_) {
            longest_ = now - last_;
            where_ = shownBefore_;
        }
        bool known = false;
        for (auto& [gap, text] : longestAt_)
            if (text == shownBefore_) {
                gap = std::max(gap, now - last_);
                known = true;
            }
        if (!known)
            longestAt_.emplace_back(now - last_, shownBefore_);
        last_ = now;
        // The window's own texts, then those of the progress windows it opened, which come on top.
        shownBefore_.clear();
        QList<QWidget*> windows{&window_};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window_ && top->isVisible())
                windows << top;
        for (const QWidget* w : windows) {
            for (const QLabel* label : w->findChildren<QLabel*>())
                // The elapsed time changes every second and says nothing of where the run is.
                if (label->isVisible() && !label->text().isEmpty() &&
                    !label->text().startsWith(u"Tiempo Transcurrido"_s))
                    shownBefore_ = label->text();
            if (const QStatusBar* bar = w->findChild<QStatusBar*>(); bar != nullptr && !bar->currentMessage().isEmpty())
                shownBefore_ = bar->currentMessage();
        }
    }

    QWidget& window_;
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    QString where_;
    QString shownBefore_;
    std::vector<std::pair<qint64, QString>> longestAt_;  // the longest gap after each text shown
};

// The demo's Argentine holdings of the first GAAP table copied until they are 'tenencias', each copy
// with folios of its own.
void multiplicaTenenciasSsn(int tenencias) {
    const QString donde = u"Cartera = 'ARGVIDA01' AND Fecha_de_cierre = '2025-01-31'"_s;
    const int base = cuenta(u"SELECT COUNT(*) FROM YQ_GAAP_DPART1 WHERE "_s + donde);
    const int copias = (tenencias + base - 1) / base - 1;
    const QString columnas =
        u"Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion,"
        " Transaccion, %1, Item_OMD, Cartera, Emisor, Instrumento, Serie, Nemotecnico, TIPO_INSTRUMENTO, MOTIVO,"
        " CUSTODIA_DESTINO, MONEDA_INSTRUM, MONEDA_OPERACION, Date_Acquired, FECHA_EMISION, FECHA_VENCIMIENTO,"
        " Valor_Nominal, Market_Value, BOOK_VALUE"_s;
    core::runSqlText(db(), u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO YQ_GAAP_DPART1 (%2) SELECT %3 FROM YQ_GAAP_DPART1, n WHERE %4"_s
                               .arg(copias)
                               .arg(columnas.arg(u"Folio_Interno"_s), columnas.arg(u"Folio_Interno || '.' || i"_s), donde));
}

argentina::ssn::SsnInputs entradasSsn() {
    argentina::ssn::SsnInputs in;
    in.closing = {core::EncodeDate(2025, 1, 31), core::EncodeDate(2024, 12, 31), core::EncodeDate(2024, 10, 1),
                  u"Moneda_Cartera"_s, {}};
    in.monedaInforme = u"ARS"_s;
    in.procesoValuacion = u"GAAPAR"_s;
    in.cartera = u"ARGVIDA01"_s;
    return in;
}

// The B1 read step pressed in its window on the demo closing copied 'copias' times.
int gapsOnTheDemo(int copias) {
    session::ModuleRegistry registry;
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    reports::addReportModules(registry);
    bench_demo::startDemoUser();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = kFechaB1 + 0.5;
    for (const QString& tabla : test::copyDemoPortfolio(db(), copias))
        std::fprintf(stderr, "bench_window: not copied: %s\n", tabla.toLocal8Bit().constData());
    YesUi ui;
    core::setUi(&ui);
    DM_Global_Var().bCierre = false;
    // The run's report and error list are shown and closed again, as a user who only looks.
    for (int i = 0; i < 10; ++i)
        session::queueDialogDriver([](QDialog&) {});
    TFrmGeneracionb1 ventana;
    ventana.show();
    ventana.Fecha_Proceso->setText(core::DateToStr(kFechaB1));
    ventana.Combo_Cartera->setEditText(u"VIDA01"_s);
    EventPassGaps gaps(ventana);
    gaps.run([&] { ventana.BtnLectura->click(); });
    std::printf("B1 read step over the demo closing copied %d times: %d rows\n", copias,
                cuenta(u"SELECT COUNT(*) FROM YQ_SUP_1835_B1"_s));
    gaps.print("B1 read step");
    ventana.close();
    core::setUi(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == u"gaps"_s) {
        const int copias = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
        if (copias < 1) {
            std::fprintf(stderr, "usage: bench_window gaps [copies >= 1]\n");
            return 2;
        }
        return gapsOnTheDemo(copias);
    }
    const int tenencias = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rondas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;
    if (tenencias < 1 || rondas < 1) {
        std::fprintf(stderr, "usage: bench_window [holdings >= 1] [rounds >= 1]\n");
        return 2;
    }
    session::ModuleRegistry registry;
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    bench_demo::startDemoUser();
    YesUi ui;
    core::setUi(&ui);
    bench_b1::prepareHoldings(tenencias);
    multiplicaTenenciasSsn(tenencias);
    DM_Global_Var().bCierre = false;

    // B1: the read step of a user's run.
    circular1835::B1FormInputs b1;
    b1.cartera = u"VIDA01"_s;
    b1.fechaProceso = kFechaB1;
    b1.custodiable = u"Custodiables-01"_s;
    circular1835::B1ReadOptions sinVentana;
    sinVentana.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    sinVentana.abrePosiciones = bench_b1::abrePosiciones;
    sinVentana.cuentaPosiciones = bench_b1::cuentaPosiciones;
    circular1835::B1ErrorList errores;
    circular1835::ejecutaLecturaB1(b1, errores, sinVentana);  // untimed: the caches and pages warm

    TFrmGeneracionb1 ventanaB1;
    ventanaB1.show();
    ventanaB1.Fecha_Proceso->setText(core::DateToStr(kFechaB1));
    ventanaB1.Combo_Cartera->setEditText(b1.cartera);
    ventanaB1.Ed_Custodiable->setEditText(b1.custodiable);
    ventanaB1.opcionesLectura.abrePosiciones = bench_b1::abrePosiciones;
    ventanaB1.opcionesLectura.cuentaPosiciones = bench_b1::cuentaPosiciones;
    // Untimed: the process's first progress window loads its fonts, glyphs and style once for all.
    ventanaB1.BtnLectura->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString filasB1Sql = u"SELECT COUNT(*) FROM YQ_SUP_1835_B1"_s;
    Rounds conVentana, sin;
    int filasB1 = 0;
    for (int r = 0; r < rondas; ++r) {
        const std::string ronda = std::to_string(r + 1);
        conVentana.add(counted("b1-window-" + ronda, [&] { ventanaB1.BtnLectura->click(); }));
        const int filasVentana = cuenta(filasB1Sql);
        sin.add(counted("b1-headless-" + ronda, [&] { circular1835::ejecutaLecturaB1(b1, errores, sinVentana); }));
        filasB1 = cuenta(filasB1Sql);
        if (filasVentana != filasB1)
            std::printf("  WARNING: the window's B1 run wrote %d rows, the headless one %d\n", filasVentana, filasB1);
    }
    if (filasB1 != tenencias || !errores.rows().empty() || !ventanaB1.T_Paradox.rows().empty())
        std::printf("  WARNING: B1 wrote %d rows of %d; %d error rows headless, %d in the window\n", filasB1,
                    tenencias, static_cast<int>(errores.rows().size()),
                    static_cast<int>(ventanaB1.T_Paradox.rows().size()));
    report("B1 read step", conVentana, sin, filasB1);
    ventanaB1.close();

    // SSN stock: the run of the demo's Argentine portfolio at its GAAP closing.
    using namespace argentina::ssn;
    const SsnInputs ssn = entradasSsn();
    generator::RunErrorList erroresSsn;
    core::NullProgress nada;
    const auto sinVentanaSsn = [&] {
        erroresSsn.clear();
        return runDataSet(stockMember(), ssn, erroresSsn, nada, computeStock).outcome;
    };
    sinVentanaSsn();  // untimed; keeps the inputs the window opens with
    TfrmGenera_Archivo_Posicion_SSN_Argentina ventanaSsn;
    ventanaSsn.show();
    ventanaSsn.Ed_Cartera->setEditText(ssn.cartera);
    if (ventanaSsn.inputs().closing.cierre != ssn.closing.cierre)
        std::printf("  WARNING: the SSN window opened without the closing of the last run\n");
    ventanaSsn.BTN_Proceso->click();  // untimed, as the B1 window's first run
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    conVentana = {};
    sin = {};
    RunOutcome resultado = RunOutcome::Done;
    const QString filasSsnSql = u"SELECT COUNT(*) FROM YQ_SSN_POSICION"_s;
    int filasSsn = 0;
    for (int r = 0; r < rondas; ++r) {
        conVentana.add(timed([&] { ventanaSsn.BTN_Proceso->click(); }));
        const int filasVentana = cuenta(filasSsnSql);
        sin.add(timed([&] { resultado = sinVentanaSsn(); }));
        filasSsn = cuenta(filasSsnSql);
        if (filasVentana != filasSsn)
            std::printf("  WARNING: the window's SSN run left %d rows, the headless one %d\n", filasVentana, filasSsn);
    }
    if (resultado != RunOutcome::Done)
        std::printf("  WARNING: the SSN stock run ended %d, %d error rows\n", static_cast<int>(resultado),
                    erroresSsn.T_Errores.recordCount());
    report("SSN stock run", conVentana, sin, filasSsn);
    // The engine's own cost per position is counted under callgrind, collecting inside computeStock
    // (--toggle-collect='argentina::ssn::computeStock*'): its headless share divided by these.
    std::printf("SSN stock positions classified a run: %d\n", nada.record());
    ventanaSsn.close();
    core::setUi(nullptr);
    return 0;
}
