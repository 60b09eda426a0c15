#pragma once
// The common routines that read holdings and operations: a run's fixed-income items after
// re-allocations (YQ_TEMP_OMD_DET_RF), extra data of an operation item, the portfolio of a
// classification, the portfolios of a limits process, and the address tree of an identity.

#include <QString>

#include "core/DateTime.h"

class CommonHoldingRoutines {
  public:
    // The parent of an address item of the identity (Item_Dir_Padre). Result false and the item
    // unchanged when the item is unknown or a head office (no parent, 0, or itself).
    void Direccion_Padre(const QString& sCodigo_Identidad, double& fItem_Dir, bool& Result);

    // The first element of the object (e.g. "CARTERA") in the classification that is a portfolio
    // of YQ_FIN_CARTERAS; empty when none.
    QString Busca_Cartera_Clasif(const QString& sObjeto, const QString& sCodigo_Clasif);

    // VALOR of the operation item's extra datum of that type in force at the day; empty when none.
    void Busca_Datos_Universales(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                                 TDateTime dFecha, const QString& sTipo_Dato, double fItem_Omd,
                                 QString& sValor);

    // The run's (company, portfolio) pairs become (run id, the user's company, portfolio) for each
    // portfolio the limits of the process name. Errors are shown and undo the replacement.
    void Llena_Carteras_Lim(const QString& sProceso);

    // Rebuilds the run's rows of YQ_TEMP_OMD_DET_RF: the fixed-income items held per portfolio at
    // the day after re-allocations. Items of operations after the day and of annulled folios are
    // left out; an item a re-allocation creates appears from its movement date on, and the item it
    // came from keeps what was not moved out by the day (amounts in proportion) or leaves when
    // nothing is left. bSolo_Compras keeps the purchase items only ('COMPRA', and 'DERIVADO'
    // unless bSin_Derivados); matured items (maturity before the day) stay only with
    // bIncluye_Vencidos. bPactos_RV (equity repos) and bSeleccion_Ventas (the caller selects the
    // sales itself) change nothing in this set: equities are not in it and sales are not taken
    // from it. sCondicion is a further condition on the operation (alias a) and its item
    // (alias b), "1=1" for none; it is program text, never the user's. Works in the caller's
    // transaction, or in its own.
    void Detalle_OMD_Re_Allocation(const QString& sCondicion, bool bSolo_Compras, bool bSin_Derivados,
                                   bool bPactos_RV, bool bSeleccion_Ventas, bool bIncluye_Vencidos,
                                   TDateTime dFecha);
    // Deletes the run's rows of YQ_TEMP_OMD_DET_RF and those created before the server date less
    // one day (left by runs that ended early). The date is the caller's process date, not used.
    void Borra_OMD_Re_Allocation(TDateTime dFecha);

    // The custody destination of the ticker's latest operation on or before the date of that
    // transaction (of the portfolio, when given), the ticker also found by its system code of the
    // equivalence ('RV', 'NEMOTEC'); empty when none.
    QString Busca_Custodia_RV(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                              TDateTime dFecha_Cierre, const QString& sNemotecnico);
    // The ticker's hedge type (its datum 'TIPOCOB' for that portfolio, empty included) in force at
    // the date; "N" when none.
    QString Datos_Cobertura_Nemotecnico(const QString& sNemotecnico, const QString& sCartera, TDateTime dFecha_Proceso);
    // The ticker's node description in classification "MCV_EEFF" when the portfolio is one of the
    // user's company; empty when none.
    QString Metodo_Clasificacion(const QString& sCartera, const QString& sNemotecnico);
};
