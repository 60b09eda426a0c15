// Runs the automatic run of files B1 to B11 (read and write) on the demo closing (VIDA01,
// 28/06/2024) copied N times and 10N times, each on a database of its own, and prints the time of
// each, their ratio (a run that grows linearly takes at most about ten times longer), each step's
// CPU at both sizes, the database's size and the page cache's hits and misses (a database in
// memory never misses). Each copy repeats every operation, valuation and property row of the
// closing under folios and roles of its own. Prints the figures; nothing is asserted.
//
//     bench_auto1835 [options] [copies]          (default 100: 100 and 1,000 copies)
//     bench_auto1835 [options] --dump DIR [copies]
//     bench_auto1835 [options] --counts [copies]
//     bench_auto1835 [options] --read-b1 [copies [more]]   (default 1,000 and 4,000 copies)
//     bench_auto1835 [options] --read FILE [copies [more]] (FILE as the run's list names it: B4, B9)
//     bench_auto1835 [options] --steps [copies]            (default 1,000 copies)
//
// With --dump, one run at the given copies (default 1) writes its files into DIR/files and every
// row of the supervisor tables, sorted, into DIR/tables.txt, to compare two builds' outputs.
// With --counts, one run at the given copies (default 1,000) also prints the time the database
// spent in statements that count rows apart from reading them ("SELECT COUNT(*) ..."), by its own
// profile of each statement from its first step to its end (to the millisecond), and the costliest.
// With --read-b1 or --read, the run reads one file alone ("Solo Proceso", only that file ticked) at
// two sizes and prints the ratio of their CPU times: the read step's growth with the holdings.
//
// Options:
//     --statements     with two sizes, each statement's work (the database's virtual machine steps,
//                      which depend on neither the load nor the caches) at both sizes, per step:
//                      work that grows faster than the copies is a statement doing more per row
//                      (watching every statement slows the run: time it without)
//     --file PATH      the database is a file at PATH (replaced, and left there after the run) with
//                      the program's settings for a file, not one in memory
//     --pragma TEXT    "PRAGMA TEXT" on the connection after the program's settings (repeatable)
//
// With --steps, one run at the given copies prints each step's CPU alone.
//
// Under `valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no` it counts the
// instructions of each timed run, in a dump of its own ("run-<copies>"); the copying is left out.
// With --steps each step has a dump of its own ("step-<copies>-<nn> <step>", the run's set-up
// before its first step is "step-<copies>-00"); bench/auto1835/instructions.sh compares two sizes
// step by step from them.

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

#include "../support/Callgrind.h"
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

// The database's own time and work in each statement, summed per step and statement text, from
// its first step to its end. The work is the count of the database's virtual machine steps, which
// does not depend on the machine's load or caches: a statement whose work grows faster than the
// copies does more than before, one whose time alone grows waits on memory.
class PerfilSentencias {
  public:
    struct Tiempo {
        double ns = 0;
        int veces = 0;
        sqlite3_int64 pasos = 0;     // virtual machine steps
        sqlite3_int64 barridos = 0;  // steps of full scans
    };
    using Clave = std::pair<int, std::string>;  // the run's step, the statement's text

    explicit PerfilSentencias(sqlite3* h) : h_(h) {
        if (h_)
            sqlite3_trace_v2(h_, SQLITE_TRACE_PROFILE, &PerfilSentencias::anota, this);
    }
    ~PerfilSentencias() {
        if (h_)
            sqlite3_trace_v2(h_, 0, nullptr, nullptr);
    }
    PerfilSentencias(const PerfilSentencias&) = delete;
    PerfilSentencias& operator=(const PerfilSentencias&) = delete;

    void pasa(int paso) { paso_ = paso; }
    const std::map<Clave, Tiempo>& sentencias() const { return sentencias_; }

