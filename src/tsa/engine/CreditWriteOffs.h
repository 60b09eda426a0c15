#pragma once
// Credit-risk write-offs of one position of the adequacy test: a default write-off by rating and
// modified duration, a delinquency write-off by months in arrears (for mortgage loans from their
// impairment data) and, in the risk-based capital run, a capital factor by delinquency and
// debt/guarantee ratio that is reported but never deducted. Percentages are of the flow (100 = all).

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace tsa {

class Tdm_calcula_tsa;

struct CastigosPosicion {
    double fPtje_castigo_Clasif = 0;
    bool bResult_castigo_Clasif = false;
    double fPtje_castigo_Morosidad = 0;
    bool bResult_castigo_Morosidad = false;
    double fPtje_castigo_Morosidad_DeuGTia = 0;
    bool bResult_castigo_Morosidad_DeuGtia = false;
    double fPorcDeudaGtia = 0;
    // Impairment data of a mortgage loan; 0 for every other instrument.
    double fValor_Retasacion = 0;
    double fPorc_Deuda_Garantia = 0;
    double fDias_Morosidad = 0;
};

// The key of the position in the write-off and prepayment matrices: mortgage loans of the
// commercial node have rows of their own ("MHC").
QString instrumentoCastigo(const Tdm_calcula_tsa& dm, const QString& sInstrumento,
                           const QString& sNemotecnico);

// The default write-off by rating (through its equivalence when the scenario asks for one) and duration.
void castigoPorDefault(const Tdm_calcula_tsa& dm, const QString& sInstrumento_Castigo,
                       const QString& sTipo_Clasif, const QString& sClasif_Riesgo,
                       double fduration_mod_tasa_emision, CastigosPosicion& c);

// The risk-based capital factor, by the balance over the appraisal both in the process currency
// (an appraisal without a currency is taken as in it); false (with its error row written) when the
// guarantee has no appraisal value or it cannot be converted, and the position is then skipped.
bool factorCapitalDeudaGarantia(Tdm_calcula_tsa& dm, const QString& sInstrumento,
                                const QString& sInstrumento_Castigo, double fTasacion_1,
                                const QString& sMoneda_Tas, double fSaldoInsoluto_MC, double fCupones_Impagos,
                                const QString& sReferencia, CastigosPosicion& c);

// What the impairment data of a mortgage loan is asked with.
struct OperacionDeterioro {
    QString sEmpresa, sTransaccion, sFolio_Interno;
    double fItem_Omd = 0;
    QString sEmisor, sInstrumento, sSerie, sNemotecnico, sMoneda_Instrum;
    TDateTime dFecha_Proceso = 0;
    double fSaldo_Insoluto = 0;  // in the instrument's currency
};

// Appraisal value, debt/guarantee ratio (%), days in arrears and the write-off rate the table by
// days and ratio assigns. A loan without an appraisal, or whose appraisal cannot be converted,
// gets an error row and bResult_Det true with the outputs left as passed.
void Obtencion_Dato_Deterioro(Tdm_calcula_tsa& dm, const OperacionDeterioro& op,
                              const TArray_Mem_Desarr& tabla, const TReg_descriptor& RegDes,
                              double& fValor_Retasacion, double& fPorc_Deuda_Garantia,
                              double& fDias_Morosidad, double& fTasa_Deuda_Garantia, bool& bResult_Det);

// The lower of the two appraisals of the leased property dated within the year before dFecha, at 90 %.
void Valor_Tasacion(const QString& sEmpresa, const QString& sFolio_interno, double fItem_omd,
                    const QString& sInstrumento, TDateTime dFecha, double& fTasacion, bool& resultado);

}  // namespace tsa
