// Native workbooks: one sheet with the company heading, the title, the labels and a typed cell per
// value.

#include <QDir>
#include <array>
#include <optional>

#include "core/Strings.h"
#include "core/Ui.h"
#include "reports/export/ExportValueText.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/export/WorkbookFile.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace {

// The member of the workbook writer: a few cell rules depend on the kind of data set.
enum class Member { Query, Table, MemTable };

// 1 January 1900: the first day written as a date cell.
constexpr TDateTime kFechaMinima = 2.0;
constexpr int kDateWidth = 10;
constexpr int kAutoNameTitleChars = 20;
constexpr int kProposedNameChars = 60;

bool SaveDialogMode() {
    return DM_Variables_Menu().sDesplegar == QLatin1String("NO");
}

// The text of a number cell as "#,##0.00" shows it, for the fitted widths.
int NumberWidth(double value) {
    return static_cast<int>(core::FormatFixedThousands(value, 2, QLatin1Char('.'), QLatin1Char(',')).size());
}

void WriteCell(reports::SheetWriter& sheet, const reports::SheetFormats& formats, int row, int col,
               const core::ConstFieldRef& field, const QString& label, Member member, bool sin_cero) {
    if (reports::IsNumericField(field.type())) {
        const double value = field.asFloat();
        if (sin_cero && value == 0) {
            sheet.writeStr(row, col, QString(), formats.fFormat_detalle);
        } else {
            sheet.writeNum(row, col, value, formats.fFormat_detalle, NumberWidth(value));
        }
        return;
    }
    if (field.type() == core::FieldType::Date) {
        const TDateTime value = field.asDate();
        if (value >= kFechaMinima) {
            sheet.writeNum(row, col, value, formats.dateFormat, kDateWidth);
            return;
        }
        QString text;
        if (member == Member::Query) {
            text = field.isNull() || value == 0 ? QStringLiteral(" ") : reports::FieldText(field);
        } else {
            text = field.isNull() ? QStringLiteral("0") : reports::FieldText(field);
        }
        sheet.writeStr(row, col, text, formats.fFormat_detalle);
        return;
    }
    const QString text = reports::FieldText(field);
    const QString upperLabel = core::UpperCase(label);
    const bool folio = upperLabel.contains(QLatin1String("FOLIO")) &&
                       !(member == Member::Query && upperLabel.contains(QLatin1String("PORTFOLIO")));
    if (folio) {
        bool isNumber = field.isNull();
        const double value =
            isNumber ? 0.0 : core::ParseNumber(text, reports::SessionDecimalSeparator(), &isNumber);
        if (isNumber) {
            sheet.writeNum(row, col, value, formats.fFormat_detalle, NumberWidth(value));
            return;
        }
    }
    sheet.writeStr(row, col, text.isEmpty() ? QStringLiteral(" ") : text, formats.fFormat_detalle);
}

// What a sheet holds besides its rows, and where it goes.
struct SheetPlan {
    QString fileName;
    QString sheetName;
    QString title;
    std::array<QString, 3> heading;
    bool sin_cero = false;
    Member member = Member::Query;
    bool allFields = false;      // hidden fields too
    bool withHeading = true;     // the company heading and the title above the labels
    bool extendExisting = false;  // an existing file gets the sheet after its own
};

