#pragma once
// The rows the maturity projection hands to its writers, gathered so that a value cannot land in
// the neighbouring column. Fields keep the writers' argument names and order.

#include <QString>

#include "core/DateTime.h"

// One projected flow of a holding for YQ_RES_PROY_VCTOS.
struct TFlujoProyeccion {
    QString sEmpresa;
    QString sCartera;
    QString sTransaccion;
    QString sEmisor;
    QString sInstrumento;
    QString sInstrumento_Equiv;
    QString sNemotecnico;
    TDateTime dFecha_Proceso = 0;
    QString sFolio_interno;
    double fItem_OMD = 0;
    double fNominales = 0;
    QString sMoneda_Instrum;  // also the matching currency
    int iNro_Cupon = 0;
    int iTotal_Cupones = 0;
    TDateTime dFecha_Vencimiento = 0;
    double fIntereses = 0;
    double fAmortizacion = 0;
    double fSaldo_Insoluto = 0;
    double fValor_Vencimiento = 0;
    double fValor_Calce = 0;
    QString sElegible;
    QString sPrepagable;
    double fFactor_Riesgo = 0;
    double fTasa_Emision = 0;
    double fTasa_Compra = 0;
    double fPlazo_Emision = 0;
    double fPlazo_Vcto = 0;
    double fNro_Cuotas_Impagas = 0;
    double fTasa_Mercado = 0;
    double fDuration = 0;
    QString sClasif_Riesgo;
};

// One flow (or the value row, flow number 0) of a committed holding for the adequacy test's
// YQ_RES_FLUJOS_PROCDET.
struct TFlujoProcesoTSA {
    QString sEmpresa;
    QString sCartera;
    QString sTransaccion;
    QString sFolio_interno;
    double fItem_OMD = 0;
    QString sEmisor;
    QString sInstrumento_Origen;  // the entity's own code: not written
    QString sInstrumento;         // the supervisor's code
    QString sSerie;
    QString sNemotecnico;
    TDateTime dFecha_Proceso = 0;
    double fNominales = 0;
    QString sMoneda_Instrum;
    double iNro_Cupon = 0;
    double iTotal_Cupones = 0;
    TDateTime dFecha_Vencimiento = 0;
    double fIntereses = 0;
    double fAmortizacion = 0;
    double fvalor_flujo_original_um = 0;
    double fvalor_flujo_original_mc = 0;
    double ffactor_conversion = 0;
    QString sPrepagable;
    TDateTime dFecha_Prepago = 0;  // 0: none, stored as NULL
    double fTasa_Emision = 0;
    double fTasa_Compra = 0;
    double fTasa_Mercado = 0;
    double ftramo = 0;
    double fvalor_mercado_um = 0;
    double fvalor_mercado_mc = 0;
    QString sClasif_Riesgo;
    double fptje_default_general = 0;
    double fmonto_default_general = 0;
    double fNro_Cuotas_Impagas = 0;
    double fptje_morosidad = 0;
    double fmonto_morosidad = 0;
    double fduration_mod_tasa_emision = 0;
    double fptje_prepago_general = 0;
    double fmonto_prepago_general = 0;
    double fSaldo_Insoluto = 0;
    double fptje_prepago_salinsol = 0;
    double fmonto_prepago_salinsol = 0;
    double fmonto_promemi = 0;
    double fptje_prepago_promemi = 0;
    double fmonto_prepago_promemi = 0;
    double fflujo_ajustado = 0;
    QString sCastigable;
    double fvalor_Presente_um = 0;
    double fvalor_Presente_mc = 0;
    QString sMorosidad_Mdo_Cpa;  // empty, "COMPRA", "MERCADO" or another write-off value
    QString sOrigen;             // replaced by "FLUJOS_RF"
    double fSaldo_Insoluto_Original_um = 0;  // the three balances are replaced by fSaldo_Insoluto
    double fSaldo_Insoluto_Original_mc = 0;
    double fSaldo_Insoluto_Ajustado = 0;
    double fPtje_Prepago_Promprepag = 0;  // replaced by 0
    double fMonto_Prepago_Promprepag = 0;  // replaced by 0
    QString sComprometido;                // "T": committed; any other holding gets no row
};
