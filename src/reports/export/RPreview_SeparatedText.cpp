// Separated-text files: every value followed by the separator, one line per record.

#include <QCoreApplication>
#include <stdexcept>
#include <utility>

#include "reports/export/ExportValueText.h"
#include "reports/export/RPreview.h"

namespace {

// The zero date as the session's short date shows it.
const QString kZeroDateText = QStringLiteral("30/12/1899");

// Writes a header, then every record of the table through 'writeRecord', then closes the file; on
// any failure the file is dropped and the error goes on to the caller.
template <class Header, class Record>
void WriteRecords(core::MemTable& table, Header&& writeHeader, Record&& writeRecord) {
    writeHeader();
    table.first();
    while (!table.eof()) {
        writeRecord();
        table.next();
        QCoreApplication::processEvents();
    }
    table.first();
}

QString NumberText(const core::ConstFieldRef& field) {
    return reports::GeneralFloatText(field.asFloat(), reports::SessionDecimalSeparator());
}

// The text of the second field of the current record, empty when there is no current record.
QString SecondFieldText(const core::MemTable& table) {
    if (table.fieldCount() < 2) {
        throw std::invalid_argument("La exportación sin separador final necesita al menos dos campos");
    }
    return table.currentRow() < 0 ? QString() : reports::FieldText(table.field(1));
}

}  // namespace

void TRPreview::EscribeQueryNombresColumnas(const QString& sSeparador, reports::ExportQuery& Query) {
    for (const QString& name : Query.rows.fieldNames()) {
        writeF(name + sSeparador);
    }
    writeLnF();
}

void TRPreview::EscribeTableNombresColumnas(const QString& sSeparador, reports::ExportTable& TableExcel) {
    for (const QString& name : TableExcel.rows.fieldNames()) {
        writeF(name + sSeparador);
    }
    writeLnF();
}

void TRPreview::EscribeTableMemNombresColumnas(const QString& sSeparador, core::MemTable& TableExcel) {
    for (const QString& name : TableExcel.fieldNames()) {
        writeF(name + sSeparador);
    }
    writeLnF();
}

void TRPreview::QueryToTxt(const QString& sFileName, const QString& sSeparador, reports::ExportQuery& Query) {
    writeFileF(sFileName, [&] {
        core::MemTable& rows = Query.rows;
        WriteRecords(
            rows, [&] { EscribeQueryNombresColumnas(sSeparador, Query); },
            [&] {
                for (int f = 0; f < rows.fieldCount(); ++f) {
                    const QString text = reports::FieldText(rows.field(f));
                    writeF((text == kZeroDateText ? QStringLiteral("0") : text) + sSeparador);
                }
                writeLnF();
            });
    });
}

void TRPreview::TableToTxt(const QString& sFileName, const QString& sSeparador, reports::ExportTable& Table) {
    writeFileF(sFileName, [&] {
        core::MemTable& rows = Table.rows;
        WriteRecords(
            rows, [&] { EscribeTableNombresColumnas(sSeparador, Table); },
            [&] {
                for (int f = 0; f < rows.fieldCount(); ++f) {
                    writeF(reports::FieldText(rows.field(f)) + sSeparador);
                }
                writeLnF();
            });
    });
}

void TRPreview::TableToTxt_4(const QString& sFileName, const QString& sSeparador, core::MemTable& Table) {
    writeFileF(sFileName, [&] {
        WriteRecords(
            Table, [&] { EscribeTableMemNombresColumnas(sSeparador, Table); },
            [&] {
                for (int f = 0; f < Table.fieldCount(); ++f) {
                    const core::ConstFieldRef field = std::as_const(Table).field(f);
                    writeF((reports::IsNumericField(field.type()) ? NumberText(field)
                                                                  : reports::FieldText(field)) +
                           sSeparador);
                }
                writeLnF();
            });
    });
}

void TRPreview::QueryToTxtConParametros(const QString& sFileName, const QString& sSeparador,
                                        reports::ExportQuery& Query, bool bTitulosColumnas,
                                        bool bUltimoSeparador, const QString& sTitulo,
                                        const QString& sFormatoFecha) {
    core::MemTable& rows = Query.rows;
    const int last = rows.fieldCount() - 1;
    // The separator after value f of a line whose record has 'secondEmpty'.
    auto separatorAfter = [&](int f, bool secondEmpty) {
        if (bUltimoSeparador) {
            return sSeparador;
        }
        return secondEmpty || f == last ? QString() : sSeparador;
    };
    writeFileF(sFileName, [&] {
        WriteRecords(
            rows,
            [&] {
                if (!sTitulo.isEmpty()) {
                    writeLnF(sTitulo);
                }
                if (bTitulosColumnas) {
                    const bool secondEmpty = !bUltimoSeparador && SecondFieldText(rows).isEmpty();
                    for (int f = 0; f <= last; ++f) {
                        writeF(rows.fieldName(f) + separatorAfter(f, secondEmpty));
                    }
                    writeLnF();
                }
            },
            [&] {
                const bool secondEmpty = !bUltimoSeparador && SecondFieldText(rows).isEmpty();
                for (int f = 0; f <= last; ++f) {
                    const core::ConstFieldRef field = std::as_const(rows).field(f);
                    QString text;
                    if (field.type() == core::FieldType::Date && !sFormatoFecha.isEmpty()) {
                        const TDateTime value = field.asDate();
                        text = value == 0 ? QString() : reports::FormatDateTime(sFormatoFecha, value);
                    } else {
                        text = reports::FieldText(field);
                    }
                    writeF(text + separatorAfter(f, secondEmpty));
                }
                writeLnF();
            });
    });
}
