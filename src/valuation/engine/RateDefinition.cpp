// Base-rate definitions and percent bases for the valuation routines, cache or database.

#include "valuation/engine/RateDefinition.h"

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"

namespace Funciones_Valorizacion {

namespace {

bool fromCache(RateSource source) {
    return source == RateSource::Cache ||
           (source == RateSource::CacheOrDatabase && DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI"));
}

}  // namespace

bool readRateDefinition(const QString& sCodigo_Tasa, RateSource source, RateDefinition& d,
                        QString& sModulo_Err, QString& sString_Err, bool& Result) {
    if (fromCache(source)) {
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(sCodigo_Tasa, d.iDiasBase, d.sTipoInteres, d.iBaseMensual,
                                                   d.sTipoCalculoDias, d.iVigenciaValor, d.iVigenciaMeses,
                                                   d.sPais_Tasa, sModulo_Err, sString_Err, Result);
    } else {
        DM_ComunInversiones().Obtener_Tasa_base(sCodigo_Tasa, d, sModulo_Err, sString_Err, Result);
    }
    return Result;
}

bool readConversionForm(const QString& sCodigo_Tasa, RateSource source, QString& sTipo, double& fPeriodo,
                        QString& sAnualidad, double& fBase_Porcentual, QString& sModulo_Err, QString& sString_Err,
                        bool& Result) {
    if (fromCache(source)) {
        DM_FuncionesMemory().Obtener_Base_Conversion_Mem(sCodigo_Tasa, sTipo, fPeriodo, sAnualidad,
                                                         fBase_Porcentual, sModulo_Err, sString_Err, Result);
    } else {
        DM_ComunInversiones().Obtener_Base_Conversion(sCodigo_Tasa, sTipo, fPeriodo, sAnualidad,
                                                      fBase_Porcentual, sModulo_Err, sString_Err, Result);
    }
    return Result;
}

bool readPercentBase(const QString& sCodigo_Tasa, RateSource source, double& fBase_Porcentual,
                     QString& sModulo_Err, QString& sString_Err, bool& Result) {
    QString sTipo;
    double fPeriodo = 0;
    QString sAnualidad;
    return readConversionForm(sCodigo_Tasa, source, sTipo, fPeriodo, sAnualidad, fBase_Porcentual, sModulo_Err,
                              sString_Err, Result);
}

bool readRateAndPercentBase(const QString& sCodigo_Tasa, RateSource source, RateDefinition& definition,
                            double& fBase_Porcentual, QString& sModulo_Err, QString& sString_Err,
                            bool& Result) {
    return readRateDefinition(sCodigo_Tasa, source, definition, sModulo_Err, sString_Err, Result) &&
           readPercentBase(sCodigo_Tasa, source, fBase_Porcentual, sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
