#pragma once
// Names that the program itself writes into SQL (tables, columns, parameter prefixes): letters,
// digits and '_', not starting with a digit; a table may carry its owner ("dbo.YQ_FIN_CARTERAS").
// Outside text never becomes a name: these checks catch a caller that passes one by mistake.

#include <QString>

namespace core {

bool isSqlIdentifier(const QString& name);
bool isSqlTableName(const QString& name);  // an identifier, or owner.identifier

// The name itself; std::invalid_argument naming 'what' when it is not one.
const QString& requireSqlIdentifier(const QString& name, const char* what);
const QString& requireSqlTableName(const QString& name, const char* what);

}  // namespace core
