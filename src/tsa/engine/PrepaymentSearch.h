#pragma once
// The prepayment assumption of one position of the adequacy test: the percentage of the balance
// repaid early, found in a fixed order of matrices from the position's rate spread, balance,
// issuer's average issue and months to its prepayment date; and the rescaling of the later coupons
// once a prepayment has lowered the balance.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace tsa {

class Tdm_calcula_tsa;

// The search's results: they belong to the ticker, so the next position of the same ticker keeps them.
struct PrepagoPosicion {
    double fPtje_Prepago = 0;
    QString sIdentificacion_Prepago = QStringLiteral(" ");
    double fTasa_Prepago_Promedio = 0;
    double fTasa_Prepago = 0;
    double fAnos_Emi_Desde = 0, fAnos_Emi_Hasta = 0;
    double fPtje_Pte_Desde = 0, fPtje_Pte_Hasta = 0, fSaldo_Desde = 0, fSaldo_Hasta = 0;
    double fMontoemi_Desde = 0, fMontoemi_Hasta = 0;
    double fPromedio_Emision = 0;
    double fMesesPara_Prepago = 0;
    double fPlazo_Al_Vcto = 0;
    bool bResult_Prepago_TasaSegunFuente = false;
    bool bResult_Prepago_Promedio_Emision = false;
    bool bResult_Prepago_Saldo_Insoluto = false;
    bool bResult_Prepago_General = false;
    bool bResult_Prepago_Delta_Tasas_Meses = false;
};

struct EntradaPrepago {
    QString sInstrumento;          // the row's own
    QString sInstrumento_Castigo;  // the matrices' key
    QString sEmisor;
    QString sNemotecnico;
    QString sClasif_Riesgo;
    double plazo_al_vcto = 0;
    double fSaldoInsoluto_MC = 0;
    double fTasa_Emision = 0;
    double fduration_mod_tasa_emision = 0;
};

// Sets the percentage and its ranges, and the run's formula value and range text; fTasaMercado is
// replaced where a matrix gives the position's market rate. Without the run's prepayment option
// only the inputs are reset.
void buscaPrepago(Tdm_calcula_tsa& dm, const EntradaPrepago& e, const TReg_descriptor& RegDes,
                  double& fTasaMercado, PrepagoPosicion& p);

// Rescales interest, amortisation, coupon and balance of every coupon from the one in force at
// Fecha_Desde_Aplica to the last, in proportion to the balance left before each; coupon 1 starts
// from fSaldo_Insoluto_Cupon_Uno. Fails, changing nothing, when no coupon is in force at the date.
void recalcula_Cupones(const QString& sTipoCalculoDias, const QString& sPais_Tasa,
                       const QString& sTipoInteres, TDateTime Fecha_Desde_Aplica, double fValorTasa,
                       double fBase_Porcentual, const QString& sCalcula_Amortizacion,
                       double fSaldo_Insoluto_Cupon_Uno, TArray_Mem_Desarr& Array_Mem_Desarr,
                       TReg_descriptor& RegDes, QString& sModulo_Error, QString& sString_Error, bool& Result);

}  // namespace tsa