    // The separate counts ("SELECT COUNT(*) ..."), summed over the steps, and the costliest.
    void informaConteos() const {
        if (!h_) {
            std::printf("Separate counts: the connection cannot be watched\n");
            return;
        }
        std::map<std::string, Tiempo> conteos;
        for (const auto& [clave, t] : sentencias_)
            if (sqlite3_strnicmp(clave.second.c_str(), "SELECT COUNT(*)", 15) == 0) {
                conteos[clave.second].ns += t.ns;
                conteos[clave.second].veces += t.veces;
            }
        double total = 0;
        int veces = 0;
        std::vector<std::pair<double, const std::string*>> orden;
        for (const auto& [texto, t] : conteos) {
            total += t.ns;
            veces += t.veces;
            orden.emplace_back(t.ns, &texto);
        }
        std::sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("Separate counts: %d statements, %.1f ms\n", veces, total / 1e6);
        for (size_t i = 0; i < orden.size() && i < 8; ++i) {
            const Tiempo& t = conteos.at(*orden[i].second);
            std::printf("  %8.1f ms %5d x  %.110s\n", orden[i].first / 1e6, t.veces, orden[i].second->c_str());
        }
    }

  private:
    static int anota(unsigned, void* self, void* statement, void* ns) {
        auto* s = static_cast<sqlite3_stmt*>(statement);
        const char* sql = sqlite3_sql(s);
        if (sql == nullptr)
            return 0;
        auto* perfil = static_cast<PerfilSentencias*>(self);
        Tiempo& t = perfil->sentencias_[{perfil->paso_, sql}];
        t.ns += static_cast<double>(*static_cast<sqlite3_int64*>(ns));
        ++t.veces;
        t.pasos += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1);
        t.barridos += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        return 0;
    }

    sqlite3* h_;
    int paso_ = -1;  // before the first step
    std::map<Clave, Tiempo> sentencias_;
};

struct Resultado {
    double segundos = 0;
    double cpu = 0;  // the process's: steadier than the wall clock on a shared machine
    std::vector<std::pair<QString, double>> pasos;  // each step's CPU seconds, in run order
    std::map<PerfilSentencias::Clave, PerfilSentencias::Tiempo> sentencias;
    double megasAntes = 0;  // the database's size before the run and after it
    double megasDespues = 0;
    long long paginasLeidas = 0;  // pages the run found in the connection's page cache, and those it read
    long long paginasFaltantes = 0;
    int filasB1 = 0;
    int archivos = 0;
    QStringList fallidos;
    QString fin;
};

struct Opciones {
    QString volcado;     // the files and the supervisor tables are kept there
    bool conteos = false;     // the run's separate counts are printed
    bool sentencias = false;  // each statement's time and work are kept
    bool pasos = false;       // under callgrind, each step's instructions in a dump of its own
    int soloLectura = -1;     // the run reads this entry of the list and nothing else
    QString archivo;          // the database is this file, with the program's settings, not memory
    QStringList pragmas;      // run on the connection after the program's own settings
};

double megas() {
    core::Query q(db());
    q.exec(u"SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()"_s);
    return q.next() ? q.asDouble(0) / 1e6 : 0;
}

// Ends the dump of the step before step 'numero' (the set-up for the first): its name carries the
// step's number, so two sizes' dumps pair up by it.
void dumpStep(int copias, int numero, const QString& paso) {
    char nombre[200];
    std::snprintf(nombre, sizeof nombre, "step-%d-%02d %s", copias, numero, paso.toUtf8().constData());
    CALLGRIND_DUMP_STATS_AT(nombre);
    (void)nombre;
}

