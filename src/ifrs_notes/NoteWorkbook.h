#pragma once
// The workbook of a note: a native workbook with the company heading, the note's title, the unit
// line, the headings and one row per note line. The file is named by the note's prefix and the
// server's time in the folder of the session's workbooks, or chosen in a save dialog when the
// settings say Desplegar=NO.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/DateTime.h"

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

// The cells of a note's sheet, row by row and left to right; a cell of a span covers as many
// columns. A row without cells is a blank row.
class NoteSheet {
  public:
    enum class Kind { Heading, Title, Text, Value, Subtotal, Item, Date, Empty };
    struct Cell {
        Kind kind = Kind::Empty;
        int span = 1;
        QString text;
        double value = 0;
    };

    void row();                                       // starts the next row
    void heading(int span, const QString& text);      // a heading: grey, centred
    void title(const QString& text, int span = 1);    // a line's title: grey
    void text(const QString& text, int span = 1);     // a name or a code
    void value(double value, bool subtotal = false);  // an amount, grey when a subtotal
    void item(double item);                           // a whole number
    void date(TDateTime date);                        // a date; the null date is an empty cell
    void empty(int span = 1);

    const std::vector<std::vector<Cell>>& rows() const { return rows_; }

  private:
    void add(Kind kind, int span, const QString& text, double value);
    std::vector<std::vector<Cell>> rows_;
};

// The column divided by the unit and still named as the column.
QString unitColumnSql(const QString& column, AmountUnit unit);

// Writes the company heading and the note's cells that fill puts in the sheet, replacing the file
// only when the workbook is whole. False with the file's name and the reason when it cannot be
// written; database errors of fill reach the caller.
bool writeNoteSheet(const QString& path, const std::function<void(NoteSheet&)>& fill, QString* error);

// Writes the whole note, replacing the file only when complete. False with the file's name and the
// reason when it cannot be written.
bool writeNoteWorkbook(const QString& path, const NoteWorkbook& book, QString* error);

// Where the workbook goes. Empty when nothing is to be written now: the dialog was cancelled
// (bBorrar false) or the chosen file could not be replaced (bBorrar stays true: ask again).
QString chooseNoteWorkbookPath(const NoteWorkbookFile& file, bool& bBorrar);

// Opens the written file unless the settings say Desplegar=NO.
void openNoteWorkbook(const QString& path);

}  // namespace ifrs_notes
