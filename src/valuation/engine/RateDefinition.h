#pragma once
// A base rate's definition and percent base as the valuation routines read them: always from the
// reference-data caches, or from the caches in a batch valuation (DM_Global_Var().sValorizacion_Proceso
// "SI") and from the database otherwise. A failing lookup leaves its own title and message.

#include <QString>

#include "investments/comun/BaseRateRoutines.h"

namespace Funciones_Valorizacion {

// The definition the investment routines fill.
using RateDefinition = BaseRateDefinition;

enum class RateSource {
    Cache,            // the cached twin, whatever the run
    CacheOrDatabase,  // the cached twin in a batch valuation, the database routine otherwise
    Database,         // the database routine, whatever the run
};

// Both return Result.
bool readRateDefinition(const QString& sCodigo_Tasa, RateSource source, RateDefinition& definition,
                        QString& sModulo_Err, QString& sString_Err, bool& Result);
// The form a rate code's values are expressed in: type, payment period, payment form, percent base.
bool readConversionForm(const QString& sCodigo_Tasa, RateSource source, QString& sTipo, double& fPeriodo,
                        QString& sAnualidad, double& fBase_Porcentual, QString& sModulo_Err, QString& sString_Err,
                        bool& Result);
bool readPercentBase(const QString& sCodigo_Tasa, RateSource source, double& fBase_Porcentual,
                     QString& sModulo_Err, QString& sString_Err, bool& Result);
// The definition, then the percent base, of one code; the first failure stops.
bool readRateAndPercentBase(const QString& sCodigo_Tasa, RateSource source, RateDefinition& definition,
                            double& fBase_Porcentual, QString& sModulo_Err, QString& sString_Err,
                            bool& Result);

}  // namespace Funciones_Valorizacion
