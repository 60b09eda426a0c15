#pragma once
// Three concerns of a batch that values many positions of the same series: tickers whose
// characters 7 and 8 are wildcards for the current coupon and the issue year, series whose issue
// date is implied by the purchase date (rules of YQ_FIN_NEM_EMI_DEF), and whether the descriptor
// and coupon table held in a valuation output may serve the next position.
//
// Failures come back as Result false with a title and a message; database errors are not caught.
// Implemented in FlowReuseRoutines.cpp (tickers, reuse) and FlowReuseRoutines_ImplicitIssue.cpp.

#include <QString>
#include <cstdint>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"

struct TReg_descriptor;
struct TRegistro_Fechas;
struct TRegistro_Valoriza_In;
struct TRegistro_Valoriza_Out;

class FlowReuseRoutines {
  public:
    // ---- Implicit issue dates ------------------------------------------------------------------
    // The element of the purchase date named by sReferencia ("DIA_COMPRA", "MES_COMPRA",
    // "ANO_COMPRA") moved by fAntes_Despues rounded (halves to even); a day or month of 0 becomes 1;
    // another code leaves wElemento. Title "Elemento Fecha"; an undecodable purchase date fails.
    void Elemento_Fecha(const QString& sReferencia, double fAntes_Despues, const TRegistro_Fechas& Reg_Fechas,
                        std::uint16_t& wElemento, QString& sModulo_Err, QString& sString_Err, bool& Result);
    // The issue date the ticker's rule implies for the purchase date; a ticker without a rule fails
    // with "Error en obtención fecha emisión implicita".
    void Obtiene_Fecha_Emision_Implicita(const QString& sNemotecnico, const TRegistro_Fechas& Reg_Fechas,
                                         TDateTime& dFecha_Emision_Implicita, QString& sModulo_Err,
                                         QString& sString_Err, bool& Result);
    // The implicit issue date (from the cache in a batch valuation), the series' descriptor unless
    // sDescriptor_Cargado is "SI", and the maturity one whole term after the issue.
    void Emision_Implicita(const QString& sNemotecnico, const QString& sEmisor, const QString& sInstrumento,
                           const QString& sSerie, const TRegistro_Fechas& Registro_Fechas,
                           const QString& sDescriptor_Cargado, TDateTime& dFecha_Emision,
                           TDateTime& dFecha_Vencimiento, TReg_descriptor& RegDes, QString& sModulo_Error,
                           QString& sString_Error, bool& Result);
    // The same with the descriptor version valid at dFecha_Vig.
    void Emision_Implicita_Vig(const QString& sNemotecnico, const QString& sEmisor,
                               const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                               const TRegistro_Fechas& Registro_Fechas, const QString& sDescriptor_Cargado,
                               TDateTime& dFecha_Emision, TDateTime& dFecha_Vencimiento,
                               TReg_descriptor& RegDes, QString& sModulo_Error, QString& sString_Error,
                               bool& Result);

    // ---- Tickers with wildcards ----------------------------------------------------------------
    // A ticker whose characters 7 and 8 are "**", " *" or " &" rewritten for the coupon current at
    // dFecha in the table (slots 1 to its lastCoupon) and the issue year; any other ticker comes
    // back unchanged. A '&' at 8 needs characters 9 and 10; missing ones read as blanks.
    void Cambia_Nemotecnico(const TArray_Mem_Desarr& Array_Mem_Desarr, TDateTime dFecha,
                            TDateTime dFecha_Emision, bool bConCupon, const TReg_descriptor& RegDes,
                            QString& sNemotecnico, QString& sModulo_Err, QString& sString_Err, bool& Result);

    // ---- Reuse of a loaded descriptor and coupon table -----------------------------------------
    // The held data belong to sNemotecnico and the series (sEmisor, sInstrumento, sSerie); the
    // coupon table serves the position of Reg_Val_In (Tabla_Desarr_Cargada "SI") only for the same
    // ticker and series, a type "S", a fixed rate and no cut coupons; the descriptor is always
    // loaded again (Descriptor_Cargado "NO"). sTransaccion is not read.
    void Valida_Descriptor_Flujos_Cargados(TRegistro_Valoriza_In& Reg_Val_In,
                                           TRegistro_Valoriza_Out& Reg_Val_Out, const QString& sNemotecnico,
                                           const QString& sEmisor, const QString& sInstrumento,
                                           const QString& sSerie, const QString& sTipo_Instrum,
                                           const QString& sTransaccion);

  private:
    // Both forms of the implicit issue; dFecha_Vig null selects the plain descriptor loaders.
    void implicitIssue(const QString& sNemotecnico, const QString& sEmisor, const QString& sInstrumento,
                       const QString& sSerie, const TDateTime* dFecha_Vig,
                       const TRegistro_Fechas& Registro_Fechas, const QString& sDescriptor_Cargado,
                       TDateTime& dFecha_Emision, TDateTime& dFecha_Vencimiento, TReg_descriptor& RegDes,
                       QString& sModulo_Error, QString& sString_Error, bool& Result);
};
