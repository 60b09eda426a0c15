#include "ifrs_notes/NoteWorkbook.h"

#include <QFile>
#include <QFileInfo>

#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "reports/export/ExportValueText.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/HtmlSheetParts.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"

namespace ifrs_notes {

namespace {

const QString kHeadCell = QStringLiteral("<TH width=\"100%\" colspan=\"%1\" bgcolor=\"#D3D3D3\">");

QString spanCell(int span) {
    return kHeadCell.arg(span);
}

}  // namespace

QString noteHeadingCell(int span, const QString& text) {
    return spanCell(span) + reports::HtmlCellText(text);
}

QString noteValueCell(double value, bool subtotal) {
    return (subtotal ? QStringLiteral("<TD class=xl24 bgcolor=\"#D3D3D3\" x:num>")
                     : QStringLiteral("<TD class=xl24 x:num>")) +
           noteValueText(value);
}

QString noteTextCell(const QString& text) {
    return QStringLiteral("<TH width=\"100%\" style=\"text-align:justify\" >") + reports::HtmlCellText(text);
}

QString noteItemCell(double item) {
    return QStringLiteral("<TD class=xl24 x:num>") +
           QString::number(qRound64(item)).rightJustified(3, QLatin1Char(' '));
}

QString noteDateCell(TDateTime date) {
    return QStringLiteral("<TD class=xl25 x:num=\"") +
           reports::GeneralFloatText(date, reports::SessionDecimalSeparator()).trimmed() +
           QStringLiteral("\">") + core::DateToStr(date);
}

QString noteEmptyCell(int span) {
    return span > 0 ? QStringLiteral("<TH width=\"100%\" colspan=\"%1\">").arg(span)
                    : QStringLiteral("<TH width=\"100%\">");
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

bool writeNoteSheet(const QString& path, const std::function<void(const reports::HtmlLineWriter&)>& table,
                    QString* error) {
    core::AnsiTextFile out(path);
    if (!out.open(error))
        return false;
    const reports::HtmlLineWriter line = [&out](const QString& text) { out.writeLine(text); };
    reports::WriteHtmlStyle(line, false);
    reports::WriteCompanyHeadingLines(reports::ReadCompanyHeading(), line);
    line(QStringLiteral("<TABLE u1:str BORDER = 1 width = 100% aling = center bordercolor =#00008B >"));
    table(line);
    line(QStringLiteral("</TABLE>"));
    line(QStringLiteral("</BODY>"));
    line(QStringLiteral("</HTML>"));
    return out.commit(error);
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

QString noteValueText(double value) {
    QString text = core::FormatFixedThousands(value, 4, reports::SessionDecimalSeparator(),
                                              reports::SessionThousandsSeparator());
    text.remove(QLatin1Char(' '));
    return text.rightJustified(20, QLatin1Char(' '));
}

QString chooseNoteWorkbookPath(const NoteWorkbookFile& file, bool& bBorrar) {
    if (DM_Variables_Menu().sDesplegar != QLatin1String("NO")) {
        const QTime time = core::ToQDateTime(DM_Comun().fecha_hora_Servidor()).time();
        bBorrar = false;
        return DM_Comun().directorio_temp() + file.prefix + QString::number(session::RunId()) +
               QString::number(time.hour()) + QString::number(time.minute()) +
               QString::number(time.second()) + QLatin1Char('.') + DM_Variables_Menu().sExtencion;
    }
    QString path = core::ui().saveFileName(file.dialogTitle, file.dialogName, file.filter);
    if (path.isEmpty()) {
        bBorrar = false;
        return {};
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".XLS");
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
        [&book](const reports::HtmlLineWriter& line) {
            line(QStringLiteral("<tr>"));
            line(noteHeadingCell(book.columnCount, book.title));
            line(QStringLiteral("</TH>"));
            line(QStringLiteral("<tr>"));
            line(noteHeadingCell(book.columnCount, QStringLiteral("VALORES EN ") + unitText(book.unit)));
            line(QStringLiteral("</TH>"));
            for (const std::vector<NoteGroupCell>& group : book.groups) {
                line(QStringLiteral("<tr>"));
                for (const NoteGroupCell& cell : group) {
                    line(noteHeadingCell(cell.span, cell.text));
                    line(QStringLiteral("</TH>"));
                }
            }
            line(QStringLiteral("<tr>"));
            line(noteHeadingCell(book.levels > 0 ? book.levels : 1, QStringLiteral(" ")));
            line(QStringLiteral("</TH>"));
            for (const QString& heading : book.headings) {
                line(noteHeadingCell(1, heading));
                line(QStringLiteral("</TH>"));
            }
            for (const NoteWorkbookRow& row : book.rows) {
                line(QStringLiteral("<tr>"));
                if (book.levels == 0) {
                    line(QStringLiteral(
                             "<TH width=\"100%\" style=\"text-align:justify\" bgcolor=\"#D3D3D3\">") +
                         reports::HtmlCellText(row.title));
                } else {
                    if (row.level >= 2) {
                        line(noteHeadingCell(row.level - 1, QStringLiteral(" ")));
                        line(QStringLiteral("</TH>"));
                    }
                    const int span = row.level < book.levels ? book.levels - row.level + 1 : 1;
                    line(QStringLiteral("<TH width=\"100%\" style=\"text-align:justify\" colspan=\"%1\" "
                                        "bgcolor=\"#D3D3D3\">")
                             .arg(span) +
                         reports::HtmlCellText(row.title));
                }
                line(QStringLiteral("</TH>"));
                for (const NoteWorkbookCell& cell : row.cells)
                    line(noteValueCell(cell.value, cell.subtotal));
                line(QStringLiteral("</TD >"));
            }
            line(QStringLiteral("<tr>"));
        },
        error);
}

void openNoteWorkbook(const QString& path) {
    if (DM_Variables_Menu().sDesplegar != QLatin1String("NO"))
        reports::OpenGeneratedFile(path);
}

}  // namespace ifrs_notes
