// Separated-text files: every value followed by the separator, one line per record. A separator
// inside a text value is written as a blank, since the files have no quoting; a separator that is
// the session's decimal mark is refused, since a number cannot lose its mark.

#include <utility>

#include "core/Strings.h"
#include "reports/export/ExportValueText.h"
#include "reports/export/RPreview.h"

namespace {

// The zero date as the session's short date shows it.
const QString kZeroDateText = QStringLiteral("30/12/1899");

// Reads the rows from the first, writes a header, then every record: 'writeRecord' fills the line
// that 'writeLine' writes from the current row of the table it gets. The file itself is the
// caller's to close or drop.
template <class Header, class Record, class Line>
void WriteRecords(reports::ExportRows& rows, Header&& writeHeader, Record&& writeRecord, Line&& writeLine) {
    reports::ExportReading reading(rows);
    reports::ExportEvents events;
    rows.first();
    writeHeader();
    QString line;
    while (!rows.eof()) {
        line.clear();
        writeRecord(line, rows.table());
        writeLine(line);
        rows.next();
        events.row();
    }
    rows.finish();
}

// Every field name followed by the separator.
QString ColumnLine(const core::MemTable& table, const QString& sSeparador) {
    QString line;
    for (const QString& name : table.fieldNames()) {
        line += name + sSeparador;
    }
    return line;
}

// A text value never holds the separator: the files have no quoting. Numbers and dates keep their
// form, whose marks are the session's to choose.
QString ValueText(const core::ConstFieldRef& field, const QString& text, const QString& sSeparador) {
    return field.type() == core::FieldType::String ? core::SeparatedValue(text, sSeparador) : text;
}

QString NumberText(const core::ConstFieldRef& field) {
    return reports::GeneralFloatText(field.asFloat(), reports::SessionDecimalSeparator());
}

// Before the file is opened: nothing is written under a separator that splits numbers.
void RefuseSeparatorOfNumbers(const QString& sSeparador) {
    const QString refusal = reports::separatorRefusal(sSeparador);
    if (!refusal.isEmpty()) {
        throw reports::ExportError(refusal);
    }
}

}  // namespace

namespace reports {

QString separatorRefusal(const QString& sSeparador) {
    const QString decimal(SessionDecimalSeparator());
    if (sSeparador != decimal) {
        return {};
    }
    return QStringLiteral(
               "No se generó el archivo: el separador \"%1\" es también el separador decimal de "
               "la sesión y partiría cada número con decimales en dos campos. Elija otro separador.")
        .arg(sSeparador);
}

}  // namespace reports

void TRPreview::EscribeQueryNombresColumnas(const QString& sSeparador, reports::ExportQuery& Query) {
    writeLnF(ColumnLine(Query.rows.table(), sSeparador));
}

void TRPreview::EscribeTableNombresColumnas(const QString& sSeparador, reports::ExportTable& TableExcel) {
    writeLnF(ColumnLine(TableExcel.rows.table(), sSeparador));
}

void TRPreview::EscribeTableMemNombresColumnas(const QString& sSeparador, core::MemTable& TableExcel) {
    writeLnF(ColumnLine(TableExcel, sSeparador));
}

void TRPreview::QueryToTxt(const QString& sFileName, const QString& sSeparador, reports::ExportQuery& Query) {
    RefuseSeparatorOfNumbers(sSeparador);
    writeFileF(sFileName, [&] {
        WriteRecords(
            Query.rows, [&] { EscribeQueryNombresColumnas(sSeparador, Query); },
            [&](QString& line, const core::MemTable& rows) {
                for (int f = 0; f < rows.fieldCount(); ++f) {
                    const QString text = reports::FieldText(rows.field(f));
                    line += text == kZeroDateText ? QStringLiteral("0")
                                                  : ValueText(rows.field(f), text, sSeparador);
                    line += sSeparador;
                }
            },
            [this](const QString& line) { writeLnF(line); });
    });
}

void TRPreview::TableToTxt(const QString& sFileName, const QString& sSeparador, reports::ExportTable& Table) {
    RefuseSeparatorOfNumbers(sSeparador);
    writeFileF(sFileName, [&] {
        WriteRecords(
            Table.rows, [&] { EscribeTableNombresColumnas(sSeparador, Table); },
            [&](QString& line, const core::MemTable& rows) {
                for (int f = 0; f < rows.fieldCount(); ++f) {
                    line += ValueText(rows.field(f), reports::FieldText(rows.field(f)), sSeparador);
                    line += sSeparador;
                }
            },
            [this](const QString& line) { writeLnF(line); });
    });
}

void TRPreview::TableToTxt_4(const QString& sFileName, const QString& sSeparador, core::MemTable& Table) {
    RefuseSeparatorOfNumbers(sSeparador);
    writeFileF(sFileName, [&] {
        reports::MemTableRows rows(Table);
        WriteRecords(
            rows, [&] { EscribeTableMemNombresColumnas(sSeparador, Table); },
            [&](QString& line, const core::MemTable&) {
                for (int f = 0; f < Table.fieldCount(); ++f) {
                    const core::ConstFieldRef field = std::as_const(Table).field(f);
                    line += reports::IsNumericField(field.type())
                                ? NumberText(field)
                                : ValueText(field, reports::FieldText(field), sSeparador);
                    line += sSeparador;
                }
            },
            [this](const QString& line) { writeLnF(line); });
    });
}

void TRPreview::QueryToTxtConParametros(const QString& sFileName, const QString& sSeparador,
                                        reports::ExportQuery& Query, bool bTitulosColumnas,
                                        bool bUltimoSeparador, const QString& sTitulo,
                                        const QString& sFormatoFecha) {
    RefuseSeparatorOfNumbers(sSeparador);
    // Every value keeps its separator, whatever the record holds: a line with fewer separators
    // than columns would shift every later field of that line for the reader.
    auto separatorAfter = [&](int f, int last) {
        return bUltimoSeparador || f != last ? sSeparador : QString();
    };
    writeFileF(sFileName, [&] {
        WriteRecords(
            Query.rows,
            [&] {
                const core::MemTable& rows = Query.rows.table();
                if (!sTitulo.isEmpty()) {
                    writeLnF(sTitulo);
                }
                if (bTitulosColumnas) {
                    const int last = rows.fieldCount() - 1;
                    QString line;
                    for (int f = 0; f <= last; ++f) {
                        line += rows.fieldName(f) + separatorAfter(f, last);
                    }
                    writeLnF(line);
                }
            },
            [&](QString& line, const core::MemTable& rows) {
                const int last = rows.fieldCount() - 1;
                for (int f = 0; f <= last; ++f) {
                    const core::ConstFieldRef field = rows.field(f);
                    if (field.type() == core::FieldType::Date && !sFormatoFecha.isEmpty()) {
                        const TDateTime value = field.asDate();
                        if (value != 0) {
                            line += reports::FormatDateTime(sFormatoFecha, value);
                        }
                    } else {
                        line += ValueText(field, reports::FieldText(field), sSeparador);
                    }
                    line += separatorAfter(f, last);
                }
            },
            [this](const QString& line) { writeLnF(line); });
    });
}
