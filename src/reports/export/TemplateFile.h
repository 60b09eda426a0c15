#pragma once
// The load files and their templates: the separator and the amounts as the files carry them, and
// the template written for the user to fill (the replace question when the file exists,
// Windows-1252 lines ending in CR LF, the file opened and the success message).

#include <QChar>
#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "session/register/LoadNumber.h"

namespace reports {

// The program's export separator as set ([Excel] Separador), ";" when none is set.
QString exportSeparator();
// Its first character: the separator of the load files.
QChar loadSeparator();
// A number of its kind (an amount unless the field says otherwise) written with the session's
// decimal separator and no thousands separators; false (and 0) when the field holds none its kind
// can hold.
bool fileAmount(const QString& field, double& value,
                session::reg::NumberKind kind = session::reg::NumberKind::amount());
// The same with the first point or comma as its decimal mark, whatever the session's separator (a
// file made under either regional setting); a blank or "-" is 0.
bool fileLooseAmount(const QString& field, double& value,
                     session::reg::NumberKind kind = session::reg::NumberKind::amount());
// A template's sample number (written here with a point) as fileAmount reads it back under the
// session's regional settings: with the session's decimal separator.
QString sampleNumber(const QString& pointWritten);
// A date of a file: dd?mm?yyyy by position in a separated field (any characters between the parts;
// each part trimmed), ddmmyyyy in a fixed-width one; the null date when it cannot be read or does
// not exist.
TDateTime fileDate(const QString& field, bool separated);

// Writes the lines as given (the last one ends too only when lastLineEnds). False when the user
// keeps the existing file, the path has no temporary folder (relative, or in the root), or it
// cannot be written ("No se Puede accesar el archivo", then the file and the reason, shown under
// caption). The replace question names shownName (the path when empty). The written file is opened
// unless openWritten is false.
bool writeTemplateFile(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds = true,
                       const QString& shownName = {}, bool openWritten = true);
// The same with one blank before every line end, as the load templates carry it.
bool writeBlankEndedTemplate(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds,
                             const QString& shownName = {});

}  // namespace reports
