// Times file B1 as the user runs it, on the demo closing (VIDA01, 28/06/2024) copied until it holds
// about N holdings (default 20,000): the read step ("&Proceso") over its own position selection,
// then the write step as the window's "Genera &SVS" calls it, each beside floors measured in the
// same process:
// - the insert floor: the read step's work rows written again through SQLite's own interface
//   (support/SqliteFloor.h), with none of the program's code between them;
// - the write step's read and write floor: its own selection, with the step's bindings, prepared,
//   bound and stepped bare through SQLite's interface (no column read), plus its as-written rows
//   inserted bare.
// Prints CPU times (the process's: on a shared machine steadier than the wall clock) and their
// ratios; nothing is asserted. The fingerprints of the file and of the as-written rows let two
// builds be compared.
//
//     bench_b1 [holdings]
//
// Under `valgrind --tool=callgrind --collect-atstart=no` it counts the instructions of the read
// step, of the write step, of the insert floor, and of the selection stepped bare with its rows
// inserted bare, each in a dump of its own ("read", "write", "floor" and "rwfloor").

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "../support/DemoDatabase.h"
#include "../support/SqliteFloor.h"
#include "circular1835/b1/B1ReadStep.h"
#include "circular1835/b1/B1WriteStep.h"
#include "core/Progress.h"
#include "core/ScriptedUi.h"
#include "core/db/Query.h"
#include "core/db/SqliteDirect.h"
#include "support/DemoCopies.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

int cuenta(const QString& tabla) {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM "_s + tabla);
    return q.next() ? q.asInt(0) : 0;
}

circular1835::B1FormInputs formulario(const QString& carpeta) {
    circular1835::B1FormInputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = kFecha;
    form.directorioDestino = carpeta;
    return form;
}

circular1835::B1ReadOptions opciones() {
    circular1835::B1ReadOptions o;
    o.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    return o;
}

// The demo closing copied 'copias' times, in a database of its own, and the demo user's session.
void abreDemo(session::ModuleRegistry& registry, int copias) {
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    bench_demo::startDemoUser();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = kFecha + 0.5;
    for (const QString& tabla : test::copyDemoPortfolio(db(), copias))
        std::fprintf(stderr, "bench_b1: not copied: %s\n", tabla.toLocal8Bit().constData());
}

// The B1 holdings of one copy of the closing: the work rows of a read step on the closing itself.
int tenenciasPorCopia() {
    session::ModuleRegistry registry;
    core::ScriptedUi ui(core::ScriptedUi::Echo::Off);
    core::setUi(&ui);
    abreDemo(registry, 1);
    circular1835::B1ErrorList errores;
    DM_Global_Var().bCierre = true;
    circular1835::ejecutaLecturaB1(formulario(QString()), errores, opciones());
    const int filas = cuenta(u"YQ_SUP_1835_B1"_s);
    core::setUi(nullptr);
    return filas;
}

// The statement prepared, bound as the step binds it and stepped to its end, no column read: what the
// database costs the step before it hands over one value.
int recorreSeleccion(const circular1835::B1WriteSelection& seleccion) {
    sqlite3* h = bench_floor::handle(db());
    sqlite3_stmt* statement = core::detail::prepareSqlite(h, seleccion.sql);
    for (const auto& [nombre, valor] : seleccion.params)
        core::detail::bindSqlite(h, statement, seleccion.sql, nombre, valor);
    int filas = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++filas;
    sqlite3_finalize(statement);
    return filas;
}

