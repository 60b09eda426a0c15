#pragma once
// The rate that produces a given amount (the internal rate of return of a position), and the
// closed-form valuations of two special instruments: recognition bonds and "CORA". Rates are
// percentages; failures come back as Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

// The two searches of a rate on the present-value routine take the same arguments.
using RateSearchRoutine = void(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                               const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                               const QString& sNemotecnico, const TReg_descriptor& RegDes,
                               TRegistro_Fechas Registro_Fechas, double fNominales, double fValor_Par_Base,
                               double fValor_Par_UM, bool bConCupon, bool bAcumula_Factor,
                               const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                               const QString& sOrigen, double& fTasaCalculo, double& fTIR_Desarr,
                               double& fValor_Presente, double& fValor_Pte_UM, double& fValor_Par_Corto,
                               QString& sModulo_Err, QString& sString_Err, bool& Result);

// fValor_Pte_UM and fValor_Par_Corto carry in the amount and the percentage of par to reach.
RateSearchRoutine Calculo_TIR;

// The margin search of the projected-rate methods: the rate whose present value in UM matches the
// entry fValor_Pte_UM to four decimals, within -29 % .. 50 %, at most 100 rounds.
RateSearchRoutine Calculo_TIR_PTE;

// The closed-form rate that grows fValor_Pte_UM into fValor_Final by maturity, under the
// descriptor's present-value rate definition, rounded to 4 decimals.
void Calculo_TIR_SinCupones(const TRegistro_Fechas& Registro_Fechas, const TReg_descriptor& RegDes,
                            double fValor_Final, double fValor_Pte_UM, double& fTasaCalculo, QString& sModulo_Err,
                            QString& sString_Err, bool& Result);

// What the rate searches of the session record about themselves (a module of the registry, so a
// test starts from nothing): present values the last search of Calculo_TIR or Calculo_TIR_PTE
// computed, for measurements.
class RateSearchRecord {
  public:
    int presentValuesOfLastSearch = 0;
};
int presentValuesOfLastSearch();

// The value of a recognition bond at fTasa_Informada.
void Calculo_BR(TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo,
                double fValor_Nominal, double fTasa_Informada, double fValor_Inversion,
                double fTasa_Capitalizacion, double& fPrecio, double& fValor_PAR_UM, double& fValor_PAR,
                double& fValor_Final, double& fValor_Presente, double& fTasa_Calculo, QString& sModulo_Err,
                QString& sString_Err, bool& Result);
// The rate of a recognition bond from its invested amount; fValor_PAR and fValor_Final are read.
void Calculo_TIR_BR(TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo,
                    double fValor_Nominal, double fTasa_Informada, double fValor_Inversion,
                    double fTasa_Capitalizacion, double& fPrecio, double& fValor_PAR, double& fValor_Final,
                    double& fValor_Presente, double& fTasa_Calculo, QString& sModulo_Err,
                    QString& sString_Err, bool& Result);

// The index arguments are replaced by the routine's own look-ups; issuer, instrument, series and
// TotalCupones are not used.
void CALCULO_PTE_CORA(const QString& emisor, const QString& instrumento, const QString& serie,
                      TDateTime FechaCalculo, TDateTime FechaEmision, TDateTime FechaVcto,
                      const QString& TasaBasePar, int TotalCupones, double ValorNominal, double TasaEmision,
                      double TasaCalculo, double Ipc_emision, double Ipc_Calculo, int BaseConversion,
                      double& Valor_Par_100, double& Valor_par_um_cora, double& P_valor_par,
                      double& Valor_pte_um, QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
