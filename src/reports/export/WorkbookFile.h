#pragma once
// A native workbook (.xlsx) on libxlsxwriter in its constant-memory mode (rows written in order,
// strings inline), written atomically: the book goes to a temporary name beside the target (the
// library's own temporary files too) and replaces the target only when it is whole and on disk,
// so a failed export leaves the previous file, or none; temporary books that a killed export left
// in the folder are removed by the next one. Every refused operation throws reports::ExportError;
// a book that cannot be created or written names its file and the reason.

#include <xlsxwriter.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

namespace reports {

class ExistingWorkbook;

// The styles of an exported sheet, added to a book in this order: the company heading (navy,
// bold), the title and the labels (bold, centred, thin borders, silver fill), the details (thin
// borders, "#,##0.00") and the dates (thin borders, the short date). All fonts 8 points.
struct SheetFormats {
    lxw_format* fFormat_tit = nullptr;
    lxw_format* fFormat_columna = nullptr;
    lxw_format* fFormat_detalle = nullptr;
    lxw_format* dateFormat = nullptr;

    static SheetFormats add(lxw_workbook* book);
};

// One sheet's writes. Columns set to a negative width get, when the sheet is finished, a width that
// holds their longest cell from measureFromRow on (the rows above, such as a heading, may overflow).
class SheetWriter {
  public:
    explicit SheetWriter(lxw_worksheet* sheet, int measureFromRow = 0)
        : sheet_(sheet), measureFromRow_(measureFromRow) {}

    // An empty text gives an empty cell that keeps the format; a text beyond a cell's 32,767
    // characters is cut to them.
    void writeStr(int row, int col, const QString& text, lxw_format* format);
    void writeNum(int row, int col, double value, lxw_format* format, int displayWidth = 0);
    // The title across the columns; a refused merge leaves the text in the first cell.
    void writeMerged(int row, int firstCol, int lastCol, const QString& text, lxw_format* format);
    void setCol(int col, double width);       // width < 0: fitted to the contents
    void finish();                            // applies the fitted widths
    int lastRow() const { return lastRow_; }  // the last row written to, 1-based; 0 for none

  private:
    void measure(int row, int col, int width);

    lxw_worksheet* sheet_;
    int measureFromRow_;
    QSet<int> fitted_;
    QHash<int, int> widths_;  // column -> widest cell measured, in characters
    int lastRow_ = 0;
};

class WorkbookFile {
  public:
    // extendExisting: when the target exists, the new sheet is added after its sheets instead of
    // replacing it; a target that is no readable book throws here, before anything is written.
    explicit WorkbookFile(const QString& targetPath, bool extendExisting = false);
    ~WorkbookFile();  // unsaved: the temporary file is removed, the target left as it was
    WorkbookFile(const WorkbookFile&) = delete;
    WorkbookFile& operator=(const WorkbookFile&) = delete;

    lxw_workbook* book() const { return book_; }
    const QString& targetPath() const { return target_; }

    // Sheet names longer than the format's 31 characters are cut; apostrophes cannot open or close
    // one and are dropped there; a blank name gives the library's default. A name that an extended
    // book already holds gets " (2)", " (3)"... as the spreadsheet programs do.
    lxw_worksheet* addSheet(const QString& name);
    // Closes the book, checks that its sheet ends whole at row lastRow (1-based), joins it to the
    // extended book if there is one, flushes it to disk and moves it onto the target.
    void save(int lastRow);

  private:
    QString target_;
    QString temporary_;
    QByteArray tmpdir_;  // the library's own temporary files
    lxw_workbook* book_ = nullptr;
    std::unique_ptr<ExistingWorkbook> existing_;
    QString sheetName_;
};

// Throws ExportError with the library's text unless error is LXW_NO_ERROR.
void CheckWorkbook(lxw_error error);

}  // namespace reports
