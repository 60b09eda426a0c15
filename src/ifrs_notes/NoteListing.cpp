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
                     QString* error,
                     const std::function<void(const reports::HtmlLineWriter&, const core::Query&)>& each,
                     const ListedLines& end) {
    core::Query rows = openListedRows(note, run);
    found = false;
    return writeNoteSheet(
        path,
        [&](const reports::HtmlLineWriter& line) {
            writeListedHeadings(line, note, run.unit);
            while (rows.next()) {
                each(line, rows);
                writeListedRow(line, note, rows);
                found = true;
            }
            end(line);
        },
        error);
}

void writeListedHeadings(const reports::HtmlLineWriter& line, const ListedNote& note, AmountUnit unit) {
    const int width = int(note.columns.size());
    const auto heading = [&](int span, const QString& text) {
        line(noteHeadingCell(span, text));
        line(QStringLiteral("</TH>"));
    };
    line(QStringLiteral("<tr>"));
    heading(width, note.title);
    line(QStringLiteral("<tr>"));
    heading(width, QStringLiteral("VALORES EN ") + unitText(unit));
    line(QStringLiteral("<tr>"));
    for (const ListedGroup& g : note.groups)
        heading(g.span, QString::fromUtf8(g.text));
    line(QStringLiteral("<tr>"));
    for (const ListedColumn& c : note.columns)
        heading(1, QString::fromUtf8(c.heading));
    line(QStringLiteral("<tr>"));
}

void writeListedRow(const reports::HtmlLineWriter& line, const ListedNote& note, const core::Query& row) {
    for (int i = 0; i < int(note.columns.size()); ++i) {
        switch (note.columns[std::size_t(i)].cell) {
            case ListedCell::Text:
                line(noteTextCell(row.asString(i).trimmed()));
                line(QStringLiteral("</TH>"));
                break;
            case ListedCell::Number:
                line(noteValueCell(row.asDouble(i), false));
                break;
            case ListedCell::Item:
                line(noteItemCell(row.asDouble(i)));
                break;
            case ListedCell::Date:
                line(noteDateCell(row.asDate(i)));
                break;
        }
    }
    line(QStringLiteral("<tr>"));
}

void writeTotalLine(const reports::HtmlLineWriter& line, const std::vector<TotalPart>& parts) {
    for (const TotalPart& p : parts) {
        if (p.isValue) {
            line(noteValueCell(p.value, false));
        } else if (!p.text.isEmpty()) {
            line(noteTextCell(p.text));
            line(QStringLiteral("</TH>"));
        } else {
            line(noteEmptyCell(p.span));
            line(QStringLiteral("</TH>"));
        }
    }
    line(QStringLiteral("<tr>"));
}

}  // namespace ifrs_notes
