#pragma once
// What the repurchase, mortgage, leasing and syndicated-credit phases share: conversions with
// parity "BC", appraisals, the series' descriptor and coupon table, the outstanding balance at a
// date and the first-instalment date.

#include <QString>

#include "circular1835/b1/B1HoldingPhases.h"

namespace circular1835::especiales {

// fMonto from one currency into another with parity "BC" at the date; false with the conversion's
// module and message.
bool convierte(const QString& origen, const QString& destino, TDateTime fecha, double monto, double& resultado,
               QString& modulo, QString& mensaje);

// The company carries the implication (a switch of the installation).
bool empresaImplica(const B1Holding& h, const QString& implicancia);

// The appraisal valid at the date: the mortgage register's for mortgage loans, the real-estate
// register's for leasing holdings. 0 and an empty currency when none.
struct Tasacion {
    double valor = 0;
    QString moneda;
    TDateTime fecha = 0;
};
Tasacion tasacion(const B1Holding& h, bool hipotecario, TDateTime fecha);

// The appraisal in the instrument currency; a failed conversion adds its error row, sets the
// holding's appraisal-error flag and gives 0.
double tasacionEnMonedaInstrumento(B1Holding& h, const Tasacion& t);

// The series' descriptor (when the classification phase left none) and its coupon table (when it
// loaded none, as for a single-coupon series). False: the holding is skipped with the message.
bool descriptorDeLaSerie(B1Holding& h);
bool tablaDeLaSerie(B1Holding& h);

// The outstanding balance (percent of nominal) at the date on the holding's coupon table: after
// the previous coupon unless the current one is the first or matures on the date. False: skipped
// with the current-coupon failure.
bool saldoInsolutoA(B1Holding& h, TDateTime fecha, double& saldo);

// Issue date from the ticker cache and the first-instalment date: the next maturity of coupon 1.
bool fechaPrimerDividendo(B1Holding& h, TDateTime& emision, TDateTime& primerDividendo);

// Instrument codes of the holdings these phases fill.
inline bool esHipotecario(const QString& codigo) {
    return codigo == QStringLiteral("MH") || codigo == QStringLiteral("MHA") || codigo == QStringLiteral("MHB");
}
inline bool esLeasing(const QString& codigo) {
    return codigo == QStringLiteral("LEASING") || codigo == QStringLiteral("CLEAS");
}

}  // namespace circular1835::especiales
