#pragma once
// Interest a fixed-income position accrues between two dates, its last maturity before a date and
// the clean value of a dirty amount. The accrued interest is the difference of two par valuations
// through the valuation entry; the _Vig variants value with the definitions valid at dFecha_Vig
// (companies with "FECHAVIG", decided by the caller). Failures come back as Result false with a
// title and a message; nothing is raised.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace Rutinas_Informes {

// The last maturity on or before dFecha searching back from the coupon before the current one;
// coupon 0 and the issue date when there is none. Cut coupons count.
void ultimo_vencimiento_new(TDateTime dFecha_Emision, TDateTime dFecha,
                            const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                            bool bConCupon, int& iNro_Cupon, TDateTime& dFecUltVcto, QString& sModulo_Err,
                            QString& sString_Err, bool& Result);

// The interest accrued from dFecha_Desde (without coupon) to dFecha_Hasta (with coupon) in the unit
// and in the conversion currency, with the indexation accrued at both closes. Fails when a coupon
// matures inside the period. RegDes and Array_Mem_Desarr come back as loaded by the valuations.
void Intereses_Acumulados(const QString& sTipo_Instrumento, const QString& sEmisor,
                          const QString& sInstrumento, const QString& sSerie, const QString& sNemotecnico,
                          double fTasaEmision, double fTasaCalculo, const QString& sUnidadMonetaria,
                          const QString& sTipoNominales, TDateTime dFecha_Emision,
                          TDateTime dFecha_Vencimiento, TDateTime dFecha_Compra, TDateTime dFecha_Operacion,
                          TDateTime dFecha_Pago, const QString& sMoneda_Conversion, double fCupones_Cortados,
                          double fNominales, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                          const QString& sDescriptor_Cargado, const QString& sTabla_Desarr_Cargada,
                          TReg_descriptor& RegDes, TArray_Mem_Desarr& Array_Mem_Desarr,
                          double& fInteres_Acum_UM, double& fInteres_Acum_MC,
                          double& fInteres_Acum_UM_REAJUSTADO, double& fRea_Acum_Anterior,
                          double& fRea_Acum_Actual, double& fReajuste_Periodo, QString& sModulo_Err,
                          QString& sString_Err, bool& Result);
void Intereses_Acumulados_Vig(const QString& sTipo_Instrumento, const QString& sEmisor,
                              const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                              const QString& sNemotecnico, double fTasaEmision, double fTasaCalculo,
                              const QString& sUnidadMonetaria, const QString& sTipoNominales,
                              TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento, TDateTime dFecha_Compra,
                              TDateTime dFecha_Operacion, TDateTime dFecha_Pago,
                              const QString& sMoneda_Conversion, double fCupones_Cortados, double fNominales,
                              TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                              const QString& sTabla_Desarr_Cargada, TReg_descriptor& RegDes,
                              TArray_Mem_Desarr& Array_Mem_Desarr, double& fInteres_Acum_UM,
                              double& fInteres_Acum_MC, double& fInteres_Acum_UM_REAJUSTADO,
                              double& fRea_Acum_Anterior, double& fRea_Acum_Actual, double& fReajuste_Periodo,
                              QString& sModulo_Err, QString& sString_Err, bool& Result);

// The dirty value less its accrued interest and readjustment, then without the indexation of the
// exception (on the residual capital or by the factor); the dirty value itself for a company whose
// securities are kept "CLEAN".
void Limpia_Valores(const QString& sEmpresa_Usuario, const QString& sNo_Usado, const QString& sTransaccion,
                    TDateTime dFecha_Operacion, const QString& sTipoInstrumento, const QString& sEmisor,
                    const QString& sInstrumento, const QString& sSerie, const QString& sNemotecnico,
                    double fTasa_Emision, double fTasa_Calculo, const QString& sMoneda_Instrumento,
                    const QString& sTipo_Nominales, TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento,
                    TDateTime dFecha_Compra, TDateTime dFecha_Pago, const QString& sMoneda_Informe,
                    double fCupones_Cortados, const QString& sReajuste_Sobre, double fSaldo_Insoluto,
                    double fNominales_Vigentes, const QString& sTabla_Desarr_Cargada,
                    const TReg_descriptor& RegDes, TArray_Mem_Desarr& Array_Mem_Desarr,
                    TDateTime dFecha_Desde, TDateTime dFecha_Hasta, double fValor_Dirty_UM,
                    double& fValor_Clean_UM, double& fValor_Clean_UM_Rea, QString& sModulo_Err,
                    QString& sString_Err, bool& Result);
void Limpia_Valores_Vig(const QString& sEmpresa_Usuario, const QString& sNo_Usado,
                        const QString& sTransaccion, TDateTime dFecha_Operacion,
                        const QString& sTipoInstrumento, const QString& sEmisor, const QString& sInstrumento,
                        const QString& sSerie, TDateTime dFecha_Vig, const QString& sNemotecnico,
                        double fTasa_Emision, double fTasa_Calculo, const QString& sMoneda_Instrumento,
                        const QString& sTipo_Nominales, TDateTime dFecha_Emision,
                        TDateTime dFecha_Vencimiento, TDateTime dFecha_Compra, TDateTime dFecha_Pago,
                        const QString& sMoneda_Informe, double fCupones_Cortados,
                        const QString& sReajuste_Sobre, double fSaldo_Insoluto, double fNominales_Vigentes,
                        const QString& sTabla_Desarr_Cargada, const TReg_descriptor& RegDes,
                        TArray_Mem_Desarr& Array_Mem_Desarr, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                        double fValor_Dirty_UM, double& fValor_Clean_UM, double& fValor_Clean_UM_Rea,
                        QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Rutinas_Informes
