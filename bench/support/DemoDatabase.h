#pragma once
// A bench's database: the program's modules, a new in-memory SQLite database holding the whole
// schema and the demo company, and the demo user's session.

#include <QString>

#include "caches/CacheModules.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/SqlScript.h"
#include "investments/InvestmentModules.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"
#include "valuation/ValuationModules.h"

namespace bench_demo {

// With a file, the database is that file (created, with the program's settings for a file).
inline void openDemoDatabase(session::ModuleRegistry& registry, const QString& sourceDir,
                             const QString& file = QString()) {
    session::addSessionModules(registry);
    caches::addCacheModules(registry);
    investments::addInvestmentModules(registry);
    valuation::addValuationModules(registry);
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = file.isEmpty() ? QStringLiteral(":memory:") : file;
    params.createIfMissing = !file.isEmpty();
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    db.open(params);
    dmBaseDatos().openLocalConnection();
    core::runSqlDirectory(db, sourceDir + QStringLiteral("/schema"));
    core::runSqlDirectory(db, sourceDir + QStringLiteral("/demo"));
}

inline void startDemoUser() {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sEmpresa_Usuario = QStringLiteral("CORDILLERA");
    menu.sCodigo_Div_Geo_Usuario = QStringLiteral("13114");
    menu.sPais_Usuario = QStringLiteral("CL");
    menu.smoneda_nacional_gen = QStringLiteral("CLP");
    DM_Global_Var().Fecha_Nula = core::DateToStr(0);
}

}  // namespace bench_demo
