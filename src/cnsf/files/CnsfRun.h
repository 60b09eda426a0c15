#pragma once
// What the RI and CI runs share: the company key, the file name, the supervisor's codes by
// equivalence, the series rule, the row errors of the process log and the end of a run.

#include <QString>

#include "argentina/ssn/SsnRunKey.h"
#include "core/DateTime.h"

namespace cnsf {

using argentina::ssn::GaapClosing;

// Credencial of the company's identity: character 1 is the company type, characters 2 to 5 the
// company key; empty when the identity has no row. Throws core::DbError.
QString companyCredential(const QString& empresa);
inline QString companyType(const QString& credencial) {
    return credencial.left(1);
}
inline QString companyKey(const QString& credencial) {
    return credencial.mid(1, 4);
}

// folder + prefix + company key + ddmm + "." + yy + company type (closing 31/03/2024, key A1234,
// prefix "RI": RI12343103.24A).
QString cnsfFileName(const QString& folder, const QString& prefix, const QString& credencial,
                     TDateTime cierre);

// The supervisor's code of the equivalence (process, object, code) at the date; false when there
// is none or it is empty.
bool equivalence(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                 QString& equivalente);

// The series the supervisor knows a position by: for a series with descriptor ("S") the exchange
// series when the company reports by ISIN, else the "SERIEINS" equivalence of the ticker, else the
// descriptor's series; otherwise the equivalence, else the operation's own series.
struct SeriesSources {
    QString tipoInstrum;
    QString nemotecnico;
    QString serieBolsa;  // the descriptor's
    QString serie;       // the descriptor's
    QString serieUnicos;
};
QString supervisorSeries(const SeriesSources& s, TDateTime fecha);

// The conversion key ("Moneda_Caja" ...) of the type the closing picker shows; any other text
// keeps what the picker returned.
QString conversionKey(const QString& shown, const QString& returned);

// The GAAP closing picker over the D-PART1 closings; false when the user cancels.
bool pickGaapClosing(GaapClosing& closing, QString& shownType);

// A row problem into the process log, flagging the run's error report.
void rowError(const QString& folio, const QString& transaccion, const QString& mensaje, const QString& modulo,
              double item);

// The process log into the error report, previewed under the report's name when any was
// recorded.
void printRowErrors(const QString& reportName);

}  // namespace cnsf

namespace cnsf {

// How a file run ends: written and committed, ended by the user (a declined question or a stop),
// or failed on a database or file error (told, nothing of it kept).
enum class FileRunOutcome { Done, Declined, Stopped, Failed };

}  // namespace cnsf
