// Runs the automatic run of files B1 to B11 (read and write) on the demo closing (VIDA01,
// 28/06/2024) copied N times and 10N times, each on a database of its own, and prints the time of
// each and their ratio: a run that grows linearly takes at most about ten times longer. Each copy
// repeats every operation, valuation and property row of the closing under folios and roles of its
// own. Prints the figures; nothing is asserted.
//
//     bench_auto1835 [copies]          (default 100: 100 and 1,000 copies)
//     bench_auto1835 --dump DIR [copies]
//     bench_auto1835 --counts [copies]
//     bench_auto1835 --read-b1 [copies [more]]   (default 1,000 and 4,000 copies)
//
// With --dump, one run at the given copies (default 1) writes its files into DIR/files and every
// row of the supervisor tables, sorted, into DIR/tables.txt, to compare two builds' outputs.
// With --counts, one run at the given copies (default 1,000) also prints the time the database
// spent in statements that count rows apart from reading them ("SELECT COUNT(*) ..."), by its own
// profile of each statement from its first step to its end (to the millisecond), and the costliest.
// With --read-b1, the run reads file B1 alone ("Solo Proceso", only "Archivo B1" ticked) at two
// sizes and prints the ratio of their CPU times: the read step's growth with the holdings.
//
// Under `valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no` it counts the
// instructions of each timed run, in a dump of its own ("run-<copies>"); the copying is left out.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "../support/DemoDatabase.h"
#include "../support/SqliteFloor.h"
#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "core/ScriptedUi.h"
#include "core/db/Query.h"
#include "reports/ReportModules.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/startup/RunId.h"
#include "support/DemoCopies.h"

namespace {

using namespace Qt::Literals::StringLiterals;

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QStringList textos(const QString& sql) {
    core::Query q(db());
    q.exec(sql);
    QStringList out;
    while (q.next())
        out << q.asString(0);
    return out;
}

// The database's own time in each separate count, summed per statement text.
class PerfilConteos {
  public:
    explicit PerfilConteos(sqlite3* h) : h_(h) {
        if (h_)
            sqlite3_trace_v2(h_, SQLITE_TRACE_PROFILE, &PerfilConteos::anota, this);
    }
    ~PerfilConteos() {
        if (h_)
            sqlite3_trace_v2(h_, 0, nullptr, nullptr);
    }
    PerfilConteos(const PerfilConteos&) = delete;
    PerfilConteos& operator=(const PerfilConteos&) = delete;

    void informa() const {
        if (!h_) {
            std::printf("Separate counts: the connection cannot be watched\n");
            return;
        }
        double total = 0;
        int veces = 0;
        std::vector<std::pair<double, const std::string*>> orden;
        for (const auto& [texto, t] : conteos_) {
            total += t.ns;
            veces += t.veces;
            orden.emplace_back(t.ns, &texto);
        }
        std::sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("Separate counts: %d statements, %.1f ms\n", veces, total / 1e6);
        for (size_t i = 0; i < orden.size() && i < 8; ++i) {
            const Tiempo& t = conteos_.at(*orden[i].second);
            std::printf("  %8.1f ms %5d x  %.110s\n", orden[i].first / 1e6, t.veces, orden[i].second->c_str());
        }
    }

  private:
    struct Tiempo {
        double ns = 0;
        int veces = 0;
    };
    static int anota(unsigned, void* self, void* statement, void* ns) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql == nullptr || sqlite3_strnicmp(sql, "SELECT COUNT(*)", 15) != 0)
            return 0;
        Tiempo& t = static_cast<PerfilConteos*>(self)->conteos_[sql];
        t.ns += static_cast<double>(*static_cast<sqlite3_int64*>(ns));
        ++t.veces;
        return 0;
    }

    sqlite3* h_;
    std::map<std::string, Tiempo> conteos_;
};

struct Resultado {
    double segundos = 0;
    double cpu = 0;  // the process's: steadier than the wall clock on a shared machine
    std::vector<std::pair<QString, double>> pasos;  // each step's CPU seconds, in run order
    int filasB1 = 0;
    int archivos = 0;
    QStringList fallidos;
    QString fin;
};

