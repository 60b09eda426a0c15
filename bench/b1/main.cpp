// Reads N synthetic holdings (default 100,000) through the B1 read step in batch mode, with the
// caches it loads, renders every work row as a detail record, and prints holdings per second beside
// the bare floor measured in the same run: the same work rows written by SQLite's own interface
// (support/SqliteFloor.h), with none of the program's code between them. Each synthetic holding carries every
// column the phases read, so an ordinary one gets its row without a warning. Prints the figures; nothing is
// asserted.
//
//     bench_b1 [holdings]

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>
#include <vector>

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

const QString kCreaPosiciones =
    u"CREATE TABLE B1_BENCH_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
    " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10), Serie VARCHAR(30),"
    " Nemotecnico VARCHAR(30), Valor_Nominal NUMERIC, Fecha_Operacion DATE, Fecha_Emision DATE, Fecha_Vencimiento DATE,"
    " Fecha_de_Pago DATE, Tipo_Vencimiento VARCHAR(2), Por_Valor_Par_Cpa NUMERIC, DURATION_MOD_TASA_EMI NUMERIC,"
    " Valor_Pte_UM_Cpa NUMERIC, Valor_Pte_MC_Cpa NUMERIC, Valor_Pte_UM_Mdo NUMERIC, Valor_Pte_MC_Mdo NUMERIC,"
    " Contraparte VARCHAR(10) DEFAULT 'CORREDOR', Moneda_Instrum VARCHAR(15) DEFAULT 'UF',"
    " Custodia_Dest VARCHAR(10) DEFAULT 'DCV', Origen_Mdo VARCHAR(10) DEFAULT 'MDO', Tipo_Instrum VARCHAR(2) DEFAULT '',"
    " Motivo_Inv VARCHAR(10) DEFAULT '', Tasa_Base_Par VARCHAR(10) DEFAULT '', Base_Original NUMERIC DEFAULT 0,"
    " Clasif_Riesgo VARCHAR(15) DEFAULT 'AA', Estado VARCHAR(10) DEFAULT 'XXXXXXXXXX', Moneda_Operacion VARCHAR(15)"
    " DEFAULT 'UF', Moneda_Pacto VARCHAR(15) DEFAULT '', Saldo_Insoluto_UM NUMERIC DEFAULT 0, Tasa_Compra NUMERIC"
    " DEFAULT 3.25, Tasa_Emision NUMERIC DEFAULT 3.0, Tasa_Sin_Costo NUMERIC DEFAULT 3.4, Tipo_Nominales VARCHAR(2)"
    " DEFAULT 'N', Tipo_Valuac_Mdo VARCHAR(10) DEFAULT 'TASAMERC', Tir_Mercado NUMERIC DEFAULT 3.1,"
    " VALOR_FINAL_SVS_UM NUMERIC, VALOR_FINAL_SVS_MC NUMERIC, Valor_inicial_um NUMERIC DEFAULT 0,"
    " Valor_Invertido_OMD NUMERIC, Valor_pactado_um NUMERIC DEFAULT 0, Valor_Par_UM NUMERIC, Valor_Par_MC NUMERIC)"_s;