// One automatic run, read and write, of the demo closing copied 'copias' times, on a database of
// its own.
Resultado corre(int copias, const Opciones& o) {
    session::ModuleRegistry registry;
    core::ScriptedUi ui(core::ScriptedUi::Echo::Off);
    core::setUi(&ui);
    if (!o.archivo.isEmpty())
        QFile::remove(o.archivo);
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR), o.archivo);
    for (const QString& pragma : o.pragmas)
        db().execute(u"PRAGMA "_s + pragma);
    reports::addReportModules(registry);
    bench_demo::startDemoUser();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;
    for (const QString& tabla : test::copyDemoPortfolio(db(), copias))
        std::fprintf(stderr, "bench_auto1835: not copied: %s\n", tabla.toLocal8Bit().constData());
    core::Query(db()).exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s +
                           QString::number(session::RunId()) + u", 'CORDILLERA', 'VIDA01')"_s);

    QTemporaryDir temporal;
    const QString carpeta = o.volcado.isEmpty() ? temporal.path() : o.volcado + u"/files"_s;
    QDir().mkpath(carpeta);
    Resultado r;
    r.megasAntes = megas();
    {
        TFrmProcesoAutomatico1835 ventana;
        ventana.muestraErrores = [] {};
        ventana.CheckBoxConsolida->setChecked(true);
        ventana.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
        ventana.edFecha_Cierre->setText(u"28/06/2024"_s);
        ventana.DirectoryEdit1->setText(carpeta);
        ventana.Chk_Marca->setChecked(true);
        ventana.Chk_MarcaClick();
        if (o.soloLectura >= 0) {
            for (int i = 0; i < ventana.ListaInformes->count(); ++i)
                if (i != o.soloLectura)
                    ventana.ListaInformes->item(i)->setCheckState(Qt::Unchecked);
            ventana.RG_OpcionesItems.at(1)->setChecked(true);
        }
        std::unique_ptr<PerfilSentencias> perfil;
        if (o.conteos || o.sentencias)
            perfil = std::make_unique<PerfilSentencias>(bench_floor::handle(db()));
        // A step runs from its window's feeding to the next one's.
        double desde = 0;
        ventana.alAlimentar = [&](int entrada, circular1835::automatic::Phase fase, generator::GeneratorWindow&) {
            const double ahora = bench_floor::cpuNow();
            if (!r.pasos.empty())
                r.pasos.back().second = ahora - desde;
            desde = ahora;
            if (perfil)
                perfil->pasa(int(r.pasos.size()));
            if (o.pasos)
                dumpStep(copias, int(r.pasos.size()), r.pasos.empty() ? QString() : r.pasos.back().first);
            r.pasos.emplace_back(circular1835::automatic::runEntries()[static_cast<size_t>(entrada)].texto +
                                     (fase == circular1835::automatic::Phase::Lectura ? u" (lectura)"_s
                                                                                       : u" (generación)"_s),
                                 0.0);
        };
        sqlite3* const h = bench_floor::handle(db());
        int actual = 0, maximo = 0;
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_HIT, &actual, &maximo, 1);
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_MISS, &actual, &maximo, 1);
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_TOGGLE_COLLECT;
        const bench_floor::Seconds t = bench_floor::timed([&] { ventana.Boton_EjecutarClick(); });
        if (!r.pasos.empty())
            r.pasos.back().second = bench_floor::cpuNow() - desde;
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_STOP_INSTRUMENTATION;
        if (o.pasos)
            dumpStep(copias, int(r.pasos.size()), r.pasos.empty() ? QString() : r.pasos.back().first);
        else
            CALLGRIND_DUMP_STATS_AT(("run-" + std::to_string(copias)).c_str());
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_HIT, &actual, &maximo, 0);
        r.paginasLeidas = actual;
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_MISS, &actual, &maximo, 0);
        r.paginasFaltantes = actual;
        if (perfil && o.conteos)
            perfil->informaConteos();
        if (perfil)
            r.sentencias = perfil->sentencias();
        r.segundos = t.wall;
        r.cpu = t.cpu;
        r.fallidos = ventana.fallidos;
        r.fin = ventana.Label_Mensaje->text();
    }
    r.archivos = int(QDir(carpeta).entryList(QDir::Files).size());
    r.filasB1 = textos(u"SELECT COUNT(*) FROM YQ_SUP_1835_B1"_s).value(0).toInt();
    r.megasDespues = megas();

    if (!o.volcado.isEmpty()) {
        QFile salida(o.volcado + u"/tables.txt"_s);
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
    if (!o.archivo.isEmpty())
        db().close();  // the file stays, to look into
    return r;
}