// One automatic run, read and write, of the demo closing copied 'copias' times, on a database of
// its own. With 'volcado' the files and the supervisor tables are kept there; with 'conteos' the
// run's separate counts are printed; with 'soloLecturaB1' it reads file B1 and nothing else.
Resultado corre(int copias, const QString& volcado, bool conteos = false, bool soloLecturaB1 = false) {
    session::ModuleRegistry registry;
    core::ScriptedUi ui(core::ScriptedUi::Echo::Off);
    core::setUi(&ui);
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    reports::addReportModules(registry);
    bench_demo::startDemoUser();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;
    for (const QString& tabla : test::copyDemoPortfolio(db(), copias))
        std::fprintf(stderr, "bench_auto1835: not copied: %s\n", tabla.toLocal8Bit().constData());
    core::Query(db()).exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s +
                           QString::number(session::RunId()) + u", 'CORDILLERA', 'VIDA01')"_s);

    QTemporaryDir temporal;
    const QString carpeta = volcado.isEmpty() ? temporal.path() : volcado + u"/files"_s;
    QDir().mkpath(carpeta);
    Resultado r;
    {
        TFrmProcesoAutomatico1835 ventana;
        ventana.muestraErrores = [] {};
        ventana.CheckBoxConsolida->setChecked(true);
        ventana.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
        ventana.edFecha_Cierre->setText(u"28/06/2024"_s);
        ventana.DirectoryEdit1->setText(carpeta);
        ventana.Chk_Marca->setChecked(true);
        ventana.Chk_MarcaClick();
        if (soloLecturaB1) {
            for (int i = 1; i < ventana.ListaInformes->count(); ++i)
                ventana.ListaInformes->item(i)->setCheckState(Qt::Unchecked);
            ventana.RG_OpcionesItems.at(1)->setChecked(true);
        }
        std::unique_ptr<PerfilConteos> perfil;
        if (conteos)
            perfil = std::make_unique<PerfilConteos>(bench_floor::handle(db()));
        // A step runs from its window's feeding to the next one's.
        double desde = 0;
        ventana.alAlimentar = [&](int entrada, circular1835::automatic::Phase fase, generator::GeneratorWindow&) {
            const double ahora = bench_floor::cpuNow();
            if (!r.pasos.empty())
                r.pasos.back().second = ahora - desde;
            desde = ahora;
            r.pasos.emplace_back(circular1835::automatic::runEntries()[static_cast<size_t>(entrada)].texto +
                                     (fase == circular1835::automatic::Phase::Lectura ? u" (lectura)"_s
                                                                                       : u" (generación)"_s),
                                 0.0);
        };
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_TOGGLE_COLLECT;
        const bench_floor::Seconds t = bench_floor::timed([&] { ventana.Boton_EjecutarClick(); });
        if (!r.pasos.empty())
            r.pasos.back().second = bench_floor::cpuNow() - desde;
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(("run-" + std::to_string(copias)).c_str());
        if (perfil)
            perfil->informa();
        r.segundos = t.wall;
        r.cpu = t.cpu;
        r.fallidos = ventana.fallidos;
        r.fin = ventana.Label_Mensaje->text();
    }
    r.archivos = int(QDir(carpeta).entryList(QDir::Files).size());
    r.filasB1 = textos(u"SELECT COUNT(*) FROM YQ_SUP_1835_B1"_s).value(0).toInt();

    if (!volcado.isEmpty()) {
        QFile salida(volcado + u"/tables.txt"_s);
        if (salida.open(QIODevice::WriteOnly)) {
            const QStringList tablas = textos(
                u"SELECT name FROM sqlite_master WHERE type = 'table' AND (name LIKE 'YQ_SUP_1835%'"
                " OR name LIKE 'YQ_SUPER%') ORDER BY name"_s);
            for (const QString& tabla : tablas) {
                core::Query q(db());
                q.exec(u"SELECT * FROM "_s + tabla);
                QStringList filas;
                while (q.next()) {
                    QStringList campos;
                    for (int i = 0; i < q.columnNames().size(); ++i)
                        campos << (q.isNull(i) ? u"NULL"_s : q.value(i).toString());
                    filas << campos.join(u'|');
                }
                filas.sort();
                salida.write((u"== "_s + tabla + u' ' + QString::number(filas.size()) + u'\n').toUtf8());
                for (const QString& f : filas)
                    salida.write((f + u'\n').toUtf8());
            }
        }
    }
    QList<QPointer<QWidget>> progreso;  // the runs' progress windows, left open for the user
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFrmMensajesProcesos*>(w))
            progreso << w;
    for (const QPointer<QWidget>& w : progreso)
        delete w.data();
    core::setUi(nullptr);
    return r;
}

