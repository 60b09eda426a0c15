#pragma once
// The rows of a table that keeps one supervisor value per key, valid from a date (FECHA_DESDE) and,
// when FECHA_HASTA is set, up to another: the issuer keys and the matching percentages.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/DateTime.h"

namespace core {
class Database;
}

namespace cnsf {

struct DatedValueTable {
    QString table;
    QStringList keyColumns;  // the text keys; FECHA_DESDE completes the key
    QString valueColumn;
};

struct DatedValue {
    QStringList keys;  // in the order of keyColumns
    TDateTime desde = core::kNullDate;
    QVariant value;
    TDateTime hasta = core::kNullDate;  // the null date: open-ended
};

// Each throws core::DbError.
bool datedValueExists(const DatedValueTable& table, const DatedValue& row);
void deleteDatedValue(core::Database& db, const DatedValueTable& table, const DatedValue& row);
// FECHA_HASTA is left out of the statement, so stays NULL, when the row has none.
void insertDatedValue(core::Database& db, const DatedValueTable& table, const DatedValue& row);
QList<DatedValue> readDatedValues(const DatedValueTable& table);

}  // namespace cnsf
