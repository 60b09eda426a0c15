#pragma once
// The workbook of a note that lists its stored rows one by one (forwards, swaps): the title, unit,
// group and heading rows, then one line per row whose cells follow the note's column table, the
// amounts read in the chosen unit.

#include <QString>
#include <functional>
#include <vector>

#include "core/db/Query.h"
#include "ifrs_notes/NoteForm.h"
#include "ifrs_notes/NoteWorkbook.h"

namespace ifrs_notes {

enum class ListedCell { Text, Number, Item, Date };

struct ListedColumn {
    const char* heading;
    const char* column;
    ListedCell cell;
    bool inUnit = false;  // divided by the unit chosen when read
};

struct ListedGroup {
    int span;
    const char* text;
};

struct ListedNote {
    QString title;
    std::vector<ListedGroup> groups;
    std::vector<ListedColumn> columns;
    QString table;    // the work table, alias a
    QString orderBy;  // "a.TIPO_OPERACION, ..."
};

// Deletes the note's rows of the closing date and the user's company.
void deleteListedRows(const ListedNote& note, const NoteRun& run);
// Whether the table holds rows of the closing date (in dateColumn) and the user's company.
bool hasListedRows(const QString& table, const QString& dateColumn, const NoteRun& run);
// The note's rows of the closing date and the user's company, the amounts in the unit.
core::Query openListedRows(const ListedNote& note, const NoteRun& run);

// Writes the note's workbook: the headings, then each row, 'each' told of it before it is written
// (a group it closes, its amounts), then what 'end' writes; found says whether there was a row.
using ListedLines = std::function<void(NoteSheet&)>;
bool writeListedNote(const QString& path, const ListedNote& note, const NoteRun& run, bool& found,
                     QString* error, const std::function<void(NoteSheet&, const core::Query&)>& each,
                     const ListedLines& end);

// The four heading rows.
void writeListedHeadings(NoteSheet& sheet, const ListedNote& note, AmountUnit unit);
// The current row's line.
void writeListedRow(NoteSheet& sheet, const ListedNote& note, const core::Query& row);

// A line of totals: each part an empty cell of its span (0: one column), a text or a value.
struct TotalPart {
    int span = 0;
    double value = 0;
    bool isValue = false;
    QString text;
};
void writeTotalLine(NoteSheet& sheet, const std::vector<TotalPart>& parts);

}  // namespace ifrs_notes
