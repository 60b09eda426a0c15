// Runs the adequacy-test engine over N positions (default 100,000) of the demo company, copies of
// its indexed central-bank bond in a portfolio of their own: each develops its remaining coupons
// through the valuation engine's coupon table, converted into pesos, and the run buckets them and
// computes the sufficiency. Prints positions and flows per second beside the bare floor: the same
// flow (detail) rows written through SQLite's own interface (support/SqliteFloor.h). Prints the figures;
// nothing is asserted.
//
//     bench_tsa [positions]

#include <QApplication>
#include <QString>
#include <chrono>
#include <cstdio>

#include "../support/DemoDatabase.h"
#include "../support/SqliteFloor.h"
#include "core/ScriptedUi.h"
#include "core/Ui.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);
double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// Copies of the demo's holding 1001/1 (and its operation detail), one folio each.
void llenaPosiciones(int posiciones) {
    core::TransactionGuard guard(db());
    core::Query(db()).exec(
        u"CREATE TEMP TABLE m AS SELECT * FROM YQ_RES_MERCADO WHERE Folio_Interno = '1001'"
        " AND Item_Omd = 1 AND Fecha_Cierre LIKE '2024-06-28%'"_s);
    core::Query(db()).exec(
        u"CREATE TEMP TABLE d AS SELECT * FROM YQ_TRA_OMD_DET_RF WHERE Folio_Interno = '1001'"
        " AND Item_Omd = 1"_s);
    core::Query(db()).exec(u"UPDATE m SET Cartera = 'BENCH', Transaccion = 'CPA'"_s);
    core::Query(db()).exec(u"UPDATE d SET Transaccion = 'CPA'"_s);
    core::Query folioM(db());
    folioM.prepare(u"UPDATE m SET Folio_Interno = :folio"_s);
    core::Query folioD(db());
    folioD.prepare(u"UPDATE d SET Folio_Interno = :folio"_s);
    core::Query mercado(db());
    mercado.prepare(u"INSERT INTO YQ_RES_MERCADO SELECT * FROM m"_s);
    core::Query detalle(db());
    detalle.prepare(u"INSERT INTO YQ_TRA_OMD_DET_RF SELECT * FROM d"_s);
    core::Query incluye(db());
    incluye.prepare(
        u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd,"
        " Proceso, Incluye_en_Detalle) VALUES (:f, 'CORDILLERA', 'CPA', :folio, 1, 'BENCH', 'S')"_s);
    for (int i = 0; i < posiciones; ++i) {
        const QString folio = u"B"_s + QString::number(i + 1);
        folioM.bind(u":folio"_s, folio);
        folioM.exec();
        folioD.bind(u":folio"_s, folio);
        folioD.exec();
        mercado.exec();
        detalle.exec();
        incluye.bindDate(u":f"_s, kFecha);
        incluye.bind(u":folio"_s, folio);
        incluye.exec();
    }
    guard.commit();
}

int cuentaFilas() {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_DET"_s);
    return q.next() ? q.asInt(0) : 0;
}

// The detail rows' count and totals, to tell that two runs wrote the same rows.
QString huellaDetalle() {
    core::Query q(db());
    q.exec(
        u"SELECT COUNT(*), TOTAL(FLUJO_AJUSTADO), TOTAL(FLUJO_DESCONTADO), TOTAL(MONTO_PREPAGO)"
        " FROM YQ_SUP_TSA_FLUJOS_DET"_s);
    q.next();
    return q.asString(0) + u'|' + q.asString(1) + u'|' + q.asString(2) + u'|' + q.asString(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the run's progress window needs no screen
    }
    QApplication app(argc, argv);
    const int posiciones = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (posiciones < 1) {
        std::fprintf(stderr, "usage: bench_tsa [positions >= 1]\n");
        return 2;
    }
    core::ScriptedUi mensajes;  // the run's closing box must not wait for a click
    core::setUi(&mensajes);
    session::ModuleRegistry registry;
    bench_demo::openDemoDatabase(registry, QStringLiteral(XJV_SOURCE_DIR));
    bench_demo::startDemoUser();
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
    DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
    core::Query(db()).exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188'"_s);
    for (const char* p :
         {"'Mon_Proces', 'CLP'", "'MON_ADIC', 'UF'", "'TASA_BASE', 'TIR'", "'PORCENTAJE', '3'"}) {
        core::Query(db()).exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', "_s + QLatin1String(p) +
                               u')');
    }

    llenaPosiciones(posiciones);

    tsa::Tdm_calcula_tsa dm;  // with its own flow development and bucketing
    tsa::ArgumentosTSA a;
    a.sOrigen_Llamada = u"TSA_COMPANIAS_NEW"_s;
    a.dFecha_Cierre = kFecha;
    a.sCartera = u"BENCH"_s;
    a.sProceso = u"BENCH"_s;
    a.CalculoSuficienciaInSuficiencia = true;
    a.bDetalle_Flujos = true;  // one detail row per developed flow
    // Both timed writes start from the same database and the same memory: an untimed first run
    // writes the rows the floor writes again, which are kept and deleted before the timed run as
    // before the floor, so that neither grows the database page by page while the other reuses the
    // pages freed.
    dm.Calcula_TSA(a);
    const QString primera = huellaDetalle();
    const std::vector<bench_floor::TableRows> rows = bench_floor::keepRows(db(), {"YQ_SUP_TSA_FLUJOS_DET"});
    bench_floor::deleteRows(db(), rows);
    auto start = std::chrono::steady_clock::now();
    double cpu = bench_floor::cpuNow();
    dm.Calcula_TSA(a);
    const double tMotor = seconds(std::chrono::steady_clock::now() - start);
    const double cpuMotor = bench_floor::cpuNow() - cpu;
    const int filas = cuentaFilas();
    if (dm.resultado != tsa::Tdm_calcula_tsa::Resultado::Terminado || dm.iPosiciones != posiciones) {
        std::fprintf(stderr, "the run did not end normally (%d positions walked)\n", dm.iPosiciones);
        return 1;
    }
    if (huellaDetalle() != primera) {
        std::fprintf(stderr, "the timed run wrote other detail rows than the first\n");
        return 1;
    }

    // The floor: the run's own flow rows written again, bare, from the same pages.
    bench_floor::deleteRows(db(), rows);
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), rows);
    const double tPiso = piso.wall;
    const double cpuPiso = piso.cpu;

    core::Query q(db());
    q.exec(u"SELECT COUNT(*), MAX(Suficiencia) FROM YQ_SUP_TSA_FLUJOS_RES"_s);
    q.next();
    std::printf("TSA run of %d positions at %s: %d flow rows, %d buckets, sufficiency %.0f in %.2f s\n",
                posiciones, core::DateToStr(kFecha).toLocal8Bit().constData(), filas, q.asInt(0),
                q.asDouble(1), tMotor);
    std::printf("  positions per second: %.0f\n", posiciones / tMotor);
    std::printf("  flow rows per second: %.0f\n", filas / tMotor);
    std::printf(
        "Bare floor: %d rows written through SQLite's own interface in one transaction in %.2f s"
        " (%.0f rows per second)\n",
        cuentaFilas(), tPiso, cuentaFilas() / tPiso);
    std::printf("Ratio engine time / floor time: %.1f (aim: within 2)\n", tMotor / tPiso);
    std::printf("Ratio engine CPU time / floor CPU time: %.2f (%.2f s / %.2f s)\n", cpuMotor / cpuPiso,
                cpuMotor, cpuPiso);
    return 0;
}
