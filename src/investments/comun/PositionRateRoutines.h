#pragma once
// Rates and values the valuation engine asks about a position that are neither a descriptor nor
// an exchange value: an instrument curve's rate for a term, a market rate exactly at a date, an
// equity price, the purchase values stored at a closing, the limit date of a projection rule and
// the purchase rate recalculated per coupon. Database errors propagate, except in
// Graba_tasa_cupon, which shows them.
//
// Implemented in PositionRateRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

class PositionRateRoutines {
  public:
    // The band of the curve sInstrumento of the origin ("MUL-ORIGEN": the first origin that has
    // one) at its latest date on or before dFechaCalculo, that date's bands only, holding the term
    // to maturity in the curve's unit; with overlapping bands the last one wins. 0 when none, and
    // sTipo_TasPre then untouched.
    double Leer_Tasa_Instrumento(const QString& sInstrumento, TDateTime dFechaCalculo,
                                 TDateTime dFechaVencimiento, const QString& sOrigen, QString& sTipo_TasPre);
    // Recognition bonds (sTipo_Instrum "B") from the TIRMRA curve; others their stored rate at
    // exactly the date, any origin. A rate of 0 or none leaves sOrigen as it was.
    double lee_tasa_mercado_a_Fecha(const QString& sNemotecnico, const QString& sTipo_Instrum, TDateTime dFecha,
                                    QString& sOrigen);
    // Found only when the row names its currency.
    void Leer_Precios_Renta_Variable(const QString& sNemotecnico, TDateTime dFecha, const QString& sTipo_Precio,
                                     double& fPrecio, QString& sMoneda, bool& Result);
    // fPrecio_Cpa receives the stored purchase rate.
    void Valor_Presente(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                        const QString& sFolio_Interno, double fItem_Omd, TDateTime dFecha_Cierre,
                        double& fValor_nominal, double& fValor_Pte_UM_Cpa, double& fValor_Pte_MC_Cpa,
                        double& fPrecio_Cpa, bool& bResult);
    // The calculation date moved by the process's projection rule (a month is 30 days, a year 365),
    // back for "A". Result false without a rule; a rule without a quantity, unit or direction gives
    // its direction and Result false; a unit other than "DIA", "MES", "ANO" leaves dFecha_Tope.
    void lee_proy_Fecha_Tope(const QString& sTipo_Proceso, TDateTime dFecha_Calculo, TDateTime& dFecha_Tope,
                             QString& sAntes_Despues, bool& Result);
    // Coupon 1 takes the purchase rate; a later coupon the rate stored for it, if any.
    void Busca_tasa_cupon(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                          double fItem_OMD, double fTasa_Compra, int iCupon_Vigente, double& fTasa_cupon,
                          bool& bResult);
    // Replaces the coupon's row in a transaction of its own, or inside the caller's open one,
    // which it leaves to the caller. Never sets bResult true: the caller sets it before the call.
    void Graba_tasa_cupon(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio_Interno,
                          double fItem_OMD, int iCupon_Vigente, TDateTime dFechaCalculo, double fTasaCalculo,
                          double fTasa_Calculo_Original, bool& bResult);
};
