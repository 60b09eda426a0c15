#pragma once
// How much of a purchase item later sales took up to a date (nominal for fixed income, shares for
// variable income), and the voluntary impairment provision of a ticker in a portfolio.
//
// A sale counts when its detail row points at the purchase item through the *_Rel columns, its
// transaction implies "VENTA" and not "PACTO", its folio is not annulled and its operation date is
// on or before the date (by calendar day). Database errors are not caught.
//
// Implemented in SoldAmountRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

namespace core {
class Query;
}

class SoldAmountRoutines {
  public:
    // The nominal sold, 0 when none, rounded to 10 decimals.
    void Determina_Nominales_Vendidos(TDateTime dFecha_Valorizacion, const QString& sEmpresa,
                                      const QString& sTransaccion, const QString& sFolio, double dItem_omd,
                                      double& Nominales_Ventas);
    // The shares of those sales' variable-income items, 0 when none, not rounded.
    double Determina_Titulos_Vendidos(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                                      double fItem_omd, TDateTime dFecha);
    // The provision of the process valid at the date (the latest start), in the conversion currency
    // ("BC" parity at the date). No row or a failed conversion: 0, empty model, bResult false.
    void Leer_PROV_VOLUNTARIA_B2(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                                 const QString& sNemotecnico, TDateTime dFecha_Proceso,
                                 const QString& sMoneda_Conversion, double& fValor, QString& sModelo_Propio,
                                 bool& bResult);
};

namespace sold_amounts {

// The statement of Determina_Nominales_Vendidos on the session's dialect, and the look-up that
// binds and reads one prepared with it (the nominal sold, rounded as that routine rounds it): a run
// that asks for many holdings keeps the statement prepared.
QString nominalsSoldSql();
double nominalsSold(core::Query& q, TDateTime dFecha_Valorizacion, const QString& sEmpresa,
                    const QString& sTransaccion, const QString& sFolio, double dItem_omd);

}  // namespace sold_amounts