void informa(int copias, const Resultado& r) {
    std::printf("Automatic run, %d copies of the closing: %d B1 rows, %d files in %.2f s, CPU %.2f s (%s); "
                "database %.1f MB before, %.1f MB after; page cache %lld hits, %lld misses\n",
                copias, r.filasB1, r.archivos, r.segundos, r.cpu, r.fin.toLocal8Bit().constData(), r.megasAntes,
                r.megasDespues, r.paginasLeidas, r.paginasFaltantes);
    if (!r.fallidos.isEmpty())
        std::printf("  WARNING: not ended: %s\n", r.fallidos.join(u", "_s).toLocal8Bit().constData());
}

// Each step's CPU at both sizes, and with the statements' profile, the statements open longest at
// the larger size, with the growth of their time, of their work and of their runs.
void compara(const Resultado& chico, const Resultado& grande) {
    for (size_t i = 0; i < chico.pasos.size() && i < grande.pasos.size(); ++i)
        std::printf("  %-32s CPU %7.2f s -> %7.2f s: %5.1fx\n", chico.pasos[i].first.toUtf8().constData(),
                    chico.pasos[i].second, grande.pasos[i].second,
                    chico.pasos[i].second > 0 ? grande.pasos[i].second / chico.pasos[i].second : 0.0);
    if (grande.sentencias.empty())
        return;
    const auto suma = [](const Resultado& r) {
        PerfilSentencias::Tiempo t;
        for (const auto& [clave, s] : r.sentencias) {
            t.ns += s.ns;
            t.pasos += s.pasos;
            t.veces += s.veces;
        }
        return t;
    };
    const PerfilSentencias::Tiempo a = suma(chico), b = suma(grande);
    std::printf("Statements: %d -> %d runs, the database's work %lld -> %lld steps (%.2fx)\n", a.veces, b.veces,
                static_cast<long long>(a.pasos), static_cast<long long>(b.pasos),
                double(b.pasos) / double(a.pasos));
    std::vector<std::pair<double, const PerfilSentencias::Clave*>> orden;
    for (const auto& [clave, t] : grande.sentencias)
        orden.emplace_back(t.ns, &clave);
    std::sort(orden.begin(), orden.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    // A statement is open from its first step to its reset: the time includes its caller's work
    // between rows, and for a look-up whose caller never resets it, until its next run.
    std::printf("  step  open time small -> large  work  runs  full-scan steps  statement\n");
    for (size_t i = 0; i < orden.size() && i < 25; ++i) {
        const PerfilSentencias::Clave& clave = *orden[i].second;
        const PerfilSentencias::Tiempo& g = grande.sentencias.at(clave);
        const auto c = chico.sentencias.find(clave);
        const PerfilSentencias::Tiempo p = c == chico.sentencias.end() ? PerfilSentencias::Tiempo{} : c->second;
        std::string texto = clave.second;
        std::replace_if(texto.begin(), texto.end(), [](char ch) { return ch == '\n' || ch == '\t'; }, ' ');
        std::printf("  %4d %7.0f -> %7.0f ms %5.1fx %5.1fx %5.1fx %15lld  %.120s\n", clave.first, p.ns / 1e6,
                    g.ns / 1e6, p.ns > 0 ? g.ns / p.ns : 0.0, p.pasos > 0 ? double(g.pasos) / double(p.pasos) : 0.0,
                    p.veces > 0 ? double(g.veces) / p.veces : 0.0, static_cast<long long>(g.barridos), texto.c_str());
    }
}

}  // namespace

