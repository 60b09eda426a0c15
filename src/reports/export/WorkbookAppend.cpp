#include "reports/export/WorkbookAppend.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

#include "reports/export/RPreview.h"
#include "reports/export/ZipParts.h"

namespace reports {

namespace {

const QByteArray kWorkbook("xl/workbook.xml");
const QByteArray kWorkbookRels("xl/_rels/workbook.xml.rels");
const QByteArray kContentTypes("[Content_Types].xml");
const QByteArray kStyles("xl/styles.xml");
const QByteArray kApp("docProps/app.xml");
const QByteArray kAdditionSheet("xl/worksheets/sheet1.xml");
const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
constexpr int kFirstCustomNumFmt = 164;

ExportError NotExtensible(const QString& path, const QString& why) {
    return ExportError(QStringLiteral("No se pudo abrir el libro %1 para agregarle una hoja: %2").arg(path, why));
}

QString XmlEscape(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

QString XmlUnescape(QString text) {
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The element <tag> of a styles part: where its children start and end, and the children.
struct StyleSection {
    qsizetype openStart = -1;  // "<fonts ..."
    qsizetype openEnd = -1;    // after its ">"
    qsizetype close = -1;      // "</fonts>"
    QStringList children;
};

StyleSection FindSection(const QString& xml, const QString& section, const QString& child) {
    StyleSection found;
    const QRegularExpressionMatch open =
        QRegularExpression(QStringLiteral("<%1(?=[\\s>])[^>]*>").arg(section)).match(xml);
    if (!open.hasMatch() || open.captured().endsWith(QLatin1String("/>"))) {
        return found;
    }
    found.openStart = open.capturedStart();
    found.openEnd = open.capturedEnd();
    found.close = xml.indexOf(QStringLiteral("</%1>").arg(section), found.openEnd);
    if (found.close < 0) {
        found.openStart = -1;
        return found;
    }
    const QRegularExpression element(
        QStringLiteral("<%1(?=[\\s/>])[^>]*?(?:/>|>.*?</%1>)").arg(child),
        QRegularExpression::DotMatchesEverythingOption);
    auto it = element.globalMatch(xml.mid(found.openEnd, found.close - found.openEnd));
    while (it.hasNext()) {
        found.children << it.next().captured();
    }
    return found;
}

// Rewrites the numeric attributes named in map of the tags matched by tagPattern.
QString RemapAttributes(const QString& text, const QRegularExpression& tagPattern,
                        const QHash<QString, std::function<int(int)>>& map) {
    QString out;
    qsizetype done = 0;
    auto tags = tagPattern.globalMatch(text);
    static const QRegularExpression attribute(QStringLiteral("(\\s)([A-Za-z]+)=\"(\\d+)\""));
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        out += text.mid(done, tag.capturedStart() - done);
        QString rewritten;
        qsizetype at = 0;
        const QString original = tag.captured();
        auto attrs = attribute.globalMatch(original);
        while (attrs.hasNext()) {
            const QRegularExpressionMatch a = attrs.next();
            const auto rule = map.constFind(a.captured(2));
            if (rule == map.constEnd()) {
                continue;
            }
            rewritten += original.mid(at, a.capturedStart() - at);
            rewritten += QStringLiteral("%1%2=\"%3\"").arg(a.captured(1), a.captured(2)).arg((*rule)(a.captured(3).toInt()));
            at = a.capturedEnd();
        }
        rewritten += original.mid(at);
        out += rewritten;
        done = tag.capturedEnd();
    }
    out += text.mid(done);
    return out;
}

// Replaces a section's open tag count and appends children before its close.
void AppendToSection(QString& xml, const StyleSection& section, const QString& name, const QStringList& added) {
    if (added.isEmpty()) {
        return;
    }
    xml.insert(section.close, added.join(QString()));
    const QString open = xml.mid(section.openStart, section.openEnd - section.openStart);
    static const QRegularExpression count(QStringLiteral("\\scount=\"\\d+\""));
    QString newOpen = open;
    const QString countText = QStringLiteral(" count=\"%1\"").arg(section.children.size() + added.size());
    if (count.match(open).hasMatch()) {
        newOpen.replace(count, countText);
    } else {
        newOpen.insert(1 + name.size(), countText);
    }
    xml.replace(section.openStart, open.size(), newOpen);
}

// The styles of the addition appended to the book's; map gives, for each cell format (xf) index
// of the addition, its index in the joined book.
QString JoinStyles(const QString& base, const QString& addition, QHash<int, int>& xfMap) {
    QString xml = base;
    struct Kind {
        QString section;
        QString child;
        int keep;  // the addition's leading entries that every book holds: mapped, not copied
    };
    const Kind kinds[] = {{QStringLiteral("fonts"), QStringLiteral("font"), 1},
                          {QStringLiteral("fills"), QStringLiteral("fill"), 2},
                          {QStringLiteral("borders"), QStringLiteral("border"), 1}};
    QHash<QString, QHash<int, int>> maps;  // attribute -> addition index -> joined index
    QHash<QString, QStringList> copied;
    for (const Kind& kind : kinds) {
        const StyleSection mine = FindSection(xml, kind.section, kind.child);
        const StyleSection theirs = FindSection(addition, kind.section, kind.child);
        if (mine.openStart < 0 || theirs.openStart < 0) {
            throw ExportError(QStringLiteral("estilos sin %1").arg(kind.section));
        }
        QHash<int, int>& map = maps[kind.child + QStringLiteral("Id")];
        for (int i = 0; i < theirs.children.size(); ++i) {
            if (i < kind.keep) {
                map.insert(i, i);
            } else {
                map.insert(i, static_cast<int>(mine.children.size() + copied[kind.section].size()));
                copied[kind.section] << theirs.children[i];
            }
        }
    }
    // Custom number formats get numbers after the book's own.
    const StyleSection myFormats = FindSection(xml, QStringLiteral("numFmts"), QStringLiteral("numFmt"));
    const StyleSection theirFormats = FindSection(addition, QStringLiteral("numFmts"), QStringLiteral("numFmt"));
    static const QRegularExpression numFmtId(QStringLiteral("numFmtId=\"(\\d+)\""));
    int nextFormat = kFirstCustomNumFmt;
    for (const QString& format : myFormats.children) {
        nextFormat = std::max(nextFormat, numFmtId.match(format).captured(1).toInt() + 1);
    }
    QHash<int, int> formatMap;
    QStringList addedFormats;
    for (const QString& format : theirFormats.children) {
        const int id = numFmtId.match(format).captured(1).toInt();
        formatMap.insert(id, nextFormat);
        addedFormats << QString(format).replace(numFmtId, QStringLiteral("numFmtId=\"%1\"").arg(nextFormat));
        ++nextFormat;
    }
    const QHash<QString, std::function<int(int)>> xfRules{
        {QStringLiteral("fontId"), [&](int i) { return maps[QStringLiteral("fontId")].value(i, i); }},
        {QStringLiteral("fillId"), [&](int i) { return maps[QStringLiteral("fillId")].value(i, i); }},
        {QStringLiteral("borderId"), [&](int i) { return maps[QStringLiteral("borderId")].value(i, i); }},
        {QStringLiteral("numFmtId"), [&](int i) { return formatMap.value(i, i); }},
    };
    static const QRegularExpression xfTag(QStringLiteral("<xf(?=[\\s/>])[^>]*>"));
    const StyleSection myXfs = FindSection(xml, QStringLiteral("cellXfs"), QStringLiteral("xf"));
    const StyleSection theirXfs = FindSection(addition, QStringLiteral("cellXfs"), QStringLiteral("xf"));
    if (myXfs.openStart < 0 || theirXfs.openStart < 0) {
        throw ExportError(QStringLiteral("estilos sin cellXfs"));
    }
    QStringList addedXfs;
    xfMap.clear();
    for (int i = 0; i < theirXfs.children.size(); ++i) {
        if (i == 0) {
            xfMap.insert(0, 0);  // the default cell format
            continue;
        }
        xfMap.insert(i, static_cast<int>(myXfs.children.size() + addedXfs.size()));
        addedXfs << RemapAttributes(theirXfs.children[i], xfTag, xfRules);
    }

    // Sections changed from the last in the part to the first, so that earlier positions hold.
    struct Change {
        StyleSection section;
        QString name;
        QStringList added;
    };
    QList<Change> changes{
        {myXfs, QStringLiteral("cellXfs"), addedXfs},
        {FindSection(xml, QStringLiteral("borders"), QStringLiteral("border")), QStringLiteral("borders"),
         copied[QStringLiteral("borders")]},
        {FindSection(xml, QStringLiteral("fills"), QStringLiteral("fill")), QStringLiteral("fills"),
         copied[QStringLiteral("fills")]},
        {FindSection(xml, QStringLiteral("fonts"), QStringLiteral("font")), QStringLiteral("fonts"),
         copied[QStringLiteral("fonts")]},
    };
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.section.openStart > b.section.openStart; });
    for (const Change& change : changes) {
        AppendToSection(xml, change.section, change.name, change.added);
    }
    if (!addedFormats.isEmpty()) {
        if (myFormats.openStart >= 0) {
            AppendToSection(xml, FindSection(xml, QStringLiteral("numFmts"), QStringLiteral("numFmt")),
                            QStringLiteral("numFmts"), addedFormats);
        } else {
            const QRegularExpressionMatch root =
                QRegularExpression(QStringLiteral("<styleSheet(?=[\\s>])[^>]*>")).match(xml);
            xml.insert(root.capturedEnd(), QStringLiteral("<numFmts count=\"%1\">%2</numFmts>")
                                               .arg(addedFormats.size())
                                               .arg(addedFormats.join(QString())));
        }
    }
    return xml;
}

// The new sheet's XML as it streams: its cell, row and column formats renumbered for the joined
// book, and not selected (two selected sheets would open grouped).
class SheetFilter {
  public:
    SheetFilter(const QHash<int, int>& xfMap, ZipWriter& out) : xfMap_(xfMap), out_(out) {}

