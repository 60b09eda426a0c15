#include "ifrs_notes/NoteListing.h"

#include "ifrs_notes/NotePositions.h"

namespace ifrs_notes {

void deleteListedRows(const ListedNote& note, const NoteRun& run) {
    core::Query q = preparedQuery(QStringLiteral("DELETE FROM ") + note.table +
                                  QStringLiteral(" WHERE Fecha_Proceso = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
}

bool hasListedRows(const QString& table, const QString& dateColumn, const NoteRun& run) {
    core::Query q =
        preparedQuery(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                      dateColumn + QStringLiteral(" = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

core::Query openListedRows(const ListedNote& note, const NoteRun& run) {
    QStringList columns;
    for (const ListedColumn& c : note.columns) {
        const QString name = QStringLiteral("a.") + QString::fromLatin1(c.column);
        columns << (c.inUnit ? unitColumnSql(name, run.unit) : name);
    }
    core::Query q = preparedQuery(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                  QStringLiteral(" FROM ") + note.table +
                                  QStringLiteral(" a WHERE a.Fecha_Proceso = :fecha AND a.Empresa = :empresa"
                                                 " ORDER BY ") +
                                  note.orderBy);
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
    return q;
}

bool writeListedNote(const QString& path, const ListedNote& note, const NoteRun& run, bool& found,
                     QString* error, const std::function<void(NoteSheet&, const core::Query&)>& each,
                     const ListedLines& end) {
    core::Query rows = openListedRows(note, run);
    found = false;
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            writeListedHeadings(sheet, note, run.unit);
            while (rows.next()) {
                each(sheet, rows);
                writeListedRow(sheet, note, rows);
                found = true;
            }
            end(sheet);
        },
        error);
}

void writeListedHeadings(NoteSheet& sheet, const ListedNote& note, AmountUnit unit) {
    const int width = int(note.columns.size());
    sheet.row();
    sheet.heading(width, note.title);
    sheet.row();
    sheet.heading(width, QStringLiteral("VALORES EN ") + unitText(unit));
    sheet.row();
    for (const ListedGroup& g : note.groups)
        sheet.heading(g.span, QString::fromUtf8(g.text));
    sheet.row();
    for (const ListedColumn& c : note.columns)
        sheet.heading(1, QString::fromUtf8(c.heading));
}

void writeListedRow(NoteSheet& sheet, const ListedNote& note, const core::Query& row) {
    sheet.row();
    for (int i = 0; i < int(note.columns.size()); ++i) {
        switch (note.columns[std::size_t(i)].cell) {
            case ListedCell::Text:
                sheet.text(row.asString(i).trimmed());
                break;
            case ListedCell::Number:
                sheet.value(row.asDouble(i));
                break;
            case ListedCell::Item:
                sheet.item(row.asDouble(i));
                break;
            case ListedCell::Date:
                sheet.date(row.asDate(i));
                break;
        }
    }
}

void writeTotalLine(NoteSheet& sheet, const std::vector<TotalPart>& parts) {
    sheet.row();
    for (const TotalPart& p : parts) {
        if (p.isValue)
            sheet.value(p.value);
        else if (!p.text.isEmpty())
            sheet.text(p.text);
        else
            sheet.empty(std::max(p.span, 1));
    }
}

}  // namespace ifrs_notes
