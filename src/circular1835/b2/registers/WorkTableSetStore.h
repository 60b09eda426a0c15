#pragma once
// A work table's columns as a register's in-memory list holds them (each field and the column it is
// stored in, when the names differ), and the company's (portfolio, date) set read into such lists.
// Statements run on the program's connection and throw core::DbError.

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "core/DateTime.h"
#include "session/register/RowColumns.h"

namespace core {
class Database;
class MemTable;
class Query;
}  // namespace core

namespace circular1835 {

struct StoredFields {
    QString table;
    std::span<const session::reg::Column> fields;
    // The column a field is stored in; the field's own name when null or when it gives "".
    QString (*renamed)(const QString& field) = nullptr;
    // The field a set's first row must hold for the set to count as read; null: any row counts.
    const char* guard = "Instrumento";

    QString columnOf(const session::reg::Column& field) const;
    // "INSERT INTO table (keys..., columns...) VALUES (keyMarks..., :field...)".
    QString insertSql(const QStringList& keyColumns = {}, const QStringList& keyMarks = {}) const;
};

// The rows of the company's set, in the order given, each appended to the list into() chooses for
// it. False, with nothing appended, when the set has no row or its first row no guard field.
bool readCompanySet(const StoredFields& stored, const QString& empresa, const QString& cartera, TDateTime fecha,
                    const QString& orderBy, const std::function<core::MemTable&(const core::Query&)>& into);

// Deletes the company's set of the table, rows of every origin.
void deleteCompanySet(core::Database& db, const QString& table, const QString& empresa, const QString& cartera,
                      TDateTime fecha);

}  // namespace circular1835
