#pragma once
// The coupon and maturity calculation: every future coupon, amortisation and final payment of the
// fixed-income purchases valued at a cut-off date, and of the sales made against them, one row per
// flow in YQ_RES_VCTO_CUPONES. Rows accumulate from run to run: an item already stored is not
// calculated again, except that variable flows of other dates are recalculated at the new date.

#include <QString>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"

// One row of YQ_RES_VCTO_CUPONES.
struct TFlujoCupon {
    QString sEmpresa, sCartera, sTransaccion, sEmisor, sInstrumento, sSerie, sNemotecnico;
    TDateTime dFecha_Proceso = 0, dFecha_Operacion = 0;
    QString sFolio_interno;
    double fItem_OMD = 0;
    QString sTransaccion_Vta, sFolio_interno_Vta;
    double fItem_OMD_Vta = 0;
    QString sTipo_Vcto, sTipo_Instrum;
    double fNominales = 0;
    QString sMoneda_Instrum;
    int iNro_Cupon = 0, iTotal_Cupones = 0;
    TDateTime dFecha_Vencimiento = 0;
    double fIntereses = 0, fAmortizacion = 0, fSaldo_Insoluto = 0, fValor_Vencimiento = 0;
};

class Tdm_Calculo_Vctos_Cupones {
  public:
    // Calculates the flows of the cut-off date. The other arguments are accepted for the callers'
    // sake and not used. A database error fails the run whole: its error is shown and listed, the
    // table is left as it was and no end message follows.
    void Proyeccion_Cupones(TDateTime dFecha_Cierre, bool sEjecutaTSA, bool bSolo_Tsa, bool bEjecuta_Proceso,
                            const QString& sProceso, const QString& sOpcion_que_llama,
                            const TParametros& Reg_Parametros);

    // The final value of a unique instrument (the projection's own rule).
    static void Valor_Final_Inst_Unicos(TDateTime dFecha_Proceso, const QString& sTipo_Nominales,
                                        TDateTime dFecha_emision, TDateTime dFecha_Vcto, const QString& sTasa_base_par,
                                        double fTasa_emision, double fNominales, const QString& sCOD_CALC_PAR_D,
                                        double& fValor_Final_um);

    // Writes one flow through the run's prepared insert. Throws DbError.
    void Inserta_Registro(const TFlujoCupon& flujo);

    bool bFallido = false;  // the last run failed on a database error
    int iFilas = 0;         // rows the last run wrote

  private:
    void Prepara_Qry_Flujos();
    std::optional<core::Query> Qry_Flujos;
};
