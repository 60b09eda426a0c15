// Reads N synthetic equity holdings (default 100,000) through the B2 read step in batch mode, with
// the caches it loads, writes file B2 from the work rows, and prints holdings per second beside the
// bare floor measured in the same run: the same work rows and rows of the file as written stored
// by SQLite's own interface (support/SqliteFloor.h), with none of the program's code between them. Each
// synthetic holding is a national share of the demo's issuers with its own ticker and operation, so an
// ordinary one gets its row without an error. Prints the figures and a fingerprint of the file; nothing is
// asserted.
//
//     bench_b2 [holdings]

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <vector>

#include "../support/SqliteFloor.h"
#include "caches/CacheModules.h"
#include "circular1835/b2/B2ReadStep.h"
#include "circular1835/b2/B2WriteStep.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/ScriptedUi.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "investments/InvestmentModules.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"
#include "valuation/ValuationModules.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

int cuenta(const QString& tabla) {
    core::Query q(db());
    q.exec(u"SELECT COUNT(*) FROM "_s + tabla);
    return q.next() ? q.asInt(0) : 0;
}

// The demo's valuation rows of the closing go: only the synthetic ones are read.
void llenaTenencias(int tenencias) {
    core::TransactionGuard guard(db());
    core::Query(db()).exec(u"DELETE FROM YQ_RES_VALORIZA_RV"_s);
    core::Query maestro(db());
    maestro.prepare(
        u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, "
        u"Codigo_Instrumento,"
        " Serie, Pais, Moneda) VALUES (:nemo, '2000-01-01', :emisor, 'ACC', 'UNICA', 'CL', 'CLP')"_s);
    core::Query operacion(db());
    operacion.prepare(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Emisor, Instrumento, Valor_Nominal, Custodia_Dest) VALUES ('CORDILLERA', 'ARV', '8799', :item,"
        " 'VIDA01', :nemo, :emisor, 'ACC', :cantidad, 'DCV')"_s);
    core::Query valor(db());
    valor.prepare(
        u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
        u"Instrumento,"
        " Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super, Valor_Mercado_MC, "
        "Provision,"
        " Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo) VALUES ('CORDILLERA', 'VIDA01', "
        "'2024-06-28',"
        " 'ARV', :nemo, 'ACC', 'UNICA', 'T', :cantidad, :presencia, :valor, :valor, :valor, 0, :valor, 1000,"
        " :costo, 1100)"_s);
    core::Query(db()).exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera)"
        " VALUES ('CORDILLERA', 'ARV', '8799', '2024-01-02', 'VIDA01')"_s);
    const char* const emisores[] = {"SQM", "FALABELLA"};
    for (int i = 0; i < tenencias; ++i) {
        const QString nemo = u"BENCH%1"_s.arg(i, 6, 10, QLatin1Char('0'));
        const QString emisor = QString::fromLatin1(emisores[i % 2]);
        const double cantidad = 1000 + i % 977;
        maestro.bindAll({{u":nemo"_s, nemo}, {u":emisor"_s, emisor}});
        maestro.exec();
        operacion.bindAll(
            {{u":item"_s, i + 1}, {u":nemo"_s, nemo}, {u":emisor"_s, emisor}, {u":cantidad"_s, cantidad}});
        operacion.exec();
        valor.bindAll({{u":nemo"_s, nemo},
                       {u":cantidad"_s, cantidad},
                       {u":presencia"_s, double(i % 60)},
                       {u":valor"_s, cantidad * 1100},
                       {u":costo"_s, cantidad}});
        valor.exec();
    }
    guard.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int tenencias = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (tenencias < 1) {
        std::fprintf(stderr, "usage: bench_b2 [holdings >= 1]\n");
        return 2;
    }
    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    caches::addCacheModules(registry);
    investments::addInvestmentModules(registry);
    valuation::addValuationModules(registry);
    core::ScriptedUi ui(core::ScriptedUi::Echo::Off);
    core::setUi(&ui);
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
    llenaTenencias(tenencias);

    generator::Inputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = kFecha;
    generator::ReadOptions opciones;
    opciones.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    generator::ErrorList errores(60);
    QTemporaryDir carpeta;
    form.directorioDestino = carpeta.path();
    core::NullProgress progreso;
    // An untimed first run (read step and file) writes the rows the floor writes again; they go
    // before the timed run as before the floor, so that both start from the same pages.
    DM_Global_Var().bCierre = true;
    circular1835::ejecutaLecturaB2(form, QString(), errores, opciones);
    circular1835::generaArchivoB2(form, false, true, ui, progreso);
    const std::vector<bench_floor::TableRows> filasEscritas =
        bench_floor::keepRows(db(), {"YQ_SUP_1835_B2", "YQ_SUPER_B2"});
    bench_floor::deleteRows(db(), filasEscritas);
    DM_Global_Var().bCierre = true;
    const double cpu = bench_floor::cpuNow();
    auto start = std::chrono::steady_clock::now();
    const generator::ReadOutcome outcome =
        circular1835::ejecutaLecturaB2(form, QString(), errores, opciones);
    const double tLectura = seconds(std::chrono::steady_clock::now() - start);
    const int filas = cuenta(u"YQ_SUP_1835_B2"_s);

    start = std::chrono::steady_clock::now();
    const generator::WriteOutcome archivo =
        circular1835::generaArchivoB2(form, false, true, ui, progreso);
    const double tArchivo = seconds(std::chrono::steady_clock::now() - start);
    const double cpuTotal = bench_floor::cpuNow() - cpu;
    QByteArray bytes;
    {
        QFile escrito(archivo.archivo);
        if (escrito.open(QIODevice::ReadOnly))
            bytes = escrito.readAll();
    }
    const size_t huella = qHash(bytes);  // to see that a faster run wrote the same file

    // The floor: the run's own rows of both tables written again, bare, from the same pages.
    bench_floor::deleteRows(db(), filasEscritas);
    const bench_floor::Seconds piso = bench_floor::timedInsert(db(), filasEscritas);
    const double tPiso = piso.wall;

    const double total = tLectura + tArchivo;
    std::printf(
        "B2 read step over %d holdings at %s: %d rows (%d errors) in %.2f s; file %s with %d records "
        "(fingerprint %016llx) in %.2f s\n",
        tenencias, core::DateToStr(kFecha).toLocal8Bit().constData(), filas,
        static_cast<int>(errores.rows().size()), tLectura, archivo.ok ? "written" : "NOT written",
        archivo.registros, static_cast<unsigned long long>(huella), tArchivo);
    if (filas != tenencias || !errores.rows().empty()) {
        std::printf(
            "  WARNING: %d of %d holdings got no row; first error: %s\n", tenencias - filas, tenencias,
            errores.rows().empty() ? "(none)" : errores.rows().front().moduloError.toLocal8Bit().constData());
    }
    std::printf("  holdings per second (read step and file): %.0f\n", tenencias / total);
    std::printf(
        "Bare floor: %d work rows and %d rows as written stored through SQLite's own interface in one "
        "transaction in %.2f s (%.0f holdings per second)\n",
        cuenta(u"YQ_SUP_1835_B2"_s), cuenta(u"YQ_SUPER_B2"_s), tPiso, tenencias / tPiso);
    std::printf("Ratio B2 time / floor time: %.1f (read step %.1f, file %.1f)\n", total / tPiso,
                tLectura / tPiso, tArchivo / tPiso);
    std::printf("Ratio of CPU times: %.2f (%.2f s / %.2f s)\n", cpuTotal / piso.cpu, cpuTotal, piso.cpu);
    return outcome.fin == generator::ReadOutcome::Fin::Terminado && archivo.ok ? 0 : 1;
}
