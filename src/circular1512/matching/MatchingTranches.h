#pragma once
// The ten matching tranches of a bracket set at a closing date, and the two indices of a tranche.
// The calculation, the window and its reports all cut the flows with these limits.

#include <QString>
#include <array>

#include "core/DateTime.h"

namespace circular1512 {

inline constexpr int kTramosCalce = 10;

struct TramoCalce {
    int numero = 0;        // 1 .. 10
    TDateTime desde = 0;   // included
    TDateTime hasta = 0;   // included; 0 for the open-ended tenth tranche
    bool valorCalce = false;  // tranches 9 and 10 sum the matching value, the others the maturity value
};

struct TramosCalce {
    std::array<TramoCalce, kTramosCalce> tramos;
    int nroTramos = 0;  // brackets the set defines
    bool valido = false;  // the set has exactly ten brackets
};

// From the set's chained end dates at the closing date: tranche t (1 .. 8) ends at the t-th end date,
// tranche 9 at the ninth, tranche 10 is open. A flow on the closing date is in tranche 1.
TramosCalce tramosDeCalce(const QString& sCod_Tramifica, TDateTime dFecha_Cierre);

// "TRAMO01" .. "TRAMO10".
QString codigoTramo(int numero);

struct IndicesCalce {
    double cak = 0;  // percent
    double cpk = 0;  // percent
};

// The matched amount is the liabilities up to the assets left after the financial liabilities.
IndicesCalce indicesDeCalce(double activos, double pasivos, double pasivosFin);

// "La tramificación X no tiene 10 tramos": the calculation needs ten.
QString mensajeTramosInvalidos(const QString& sCod_Tramifica, int nroTramos);

}  // namespace circular1512

namespace circular1512 {

// The amount in sMoneda at the date ('BC' parity); an amount already in it is taken as it is. A
// failed conversion gives 0, and its title and message when asked for.
double montoEnMoneda(const QString& sMonedaOrigen, const QString& sMoneda, double fMonto, TDateTime dFecha,
                     QString* titulo = nullptr, QString* mensaje = nullptr);

}  // namespace circular1512
