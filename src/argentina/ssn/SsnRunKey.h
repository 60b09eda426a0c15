#pragma once
// What every SSN data-set run shares: the GAAP closing it reads, the inputs the user chose (kept as
// process parameters of process "SSN" for every SSN window and user), the portfolios of the run and
// the condition that picks a run's rows out of a result table.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "generator/GaapClosing.h"

namespace argentina::ssn {

// The SSN runs read the frame's GAAP closing and pick their rows with its condition.
using generator::closingCondition;
using generator::conversionLabel;
using generator::GaapClosing;
using generator::RunCondition;

// The inputs of a data-set window as the user left them.
struct SsnInputs {
    GaapClosing closing;
    QString monedaInforme;     // report currency
    QString procesoValuacion;  // GAAP market-value valuation process
    QString cartera;           // the portfolio typed, "CONSOLIDA" with the consolidated set
    bool consolida = false;
    QString tipoConversionLabel;   // as the window shows it
    QString monedaConversionText;  // the window's GAAP currency box
};

// The process parameters of process "SSN", written before every data-set run (each committed on
// its own) and read back by every SSN window. Throws core::DbError.
void saveProcessParameters(const SsnInputs& inputs);
// Absent parameters read as empty texts; a date text that is no date leaves the date as it was.
// 'dataSet': false for the weekly and monthly windows, which have no report currency nor process.
void restoreProcessParameters(SsnInputs& inputs, bool dataSet);

// The run's portfolios: the typed one, or the consolidated set stored under the run id ('empresa'
// not empty: only that company's pairs), in the order the table returns them. Throws DbError.
QStringList runPortfolios(const SsnInputs& inputs, const QString& empresa = {});

// The supervisor's code of an internal one at the date (trimmed); empty when there is none.
QString ssnEquivalence(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                       bool& found);

// The closing and the run's scope: the portfolios (Cartera IN ...) or, with none given, the user's
// company.
RunCondition runCondition(const GaapClosing& closing, const QStringList& carteras, const QString& alias = {});
RunCondition companyCondition(const GaapClosing& closing, const QString& alias = {});

// The rows of the closing of the user's company in the run's portfolios, from each GAAP table
// joined by UNION (each row once), with 'extra' ("AND ...", no parameters) on every part.
QString gaapSelection(const SsnInputs& inputs, const QStringList& carteras, const QStringList& tables,
                      const QString& columns, const QString& extra, core::Params& params);
// The development session keeps a run's selection in the temporary folder for whoever debugs it.
void keepSelectionText(const QString& sql);

}  // namespace argentina::ssn