// The book, written as the rows are read: the library keeps one row in memory at a time, and
// the fitted widths are measured on the way and set when the sheet is finished.
void WriteSheet(reports::ExportRows& rows, const reports::FieldDisplay& display, const SheetPlan& plan) {
    reports::ExportReading reading(rows);
    reports::WorkbookFile book(plan.fileName, plan.extendExisting);
    lxw_worksheet* worksheet = book.addSheet(plan.sheetName);
    rows.first();
    const core::MemTable& table = rows.table();
    QList<int> fields;
    QStringList labels;
    for (int f = 0; f < table.fieldCount(); ++f) {
        if (plan.allFields || display.isVisible(table.fieldName(f))) {
            fields.append(f);
            labels.append(display.label(table.fieldName(f)));
        }
    }
    const int lastColumn = static_cast<int>(fields.size()) - 1;

    const reports::SheetFormats formats = reports::SheetFormats::add(book.book());
    const int labelRow = plan.withHeading ? 7 : 0;
    reports::SheetWriter sheet(worksheet, labelRow);
    if (plan.withHeading) {
        sheet.setCol(0, 10);
        sheet.writeStr(0, 0, plan.heading[0], formats.fFormat_tit);
        sheet.writeStr(2, 0, plan.heading[1], formats.fFormat_tit);
        sheet.writeStr(4, 0, plan.heading[2], formats.fFormat_tit);
        sheet.writeMerged(6, 0, lastColumn, plan.title, formats.fFormat_columna);
    }
    for (int c = 0; c <= lastColumn; ++c) {
        sheet.writeStr(labelRow, c, labels[c], formats.fFormat_columna);
        sheet.setCol(c, -1);
    }
    reports::ExportEvents events;
    int row = labelRow + 1;
    while (!rows.eof()) {
        for (int c = 0; c <= lastColumn; ++c) {
            WriteCell(sheet, formats, row, c, table.field(fields[c]), labels[c], plan.member, plan.sin_cero);
        }
        ++row;
        rows.next();
        events.row();
    }
    rows.finish();
    sheet.finish();
    book.save(sheet.lastRow());
}

// The company heading of the user's company; a company that is not found leaves it empty.
std::array<QString, 3> CompanyHeading() {
    const reports::ReportHeading heading = reports::ReportHeading::ofUserCompany();
    return {heading.company, heading.address, heading.place};
}

QString CleanedTitle(const QString& title) {
    return DM_Comun().ValidaCaracteresCirculares(DM_Comun().ValidaCaracteresArchivo(title));
}

void WriteWorkbook(TRPreview& module, reports::ExportRows& rows, const reports::FieldDisplay& display,
                   const QString& sTituloExcel, bool sin_cero, Member member) {
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    SheetPlan plan;
    plan.heading = CompanyHeading();
    QString title = sTituloExcel;
    QString fileName;
    QString sheetName;
    if (!SaveDialogMode()) {
        const QString cleaned = CleanedTitle(sTituloExcel);
        sheetName = cleaned;
        fileName = reports::freeTimedPath(menu.sDirExcel + cleaned.left(kAutoNameTitleChars),
                                          reports::workbookExtension());
    } else {
        title = DM_Comun().ValidaCaracteresArchivo(sTituloExcel);
        const QString proposed = QDir(menu.sDirExcel).filePath(title.left(kProposedNameChars));
        fileName = core::ui().saveFileName(QStringLiteral("Guardar libro Excel"), proposed,
                                           QStringLiteral("Archivos de EXCEL (*.xlsx *.XLSX)"));
        if (fileName.isEmpty()) {
            return;
        }
        if (QFileInfo(fileName).suffix().isEmpty()) {
            fileName += QStringLiteral(".xlsx");
        }
        sheetName = DM_Comun().ValidaCaracteresArchivo(fileName);
    }

    plan.fileName = fileName;
    plan.sheetName = sheetName;
    plan.title = title;
    plan.sin_cero = sin_cero;
    plan.member = member;
    plan.allFields = module.bImprimeInvisible;
    plan.withHeading = !module.bSincabezara;
    reports::WriteWithSettledTypes([&] { WriteSheet(rows, display, plan); });
    if (!SaveDialogMode()) {
        reports::OpenGeneratedFile(fileName);
    }
}

}  // namespace

void TRPreview::Genera_excel_dll(reports::ExportQuery& qry_genera, const QString& sTituloExcel,
                                 bool sin_cero) {
    WriteWorkbook(*this, qry_genera.rows, qry_genera.display, sTituloExcel, sin_cero, Member::Query);
}

void TRPreview::Genera_excel_dll(reports::ExportTable& Table_Genera, const QString& sTituloExcel,
                                 bool sin_cero) {
    WriteWorkbook(*this, Table_Genera.rows, Table_Genera.display, sTituloExcel, sin_cero, Member::Table);
}

void TRPreview::Genera_excel_dll(core::MemTable& Table_Genera, const QString& sTituloExcel, bool sin_cero,
                                 const reports::FieldDisplay& display) {
    reports::MemTableRows rows(Table_Genera);
    WriteWorkbook(*this, rows, display, sTituloExcel, sin_cero, Member::MemTable);
}

