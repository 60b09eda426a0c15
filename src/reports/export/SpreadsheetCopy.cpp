#include "reports/export/SpreadsheetCopy.h"

#include <QDateTime>
#include <QDir>

#include "core/Strings.h"
#include "reports/export/ExportValueText.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/export/WorkbookFile.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"

namespace reports {

namespace {

// Excel's colour 16711680 counts its low byte as red: the text is blue.
constexpr lxw_color_t kHeadingBlue = 0x0000FF;
constexpr uint8_t kTextFormat = 49;       // "@"
constexpr uint8_t kShortDate = 14;        // what a date typed into a cell shows
constexpr uint8_t kShortDateTime = 22;    // the same with its time
constexpr TDateTime kFechaMinima = 2.0;   // 1 January 1900
constexpr int kDecimals = 8;
constexpr int kDateWidth = 10;
constexpr int kDateTimeWidth = 16;
constexpr int kTitleRow = 4;
constexpr int kLabelRow = 5;

struct CopyFormats {
    lxw_format* heading = nullptr;
    lxw_format* text = nullptr;
    lxw_format* number = nullptr;
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;

    explicit CopyFormats(lxw_workbook* book) {
        heading = add(book);
        format_set_bold(heading);
        format_set_font_color(heading, kHeadingBlue);
        text = add(book);
        format_set_num_format_index(text, kTextFormat);
        number = add(book);
        format_set_num_format(number, "#,##0.00000000");
        date = add(book);
        format_set_num_format_index(date, kShortDate);
        dateTime = add(book);
        format_set_num_format_index(dateTime, kShortDateTime);
    }

    static lxw_format* add(lxw_workbook* book) {
        lxw_format* format = workbook_add_format(book);
        if (format == nullptr) {
            throw ExportError(QStringLiteral("No se pudo crear un formato del libro"));
        }
        return format;
    }
};

// A sheet name as the format takes it: the characters it forbids become "-".
QString SheetNameOf(QString title) {
    for (QChar& c : title) {
        if (QStringLiteral("[]:*?/\\").contains(c)) {
            c = QLatin1Char('-');
        }
    }
    return title;
}

void WriteCopyCell(SheetWriter& sheet, const CopyFormats& formats, int row, int col, const core::ConstFieldRef& field,
                   EarlyDates earlyDates) {
    if (IsNumericField(field.type())) {
        const double value = field.asFloat();
        const QString shown = core::FormatFixedThousands(value, kDecimals, QLatin1Char('.'), QLatin1Char(','));
        sheet.writeNum(row, col, value, formats.number, static_cast<int>(shown.size()));
        return;
    }
    if (field.type() == core::FieldType::Date) {
        const TDateTime value = field.isNull() ? 0.0 : field.asDate();
        const bool asDate = earlyDates == EarlyDates::Empty ? value != 0 : value >= kFechaMinima;
        if (asDate) {
            const bool withTime = value != static_cast<double>(static_cast<qint64>(value));
            sheet.writeNum(row, col, value, withTime ? formats.dateTime : formats.date,
                           withTime ? kDateTimeWidth : kDateWidth);
            return;
        }
        if (earlyDates == EarlyDates::Empty) {
            return;  // an empty text: nothing in the cell
        }
    }
    sheet.writeStr(row, col, FieldText(field), formats.text);
}

}  // namespace

QString WriteSpreadsheetCopy(ExportRows& rows, const FieldDisplay& display, const QString& sTituloExcel,
                             EarlyDates earlyDates, const std::function<void()>& onRow) {
    const ReportHeading heading = ReportHeading::ofUserCompany();
    // A name of its own for every copy: an earlier one may still be open in the spreadsheet program.
    const QString fileName =
        ExportFolder() + DM_Comun().ValidaCaracteresArchivo(sTituloExcel).left(40) + QLatin1Char('_') +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz")) + QStringLiteral(".xlsx");
    WriteWithSettledTypes([&] {
        ExportReading reading(rows);
        WorkbookFile book(fileName);
        lxw_worksheet* worksheet = book.addSheet(SheetNameOf(sTituloExcel));
        const CopyFormats formats(book.book());
        rows.first();
        const core::MemTable& table = rows.table();
        SheetWriter sheet(worksheet, 0);  // the columns fit the heading too
        sheet.writeStr(0, 0, heading.company, formats.heading);
        sheet.writeStr(1, 0, heading.address, formats.heading);
        sheet.writeStr(2, 0, heading.place, formats.heading);
        sheet.writeStr(kTitleRow, 0, sTituloExcel, formats.heading);
        for (int f = 0; f < table.fieldCount(); ++f) {
            sheet.writeStr(kLabelRow, f, display.label(table.fieldName(f)), formats.heading);
            sheet.setCol(f, -1);
        }
        sheet.setCol(0, -1);  // the heading's column, also when there are no fields
        ExportEvents events;
        int row = kLabelRow + 1;
        while (!rows.eof()) {
            for (int f = 0; f < table.fieldCount(); ++f) {
                WriteCopyCell(sheet, formats, row, f, table.field(f), earlyDates);
            }
            ++row;
            rows.next();
            if (onRow) {
                onRow();
            }
            events.row();
        }
        rows.finish();
        sheet.finish();
        book.save(sheet.lastRow());
    });
    return fileName;
}

}  // namespace reports