void informa(int copias, const Resultado& r) {
    std::printf("Automatic run, %d copies of the closing: %d B1 rows, %d files in %.2f s, CPU %.2f s (%s)\n",
                copias, r.filasB1, r.archivos, r.segundos, r.cpu, r.fin.toLocal8Bit().constData());
    if (!r.fallidos.isEmpty())
        std::printf("  WARNING: not ended: %s\n", r.fallidos.join(u", "_s).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the run's windows need no screen
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString volcado;
    bool conteos = false;
    if (!args.isEmpty() && args.front() == u"--read-b1"_s) {
        const int chico = args.size() > 1 ? args.at(1).toInt() : 1000;
        const int grande = args.size() > 2 ? args.at(2).toInt() : 4 * chico;
        if (chico < 1 || grande < 1) {
            std::fprintf(stderr, "usage: bench_auto1835 --read-b1 [copies [more]]\n");
            return 2;
        }
        const Resultado a = corre(chico, QString(), false, true);
        informa(chico, a);
        const Resultado b = corre(grande, QString(), false, true);
        informa(grande, b);
        std::printf("B1 read step alone, %.1fx the copies: %.2fx the time, %.2fx the CPU\n",
                    double(grande) / chico, b.segundos / a.segundos, b.cpu / a.cpu);
        return a.fallidos.isEmpty() && b.fallidos.isEmpty() ? 0 : 1;
    }
    if (!args.isEmpty() && args.front() == u"--counts"_s) {
        conteos = true;
        args = args.mid(1);
    } else if (!args.isEmpty() && args.front() == u"--dump"_s) {
        if (args.size() < 2) {
            std::fprintf(stderr, "usage: bench_auto1835 --dump DIR [copies]\n");
            return 2;
        }
        volcado = args.at(1);
        args = args.mid(2);
    }
    const int copias = args.isEmpty() ? (conteos ? 1000 : volcado.isEmpty() ? 100 : 1) : args.front().toInt();
    if (copias < 1) {
        std::fprintf(stderr, "usage: bench_auto1835 [copies >= 1]\n");
        return 2;
    }
    if (!volcado.isEmpty() || conteos) {
        const Resultado r = corre(copias, volcado, conteos);
        informa(copias, r);
        return r.fallidos.isEmpty() ? 0 : 1;
    }
    const Resultado chico = corre(copias, QString());
    informa(copias, chico);
    const Resultado grande = corre(copias * 10, QString());
    informa(copias * 10, grande);
    std::printf("Ratio of the times for 10x the copies: %.1f, of the CPU times %.1f (aim: at most 11)\n",
                grande.segundos / chico.segundos, grande.cpu / chico.cpu);
    for (size_t i = 0; i < chico.pasos.size() && i < grande.pasos.size(); ++i)
        std::printf("  %-32s CPU %7.2f s -> %7.2f s: %5.1fx\n", chico.pasos[i].first.toUtf8().constData(),
                    chico.pasos[i].second, grande.pasos[i].second,
                    chico.pasos[i].second > 0 ? grande.pasos[i].second / chico.pasos[i].second : 0.0);
    return chico.fallidos.isEmpty() && grande.fallidos.isEmpty() ? 0 : 1;
}
