#pragma once
// What the supervisor files of every family share around their detail records: the file's name
// and group letter, the reporting company, the header and trailer records (built for each file's
// record length; the header writes the company's name as the family's layout asks), the list
// separator and the separated-text copy of an as-written table.

#include <QChar>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "core/DateTime.h"
#include "core/RecordLayout.h"
#include "core/db/Query.h"

namespace core {
class Ui;
}

namespace generator {

// Letter, the date as yymmdd, the group letter, then 'ending' (".TXT", or a variant's).
QString fileName(QChar letter, TDateTime fechaProceso, const QString& grupo,
                 const QString& ending = QStringLiteral(".TXT"));
// The same for a file whose name starts with several letters and dates its period its own way.
QString fileName(const QString& prefix, const QString& dateFormat, TDateTime fechaProceso,
                 const QString& grupo, const QString& ending);

// The first character of the 'GRUPO' node of the portfolio (consolidated: of the first of
// 'carteras' that has one); empty when none. Throws DbError.
QString groupLetter(bool consolida, const QString& cartera, const QStringList& carteras);

// The distinct values of a column ("Empresa" or "Cartera") of the run's (company, portfolio)
// pairs. Throws DbError.
QStringList runPairs(const QString& column, qint64 pid);

// The reporting company of the header: the identity of the portfolio's client entity, or for the
// files that report the user's company whatever the portfolio, that company's own identity.
struct FileCompany {
    double rut = 0;
    QString dv;
    QString nombre;
};
bool reportingCompany(const QString& empresaUsuario, const QString& cartera, FileCompany& company);
bool userCompany(const QString& empresaUsuario, FileCompany& company);

// How a header writes the company's name: cleaned of the characters the supervisor refuses, or as
// the identity stores it.
enum class HeaderName { Cleaned, AsStored };

// Header: "1", RUT (9), check digit, name (60), period yyyymm, blanks to 'length'.
core::RecordLayout headerLayout(const QString& name, int length,
                                HeaderName companyName = HeaderName::Cleaned);
// Trailer: "3", the record count (6), blanks to 'length'; a family may give its own type and count width.
core::RecordLayout trailerLayout(const QString& name, int length, QChar type = QLatin1Char('3'),
                                 int countWidth = 6);
// A file family's layouts put on the list every layout is checked from; true, so a layout file can
// register its records where it defines them: `const bool kRegistered = registerLayouts({...});`.
bool registerLayouts(std::initializer_list<const core::RecordLayout*> layouts);
core::RecordValues headerValues(const FileCompany& company, TDateTime fechaProceso);
// 'records': every record of the file, header and trailer included.
core::RecordValues trailerValues(int records);

// The list separator of the separated-text copies: the first character of [intl] sList in the
// WIN.INI of DM_Comun().directorio_windows(), ";" when missing or empty.
QString csvSeparator();
// The whole text of that key, ";" when missing or empty.
QString csvSeparatorText();
// A number kept as text in a work row, as a number field of a file writes it (blank: 0).
double numberOfText(const QString& text);

// The name a separated-text copy proposes: in the window's destination folder, so its dialog opens
// there; the name alone when the window has none.
QString copyProposal(const QString& carpeta, const QString& nombre);

// "Archivo .csv": asks where ('titulo', proposing 'archivo', a name or a path) and writes the rows of 'sql'
// (no parameters: an as-written table read whole) separated by csvSeparator(). False when cancelled or failed
// (the failure shown).
bool exportCsv(const QString& sql, const QString& titulo, const QString& archivo, const QString& caption,
               core::Ui& ui);
// The same for a selection with parameters, written with the separator given and 'done' said after.
// 'failed' (optional) tells a failure from a cancel, so a caller can stop its further copies.
bool exportCsv(const QString& sql, const core::Params& params, const QString& separator,
               const QString& titulo, const QString& archivo, const QString& caption, core::Ui& ui,
               const QString& done = QStringLiteral("El Archivo se Genero exitosamente"),
               bool* failed = nullptr);

}  // namespace generator
