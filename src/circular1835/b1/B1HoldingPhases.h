#pragma once
// The phases that derive one holding's work-table row from the current row of the position query,
// in the read step's order. A phase returns false when the holding gets no row (it has then added
// its error row); the columns no phase sets keep their empty values.

#include "circular1835/b1/B1Run.h"
#include "circular1835/b1/B1WorkRow.h"

namespace core {
class Query;
}

namespace circular1835 {

struct B1Holding {
    const B1RunState& run;
    const core::Query& posicion;  // the current row of the position query
    B1WorkRow& row;
    B1ErrorList& errores;
    // Values of the holding that later phases read.
    QString sGrupo_Cartera{};  // portfolio group node ("VIDA" for life portfolios)
    QString sTipo_Emisor{};
    bool bInscripcion_Bursatil = false;  // the issue has a stock-exchange registration
    double fRut_Emisor = 0;              // the issuer's tax number, check digit and name
    QString sDv_Emisor{};
    QString sRazon_Social_Emisor{};
};

// Keys of the holding, issuer identity, instrument code and exclusions, codes and tickers.
bool b1Identidades(B1Holding& h);
// Issuer code and reported ticker, custody, registration, related party, motive, custodiability,
// ISIN and other-investment tickers, series, base rate, economic activity and group, price source.
bool b1CodigosYNemotecnicos(B1Holding& h);
// Values, descriptor, amortisation and rate kind, TSA, ratings, terms, fund class.
bool b1Clasificaciones(B1Holding& h);
// Repurchase, mortgage, leasing and syndicated-credit data.
bool b1DatosEspeciales(B1Holding& h);
// Final values, valuation class and criterion, impairment, hedge and the reporting flags.
bool b1ValoresFinales(B1Holding& h);

}  // namespace circular1835