// The entry of the run's list that reads file 'archivo' ("B4", "B9"), or -1.
int entrada(const QString& archivo) {
    const auto& entradas = circular1835::automatic::runEntries();
    for (size_t i = 0; i < entradas.size(); ++i) {
        const QStringList palabras = entradas[i].texto.split(u' ');
        if (palabras.size() > 1 && palabras.at(1).compare(archivo, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the run's windows need no screen
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Opciones o;
    for (;;) {
        if (!args.isEmpty() && args.front() == u"--statements"_s) {
            o.sentencias = true;
            args = args.mid(1);
        } else if (args.size() > 1 && args.front() == u"--pragma"_s) {
            o.pragmas << args.at(1);
            args = args.mid(2);
        } else if (args.size() > 1 && args.front() == u"--file"_s) {
            o.archivo = args.at(1);
            args = args.mid(2);
        } else {
            break;
        }
    }
    if (!args.isEmpty() && (args.front() == u"--read-b1"_s || args.front() == u"--read"_s)) {
        if (args.front() == u"--read"_s) {
            o.soloLectura = args.size() > 1 ? entrada(args.at(1)) : -1;
            args = args.mid(2);
        } else {
            o.soloLectura = 0;
            args = args.mid(1);
        }
        const int chico = !args.isEmpty() ? args.at(0).toInt() : 1000;
        const int grande = args.size() > 1 ? args.at(1).toInt() : 4 * chico;
        if (chico < 1 || grande < 1 || o.soloLectura < 0) {
            std::fprintf(stderr, "usage: bench_auto1835 --read-b1 [copies [more]]\n"
                                 "       bench_auto1835 --read FILE [copies [more]]\n");
            return 2;
        }
        const Resultado a = corre(chico, o);
        informa(chico, a);
        const Resultado b = corre(grande, o);
        informa(grande, b);
        std::printf("%s read step alone, %.1fx the copies: %.2fx the time, %.2fx the CPU\n",
                    circular1835::automatic::runEntries()[size_t(o.soloLectura)].texto.toUtf8().constData(),
                    double(grande) / chico, b.segundos / a.segundos, b.cpu / a.cpu);
        compara(a, b);
        return a.fallidos.isEmpty() && b.fallidos.isEmpty() ? 0 : 1;
    }
    if (!args.isEmpty() && args.front() == u"--steps"_s) {
        o.pasos = true;
        const int copias = args.size() > 1 ? args.at(1).toInt() : 1000;
        if (copias < 1) {
            std::fprintf(stderr, "usage: bench_auto1835 --steps [copies >= 1]\n");
            return 2;
        }
        const Resultado r = corre(copias, o);
        informa(copias, r);
        for (const auto& [paso, cpu] : r.pasos)
            std::printf("  %-32s CPU %7.2f s\n", paso.toUtf8().constData(), cpu);
        return r.fallidos.isEmpty() ? 0 : 1;
    }
    if (!args.isEmpty() && args.front() == u"--counts"_s) {
        o.conteos = true;
        args = args.mid(1);
    } else if (!args.isEmpty() && args.front() == u"--dump"_s) {
        if (args.size() < 2) {
            std::fprintf(stderr, "usage: bench_auto1835 --dump DIR [copies]\n");
            return 2;
        }
        o.volcado = args.at(1);
        args = args.mid(2);
    }
    const int copias =
        args.isEmpty() ? (o.conteos ? 1000 : o.volcado.isEmpty() ? 100 : 1) : args.front().toInt();
    if (copias < 1) {
        std::fprintf(stderr, "usage: bench_auto1835 [copies >= 1]\n");
        return 2;
    }
    if (!o.volcado.isEmpty() || o.conteos) {
        const Resultado r = corre(copias, o);
        informa(copias, r);
        return r.fallidos.isEmpty() ? 0 : 1;
    }
    const Resultado chico = corre(copias, o);
    informa(copias, chico);
    const Resultado grande = corre(copias * 10, o);
    informa(copias * 10, grande);
    std::printf("Ratio of the times for 10x the copies: %.1f, of the CPU times %.1f (aim: at most 11)\n",
                grande.segundos / chico.segundos, grande.cpu / chico.cpu);
    compara(chico, grande);
    return chico.fallidos.isEmpty() && grande.fallidos.isEmpty() ? 0 : 1;
}
