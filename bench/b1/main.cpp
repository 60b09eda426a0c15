// Reads N synthetic holdings (default 100,000) through the B1 read step in batch mode, with the
// caches it loads, renders every work row as a detail record, and prints holdings per second beside
// the bare floor measured in the same run: the same work rows written by SQLite's own interface
// (support/SqliteFloor.h), with none of the program's code between them. Each synthetic holding carries every
// column the phases read, so an ordinary one gets its row without a warning. Prints the figures; nothing is
// asserted.
//
//     bench_b1 [holdings]
//
// Under `valgrind --tool=callgrind --collect-atstart=no` it counts the instructions of the read step,
// of the render and of the floor, each in a dump of its own ("read", "render" and "floor").

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "../support/B1Holdings.h"
#include "../support/SqliteFloor.h"
#include "caches/CacheModules.h"
#include "circular1835/b1/B1Layout.h"
#include "circular1835/b1/B1ReadStep.h"
#include "circular1835/b1/B1WorkRow.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/RecordLayout.h"
#include "core/RecordRenderer.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "investments/InvestmentModules.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"
#include "valuation/ValuationModules.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

int cuenta(const QString& tabla) {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM "_s + tabla);
    return q.next() ? q.asInt(0) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int tenencias = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (tenencias < 1) {
        std::fprintf(stderr, "usage: bench_b1 [holdings >= 1]\n");
        return 2;
    }
    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    caches::addCacheModules(registry);
    investments::addInvestmentModules(registry);
    valuation::addValuationModules(registry);
    core::ConnectionParams params;
    params.driverKind = u"SQLITE"_s;
    params.database = u":memory:"_s;
    db().open(params);
    dmBaseDatos().openLocalConnection();
    core::runSqlDirectory(db(), QStringLiteral(XJV_SOURCE_DIR "/schema"));
    core::runSqlDirectory(db(), QStringLiteral(XJV_SOURCE_DIR "/demo"));
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sEmpresa_Usuario = u"CORDILLERA"_s;
    menu.sCodigo_Div_Geo_Usuario = u"13114"_s;
    menu.sPais_Usuario = u"CL"_s;
    menu.smoneda_nacional_gen = u"CLP"_s;
    DM_Global_Var().Fecha_Nula = core::DateToStr(0);
    bench_b1::prepareHoldings(tenencias);

    // The read step in batch mode, then every work row rendered as a detail record.
    circular1835::B1FormInputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = kFecha;
    // The picker's text ends in a three-character level marker.
    form.custodiable = u"Custodiables-01"_s;  // the demo's node of BE, BB and BCU
    circular1835::B1ReadOptions opciones;
    opciones.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    opciones.abrePosiciones = bench_b1::abrePosiciones;
    opciones.cuentaPosiciones = bench_b1::cuentaPosiciones;
    circular1835::B1ErrorList errores;
    // An untimed first run writes the rows the floor writes again; they go before the timed run as
    // before the floor, so that both start from the same pages.
    DM_Global_Var().bCierre = true;
    circular1835::ejecutaLecturaB1(form, errores, opciones);
    const std::vector<bench_floor::TableRows> filasEscritas = bench_floor::keepRows(db(), {"YQ_SUP_1835_B1"});
    bench_floor::deleteRows(db(), filasEscritas);
    DM_Global_Var().bCierre = true;
    double cpu = bench_floor::cpuNow();
    auto start = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    const circular1835::B1ReadOutcome outcome = circular1835::ejecutaLecturaB1(form, errores, opciones);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("read");
    const double tLectura = seconds(std::chrono::steady_clock::now() - start);
    const double cpuLectura = bench_floor::cpuNow() - cpu;

    int registros = 0;
    qint64 caracteres = 0;
    // Every record in order is kept in a buffer touched before the timing and hashed after it, to see
    // that a faster writer wrote the same characters: the hash is the bench's, not the program's.
    std::vector<char16_t> escritos(static_cast<size_t>(tenencias) * 1024, u' ');
    std::vector<std::pair<size_t, qsizetype>> tramos;
    tramos.reserve(static_cast<size_t>(tenencias));
    QString primerError;
    cpu = bench_floor::cpuNow();
    start = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    {
        const circular1835::B1Company empresa{96000000, u"K"_s, u"Compañía de Seguros Cordillera"_s};
        core::WorkTableReader rows(db(), u"SELECT "_s + circular1835::b1DetailSelectColumns() +
                                             u" FROM YQ_SUP_1835_B1 ORDER BY Empresa, Cartera, FECHA_PROCESO, Transaccion,"
                                             " Folio_interno, Item_OMD"_s);
        circular1835::B1DetailMemo memo;
        core::FieldValues values(circular1835::b1DetailLayout());
        core::RecordRenderer renderer(circular1835::b1DetailLayout());
        QString record;
        while (rows.next()) {
            circular1835::b1DetailFieldValues(rows, empresa, kFecha, memo, values);
            QString error;
            if (renderer.render(values, record, &error)) {
                ++registros;
                const size_t desde = tramos.empty() ? 0 : tramos.back().first + size_t(tramos.back().second);
                if (desde + size_t(record.size()) > escritos.size())
                    escritos.resize(2 * (desde + size_t(record.size())));
                // Same character type on both sides: one block copy, so the bench's own copy is not
                // taken for rendering.
                std::copy_n(reinterpret_cast<const char16_t*>(record.constData()), record.size(),
                            escritos.data() + desde);
                tramos.emplace_back(desde, record.size());
                caracteres += record.size();
            } else if (primerError.isEmpty()) {
                primerError = error;
            }
        }
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("render");
    const double tRender = seconds(std::chrono::steady_clock::now() - start);
    const double cpuTotal = cpuLectura + bench_floor::cpuNow() - cpu;
    size_t huella = 0;
    for (const auto& [desde, largo] : tramos)
        huella = qHashMulti(huella, QStringView(escritos.data() + desde, largo));
    const int filas = cuenta(u"YQ_SUP_1835_B1"_s);

    // The floor: the run's own work rows written again, bare, from the same pages.
    bench_floor::deleteRows(db(), filasEscritas);
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), filasEscritas);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("floor");
    const double tPiso = piso.wall;

    const double total = tLectura + tRender;
    if (!primerError.isEmpty()) {
        std::printf("First record that did not render: %s\n", primerError.toLocal8Bit().constData());
    }
    std::printf("B1 read step over %d holdings at %s: %d rows (%d errors) in %.2f s, %d records rendered "
                "(%lld characters, fingerprint %016llx) in %.2f s\n",
                tenencias, core::DateToStr(kFecha).toLocal8Bit().constData(), filas,
                static_cast<int>(errores.rows().size()), tLectura, registros, caracteres,
                static_cast<unsigned long long>(huella), tRender);
    if (filas != tenencias || !errores.rows().empty()) {
        std::printf("  WARNING: %d of %d holdings got no row, %d error rows; first error: %s\n", tenencias - filas, tenencias, static_cast<int>(errores.rows().size()),
                    errores.rows().empty() ? "(none)" : errores.rows().front().moduloError.toLocal8Bit().constData());
    }
    std::printf("  holdings per second (read step and render): %.0f\n", tenencias / total);
    std::printf(
        "Bare floor: %d rows written through SQLite's own interface in one transaction in %.2f s"
        " (%.0f per second)\n",
        cuenta(u"YQ_SUP_1835_B1"_s), tPiso, cuenta(u"YQ_SUP_1835_B1"_s) / tPiso);
    std::printf("Ratio B1 time / floor time: %.1f (read step %.1f, render %.1f)\n", total / tPiso, tLectura / tPiso,
                tRender / tPiso);
    std::printf("Ratio of CPU times: %.2f (%.2f s / %.2f s)\n", cpuTotal / piso.cpu, cpuTotal, piso.cpu);
    return outcome.fin == circular1835::B1ReadOutcome::Fin::Terminado ? 0 : 1;
}
