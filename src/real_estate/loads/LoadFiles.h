#pragma once
// What the real-estate loads share about their files: the separator, dates and amounts as the
// files write them, and the template files with their replace question.

#include <QChar>
#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "reports/export/TemplateFile.h"

namespace real_estate {

using reports::loadSeparator;
// A date of a file: dd?mm?yyyy by position in a separated field (any characters between the parts;
// each part trimmed), ddmmyyyy in a fixed-width one; the null date when it cannot be read or does
// not exist.
TDateTime fileDate(const QString& field, bool separated);
using reports::fileAmount;

// Whether the general code list holds the code (YQ_SYS_COD_DET); read afresh for every call.
bool generalCodeExists(const QString& list, const QString& code);
// Whether the company holds the ROL in its register, whatever the period.
bool rolInRegister(const QString& rol, const QString& empresa);
// "Lectura ROL ( Linea n) No existe ROL :... Empresa :... Cartera :... Fecha Desde :...": a line whose
// ROL has no property period in force.
QString rolNotInForce(int line, const QString& rol, const QString& empresa, const QString& cartera, const QString& desde);
// The text between two double-quote characters, as the load messages quote a field.
inline QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Writes a template (each line followed by one blank; the last line ends too only when lastLineEnds)
// after asking to replace an existing file, opens it with the desktop and says so. False when it
// was not written (refused, or "No se Puede accesar el archivo").
bool writeTemplateFile(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds);

}  // namespace real_estate
