#pragma once
// What the look-up modules share: the program's connection, the marker texts their callers pass
// for "any", and the dated-validity condition that most reference tables use.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace core {
class Database;
}

namespace session::lookups {

core::Database& mainDb();

// A statement on the program's connection, prepared and ready for its values.
core::Query prepareOnMainDb(const QString& sql);

// Callers pass a single blank, or nothing at all, where they mean "any" (kind, issuer, company).
bool isAnyMarker(const QString& value);

// Runs the prepared statement and returns its first column, each value trimmed.
QStringList trimmedFirstColumn(core::Query& query);

// "<alias>Fecha_Desde <= :<param>_desde AND (<alias>Fecha_Hasta IS NULL OR <alias>Fecha_Hasta >=
// :<param>_hasta)": in force at a day. Two names because not every driver takes a name twice.
QString validOnDay(const QString& alias, const QString& param);
// Binds the day (time dropped) under both names validOnDay() wrote.
void bindValidOnDay(core::Query& query, const QString& param, TDateTime day);

}  // namespace session::lookups
