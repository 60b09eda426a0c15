#include <QtGlobal>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"

TDM_FuncionesMemory& DM_FuncionesMemory() {
    return session::ModuleRegistry::get<TDM_FuncionesMemory>();
}

void TDM_FuncionesMemory::clearAll() {
    auto& r = cacheRecords();
    r.Reg_Monedas = {};
    r.Reg_Monedas_Periodo = {};
    r.Reg_Tipo_Cambio_Fijo = {};
    r.Reg_Base_Conversion = {};
    r.Reg_Tasa_Conver = {};
    r.Reg_Feriados = {};
    r.bCierre_VarMem_Cargadas = false;
    tables_ = {};
    descriptorTables_ = {};
    metodosValuacion_ = {};
    forgetImplicitIssueRules();
    forgetB1ReferenceCaches();
    forgetPositionCaches();
    forgetRatingCaches();
    forgetDefinitionCaches();
    excepcionCambiaria_.clear();
}

// The fixed rates are not read from any table here: whoever filled them keeps them.
void TDM_FuncionesMemory::forgetLoads() {
    TReg_Tipo_Cambio_Fijo fixedRates = std::move(cacheRecords().Reg_Tipo_Cambio_Fijo);
    clearAll();
    cacheRecords().Reg_Tipo_Cambio_Fijo = std::move(fixedRates);
}

QString TDM_FuncionesMemory::futuresTableName() {
    return QStringLiteral("FutImpli_%1").arg(static_cast<qint64>(DM_Global_Var().fPid));
}

void TDM_FuncionesMemory::Crea_Tablas_Temporales_Tasa_Flotante() {
    const QString futures = core::LocalSql::quoteIdentifier(futuresTableName());
    const QString companion = core::LocalSql::quoteIdentifier(futuresTableName() + QStringLiteral("_Aux"));
    core::Database& local = dmBaseDatos().SQLLITEConnexion;
    try {
        local.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(futures));
        local.execute(
            QStringLiteral("CREATE TABLE %1 (Item REAL, Dias_Desde REAL, Dias_Hasta REAL, Valor REAL, "
                           "Valor_Implicito REAL, Base_Porcentual REAL)")
                .arg(futures));
        local.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(companion));
        local.execute(
            QStringLiteral("CREATE TABLE %1 (Codigo_Tasa VARCHAR(10), Fecha_Calculo DATETIME, "
                           "ValorTasa REAL, Fecha_Inic_Periodo DATETIME, Fecha_Vcto_Periodo DATETIME)")
                .arg(companion));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}
