// Reads N synthetic foreign holdings (default 20,000) through the B5 read step in batch mode and
// prints holdings per second beside the bare floor measured in the same run: the same B5 work rows
// written by SQLite's own interface (support/SqliteFloor.h), with none of the program's code
// between them. Beside it, the floor of a step that reads and writes: the step's own two
// selections, with the run's bindings, prepared, bound and stepped bare through SQLite's interface
// (no column read), plus those bare inserts.
// Half the holdings are copies of the demo's Treasury note (type 2, each its own purchase), half
// copies of its exchange-traded fund under tickers of their own (type 3), so an ordinary one gets
// its row without an error. Prints the figures; nothing is asserted.
//
//     bench_b5 [holdings]
//
// Under `valgrind --tool=callgrind --collect-atstart=no` it counts the instructions of the timed run,
// of the selections stepped bare and of the floor, each in a dump of its own ("read", "selections"
// and "floor").

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "../../tests/circular1835/support/B5ForeignWorkRows.h"
#include "../support/DemoDatabase.h"
#include "../support/SqliteFloor.h"
#include "circular1835/b5/B5ReadStep.h"
#include "core/Progress.h"
#include "core/ScriptedUi.h"
#include "core/db/Query.h"
#include "core/db/SqliteDirect.h"
#include "core/db/TransactionGuard.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFecha = core::EncodeDate(2026, 1, 30);

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

int cuenta(const QString& tabla) {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM "_s + tabla + u" WHERE FECHA_PROCESO = '2026-01-30'"_s);
    return q.next() ? q.asInt(0) : 0;
}

