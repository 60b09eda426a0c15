#include "ifrs_notes/NoteWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/HtmlSheetParts.h"
#include "reports/export/RPreview.h"
#include "reports/export/WorkbookFile.h"
#include "session/DM_Variables_Menu.h"

namespace ifrs_notes {

namespace {

constexpr double kFontSize = 8;
constexpr lxw_color_t kGrey = 0xD3D3D3;
// The company heading takes the rows above; the note's table starts here.
constexpr int kFirstTableRow = 6;

// The formats of a note's cells, added to the book once.
struct NoteFormats {
    reports::SheetFormats sheet;
    lxw_format* heading = nullptr;
    lxw_format* title = nullptr;
    lxw_format* text = nullptr;
    lxw_format* value = nullptr;
    lxw_format* subtotal = nullptr;
    lxw_format* item = nullptr;
    lxw_format* date = nullptr;

    explicit NoteFormats(lxw_workbook* book) : sheet(reports::SheetFormats::add(book)) {
        const auto cell = [book](bool grey, lxw_format_alignments align) {
            lxw_format* format = workbook_add_format(book);
            if (format == nullptr)
                throw reports::ExportError(QStringLiteral("No se pudo crear un formato del libro"));
            format_set_font_size(format, kFontSize);
            format_set_border(format, LXW_BORDER_THIN);
            format_set_align(format, align);
            if (grey) {
                format_set_fg_color(format, kGrey);
                format_set_pattern(format, LXW_PATTERN_SOLID);
            }
            return format;
        };
        heading = cell(true, LXW_ALIGN_CENTER);
        format_set_bold(heading);
        format_set_text_wrap(heading);
        title = cell(true, LXW_ALIGN_LEFT);
        text = cell(false, LXW_ALIGN_LEFT);
        value = cell(false, LXW_ALIGN_RIGHT);
        format_set_num_format(value, "#,##0.0000");
        subtotal = cell(true, LXW_ALIGN_RIGHT);
        format_set_num_format(subtotal, "#,##0.0000");
        item = cell(false, LXW_ALIGN_RIGHT);
        format_set_num_format(item, "0");
        date = sheet.dateFormat;
    }
};

QString sheetName(const NoteSheet& sheet) {
    for (const auto& row : sheet.rows()) {
        for (const NoteSheet::Cell& cell : row) {
            if (cell.text.trimmed().isEmpty())
                continue;
            // A sheet's name takes none of the characters that address cells and books.
            QString name = cell.text.trimmed();
            for (const QChar c : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
                name.replace(c, u'-');
            return name;
        }
    }
    return QStringLiteral("Nota");
}

void writeCells(const NoteSheet& sheet, reports::WorkbookFile& book) {
    const NoteFormats formats(book.book());
    reports::SheetWriter writer(book.addSheet(sheetName(sheet)), kFirstTableRow);
    const reports::CompanyHeading company = reports::ReadCompanyHeading();
    writer.writeStr(0, 0, company.name, formats.sheet.fFormat_tit);
    writer.writeStr(2, 0, company.address, formats.sheet.fFormat_tit);
    writer.writeStr(4, 0, company.place, formats.sheet.fFormat_tit);
    int r = kFirstTableRow;
    int columns = 1;
    for (const auto& row : sheet.rows()) {
        if (row.empty()) {  // a blank row between groups
            ++r;
            continue;
        }
        int c = 0;
        for (const NoteSheet::Cell& cell : row) {
            const int last = c + std::max(cell.span, 1) - 1;
            switch (cell.kind) {
                case NoteSheet::Kind::Heading:
                    writer.writeMerged(r, c, last, cell.text, formats.heading);
                    break;
                case NoteSheet::Kind::Title:
                    writer.writeMerged(r, c, last, cell.text, formats.title);
                    break;
                case NoteSheet::Kind::Text:
                    writer.writeMerged(r, c, last, cell.text, formats.text);
                    break;
                case NoteSheet::Kind::Empty:
                    writer.writeMerged(r, c, last, QString(), formats.text);
                    break;
                case NoteSheet::Kind::Value:
                case NoteSheet::Kind::Subtotal: {
                    const int width = int(
                        core::FormatFixedThousands(cell.value, 4, QLatin1Char('.'), QLatin1Char(',')).size());
                    writer.writeNum(r, c, cell.value,
                                    cell.kind == NoteSheet::Kind::Value ? formats.value : formats.subtotal,
                                    width);
                    break;
                }
                case NoteSheet::Kind::Item:
                    writer.writeNum(r, c, cell.value, formats.item, 4);
                    break;
                case NoteSheet::Kind::Date:
                    writer.writeNum(r, c, cell.value, formats.date, 10);
                    break;
            }
            c = last + 1;
        }
        columns = std::max(columns, c);
        ++r;
    }
    for (int c = 0; c < columns; ++c)
        writer.setCol(c, -1);
    writer.finish();
    book.save(writer.lastRow());
}

}  // namespace

void NoteSheet::row() {
    rows_.emplace_back();
}

void NoteSheet::add(Kind kind, int span, const QString& text, double value) {
    if (rows_.empty())
        rows_.emplace_back();
    rows_.back().push_back({kind, span, text, value});
}

void NoteSheet::heading(int span, const QString& text) {
    add(Kind::Heading, span, text, 0);
}

void NoteSheet::title(const QString& text, int span) {
    add(Kind::Title, span, text, 0);
}

void NoteSheet::text(const QString& text, int span) {
    add(Kind::Text, span, text, 0);
}

void NoteSheet::value(double value, bool subtotal) {
    add(subtotal ? Kind::Subtotal : Kind::Value, 1, QString(), value);
}

void NoteSheet::item(double item) {
    add(Kind::Item, 1, QString(), double(qRound64(item)));
}

void NoteSheet::date(TDateTime date) {
    if (date == 0)
        empty();
    else
        add(Kind::Date, 1, QString(), date);
}

void NoteSheet::empty(int span) {
    add(Kind::Empty, span, QString(), 0);
}

QString unitColumnSql(const QString& column, AmountUnit unit) {
    const QString name = column.mid(column.indexOf(QLatin1Char('.')) + 1);
    switch (unit) {
        case AmountUnit::Millones:
            return QStringLiteral("%1 / 1000000.0 AS %2").arg(column, name);
        case AmountUnit::Miles:
            return QStringLiteral("%1 / 1000.0 AS %2").arg(column, name);
        case AmountUnit::Normal:
            break;
    }
    return column;
}

bool writeNoteSheet(const QString& path, const std::function<void(NoteSheet&)>& fill, QString* error) {
    NoteSheet sheet;
    fill(sheet);
    try {
        reports::WorkbookFile book(path);
        writeCells(sheet, book);
        return true;
    } catch (const std::exception& e) {
        if (error) {
            *error = QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(path) +
                     QStringLiteral(": ") + QString::fromStdString(e.what());
        }
        return false;
    }
}

QString unitText(AmountUnit unit) {
    switch (unit) {
        case AmountUnit::Millones:
            return QStringLiteral("MILLONES DE PESOS");
        case AmountUnit::Miles:
            return QStringLiteral("MILES DE PESOS");
        case AmountUnit::Normal:
            break;
    }
    return QStringLiteral("PESOS");
}

// The divisors are decimal: whole amounts stored as integers would divide as integers.
QString unitSumSql(const QString& amount, AmountUnit unit, bool roundNormal) {
    switch (unit) {
        case AmountUnit::Millones:
            return QStringLiteral("SUM(ROUND(%1 / 1000000.0, 0))").arg(amount);
        case AmountUnit::Miles:
            return QStringLiteral("SUM(ROUND(%1 / 1000.0, 0))").arg(amount);
        case AmountUnit::Normal:
            break;
    }
    return roundNormal ? QStringLiteral("SUM(ROUND(%1, 0))").arg(amount)
                       : QStringLiteral("SUM(%1)").arg(amount);
}

QString chooseNoteWorkbookPath(const NoteWorkbookFile& file, bool& bBorrar) {
    const QString extension = reports::workbookExtension();
    if (DM_Variables_Menu().sDesplegar != QLatin1String("NO")) {
        bBorrar = false;
        return reports::timedWorkbookPath(file.prefix, extension);
    }
    QString path =
        core::ui().saveFileName(file.dialogTitle, QDir(reports::ExcelFolder()).filePath(file.dialogName),
                                QStringLiteral("Archivos de EXCEL (*.%1)").arg(extension));
    if (path.isEmpty()) {
        bBorrar = false;
        return {};
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + extension;
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        core::ui().information(QStringLiteral("Archivo"),
                               QStringLiteral("El archivo : ") + QFileInfo(path).fileName() +
                                   QStringLiteral(" esta abierto.¡No puede ser borrado!"));
        return {};
    }
    bBorrar = false;
    return path;
}

bool writeNoteWorkbook(const QString& path, const NoteWorkbook& book, QString* error) {
    return writeNoteSheet(
        path,
        [&book](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(book.columnCount, book.title);
            sheet.row();
            sheet.heading(book.columnCount, QStringLiteral("VALORES EN ") + unitText(book.unit));
            for (const std::vector<NoteGroupCell>& group : book.groups) {
                sheet.row();
                for (const NoteGroupCell& cell : group)
                    sheet.heading(cell.span, cell.text);
            }
            sheet.row();
            sheet.heading(book.levels > 0 ? book.levels : 1, QStringLiteral(" "));
            for (const QString& heading : book.headings)
                sheet.heading(1, heading);
            for (const NoteWorkbookRow& row : book.rows) {
                sheet.row();
                if (book.levels == 0) {
                    sheet.title(row.title);
                } else {
                    if (row.level >= 2)
                        sheet.heading(row.level - 1, QStringLiteral(" "));
                    sheet.title(row.title, row.level < book.levels ? book.levels - row.level + 1 : 1);
                }
                for (const NoteWorkbookCell& cell : row.cells)
                    sheet.value(cell.value, cell.subtotal);
            }
        },
        error);
}

void openNoteWorkbook(const QString& path) {
    if (DM_Variables_Menu().sDesplegar != QLatin1String("NO"))
        reports::OpenGeneratedFile(path);
}

}  // namespace ifrs_notes
