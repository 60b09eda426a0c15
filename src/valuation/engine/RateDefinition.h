#pragma once
// A base rate's definition and percent base as the valuation routines read them: always from the
// reference-data caches, or from the caches in a batch valuation (DM_Global_Var().sValorizacion_Proceso
// "SI") and from the database otherwise. A failing lookup leaves its own title and message.

#include <QString>

namespace Funciones_Valorizacion {

struct RateDefinition {
    int iDiasBase = 0;
    QString sTipoInteres;
    int iBaseMensual = 0;
    QString sTipoCalculoDias;
    int iVigenciaValor = 0;
    int iVigenciaMeses = 0;
    QString sPais_Tasa;
};

enum class RateSource {
    Cache,            // the cached twin, whatever the run
    CacheOrDatabase,  // the cached twin in a batch valuation, the database routine otherwise
};

// Both return Result.
bool readRateDefinition(const QString& sCodigo_Tasa, RateSource source, RateDefinition& definition,
                        QString& sModulo_Err, QString& sString_Err, bool& Result);
bool readPercentBase(const QString& sCodigo_Tasa, RateSource source, double& fBase_Porcentual,
                     QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