    bool feed(const char* data, qsizetype size) {
        pending_.append(data, size);
        const qsizetype last = pending_.lastIndexOf('>');
        if (last < 0) {
            return true;
        }
        const bool ok = forward(pending_.left(last + 1));
        pending_.remove(0, last + 1);
        return ok;
    }
    bool finish() { return forward(pending_); }

  private:
    bool forward(const QByteArray& chunk) {
        static const QRegularExpression tags(QStringLiteral("<(?:c|row|col)\\s[^>]*>"));
        const auto remap = [this](int i) { return xfMap_.value(i, 0); };
        QString text = RemapAttributes(QString::fromUtf8(chunk), tags,
                                       {{QStringLiteral("s"), remap}, {QStringLiteral("style"), remap}});
        text.replace(QLatin1String(" tabSelected=\"1\""), QString());
        const QByteArray utf8 = text.toUtf8();
        return out_.write(utf8.constData(), utf8.size());
    }

    const QHash<int, int>& xfMap_;
    ZipWriter& out_;
    QByteArray pending_;
};

// docProps/app.xml lists the sheet names; a list it does not hold in the usual form is left as it
// is (the spreadsheet programs do not read it).
QString AddToAppProperties(QString app, int sheetCount, const QString& sheetName) {
    static const QRegularExpression worksheets(
        QStringLiteral("(<vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:variant><vt:i4>)(\\d+)(</vt:i4>)"));
    static const QRegularExpression titles(QStringLiteral("<TitlesOfParts><vt:vector size=\"(\\d+)\" baseType=\"lpstr\">"));
    const QRegularExpressionMatch count = worksheets.match(app);
    const QRegularExpressionMatch list = titles.match(app);
    if (!count.hasMatch() || !list.hasMatch() || count.captured(2).toInt() != sheetCount) {
        return app;
    }
    // The sheet names come first in the list.
    qsizetype at = list.capturedEnd();
    for (int i = 0; i < sheetCount; ++i) {
        at = app.indexOf(QLatin1String("</vt:lpstr>"), at);
        if (at < 0) {
            return app;
        }
        at += 11;
    }
    app.insert(at, QStringLiteral("<vt:lpstr>%1</vt:lpstr>").arg(XmlEscape(sheetName)));
    app.replace(list.capturedStart(1), list.capturedLength(1), QString::number(list.captured(1).toInt() + 1));
    app.replace(count.capturedStart(2), count.capturedLength(2), QString::number(sheetCount + 1));
    return app;
}

}  // namespace

