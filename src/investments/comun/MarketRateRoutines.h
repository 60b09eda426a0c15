#pragma once
// Market rates, market and unit prices of tickers at a date, each published by a source (origin;
// "MUL-ORIGEN" means any), with the fallbacks the valuation relies on: earlier dates within a
// projection rule, the recognition-bond curves, the ticker's latest cached rate and the
// instrument's curve. Absence is reported by the Boolean or a 0 value, never with a message.
// Database errors propagate.
//
// Implemented in MarketRateRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

struct TRegistro_Fechas;

class MarketRateRoutines {
  public:
    // Only Registro_Fechas.Fecha_Vencimiento is read. sTipoTasa names the rate of a recognition
    // bond (sTipo_Instrum "B"): "BRTASAMERC" is read like any ticker, "TASMERBRTR" from the TIRMRA2
    // curve, any other from TIRMRA. In a run from the caches the caches are asked first.
    bool lee_tasa_mercado(const QString& sNemotecnico, const QString& sTipo_Instrum, const QString& sInstrumento,
                          const TRegistro_Fechas& Registro_Fechas, const QString& sTipoTasa, TDateTime dFecha,
                          QString& sOrigen, double& fTasaMercado, QString& sTipo);
    // The price at the date or, with bBuscar, at the latest of the 90 dates ending there.
    bool lee_precio_mercado(const QString& sNemotecnico, TDateTime dFecha, bool bBuscar, const QString& sOrigen,
                            double& fprecio_mdo, QString& sTipo);
    // As lee_precio_mercado over the unit prices, a price of 0 counting as missing; 0 when none.
    double lee_precio_titulo(const QString& sNemotecnico, TDateTime dFecha, const QString& sOrigen, bool bBuscar);
    // The first projection rule of the process type; Result false when there is none.
    void Busca_Proy_Precio(const QString& sTipo_Proceso, double& fCantidad, QString& sUnidad, bool& Result,
                           QString& sAntes_Despues);
    // The price of sTabla ("YQ_FIN_PREC_MERCAD" or "YQ_FIN_PREC_TITULO") at the date or, one day at
    // a time, towards the limit of the process's projection rule (included). Any other table, or a
    // rule without a whole quantity, a known unit and a direction, finds nothing.
    void lee_proy_precio(const QString& sTipo_Proceso, const QString& sNemotecnico, const QString& sTabla,
                         TDateTime dFecha, const QString& sOrigen, double& fValor, QString& sTipo, bool& Result);
    // The type of securities of the company's transaction in force at the date; empty when none.
    QString Tipo_Valores(const QString& sEmpresa, const QString& sTransaccion, TDateTime dFecha);
};

namespace market_rates {

inline const QString kMultiOrigen = QStringLiteral("MUL-ORIGEN");

// The projection rule of a process type, from the caches in a run from the caches ("SI"), else
// from the database; false when there is none.
bool projectionRule(const QString& sTipo_Proceso, double& fCantidad, QString& sUnidad, QString& sAntes_Despues);

// The limit date of a projection rule from dFecha: a quantity of days, 30-day months or 365-day
// years, back when sAntes_Despues is "A". False for any other unit.
bool projectionLimitDate(TDateTime dFecha, double fCantidad, const QString& sUnidad,
                         const QString& sAntes_Despues, TDateTime& dLimite);

}  // namespace market_rates