// The reference rows the issuer and instrument phases read for the three issuers, so that every
// holding gets its row: portfolio group, addresses in Chile, credentials, equivalences, custody
// registrations (the custody classification is the demo's), activity nodes and a price source.
const QString kReferencias =
    u"INSERT OR REPLACE INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('CORDILLERA', 'VIDA01');"
    "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('GRUPO', 1, 'VIDA');"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'VIDA01', 'GRUPO', 1);"
    "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('ACTECONOMI', 3, 'Banca [641100]');"
    "INSERT OR REPLACE INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('ACTECONOMI', 4, 'Celulosa [170100]');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2000-01-01', NULL, 'BCU');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BB', '2000-01-01', NULL, 'BB');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BE', '2000-01-01', NULL, 'BE');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('BCENTRAL', 'Razon BCENTRAL', '97029000-1');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('BESTADO', 'Razon BESTADO', '97030000-7');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('CMPC', 'Razon CMPC', '90222000-3');"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('BCENTRAL', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('BESTADO', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('CMPC', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('EMISOR', 'BCENTRAL', 'ACTECONOMI', 3);"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('EMISOR', 'BESTADO', 'ACTECONOMI', 3);"
    "INSERT OR REPLACE INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('EMISOR', 'CMPC', 'ACTECONOMI', 4);"
    "INSERT OR REPLACE INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde) VALUES ('CORREDOR', 1, 'CL', '2000-01-01');"
    "INSERT OR REPLACE INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('RVA', 'Riskamerica', '76123456-K');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'PAISES', 'CL', '2000-01-01', NULL, 'CL');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'UF', '2000-01-01', NULL, '3');"
    "INSERT OR REPLACE INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'FUENTEPREC', 'MDO', '2000-01-01', NULL, 'RVA');"
    "INSERT OR REPLACE INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, Nro_Inscripcion,"
    " Fecha_Inscripcion) VALUES ('2020-01-01', 'BCENTRAL', 'BCU', 'BCU0300130', '512', '2019-12-01');"
    "INSERT OR REPLACE INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, Nro_Inscripcion,"
    " Fecha_Inscripcion) VALUES ('2021-01-01', 'BESTADO', 'BB', 'D', '600', '2021-01-01');"
    "INSERT OR REPLACE INTO YQ_FIN_INSCRIPCION (FECHA_VIGENCIA, CODIGO_EMISOR, CODIGO_INSTRUMENTO, SERIE, Nro_Inscripcion,"
    " Fecha_Inscripcion) VALUES ('2019-01-01', 'CMPC', 'BE', 'H', '700', '2019-01-01')"_s;

struct Plantilla {
    const char* emisor;
    const char* instrumento;
    const char* serie;
    const char* nemotecnico;
    double nominal;
};

const Plantilla kPlantillas[] = {
    {"CMPC", "BE", "H", "BCMPC-H", 5000},
    {"BESTADO", "BB", "D", "BEST-D", 300000000},
    {"BCENTRAL", "BCU", "BCU0300130", "BCU0300130", 10000},
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

void llenaPosiciones(int tenencias) {
    core::TransactionGuard guard(db());
    core::Query q(db());
    q.prepare(u"INSERT INTO B1_BENCH_POS (Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor, Instrumento,"
              " Serie, Nemotecnico, Valor_Nominal, Fecha_Operacion, Fecha_Emision, Fecha_Vencimiento, Fecha_de_Pago,"
              " Tipo_Vencimiento, Por_Valor_Par_Cpa, DURATION_MOD_TASA_EMI, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa,"
              " Valor_Pte_UM_Mdo, Valor_Pte_MC_Mdo, VALOR_FINAL_SVS_UM, VALOR_FINAL_SVS_MC, Valor_Invertido_OMD,"
              " Valor_Par_UM, Valor_Par_MC) VALUES ('CORDILLERA', 'VIDA01', 'CPA', :folio, 1, :emisor, :instrumento,"
              " :serie, :nemo, :nominal, '2024-01-10', '2020-01-01', '2030-01-01', '2024-01-12', 'BU', 101.5, 4.2,"
              " :um, :mc, :um, :mc, :um, :mc, :mc, :um, :mc)"_s);
    for (int i = 0; i < tenencias; ++i) {
        const Plantilla& p = kPlantillas[i % 3];
        q.bindAll({{u":folio"_s, QString::number(i + 1)},
                   {u":emisor"_s, QString::fromLatin1(p.emisor)},
                   {u":instrumento"_s, QString::fromLatin1(p.instrumento)},
                   {u":serie"_s, QString::fromLatin1(p.serie)},
                   {u":nemo"_s, QString::fromLatin1(p.nemotecnico)},
                   {u":nominal"_s, p.nominal},
                   {u":um"_s, p.nominal * 1.01},
                   {u":mc"_s, p.nominal * 10.0}});
        q.exec();
    }
    guard.commit();
}

void abrePosiciones(const circular1835::B1RunState&, core::Query& q) {
    q.prepare(u"SELECT * FROM B1_BENCH_POS ORDER BY Emisor, Instrumento, Serie"_s);
    q.exec();
}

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
    core::runSqlText(db(), kCreaPosiciones);
    core::runSqlText(db(), kReferencias);
    core::runSqlText(db(), u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'TASABASE', 'TIR');"
                           "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('FEC_TASASC', 'FEC_TASASC', '01/01/2020')"_s);
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sEmpresa_Usuario = u"CORDILLERA"_s;
    menu.sCodigo_Div_Geo_Usuario = u"13114"_s;
    menu.sPais_Usuario = u"CL"_s;
    menu.smoneda_nacional_gen = u"CLP"_s;
    DM_Global_Var().Fecha_Nula = core::DateToStr(0);
    llenaPosiciones(tenencias);

    // The read step in batch mode, then every work row rendered as a detail record.
    circular1835::B1FormInputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = kFecha;
    // The picker's text ends in a three-character level marker.
    form.custodiable = u"Custodiables-01"_s;  // the demo's node of BE, BB and BCU
    circular1835::B1ReadOptions opciones;
    opciones.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    opciones.abrePosiciones = abrePosiciones;
    opciones.cuentaPosiciones = [](const circular1835::B1RunState&, core::Database&) { return cuenta(u"B1_BENCH_POS"_s); };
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
    const circular1835::B1ReadOutcome outcome = circular1835::ejecutaLecturaB1(form, errores, opciones);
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
    {
        const circular1835::B1Company empresa{96000000, u"K"_s, u"Compañía de Seguros Cordillera"_s};
        core::WorkTableReader rows(db(), u"SELECT "_s + core::selectColumns(circular1835::B1WorkRow::table()) +
                                             u" FROM YQ_SUP_1835_B1 ORDER BY Empresa, Cartera, FECHA_PROCESO, Transaccion,"
                                             " Folio_interno, Item_OMD"_s);
        circular1835::B1WorkRow row;
        circular1835::B1DetailMemo memo;
        core::FieldValues values(circular1835::b1DetailLayout());
        core::RecordRenderer renderer(circular1835::b1DetailLayout());
        QString record;
        while (rows.next()) {
            rows.read(row);
            circular1835::b1DetailFieldValues(row, empresa, kFecha, memo, values);
            QString error;
            if (renderer.render(values, record, &error)) {
                ++registros;
                const size_t desde = tramos.empty() ? 0 : tramos.back().first + size_t(tramos.back().second);
                if (desde + size_t(record.size()) > escritos.size())
                    escritos.resize(2 * (desde + size_t(record.size())));
                std::copy_n(record.utf16(), record.size(), escritos.data() + desde);
                tramos.emplace_back(desde, record.size());
                caracteres += record.size();
            } else if (primerError.isEmpty()) {
                primerError = error;
            }
        }
    }
    const double tRender = seconds(std::chrono::steady_clock::now() - start);
    const double cpuTotal = cpuLectura + bench_floor::cpuNow() - cpu;
    size_t huella = 0;
    for (const auto& [desde, largo] : tramos)
        huella = qHashMulti(huella, QStringView(escritos.data() + desde, largo));
    const int filas = cuenta(u"YQ_SUP_1835_B1"_s);

    // The floor: the run's own work rows written again, bare, from the same pages.
    bench_floor::deleteRows(db(), filasEscritas);
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), filasEscritas);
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