// Copies of the demo's rows of the closing, each under its own folio or ticker.
void llenaTenencias(int tenencias) {
    core::TransactionGuard guard(db());
    for (const char* sql : test::kB5ForeignWorkRows)
        core::Query(db()).exec(QString::fromUtf8(sql));
    // Each copy reads its model from a table of its own: read from the growing tables, every copy
    // would scan them, and the set-up would grow with the square of the holdings.
    for (const auto& [modelo, origen] :
         {std::pair{"m_omd", "YQ_TRA_OMD WHERE Folio_Interno = '90301'"},
          {"m_det", "YQ_TRA_OMD_DET_RF WHERE Folio_Interno = '90301'"},
          {"m_mercado", "YQ_RES_MERCADO WHERE Folio_Interno = '90301'"},
          {"m_b1", "YQ_SUP_1835_B1 WHERE Folio_interno = '90301'"},
          {"m_maestro", "YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = 'VTI'"},
          {"m_valor", "YQ_RES_VALORIZA_RV WHERE Nemotecnico = 'VTI'"},
          {"m_b2", "YQ_SUP_1835_B2 WHERE Nemotecnico = 'VTI'"},
          {"m_presencia", "YQ_SYS_CLASIF_OBJ WHERE Elemento = 'VTI' AND Codigo_Clasif = 'PRESBURSA'"}})
        core::Query(db()).exec(u"CREATE TEMP TABLE "_s + QLatin1String(modelo) + u" AS SELECT * FROM "_s +
                               QLatin1String(origen));
    const auto copia = [](const QString& sql) {
        core::Query q(db());
        q.prepare(sql);
        return q;
    };
    core::Query omd = copia(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte,"
        " Moneda_Operacion, Fecha_De_Pago, Tipo_De_Pago, Valor_Invertido_UM, Valor_Invertido_MC)"
        " SELECT Empresa, Transaccion, :folio, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion,"
        " Fecha_De_Pago, Tipo_De_Pago, Valor_Invertido_UM, Valor_Invertido_MC FROM m_omd"_s);
    core::Query det = copia(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento,"
        " Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM,"
        " Custodia_Dest, Tasa_Financiera) SELECT Empresa, Transaccion, :folio, Item_Omd, Cartera, "
        "Nemotecnico,"
        " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento,"
        " Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM,"
        " Custodia_Dest, Tasa_Financiera FROM m_det"_s);
    core::Query mercado = copia(
        u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Nemotecnico, Valor_Nominal, Motivo_Inv, Duration) SELECT Fecha_Cierre, Empresa, Cartera,"
        " Transaccion, :folio, Item_Omd, Nemotecnico, Valor_Nominal, Motivo_Inv, Duration"
        " FROM m_mercado"_s);
    core::Query b1 = copia(
        u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
        " Nemotecnico, EMISOR, INSTRUMENTO, Instrumento_Equiv, SERIE, Moneda_Equiv, Valor_Nominal,"
        " Prohibicion, Activo_Margen, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Provision_MC, Valor_Final_MC,"
        " Clasif_Riesgo_Cierre, TIPO_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA, PAIS, FECHA_COMPRA,"
        " FECHA_EMISION, FECHA_VENCIMIENTO, TASA_DE_INTERES, TIPO_INTERES, CUSTODIA, Relacionado,"
        " clasificacion_inversion, Tir_Mdo, PAIS_EMISOR, TASA_BASE, DURACION) SELECT Empresa, Cartera,"
        " FECHA_PROCESO, Transaccion, :folio, Item_OMD, Nemotecnico, EMISOR, INSTRUMENTO, Instrumento_Equiv,"
        " SERIE, Moneda_Equiv, Valor_Nominal, Prohibicion, Activo_Margen, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo,"
        " Provision_MC, Valor_Final_MC, Clasif_Riesgo_Cierre, TIPO_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA,"
        " PAIS, FECHA_COMPRA, FECHA_EMISION, FECHA_VENCIMIENTO, TASA_DE_INTERES, TIPO_INTERES, CUSTODIA,"
        " Relacionado, clasificacion_inversion, Tir_Mdo, PAIS_EMISOR, TASA_BASE, DURACION"
        " FROM m_b1"_s);
    core::Query maestro = copia(
        u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, "
        u"Codigo_Instrumento,"
        " Serie, Sector, Pais, Moneda, Descripcion) SELECT :nemo, Fecha_Desde, Codigo_Identidad,"
        " Codigo_Instrumento, Serie, Sector, Pais, Moneda, Descripcion FROM m_maestro"_s);
    core::Query valor = copia(
        u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico,"
        " Instrumento, Serie, Comprometido, Cantidad, Valor_Libro, Valor_Super, Precio_Mdo)"
        " SELECT Empresa, Cartera, Fecha_Cierre, Transaccion, :nemo, Instrumento, Serie, Comprometido,"
        " Cantidad, Valor_Libro, Valor_Super, Precio_Mdo FROM m_valor"_s);
    core::Query b2 = copia(
        u"INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Instrumento, Instrumento_Equiv,"
        " Nemotecnico, Serie, RUT_TXT, DV_TXT, Unidades, VALOR_COSTO, VALOR_LIBRO, Valor_Final, Precio_Mdo,"
        " Valor_Mercado, Prohibicion, ACTIVO_MARGEN, Tipo_Fondo, DESCRIPCION_FONDO, NOMBRE_CARTERA, PAIS,"
        " MONEDA, Custodia, RUN_TXT, DV_RUN_TXT, UNIDADES_EN_MARGEN, RELACIONADO, CLASIFICACION_RIESGO,"
        " ACTIVO_RESPALDA_FONDO, INGRESO) SELECT Empresa, Cartera, Fecha_Proceso, Instrumento,"
        " Instrumento_Equiv, :nemo, Serie, RUT_TXT, DV_TXT, Unidades + :extra, VALOR_COSTO, VALOR_LIBRO,"
        " Valor_Final, Precio_Mdo, Valor_Mercado, Prohibicion, ACTIVO_MARGEN, Tipo_Fondo, DESCRIPCION_FONDO,"
        " NOMBRE_CARTERA, PAIS, MONEDA, Custodia, RUN_TXT, DV_RUN_TXT, UNIDADES_EN_MARGEN, RELACIONADO,"
        " CLASIFICACION_RIESGO, ACTIVO_RESPALDA_FONDO, INGRESO FROM m_b2"_s);
    core::Query presencia = copia(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) SELECT Empresa, "
        u"Objeto,"
        " :nemo, Codigo_Clasif, Nodo FROM m_presencia"_s);
    for (int i = 2; i < tenencias; ++i) {  // the demo's own two are the first
        if (i % 2 == 0) {
            const QString folio = u"B%1"_s.arg(i, 7, 10, QLatin1Char('0'));
            for (core::Query* q : {&omd, &det, &mercado, &b1}) {
                q->bindAll({{u":folio"_s, folio}});
                q->exec();
            }
        } else {
            const QString nemo = u"VTI%1"_s.arg(i, 7, 10, QLatin1Char('0'));
            for (core::Query* q : {&maestro, &valor, &presencia}) {
                q->bindAll({{u":nemo"_s, nemo}});
                q->exec();
            }
            b2.bindAll({{u":nemo"_s, nemo}, {u":extra"_s, double(i % 977)}});
            b2.exec();
        }
    }
    guard.commit();
}

