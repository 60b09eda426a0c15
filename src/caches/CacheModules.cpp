#include "caches/CacheModules.h"

#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "session/DM_Comun.h"
#include "session/ModuleRegistry.h"

namespace caches {

void addCacheModules(session::ModuleRegistry& registry) {
    registry.add<TDM_FuncionesMemory>();
    registry.add<B1OperationCaches>();
    registry.add<SupervisorValuationCaches>();
    // The session's routines ask the caches through hooks: this library is built on top of theirs.
    TDataModule_Comun& comun = DM_Comun();
    comun.setImplicationCache([](const QString& code, const QString& implication) {
        return DM_FuncionesMemory().transaccion_implica_Mem(code, implication);
    });
    comun.setHolidayCache([](const QString& division, TDateTime date) {
        return DM_FuncionesMemory().Feriado_Mem(division, date);
    });
    comun.setCurrencyRoundingCache([](const QString& code, double value, TDateTime date) {
        return DM_FuncionesMemory().roundingWhileLoaded(code, value, date);
    });
}

}  // namespace caches
