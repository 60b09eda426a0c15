#pragma once
// What the real-estate loads share about their files: the separator, dates and amounts as the
// files write them (those of every load), the code and ROL checks and the messages' quoting.

#include <QChar>
#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "reports/export/TemplateFile.h"

namespace real_estate {

using reports::loadSeparator;
using reports::fileDate;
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

}  // namespace real_estate
