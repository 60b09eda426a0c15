#pragma once
// The supervisor's codes the SVCI equity data sets give each row alike: the fund type and
// currency, the reporting issuer and its credential, the risk category, and the ticker's codes.
// Each missing code that keeps a row out is listed with the message the supervisor's users know.

#include <QString>

#include "core/DateTime.h"

namespace mutual_runs {
class MutualErrorList;
}

namespace svci {

// Loads the prohibitions and credentials an equity run reads at the date and gives the user's
// company's default rating agency. Throws core::DbError.
QString loadEquityCaches(TDateTime fecha);

// The portfolio's "TIPOFONDRV" code and the currency's "MONEDA" code; each missing one listed,
// false then.
bool fundTypeAndCurrency(const QString& cartera, const QString& moneda, TDateTime fecha,
                         mutual_runs::MutualErrorList& errores, QString& tipoFondo, QString& monedaEquiv);

// The issuer as the supervisor knows it (its "RUTEMI" code with the ticker, else itself) and its
// credential; an issuer without one is listed, false then.
bool reportingIssuer(QString& emisor, const QString& nemotecnico, TDateTime fecha,
                     mutual_runs::MutualErrorList& errores, QString& rut);

// The "CATRIESGO" code of the holding's rating, "S/C" without one. 'origen' is the run's agency;
// the search may settle it for the rows after.
QString riskCategory(const QString& emisor, const QString& instrumento, const QString& serie,
                     const QString& nemotecnico, TDateTime fecha, QString& origen);

struct TickerCodes {
    QString nemotecnico;  // "NEMRVAR", else the ticker
    QString serie;        // "NEMSERIE", else the series given
    QString instrumento;  // "INSTNEM" of the instrument type and the ticker, else the type given
};
TickerCodes tickerCodes(const QString& nemotecnico, const QString& serie, const QString& instrumento,
                        TDateTime fecha);

// The ticker master's data at the date, as read.
struct TickerMaster {
    QString emisor, instrumento, serie, sector, pais, run, moneda;
    bool enMaestro = false;
};
TickerMaster tickerMaster(const QString& nemotecnico, TDateTime fecha);

// The RUN of a fund's units: the master's, else for a fund its "RUNFONDO" code (its absence listed
// under 'modulo'), else "000000000-0".
QString fundRun(const QString& run, const QString& instrumento, const QString& nemotecnico, TDateTime fecha,
                const QString& modulo, mutual_runs::MutualErrorList& errores);

// The portfolio's currency, trimmed; empty, and false, for a portfolio not defined.
bool portfolioCurrency(const QString& empresa, const QString& cartera, QString& moneda);

}  // namespace svci
