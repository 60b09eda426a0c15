#pragma once
// The rows of the B5 work table of record type 2 (YQ_SUP_1835_B5_2) as its register keeps them: a
// (portfolio, date) set of the user's company read into an in-memory list and written back whole.
// Statements run on the program's connection and throw core::DbError.

#include <QString>
#include <span>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/DateTime.h"

namespace core {
class Database;
class MemTable;
}  // namespace core

namespace session {
struct SearchQuery;
}

namespace circular1835::b5 {

// The fields of T_TmpDatosB5_2: the table's columns but the set key, the folio kept as text and the
// duration under "DURATION"; and the grid's columns.
void defineFixedVariableFields(core::MemTable& list);
extern const std::span<const GridColumn> kFixedVariableGrid;

session::SearchQuery fixedVariableSets();
// The company's rows of the set into the list (emptied first); false when there is none.
bool readFixedVariableSet(const QString& empresa, const QString& cartera, TDateTime fecha,
                          core::MemTable& list);
// Replaces the set's rows, of either origin, by the list's, texts cleaned for the supervisor. The
// caller holds the transaction.
void replaceFixedVariableSet(core::Database& db, const QString& empresa, const QString& cartera,
                             TDateTime fecha, const core::MemTable& list);
void deleteFixedVariableSet(core::Database& db, const QString& empresa, const QString& cartera,
                            TDateTime fecha);

}  // namespace circular1835::b5
