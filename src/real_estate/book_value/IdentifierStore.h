#pragma once
// The identifiers of the ROLs (YQ_BRAIZ): the separately accounted components of a property, each
// grouped under one ROL of the register, with its type, purchase and useful life.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace core {
class Database;
}

namespace real_estate {

// T_TmpDetalleRol: one identifier, the table's nine columns.
void defineIdentifierRecord(core::MemTable& record);
bool readIdentifier(const QString& identificador, core::MemTable& record);
bool identifierExists(const QString& identificador);
// Replaces the identifier of the record's current row (the drop date only when set); a failed
// statement refuses with its message titled title.
void writeIdentifier(core::Database& db, const core::MemTable& record, const QString& title);
void deleteIdentifier(core::Database& db, const QString& identificador, const QString& title);
// "Busqueda de Grupos de Análisis": every identifier.
session::SearchQuery identifierSearch();

// The ROLs an identifier may be grouped under: the company's properties without a purchase link,
// and those linked to a purchase of the company.
QStringList groupingRols(const QString& empresa);
// The purchase date and useful life of the ROL's property record (the latest period).
bool rolPurchase(const QString& empresa, const QString& rol, TDateTime& fechaCompra, double& vidaUtil);

// Land: a type whose first three characters are "TER"; leasing: a type ending in "L".
inline bool isLand(const QString& tipo) { return tipo.trimmed().left(3) == QLatin1String("TER"); }
inline bool isLeasing(const QString& tipo) { return tipo.trimmed().endsWith(QLatin1Char('L')); }

}  // namespace real_estate