namespace {

// One sheet added to the caller's workbook; the forms differ in the audit text, the sheet name and
// which fields they write.
void AddWorkbookSheet(TRPreview& module, reports::ExportRows& rows, int recordCount,
                      const reports::FieldDisplay& display, const QString& sTituloExcel, const QString& sheetTitle,
                      const QString& sArchivo_Excel, std::optional<bool> ownSwitch, const QString& auditText) {
    module.auditDownload(sTituloExcel, recordCount, true, auditText);
    // Without a switch of its own the form writes every field and leaves the module's switch so.
    if (!ownSwitch) {
        module.bImprimeInvisible = true;
    }
    SheetPlan plan;
    plan.heading = CompanyHeading();
    plan.fileName = sArchivo_Excel;
    plan.sheetName = CleanedTitle(sheetTitle);
    plan.title = sTituloExcel;
    plan.member = Member::Table;  // the table's cell rules, zeros always the number 0
    plan.allFields = ownSwitch.value_or(true);
    plan.extendExisting = true;
    reports::WriteWithSettledTypes([&] { WriteSheet(rows, display, plan); });
}

const QString kAuditDetail = QStringLiteral("Registros Descargados: ");

}  // namespace

void TRPreview::Genera_excel_dll_libro_hojas(reports::ExportQuery& qry_genera, const QString& sTituloExcel,
                                             bool /*sin_cero*/, const QString& sArchivo_Excel) {
    AddWorkbookSheet(*this, qry_genera.rows, qry_genera.rows.recordCount(), qry_genera.display, sTituloExcel,
                     sTituloExcel, sArchivo_Excel, std::nullopt, QStringLiteral("Registros Descargados (Excel): "));
}

void TRPreview::Genera_excel_dll_libro_hojas(core::MemTable& Table_Genera, const QString& sTituloExcel,
                                             bool /*sin_cero*/, const QString& sArchivo_Excel,
                                             const reports::FieldDisplay& display) {
    reports::MemTableRows rows(Table_Genera);
    AddWorkbookSheet(*this, rows, Table_Genera.recordCount(), display, sTituloExcel, sTituloExcel, sArchivo_Excel,
                     std::nullopt, kAuditDetail);
}

void TRPreview::Genera_excel_dll_libro_hojas(core::MemTable& Table_Genera, const QString& sTituloExcel,
                                             const QString& sTituloPestana, const QString& sArchivo_Excel) {
    reports::MemTableRows rows(Table_Genera);
    AddWorkbookSheet(*this, rows, Table_Genera.recordCount(), {}, sTituloExcel, sTituloPestana, sArchivo_Excel,
                     std::nullopt, kAuditDetail);
}

void TRPreview::Genera_excel_dll_libro_hojas(reports::ExportQuery& qry_genera, const QString& sTituloExcel,
                                             bool /*sin_cero*/, bool bImprimeInvisible,
                                             const QString& sArchivo_Excel) {
    AddWorkbookSheet(*this, qry_genera.rows, qry_genera.rows.recordCount(), qry_genera.display, sTituloExcel,
                     sTituloExcel, sArchivo_Excel, bImprimeInvisible, kAuditDetail);
}

void TRPreview::Genera_excel_dll_libro_hojas(reports::ExportQuery& qry_genera, const QString& sTituloExcel,
                                             const QString& sTituloPestana, bool /*sin_cero*/,
                                             const QString& sArchivo_Excel) {
    AddWorkbookSheet(*this, qry_genera.rows, qry_genera.rows.recordCount(), qry_genera.display, sTituloExcel,
                     sTituloPestana, sArchivo_Excel, std::nullopt, kAuditDetail);
}

namespace reports {

// The library writes the XML kind only, so the binary kind's extension becomes its XML twin.
QString workbookExtension() {
    const QString extension = DM_Variables_Menu().sExtencion;
    if (extension.isEmpty()) {
        return QStringLiteral("xlsx");
    }
    return extension.compare(QLatin1String("XLS"), Qt::CaseInsensitive) == 0
               ? extension + (extension.at(0).isUpper() ? QLatin1Char('X') : QLatin1Char('x'))
               : extension;
}

}  // namespace reports