size_t huellaArchivo(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = f.readAll();
    return qHash(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int pedidas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    if (pedidas < 1) {
        std::fprintf(stderr, "usage: bench_b1 [holdings >= 1]\n");
        return 2;
    }
    const int porCopia = tenenciasPorCopia();
    if (porCopia < 1) {
        std::fprintf(stderr, "bench_b1: the demo closing gives no B1 holding\n");
        return 1;
    }
    const int copias = (pedidas + porCopia - 1) / porCopia;

    session::ModuleRegistry registry;
    core::ScriptedUi ui(core::ScriptedUi::Echo::Off);
    core::setUi(&ui);
    abreDemo(registry, copias);
    QTemporaryDir carpeta;
    const circular1835::B1FormInputs form = formulario(carpeta.path());
    core::NullProgress progreso;

    // An untimed first run of both steps writes the rows the floors write again; they go before the
    // timed run as before the floors, so that all start from the same pages.
    circular1835::B1ErrorList previos;
    DM_Global_Var().bCierre = true;
    circular1835::ejecutaLecturaB1(form, previos, opciones());
    circular1835::generaArchivoB1(form, false, true, ui, progreso);
    const std::vector<bench_floor::TableRows> filasTrabajo = bench_floor::keepRows(db(), {"YQ_SUP_1835_B1"});
    const std::vector<bench_floor::TableRows> filasEscritas = bench_floor::keepRows(db(), {"YQ_SUPER_B1"});
    bench_floor::deleteRows(db(), filasTrabajo);
    bench_floor::deleteRows(db(), filasEscritas);

    circular1835::B1ErrorList errores;
    DM_Global_Var().bCierre = true;
    circular1835::B1ReadOutcome lectura;
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds tLectura =
        bench_floor::timed([&] { lectura = circular1835::ejecutaLecturaB1(form, errores, opciones()); });
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("read");
    const int filas = cuenta(u"YQ_SUP_1835_B1"_s);

    circular1835::B1WriteOutcome escritura;
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds tEscritura =
        bench_floor::timed([&] { escritura = circular1835::generaArchivoB1(form, false, true, ui, progreso); });
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("write");
    const size_t huella = huellaArchivo(escritura.archivo);
    const size_t huellaTabla =
        bench_floor::fingerprint(bench_floor::keepRows(db(), {"YQ_SUPER_B1"}, "ORDER BY rowid"));

    // The insert floor: the read step's work rows written again, bare, from the same pages.
    bench_floor::deleteRows(db(), filasTrabajo);
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), filasTrabajo);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("floor");

    // The write step's floor: its selection stepped bare, then its as-written rows inserted bare.
    const circular1835::B1WriteSelection seleccion = circular1835::b1WriteSelection(form, false);
    bench_floor::deleteRows(db(), filasEscritas);
    int filasSeleccion = 0;
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds pasos = bench_floor::timed([&] { filasSeleccion = recorreSeleccion(seleccion); });
    const bench_floor::Seconds insercion = bench_floor::timedInsert(db(), filasEscritas);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("rwfloor");
    const double pisoEscritura = pasos.cpu + insercion.cpu;

    std::printf("B1 over %d holdings of the demo closing copied %d times (%d a copy) at %s\n", copias * porCopia,
                copias, porCopia, core::DateToStr(kFecha).toLocal8Bit().constData());
    size_t huellaErrores = 0;
    for (const generator::ErrorRow& e : errores.rows())
        huellaErrores = qHashMulti(huellaErrores, e.error, e.nemotecnico, e.emisor, e.instrumento, e.serie, e.modulo);
    std::printf("  read step: %d work rows (%d errors, in order %016llx) in %.2f s of CPU (%.2f s)\n", filas,
                static_cast<int>(errores.rows().size()), static_cast<unsigned long long>(huellaErrores), tLectura.cpu,
                tLectura.wall);
    std::printf("  write step: %d records (file fingerprint %016llx, as-written rows %016llx) in %.2f s of CPU"
                " (%.2f s)\n",
                escritura.registros, static_cast<unsigned long long>(huella),
                static_cast<unsigned long long>(huellaTabla), tEscritura.cpu, tEscritura.wall);
    if (lectura.fin != circular1835::B1ReadOutcome::Fin::Terminado || !escritura.ok)
        std::printf("  WARNING: a step did not end: %s\n", ui.lastMessage().text.toLocal8Bit().constData());
    std::printf("Insert floor: %d work rows written through SQLite's own interface in one transaction in %.3f s"
                " of CPU\n",
                filas, piso.cpu);
    std::printf("Ratio to the insert floor: read step %.2f, write step %.2f, both %.2f\n", tLectura.cpu / piso.cpu,
                tEscritura.cpu / piso.cpu, (tLectura.cpu + tEscritura.cpu) / piso.cpu);
    std::printf("Write step's floor: %d rows of its selection stepped bare in %.3f s and %zu as-written rows"
                " inserted bare in %.3f s of CPU\n",
                filasSeleccion, pasos.cpu, bench_floor::rowCount(filasEscritas), insercion.cpu);
    std::printf("Ratio to the read and write floor: %.2f (%.3f s / %.3f s)\n", tEscritura.cpu / pisoEscritura,
                tEscritura.cpu, pisoEscritura);
    core::setUi(nullptr);
    return lectura.fin == circular1835::B1ReadOutcome::Fin::Terminado && escritura.ok ? 0 : 1;
}
