#pragma once
// What the coupons that matured within a period repaid and capitalised on a holding: on its current
// nominal, on the nominal really held at each maturity and at amortised cost, with their
// readjustments and exchange differences. Failures come back as Result false with a title and a
// message.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace Rutinas_Informes {

// The period runs from dFecha_Desde (excluded) to dFecha_Hasta (included); sCartera is not used.
void Amortizacion_Periodo(const QString& sInstrumento, const QString& sTipo_Instrumento, const QString& sCartera,
                          const TReg_descriptor& RegDes, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                          TDateTime dFecha_Compra, TDateTime dFecha_Emision, double fValor_Nominal_Original,
                          double fValor_Nominal_Vigente, const QString& sMoneda_Instrum,
                          const QString& sMoneda_Conver, const QString& sEmpresa, const QString& sTransaccion,
                          const QString& sFolio_Interno, double fItem_Omd, TArray_Mem_Desarr& Array_Mem_Desarr,
                          double& fMonto_Amort_UM, double& fMonto_Amort_MC, double& fReajuste_Indexado_Amort,
                          double& fReajuste_No_Indexado_Amort, double& fMonto_Amort_Pagado_UM,
                          double& fMonto_Amort_Pagado_MC, double& fReajuste_Indexado_Amort_Pagado,
                          double& fReajuste_No_Indexado_Amort_Pagado, double& fMonto_Capitalizado_UM,
                          double& fMonto_Capitalizado_MC, double& fReajuste_Indexado_Capitalizado,
                          double& fReajuste_No_Indexado_Capitalizado, double& fDiferencia_TC_Amort_Cupon,
                          double& fDiferencia_TC_Amort_Cupon_Pagado, double& fDiferencia_TC_Capit_Cupon,
                          double fProporcion_ActualCost_SalInsol, double& fMonto_Amort_Actual_Cost_UM,
                          double& fMonto_Amort_Actual_Cost_MC, double& fReajuste_Indexado_Actual_Cost,
                          double& fReajuste_No_Indexado_Actual_Cost, double& fDiferencia_TC_Actual_Cost,
                          QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Rutinas_Informes
