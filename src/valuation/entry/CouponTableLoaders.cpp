// The coupon table of a position: the series' development table for kind "S", a one-coupon table
// for every other kind. A position valued after its last coupon's maturity is refused.

#include "caches/DM_FuncionesMemory.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/SingleCouponTable.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

// dFecha_Vig null: the current definitions.
void loadTable(const QString& title, const QString& sTipo_Instrumento, const TDateTime* dFecha_Vig,
               const QString& sNemotecnico, const QString& sTipoNominales, double fNominales,
               double fTasaEmision, TDateTime dFechaEmision, TDateTime& dFechaVencimiento,
               TDateTime dFechaCalculo, const QString& sTasa_Valor_PAR, bool bConCupon,
               TArray_Mem_Desarr& Array_Mem_Desarr, TReg_descriptor& RegDes,
               TRegistro_Fechas& Registro_Fechas, QString& sMetodo_Sin_Tasa_Referencia,
               const TRegFormulaPAR& sParametros_Formula, QString& sModulo_Err, QString& sString_Err,
               bool& Result) {
    Registro_Fechas.Fecha_Emision = dFechaEmision;
    Registro_Fechas.Fecha_Vencimiento = dFechaVencimiento;
    Registro_Fechas.Fecha_Calculo = dFechaCalculo;

    if (sTipo_Instrumento == QLatin1String("S")) {
        DM_FuncionesMemory().Metodo_Sin_Tasa_Referencia_Mem(RegDes.COD_CALC_PAR_D,
                                                            sMetodo_Sin_Tasa_Referencia, dFechaCalculo);
        auto& tabla = DM_Tabla_Mem_Desarr_TFija();
        if (dFecha_Vig) {
            sString_Err.clear();
            tabla.carga_Mem_Desarr_Vig(Array_Mem_Desarr, sNemotecnico, *dFecha_Vig, RegDes, Registro_Fechas,
                                       sMetodo_Sin_Tasa_Referencia, bConCupon, true, sModulo_Err, sString_Err,
                                       Result);
        } else {
            tabla.carga_Mem_Desarr(Array_Mem_Desarr, sNemotecnico, RegDes, Registro_Fechas,
                                   sMetodo_Sin_Tasa_Referencia, bConCupon, true, sModulo_Err, sString_Err,
                                   Result);
        }
        if (Result && valuation_entry::lastCouponMaturity(Array_Mem_Desarr, RegDes, dFechaVencimiento)) {
            Registro_Fechas.Fecha_Vencimiento = dFechaVencimiento;
        }
    } else {
        Tabla_Mem_Desarr_TFija::Carga_Mem_Desarr_Unicos(
            sTipoNominales, fNominales, fTasaEmision, dFechaEmision, dFechaVencimiento, dFechaCalculo,
            sTasa_Valor_PAR, Array_Mem_Desarr, RegDes, sParametros_Formula, sModulo_Err, sString_Err, Result);
    }
    if (!Result) {
        return;
    }

    RegDes.Fecha_Carga_Array_Mem = dFechaCalculo;
    if (dFechaCalculo > dFechaVencimiento) {
        sModulo_Err = title;
        sString_Err = QStringLiteral("Instrumento no vigente a la fecha de calculo (") +
                      core::DateToStr(dFechaCalculo) + QStringLiteral(")");
        Result = false;
    }
}

}  // namespace

namespace Valoriza_General {

void Carga_TabDesarr(const QString& sTipo_Instrumento, const QString& /*sEmisor*/,
                     const QString& /*sInstrumento*/, const QString& /*sSerie*/, const QString& sNemotecnico,
                     const QString& sTipoNominales, double fNominales, double fTasaEmision,
                     TDateTime dFechaEmision, TDateTime& dFechaVencimiento, TDateTime dFechaCalculo,
                     const QString& sTasa_Valor_PAR, bool bConCupon, TArray_Mem_Desarr& Array_Mem_Desarr,
                     TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                     QString& sMetodo_Sin_Tasa_Referencia, const TRegFormulaPAR& sParametros_Formula,
                     QString& sModulo_Err, QString& sString_Err, bool& Result) {
    loadTable(QStringLiteral("Modulo Valorizaciones"), sTipo_Instrumento, nullptr, sNemotecnico,
              sTipoNominales, fNominales, fTasaEmision, dFechaEmision, dFechaVencimiento, dFechaCalculo,
              sTasa_Valor_PAR, bConCupon, Array_Mem_Desarr, RegDes, Registro_Fechas,
              sMetodo_Sin_Tasa_Referencia, sParametros_Formula, sModulo_Err, sString_Err, Result);
}

void Carga_TabDesarr_Vig(const QString& sTipo_Instrumento, const QString& /*sEmisor*/,
                         const QString& /*sInstrumento*/, const QString& /*sSerie*/, TDateTime dFecha_Vig,
                         const QString& sNemotecnico, const QString& sTipoNominales, double fNominales,
                         double fTasaEmision, TDateTime dFechaEmision, TDateTime& dFechaVencimiento,
                         TDateTime dFechaCalculo, const QString& sTasa_Valor_PAR, bool bConCupon,
                         TArray_Mem_Desarr& Array_Mem_Desarr, TReg_descriptor& RegDes,
                         TRegistro_Fechas& Registro_Fechas, QString& sMetodo_Sin_Tasa_Referencia,
                         const TRegFormulaPAR& sParametros_Formula, QString& sModulo_Err,
                         QString& sString_Err, bool& Result) {
    loadTable(QStringLiteral("Modulo Carga Tabla Desarrollo"), sTipo_Instrumento, &dFecha_Vig, sNemotecnico,
              sTipoNominales, fNominales, fTasaEmision, dFechaEmision, dFechaVencimiento, dFechaCalculo,
              sTasa_Valor_PAR, bConCupon, Array_Mem_Desarr, RegDes, Registro_Fechas,
              sMetodo_Sin_Tasa_Referencia, sParametros_Formula, sModulo_Err, sString_Err, Result);
}

}  // namespace Valoriza_General
