#pragma once
// The valuation method of a position at a date, read from the method rules of YQ_FIN_MET_VALUAC:
// the most specific rule that fits, each rule column left empty (NULL or '') meaning "any".
// The in-memory twin for batch runs is DM_FuncionesMemory().Busca_Valuacion_Mem; the caller
// chooses.
//
// Implemented in ValuationMethodRoutines.cpp.

#include <QString>

struct TRegistro_Valoriza_In;

class ValuationMethodRoutines {
  public:
    // Context first: the position's own process, transaction, portfolio and country wherever some
    // rule names them (the last three counted within the process; a blank transaction never
    // counts), else the rules that leave them empty. Then two sweeps of nine passes, the first on
    // the position's currency and the second on an empty one, from series, instrument, issuer and
    // motive all named down to none; then one pass on all four empty in any currency. The first
    // row a pass returns decides it, and a row with a NULL TIPO_VALUAC counts as none.
    //
    // Not found: bValuacion false and the outputs as the caller passed them. A database error in
    // the transaction or country count is shown and the routine returns with bValuacion true and
    // the outputs untouched; errors of the other statements (DbError) reach the caller.
    void Busca_Valuacion(const TRegistro_Valoriza_In& Reg_Val_In, QString& sTipo_Valuac,
                         QString& sFormula_Pte, double& fBase_Precio, QString& sMon_Ind, QString& sOrigen,
                         QString& sTasa_Base, QString& sCodigo_Formula, bool& bValuacion);
    // The same without the coupon table's base rate and formula.
    void Busca_Valuacion(const TRegistro_Valoriza_In& Reg_Val_In, QString& sTipo_Valuac,
                         QString& sFormula_Pte, double& fBase_Precio, QString& sMon_Ind, QString& sOrigen,
                         bool& bValuacion);
};
