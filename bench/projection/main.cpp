// Projects N synthetic holdings (copies of three demo bonds: a UF bullet, an amortising peso bond
// and the Central Bank's UF bond) at a cut-off date, with the caches a run loads, and prints
// holdings and rows per second beside the bare floor: the same flow rows written through SQLite's
// own interface (support/SqliteFloor.h).
// Prints the figures; nothing is asserted.
//
//     bench_projection [holdings]

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>

#include "../support/DemoDatabase.h"
#include "../support/SqliteFloor.h"
#include "circular1512/ProjectionSelectionTable.h"
#include "circular1512/ProjectionEngineRun.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kCorte = core::EncodeDate(2024, 6, 28);

struct Plantilla {
    const char* emisor;
    const char* instrumento;
    const char* serie;
    const char* nemotecnico;
    const char* moneda;
    double nominal;
    TDateTime emision;
    TDateTime vencimiento;
    double base;
};

const Plantilla kPlantillas[] = {
    {"CMPC", "BE", "H", "BCMPC-H", "UF", 5000, core::EncodeDate(2019, 4, 1), core::EncodeDate(2029, 4, 1), 1000},
    {"BESTADO", "BB", "D", "BEST-D", "CLP", 300000000, core::EncodeDate(2021, 9, 1), core::EncodeDate(2031, 9, 1),
     1000000},
    {"BCENTRAL", "BCU", "BCU0300130", "BCU0300130", "UF", 10000, core::EncodeDate(2020, 1, 1),
     core::EncodeDate(2030, 1, 1), 100},
};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

void llenaSeleccion(int tenencias) {
    core::TransactionGuard guard(db());
    core::Query q(db());
    q.prepare(projection_fixture::kInsertaSeleccion);
    for (int i = 0; i < tenencias; ++i) {
        const Plantilla& p = kPlantillas[i % 3];
        q.bindAll({{u":folio"_s, QString::number(i + 1)},
                   {u":nemo"_s, QString::fromLatin1(p.nemotecnico)},
                   {u":nominal"_s, p.nominal},
                   {u":moneda"_s, QString::fromLatin1(p.moneda)},
                   {u":emisor"_s, QString::fromLatin1(p.emisor)},
                   {u":instrumento"_s, QString::fromLatin1(p.instrumento)},
                   {u":serie"_s, QString::fromLatin1(p.serie)},
                   {u":base"_s, p.base},
                   {u":pid"_s, session::RunId()},
                   {u":comprometido"_s, u"T"_s}});
        q.bindDate(u":emision"_s, p.emision);
        q.bindDate(u":vencimiento"_s, p.vencimiento);
        q.exec();
    }
    guard.commit();
}

int cuentaFilas() {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS"_s);
    return q.next() ? q.asInt(0) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int tenencias = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (tenencias < 3) {
        std::fprintf(stderr, "usage: bench_projection [holdings >= 3]\n");
        return 2;
    }
    session::ModuleRegistry registry;
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    core::runSqlText(db(), projection_fixture::kCreaSeleccion);
    bench_demo::startDemoUser();
    TDM_Variables_Menu& menu = DM_Variables_Menu();

    llenaSeleccion(tenencias);

    // The holding loop of a projection run, with the caches the run loads.
    Tdm_Proyeccion_Vctos dm;
    ProjectionRun run;
    run.dFecha_Proceso = kCorte;
    run.Reg_Parametros.sEmpresa = menu.sEmpresa_Usuario;
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    dm.Prepara_Qry_Flujos();
    projection_engine::cargaCachesProyeccion(run);
    const auto proyecta = [&] {
        core::TransactionGuard guard(db());
        projection_engine::Desarrolla_Seleccion(dm, run, session::RunId());
        guard.commit();
    };
    // An untimed first run writes the rows the floor writes again; they go before the timed run as
    // before the floor, so that both start from the same pages.
    proyecta();
    const std::vector<bench_floor::TableRows> flujos = bench_floor::keepRows(db(), {"YQ_RES_PROY_VCTOS"});
    bench_floor::deleteRows(db(), flujos);
    const bench_floor::Seconds proyeccion = bench_floor::timed(proyecta);
    const double tProyeccion = proyeccion.wall;
    const int filas = cuentaFilas();
    const size_t huella = bench_floor::fingerprint(bench_floor::keepRows(db(), {"YQ_RES_PROY_VCTOS"}));

    // The floor: the run's own flow rows written again, bare, from the same pages.
    bench_floor::deleteRows(db(), flujos);
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), flujos);
    const double tPiso = piso.wall;

    std::printf("Projection of %d holdings at %s: %d rows (fingerprint %016llx) in %.2f s\n", tenencias,
                core::DateToStr(kCorte).toLocal8Bit().constData(), filas,
                static_cast<unsigned long long>(huella), tProyeccion);
    std::printf("  holdings per second: %.0f\n", tenencias / tProyeccion);
    std::printf("  rows per second:     %.0f\n", filas / tProyeccion);
    std::printf(
        "Bare floor: %d rows written through SQLite's own interface in one transaction in %.2f s"
        " (%.0f rows per second)\n",
        cuentaFilas(), tPiso, cuentaFilas() / tPiso);
    std::printf("Ratio projection time / floor time: %.1f\n", tProyeccion / tPiso);
    std::printf("Ratio of CPU times: %.2f (%.2f s / %.2f s)\n", proyeccion.cpu / piso.cpu, proyeccion.cpu,
                piso.cpu);
    return 0;
}
