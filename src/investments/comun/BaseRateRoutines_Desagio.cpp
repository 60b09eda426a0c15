// The check of a position's rate against the discount limit of its series.

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/BaseRateRoutines.h"
#include "session/DM_Global_Var.h"

void BaseRateRoutines::analiza_desagio(const QString& sEmisor, const QString& sInstrumento,
                                       const QString& sSerie, const QString& sCodigo_Tasa, int iDiasBaseTasa,
                                       const QString& sTipoInteresTasa, [[maybe_unused]] int iBaseMensualTasa,
                                       [[maybe_unused]] const QString& sTipoCalculoDiasTasa,
                                       [[maybe_unused]] const QString& sPais_Tasa, TDateTime dFecDesPeriodo,
                                       TDateTime dFecHasPeriodo, double fValor_Tasa, TDateTime& dInicio,
                                       TDateTime& dTermino, int& iVigenciaValorDesagio,
                                       double& fValor_Tasa_new, QString& sModulo_Err, QString& sString_Err,
                                       bool& bDesagio, bool& Result) {
    Result = true;
    bDesagio = false;
    const bool fromCaches = DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");

    QString limitRate;
    QString sOperador;
    bool bEncontro = false;
    DM_FuncionesMemory().Busca_Desagio_Mem(sEmisor, sInstrumento, sSerie, dFecDesPeriodo, dFecHasPeriodo,
                                           limitRate, fValor_Tasa_new, sOperador, dInicio, dTermino,
                                           bEncontro);
    if (!bEncontro) {
        return;
    }

    // The forms in which the position's rate and the limit are expressed; the conversion bases
    // always come from their cache, in a batch run or not.
    QString sTipo;
    QString sAnualidad;
    double fPeriodo = 0;
    double fBase = 0;
    Obtener_Base_Conversion(sCodigo_Tasa, sTipo, fPeriodo, sAnualidad, fBase, sModulo_Err, sString_Err,
                            Result);
    if (!Result) {
        return;
    }
    QString sTipoLimite;
    QString sAnualidadLimite;
    double fPeriodoLimite = 0;
    double fBaseLimite = 0;
    Obtener_Base_Conversion(limitRate, sTipoLimite, fPeriodoLimite, sAnualidadLimite, fBaseLimite,
                            sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }

    TdmComunInversiones& comun = DM_ComunInversiones();
    comun.conversion_tasas(sTipoLimite, fPeriodoLimite, sAnualidadLimite, fBaseLimite, sTipo, fPeriodo,
                           sAnualidad, fBase, fValor_Tasa_new, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }

    int iDiasBaseLimite = 0;
    QString sTipoInteresLimite;
    int iBaseMensualLimite = 0;
    QString sTipoCalculoDiasLimite;
    int iVigenciaMesesLimite = 0;
    QString sPaisLimite;
    if (fromCaches) {
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(
            limitRate, iDiasBaseLimite, sTipoInteresLimite, iBaseMensualLimite, sTipoCalculoDiasLimite,
            iVigenciaValorDesagio, iVigenciaMesesLimite, sPaisLimite, sModulo_Err, sString_Err, Result);
    } else {
        Obtener_Tasa_base(limitRate, iDiasBaseLimite, sTipoInteresLimite, iBaseMensualLimite,
                          sTipoCalculoDiasLimite, iVigenciaValorDesagio, iVigenciaMesesLimite, sPaisLimite,
                          sModulo_Err, sString_Err, Result);
    }
    if (!Result) {
        return;
    }

    const double limitInRateForm = fValor_Tasa_new;
    comun.Convierte_Base(iDiasBaseLimite, sTipoInteresLimite, limitInRateForm, iDiasBaseTasa,
                         sTipoInteresTasa, fValor_Tasa_new, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }

    // The limit counts only for the part of its validity inside the period; an open end (the null
    // date) lasts beyond any period.
    if (dFecDesPeriodo > dInicio) {
        dInicio = dFecDesPeriodo;
    }
    if (dTermino == core::kNullDate || dFecHasPeriodo < dTermino) {
        dTermino = dFecHasPeriodo;
    }

    bDesagio = (sOperador == QLatin1String(">") && fValor_Tasa > fValor_Tasa_new) ||
               (sOperador == QLatin1String("<") && fValor_Tasa < fValor_Tasa_new);
}
