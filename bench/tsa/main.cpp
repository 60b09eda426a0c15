// Runs the adequacy-test engine over N synthetic positions (default 100,000) of the demo company,
// each developing one flow per month bucket 1 to 5 under its own instrument, and prints positions
// and flow rows per second beside the floor: the positions read and the same aggregated rows
// written through SQLite's own interface (one bare query, one prepared insert, one transaction).
// Prints the figures; nothing is asserted.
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
constexpr int kTramos = 5;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

void llenaPosiciones(int posiciones) {
    core::TransactionGuard guard(db());
    core::Query mercado(db());
    mercado.prepare(u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
                    " Item_Omd, Instrumento, Clasif_Riesgo, Valor_Nominal, Comprometido)"
                    " VALUES (:f, 'CORDILLERA', 'BENCH', 'CPA', :folio, 1, :ins, :clasif, :nominal, 'T')"_s);
    core::Query detalle(db());
    detalle.prepare(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum)"
                    " VALUES ('CORDILLERA', 'CPA', :folio, 1, 'N')"_s);
    core::Query incluye(db());
    incluye.prepare(u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd,"
                    " Proceso, Incluye_en_Detalle) VALUES (:f, 'CORDILLERA', 'CPA', :folio, 1, 'BENCH', 'S')"_s);
    const char* const clasif[] = {"AAA", "AA", "A"};
    for (int i = 0; i < posiciones; ++i) {
        const QString folio = u"B"_s + QString::number(i + 1);
        mercado.bindDate(u":f"_s, kFecha);
        mercado.bindAll({{u":folio"_s, folio},
                         {u":ins"_s, u"I"_s + QString::number(i + 1)},
                         {u":clasif"_s, QString::fromLatin1(clasif[i % 3])},
                         {u":nominal"_s, 1000.0 + i}});
        mercado.exec();
        detalle.bind(u":folio"_s, folio);
        detalle.exec();
        incluye.bindDate(u":f"_s, kFecha);
        incluye.bind(u":folio"_s, folio);
        incluye.exec();
    }
    guard.commit();
}

int cuentaFilas() {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_DET_NEW"_s);
    return q.next() ? q.asInt(0) : 0;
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
    core::Query(db()).exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Mon_Proces', 'CLP')"_s);

    llenaPosiciones(posiciones);

    long flujos = 0;
    tsa::Tdm_calcula_tsa dm;
    dm.Desarrolla_Posicion = [&flujos](tsa::Tdm_calcula_tsa& m, const core::Query& p) {
        tsa::TRegistroTSA r;
        r.flujo.sEmpresa = p.asString(u"EMPRESA"_s);
        r.flujo.sCartera = p.asString(u"CARTERA"_s);
        r.flujo.sInstrumento = p.asString(u"INSTRUMENTO"_s);
        r.flujo.sInstrumento_equiv = u"BE"_s;
        r.flujo.sClasif_Riesgo = p.asString(u"CLASIF_RIESGO"_s);
        r.flujo.dFecha_Proceso = m.dFecha_Proceso;
        r.flujo.sOrigen = u"FLUJOS_RF"_s;
        r.flujo.sTipo_Incorporacion = u"F"_s;
        const double nominal = p.asDouble(u"VALOR_NOMINAL"_s);
        QString modulo;
        QString texto;
        bool ok = false;
        for (int tramo = 1; tramo <= kTramos; ++tramo) {
            r.flujo.ftramo = tramo;
            r.flujo.fvalor_flujo_original_um = nominal / kTramos;
            r.flujo.fvalor_flujo_original_mc = nominal / kTramos;
            r.flujo.fflujo_ajustado = nominal / kTramos;
            m.Inserta_Registro_TSA(r, modulo, texto, ok);
            ++flujos;
        }
    };
    tsa::ArgumentosTSA a;
    a.sOrigen_Llamada = u"TSA_COMPANIAS_NEW"_s;
    a.dFecha_Cierre = kFecha;
    a.sCartera = u"BENCH"_s;
    a.sProceso = u"BENCH"_s;
    auto start = std::chrono::steady_clock::now();
    dm.Calcula_TSA(a);
    const double tMotor = seconds(std::chrono::steady_clock::now() - start);
    const int filas = cuentaFilas();
    if (dm.resultado != tsa::Tdm_calcula_tsa::Resultado::Terminado || dm.iPosiciones != posiciones) {
        std::fprintf(stderr, "the run did not end normally (%d positions walked)\n", dm.iPosiciones);
        return 1;
    }

    // The floor: the positions read and the run's own aggregated rows written again, bare.
    const std::vector<bench_floor::Row> rows = bench_floor::readRows(db(), "SELECT * FROM YQ_SUP_TSA_FLUJOS_DET_NEW");
    core::Query(db()).exec(u"DELETE FROM YQ_SUP_TSA_FLUJOS_DET_NEW"_s);
    start = std::chrono::steady_clock::now();
    bench_floor::copyThrough(db(), "SELECT * FROM YQ_RES_MERCADO", "YQ_SUP_TSA_FLUJOS_DET_NEW", rows);
    const double tPiso = seconds(std::chrono::steady_clock::now() - start);

    std::printf("TSA run of %d positions at %s: %ld flows, %d aggregated rows in %.2f s\n", posiciones,
                core::DateToStr(kFecha).toLocal8Bit().constData(), flujos, filas, tMotor);
    std::printf("  positions per second: %.0f\n", posiciones / tMotor);
    std::printf("  flow rows per second: %.0f\n", filas / tMotor);
    std::printf("Floor: %d rows read and written through SQLite's own interface in one transaction in %.2f s"
                " (%.0f rows per second)\n",
                cuentaFilas(), tPiso, cuentaFilas() / tPiso);
    std::printf("Ratio engine time / floor time: %.1f (aim: within 3)\n", tMotor / tPiso);
    return 0;
}