ExistingWorkbook::ExistingWorkbook(const QString& path) : path_(path) {
    ZipReader zip;
    if (!zip.open(path)) {
        throw NotExtensible(path, QStringLiteral("no es un libro .xlsx legible"));
    }
    QByteArray workbook;
    QByteArray part;
    if (!zip.readAll(kWorkbook, workbook) || !zip.readAll(kWorkbookRels, part) || !zip.readAll(kStyles, part) ||
        !zip.readAll(kContentTypes, part)) {
        throw NotExtensible(path, QStringLiteral("le faltan partes del libro"));
    }
    static const QRegularExpression sheet(QStringLiteral("<sheet\\s[^>]*\\bname=\"([^\"]*)\""));
    auto it = sheet.globalMatch(QString::fromUtf8(workbook));
    while (it.hasNext()) {
        sheetNames_ << XmlUnescape(it.next().captured(1));
    }
}

int ExistingWorkbook::appendSheet(const QString& addition, const QString& sheetName, const QString& outPath) const {
    ZipReader base;
    ZipReader added;
    if (!base.open(path_)) {
        throw NotExtensible(path_, QStringLiteral("no es un libro .xlsx legible"));
    }
    if (!added.open(addition) || added.find(kAdditionSheet) == nullptr) {
        throw ExportError(QStringLiteral("No se pudo leer la hoja nueva %1").arg(addition));
    }
    if (added.find("xl/sharedStrings.xml") != nullptr) {
        // Constant memory writes every text inline; shared texts would need joining too.
        throw ExportError(QStringLiteral("La hoja nueva no se escribió en memoria constante"));
    }
    QByteArray workbookBytes;
    QByteArray relsBytes;
    QByteArray typesBytes;
    QByteArray stylesBytes;
    QByteArray addedStyles;
    QByteArray appBytes;
    if (!base.readAll(kWorkbook, workbookBytes) || !base.readAll(kWorkbookRels, relsBytes) ||
        !base.readAll(kContentTypes, typesBytes) || !base.readAll(kStyles, stylesBytes) ||
        !added.readAll(kStyles, addedStyles)) {
        throw NotExtensible(path_, QStringLiteral("le faltan partes del libro"));
    }
    const bool hasApp = base.readAll(kApp, appBytes);

    int number = static_cast<int>(sheetNames_.size()) + 1;
    while (base.find(QStringLiteral("xl/worksheets/sheet%1.xml").arg(number).toUtf8()) != nullptr) {
        ++number;
    }
    const QString partName = QStringLiteral("worksheets/sheet%1.xml").arg(number);

    QString rels = QString::fromUtf8(relsBytes);
    int rid = 1;
    while (rels.contains(QStringLiteral("Id=\"rId%1\"").arg(rid))) {
        ++rid;
    }
    const QString relId = QStringLiteral("rId%1").arg(rid);
    const qsizetype relsEnd = rels.lastIndexOf(QLatin1String("</Relationships>"));
    if (relsEnd < 0) {
        throw NotExtensible(path_, QStringLiteral("relaciones ilegibles"));
    }
    rels.insert(relsEnd, QStringLiteral("<Relationship Id=\"%1\" Type=\"%2/worksheet\" Target=\"%3\"/>")
                             .arg(relId, kRelationshipsNs, partName));

    QString workbook = QString::fromUtf8(workbookBytes);
    int sheetId = 0;
    static const QRegularExpression ids(QStringLiteral("<sheet\\s[^>]*\\bsheetId=\"(\\d+)\""));
    auto it = ids.globalMatch(workbook);
    while (it.hasNext()) {
        sheetId = std::max(sheetId, it.next().captured(1).toInt());
    }
    const QRegularExpressionMatch prefix =
        QRegularExpression(QStringLiteral("xmlns:(\\w+)=\"%1\"").arg(QRegularExpression::escape(kRelationshipsNs)))
            .match(workbook);
    const QString sheetTag =
        prefix.hasMatch()
            ? QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" %3:id=\"%4\"/>")
                  .arg(XmlEscape(sheetName))
                  .arg(sheetId + 1)
                  .arg(prefix.captured(1), relId)
            : QStringLiteral("<sheet xmlns:r=\"%1\" name=\"%2\" sheetId=\"%3\" r:id=\"%4\"/>")
                  .arg(kRelationshipsNs, XmlEscape(sheetName))
                  .arg(sheetId + 1)
                  .arg(relId);
    const qsizetype sheetsEnd = workbook.indexOf(QLatin1String("</sheets>"));
    if (sheetsEnd < 0) {
        throw NotExtensible(path_, QStringLiteral("lista de hojas ilegible"));
    }
    workbook.insert(sheetsEnd, sheetTag);

    QString types = QString::fromUtf8(typesBytes);
    const qsizetype typesEnd = types.lastIndexOf(QLatin1String("</Types>"));
    if (typesEnd < 0) {
        throw NotExtensible(path_, QStringLiteral("tipos de contenido ilegibles"));
    }
    types.insert(typesEnd, QStringLiteral("<Override PartName=\"/xl/%1\" ContentType=\"application/"
                                          "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                               .arg(partName));

    QHash<int, int> xfMap;
    QString styles;
    try {
        styles = JoinStyles(QString::fromUtf8(stylesBytes), QString::fromUtf8(addedStyles), xfMap);
    } catch (const ExportError& error) {
        throw NotExtensible(path_, error.message());
    }

    const QHash<QByteArray, QByteArray> replaced{
        {kWorkbook, workbook.toUtf8()},
        {kWorkbookRels, rels.toUtf8()},
        {kContentTypes, types.toUtf8()},
        {kStyles, styles.toUtf8()},
        {kApp, hasApp ? AddToAppProperties(QString::fromUtf8(appBytes), static_cast<int>(sheetNames_.size()),
                                           sheetName)
                            .toUtf8()
                      : QByteArray()},
    };

    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw ExportError(QStringLiteral("No se pudo grabar el libro %1: %2").arg(outPath, out.errorString()));
    }
    ZipWriter zip(out);
    bool ok = true;
    for (const ZipEntry& entry : base.entries()) {
        const auto change = replaced.constFind(entry.name);
        ok = ok && (change != replaced.constEnd() ? zip.add(entry.name, *change) : zip.copy(base, entry));
    }
    SheetFilter filter(xfMap, zip);
    ok = ok && zip.begin(QByteArray("xl/") + partName.toUtf8()) &&
         added.read(*added.find(kAdditionSheet),
                    [&](const char* data, qsizetype size) { ok = ok && filter.feed(data, size); }) &&
         ok && filter.finish() && zip.end() && zip.finish();
    if (!ok || !out.flush()) {
        const QString error = out.errorString();
        out.close();
        QFile::remove(outPath);
        throw ExportError(QStringLiteral("No se pudo grabar el libro %1: %2").arg(outPath, error));
    }
    out.close();
    return number;
}

}  // namespace reports
