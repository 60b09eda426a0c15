#pragma once
// A selection row: the typed record of just the columns one statement reads, in its order, for a
// pass that reads a join (or only part of a wide table) rather than a work table whole. It is a
// work row (core/WorkRow.h) whose column table names no table and which writes nothing; the one
// work-table reader (core/db/WorkTable.h) reads it by position.
//
//     #define MY_SELECTION_COLUMNS(TEXT, NUMBER, DATE)
//         TEXT(Code, 10, "")            name, width (that of the column it comes from), unused
//         NUMBER(Amount, "")
//
//     struct MySelection {
//         XJV_WORK_ROW_MEMBERS(MY_SELECTION_COLUMNS)
//         static const core::WorkTable& table();
//         void readFrom(const core::WorkTableReader& reader);
//     };
//     XJV_WORK_ROW_DEFINE_READ(MySelection, MY_SELECTION_COLUMNS)   (in one .cpp)
//
// Its select list is selectColumns(MySelection::table(), "a.", {{"Amount", "SUM(b.Amount)"}}): a
// column that is no plain column of the table under an expression of its own.

#include <QHash>
#include <QString>

#include "core/WorkRow.h"
#include "core/db/WorkTable.h"

#define XJV_WORK_ROW_DEFINE_READ(Row, COLUMNS)                                                     \
    const ::core::WorkTable& Row::table() {                                                        \
        static const ::core::WorkTable t{                                                          \
            "", {COLUMNS(XJV_WORK_ROW_TEXT_COLUMN, XJV_WORK_ROW_NUMBER_COLUMN,                     \
                         XJV_WORK_ROW_DATE_COLUMN)}};                                              \
        return t;                                                                                  \
    }                                                                                              \
    void Row::readFrom(const ::core::WorkTableReader& reader) {                                    \
        int column = 0;                                                                            \
        COLUMNS(XJV_WORK_ROW_TEXT_READ, XJV_WORK_ROW_NUMBER_READ, XJV_WORK_ROW_DATE_READ)          \
    }

namespace core {

// The table's columns as selectColumns lists them, except that a column 'expressions' names is
// selected as its expression under the column's name ("b.Moneda_Instrum AS Moneda"). Every name
// must be one of the table's columns (std::invalid_argument otherwise), so a misspelt one cannot
// fall back to a plain column by accident.
QString selectColumns(const WorkTable& table, const QString& prefix, const QHash<QString, QString>& expressions);

}  // namespace core
