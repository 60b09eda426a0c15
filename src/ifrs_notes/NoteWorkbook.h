#pragma once
// The workbook of a note: an HTML table that spreadsheets open, with the company heading, the
// note's title, the unit line, the headings and one row per note line. The file is named by the
// note's prefix, the run id and the server's time in the temporary folder, or chosen in a save
// dialog when the settings say Desplegar=NO.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/DateTime.h"
#include "reports/export/HtmlSheetParts.h"

namespace ifrs_notes {

enum class AmountUnit { Millones, Miles, Normal };

// "MILLONES DE PESOS", "MILES DE PESOS", "PESOS".
QString unitText(AmountUnit unit);
// An SQL sum of the amount in the unit, each row rounded to whole units of it first (in pesos,
// rounded only when roundNormal).
QString unitSumSql(const QString& amount, AmountUnit unit, bool roundNormal = false);

struct NoteWorkbookFile {
    QString prefix;       // "VALOR_RAZONABLE_"
    QString dialogName;   // the save dialog's file name
    QString dialogTitle;  // the save dialog's title
    QString filter = QStringLiteral("Archivos de EXCEL (*.XLS)");
};

struct NoteWorkbookCell {
    double value = 0;
    bool subtotal = false;
};

struct NoteWorkbookRow {
    int level = 1;
    QString title;
    std::vector<NoteWorkbookCell> cells;
};

// A heading cell of a group of columns.
struct NoteGroupCell {
    int span = 1;
    QString text;
};

struct NoteWorkbook {
    QString title;
    AmountUnit unit = AmountUnit::Normal;
    int columnCount = 0;
    std::vector<std::vector<NoteGroupCell>> groups;  // heading rows above the columns' headings
    QStringList headings;  // the value columns' headings; the title column's is a blank
    int levels = 0;        // 0 in one-level notes, else the number of title columns
    std::vector<NoteWorkbookRow> rows;
};

// A value as its cell shows it: thousands and four decimals in the session's number settings, no
// blanks, padded on the left to 20 characters.
QString noteValueText(double value);

// Where the workbook goes. Empty when nothing is to be written now: the dialog was cancelled
// (bBorrar false) or the chosen file could not be replaced (bBorrar stays true: ask again).
QString chooseNoteWorkbookPath(const NoteWorkbookFile& file, bool& bBorrar);

// A heading cell of that span with its text; the caller closes it with "</TH>".
QString noteHeadingCell(int span, const QString& text);
// A value cell, grey for a subtotal; the caller closes its group with "</TD >".
QString noteValueCell(double value, bool subtotal);

// The cells of a note that lists its rows one by one (each one line; a text and an empty cell are
// closed by the caller with "</TH>").
QString noteTextCell(const QString& text);
QString noteItemCell(double item);
QString noteDateCell(TDateTime date);
// An empty cell of that span; 0 for one without a span.
QString noteEmptyCell(int span);
// The column divided by the unit and still named as the column.
QString unitColumnSql(const QString& column, AmountUnit unit);

// Writes the style, the company heading and the table around the note's own rows, replacing the
// file only when complete. False with the reason when it cannot be written.
bool writeNoteSheet(const QString& path, const std::function<void(const reports::HtmlLineWriter&)>& table,
                    QString* error);

// Writes the whole file, replacing it only when complete. False with the reason when it cannot be
// written.
bool writeNoteWorkbook(const QString& path, const NoteWorkbook& book, QString* error);

// Opens the written file unless the settings say Desplegar=NO.
void openNoteWorkbook(const QString& path);

}  // namespace ifrs_notes