// The selections prepared, bound as the run binds them and stepped to their end in one transaction,
// no column read: what the database costs the step before it hands over one value.
int stepBare(const std::vector<circular1835::b5::B5Selection>& selecciones) {
    sqlite3* h = bench_floor::handle(db());
    int filas = 0;
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (const circular1835::b5::B5Selection& s : selecciones) {
        sqlite3_stmt* statement = core::detail::prepareSqlite(h, s.sql);
        for (const auto& [nombre, valor] : s.params)
            core::detail::bindSqlite(h, statement, s.sql, nombre, valor);
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++filas;
        sqlite3_finalize(statement);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    return filas;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int tenencias = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    if (tenencias < 2) {
        std::fprintf(stderr, "usage: bench_b5 [holdings >= 2]\n");
        return 2;
    }
    session::ModuleRegistry registry;
    core::ScriptedUi ui(core::ScriptedUi::Echo::Off);
    core::setUi(&ui);
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    bench_demo::startDemoUser();
    llenaTenencias(tenencias);

    generator::Inputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = kFecha;
    generator::ReadOptions opciones;
    opciones.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    generator::ErrorList errores(60);
    circular1835::b5::B5Inputs b5;
    // An untimed first run writes the rows the floor writes again; they go before the timed run as
    // before the floor, so that both start from the same pages.
    const std::string delCierre = "WHERE FECHA_PROCESO = '2026-01-30'";
    DM_Global_Var().bCierre = true;
    circular1835::b5::ejecutaLecturaB5(form, b5, errores, opciones);
    const std::vector<bench_floor::TableRows> escritas =
        bench_floor::keepRows(db(), {"YQ_SUP_1835_B5_2", "YQ_SUP_1835_B5_3"}, delCierre);
    bench_floor::deleteRows(db(), escritas, delCierre);
    DM_Global_Var().bCierre = true;
    const double cpu = bench_floor::cpuNow();
    auto start = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    const generator::ReadOutcome outcome =
        circular1835::b5::ejecutaLecturaB5(form, b5, errores, opciones);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("read");
    const double tLectura = seconds(std::chrono::steady_clock::now() - start);
    const double cpuLectura = bench_floor::cpuNow() - cpu;
    const int filas2 = cuenta(u"YQ_SUP_1835_B5_2"_s), filas3 = cuenta(u"YQ_SUP_1835_B5_3"_s);
    const size_t huella = bench_floor::fingerprint(
        bench_floor::keepRows(db(), {"YQ_SUP_1835_B5_2", "YQ_SUP_1835_B5_3"}, delCierre + " ORDER BY rowid"));

    // The selections of the run, stepped bare.
    const std::vector<circular1835::b5::B5Selection> selecciones =
        circular1835::b5::b5Selections(outcome.run, b5);
    int filasSeleccion = 0;
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds pasos = bench_floor::timed([&] { filasSeleccion = stepBare(selecciones); });
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("selections");

    // The floor: the run's own B5 rows written again, bare, from the same pages.
    bench_floor::deleteRows(db(), escritas, delCierre);
    CALLGRIND_TOGGLE_COLLECT;
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), escritas);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("floor");
    const double tPiso = piso.wall;

    std::printf(
        "B5 read step over %d holdings at %s: %d type-2 and %d type-3 rows (%d errors, fingerprint %016llx)"
        " in %.2f s\n",
        tenencias, core::DateToStr(kFecha).toLocal8Bit().constData(), filas2, filas3,
        static_cast<int>(errores.rows().size()), static_cast<unsigned long long>(huella), tLectura);
    if (filas2 + filas3 != tenencias || !errores.rows().empty()) {
        std::printf(
            "  WARNING: %d of %d holdings got no row; first error: %s\n", tenencias - filas2 - filas3,
            tenencias,
            errores.rows().empty() ? "(none)" : errores.rows().front().moduloError.toLocal8Bit().constData());
    }
    std::printf("  holdings per second: %.0f\n", tenencias / tLectura);
    std::printf(
        "Bare floor: %d rows written through SQLite's own interface in one transaction in %.3f s (%.0f per"
        " second)\n",
        filas2 + filas3, tPiso, (filas2 + filas3) / tPiso);
    std::printf("Ratio B5 read time / floor time: %.1f\n", tLectura / tPiso);
    std::printf("Ratio of CPU times: %.2f (%.2f s / %.2f s)\n", cpuLectura / piso.cpu, cpuLectura, piso.cpu);
    std::printf("Selections: %d rows stepped bare in %.3f s of CPU (%.2f floors)\n", filasSeleccion,
                pasos.cpu, pasos.cpu / piso.cpu);
    std::printf("Ratio to the read and write floor: %.2f (%.3f s / %.3f s)\n",
                cpuLectura / (pasos.cpu + piso.cpu), cpuLectura, pasos.cpu + piso.cpu);
    return outcome.fin == generator::ReadOutcome::Fin::Terminado ? 0 : 1;
}
