#pragma once
// A written workbook read back as a spreadsheet reads it: the sheet XML is unzipped from the file
// and its cells, strings (shared or inline: both read as "s"), merges, widths and number formats
// gathered.

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace exports_test {

inline QByteArray Unzip(const QString& file, const QString& member, bool required = true) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) {
        if (required) {
            ADD_FAILURE() << "unzip failed for " << member.toStdString();
        }
        return {};
    }
    return unzip.readAllStandardOutput();
}

struct Cell {
    QString kind;   // "n" number, "s" string, "blank"
    QString value;  // the number's text or the string itself
    int style = 0;
};

struct Sheet {
    QMap<QString, Cell> cells;    // "A1" -> cell
    QStringList merges;           // "A7:C7"
    QMap<int, double> widths;     // first column (1-based) -> width
    QList<int> numFormatOfStyle;  // cellXfs index -> numFmtId
    QList<int> fontOfStyle;       // cellXfs index -> fontId
    QStringList fonts;            // fontId -> "b FF0000FF" (bold, colour) or "- ..."
    QMap<int, QString> numFormatCodes;  // custom numFmtId -> its code
    QString sheetName;

    Cell at(const QString& ref) const { return cells.value(ref, Cell{QStringLiteral("none"), {}, -1}); }
    QString text(const QString& ref) const { return at(ref).value; }
    int numFormat(const QString& ref) const { return numFormatOfStyle.value(at(ref).style, -1); }
    QString numFormatCode(const QString& ref) const { return numFormatCodes.value(numFormat(ref)); }
    QString font(const QString& ref) const { return fonts.value(fontOfStyle.value(at(ref).style, -1)); }

    // Every cell, merge and width as lines "A1 s 3 text", in the sheet's order: what two workbooks
    // must share to read the same.
    QStringList dump() const {
        QStringList lines;
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(it.key(), it.value().kind)
                         .arg(numFormatOfStyle.value(it.value().style, -1))
                         .arg(it.value().value);
        }
        for (const QString& merge : merges) {
            lines << QStringLiteral("merge ") + merge;
        }
        for (auto it = widths.constBegin(); it != widths.constEnd(); ++it) {
            lines << QStringLiteral("width %1 %2").arg(it.key()).arg(it.value());
        }
        lines << QStringLiteral("sheet ") + sheetName;
        return lines;
    }
};

// The sheet names in the book's order.
inline QStringList SheetNames(const QString& file) {
    QStringList names;
    const QByteArray book = Unzip(file, QStringLiteral("xl/workbook.xml"));
    auto it = QRegularExpression(QStringLiteral("<sheet name=\"([^\"]*)\"")).globalMatch(QString::fromUtf8(book));
    while (it.hasNext()) {
        names << it.next().captured(1);
    }
    return names;
}

// The n-th sheet (from 1) of the book, as its part xl/worksheets/sheet<n>.xml holds it.
inline Sheet ReadSheet(const QString& file, int number = 1) {
    Sheet sheet;
    QStringList shared;
    // A book written with inline strings has no shared-strings part.
    QXmlStreamReader strings(Unzip(file, QStringLiteral("xl/sharedStrings.xml"), false));
    while (!strings.atEnd()) {
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t")) {
            shared << strings.readElementText();
        }
    }
    QXmlStreamReader xml(Unzip(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(number)));
    QString ref;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attrs = xml.attributes();
        if (xml.name() == QLatin1String("c")) {
            ref = attrs.value(QLatin1String("r")).toString();
            QString kind = attrs.hasAttribute(QLatin1String("t")) ? attrs.value(QLatin1String("t")).toString()
                                                                  : QStringLiteral("blank");
            if (kind == QLatin1String("inlineStr") || kind == QLatin1String("str")) {
                kind = QStringLiteral("s");
            }
            sheet.cells.insert(ref, Cell{kind, {}, attrs.value(QLatin1String("s")).toInt()});
        } else if (xml.name() == QLatin1String("v")) {
            Cell& cell = sheet.cells[ref];
            const QString v = xml.readElementText();
            if (cell.kind == QLatin1String("s")) {
                cell.value = shared.value(v.toInt());
            } else {
                cell.kind = QStringLiteral("n");
                cell.value = v;
            }
        } else if (xml.name() == QLatin1String("t")) {  // an inline string's text
            sheet.cells[ref].value = xml.readElementText();
        } else if (xml.name() == QLatin1String("mergeCell")) {
            sheet.merges << attrs.value(QLatin1String("ref")).toString();
        } else if (xml.name() == QLatin1String("col")) {
            sheet.widths.insert(attrs.value(QLatin1String("min")).toInt(),
                                attrs.value(QLatin1String("width")).toDouble());
        }
    }
    QXmlStreamReader styles(Unzip(file, QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    bool inFonts = false;
    while (!styles.atEnd()) {
        const auto token = styles.readNext();
        const auto attrs = styles.attributes();
        if (token == QXmlStreamReader::StartElement && styles.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (token == QXmlStreamReader::EndElement && styles.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        } else if (token == QXmlStreamReader::StartElement && styles.name() == QLatin1String("fonts")) {
            inFonts = true;
        } else if (token == QXmlStreamReader::EndElement && styles.name() == QLatin1String("fonts")) {
            inFonts = false;
        } else if (token != QXmlStreamReader::StartElement) {
            continue;
        } else if (inCellXfs && styles.name() == QLatin1String("xf")) {
            sheet.numFormatOfStyle << attrs.value(QLatin1String("numFmtId")).toInt();
            sheet.fontOfStyle << attrs.value(QLatin1String("fontId")).toInt();
        } else if (inFonts && styles.name() == QLatin1String("font")) {
            sheet.fonts << QStringLiteral("- ");
        } else if (inFonts && styles.name() == QLatin1String("b")) {
            sheet.fonts.last().replace(0, 1, QLatin1Char('b'));
        } else if (inFonts && styles.name() == QLatin1String("color")) {
            sheet.fonts.last() += attrs.value(QLatin1String("rgb")).toString();
        } else if (styles.name() == QLatin1String("numFmt")) {
            sheet.numFormatCodes.insert(attrs.value(QLatin1String("numFmtId")).toInt(),
                                        attrs.value(QLatin1String("formatCode")).toString());
        }
    }
    sheet.sheetName = SheetNames(file).value(number - 1);
    return sheet;
}

}  // namespace exports_test
