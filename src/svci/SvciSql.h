#pragma once
// What the SVCI runs share: the one-value and one-column reads (both throw core::DbError) and the
// check of the portfolio and closing date a run starts with.

#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/RunReads.h"
#include "mutual_runs/StockRfRun.h"

namespace svci {

using mutual_runs::allTexts;
using mutual_runs::firstText;

// " AND <columna> IN (...)" over the instruments listed as "INSTEXT" of "SUSESO", its values added
// to 'params'; empty when none is listed. Throws core::DbError.
QString listedInstruments(const QString& columna, core::Params& params);

// The run's holdings of the alias "x": consolidated, those of the listed companies and portfolios
// (each list only when it has some); otherwise the company's in the typed portfolio.
QString holdingsOfRun(bool consolida, const mutual_runs::ConsolidatedLists& listas, const QString& empresa,
                      const QString& cartera, core::Params& params);

// The issuer that reports a holding of 'emisor': its paying issuer at the date, when it has one.
QString payingIssuer(const QString& emisor, TDateTime fecha);
// The issuer's credential; an issuer without one is listed, false then.
bool issuerCredential(const QString& emisor, mutual_runs::MutualErrorList& errores, QString& rut);

// An empty portfolio box or a null date is refused with the frame's message; the control to focus
// goes into 'out'.
bool inputsValid(const QString& caption, const QString& cartera, TDateTime fecha,
                 mutual_runs::StockRfOutcome& out);

}  // namespace svci
