// unity-build: separate (its file-local names repeat those of a file beside it)
#include "reports/preview/PreparedReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QSaveFile>

namespace reports {

namespace {

const QString kFormat = QStringLiteral("xjv-prepared-report");
constexpr int kVersion = 1;

QJsonArray rectToJson(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRectF rectFromJson(const QJsonValue& value) {
    const QJsonArray a = value.toArray();
    return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble())
                         : QRectF();
}

QJsonObject layoutToJson(const QPageLayout& layout) {
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    return {{QStringLiteral("width"), size.width()},
            {QStringLiteral("height"), size.height()},
            {QStringLiteral("landscape"), layout.orientation() == QPageLayout::Landscape},
            {QStringLiteral("margins"),
             QJsonArray{margins.left(), margins.top(), margins.right(), margins.bottom()}}};
}

QPageLayout layoutFromJson(const QJsonObject& o) {
    const QSizeF size(o.value(QStringLiteral("width")).toDouble(),
                      o.value(QStringLiteral("height")).toDouble());
    const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
    const QMarginsF margins(m.at(0).toDouble(), m.at(1).toDouble(), m.at(2).toDouble(), m.at(3).toDouble());
    const auto orientation =
        o.value(QStringLiteral("landscape")).toBool() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(size, QPageSize::Point), orientation, margins, QPageLayout::Point);
}

}  // namespace

void PreparedReport::clear() {
    pages.clear();
    outline.clear();
}

QSizeF PreparedReport::pageSize() const {
    return pageLayout.fullRect(QPageLayout::Point).size();
}

QList<int> PreparedReport::pagesContaining(const QString& text) const {
    QList<int> found;
    if (text.isEmpty()) {
        return found;
    }
    for (int i = 0; i < pageCount(); ++i) {
        for (const PageItem& item : pages[static_cast<size_t>(i)].items) {
            if (item.kind == PageItem::Kind::Text && item.text.contains(text, Qt::CaseInsensitive)) {
                found.append(i);
                break;
            }
        }
    }
    return found;
}

bool PreparedReport::saveToFile(const QString& fileName) const {
    QJsonArray pageArray;
    for (const PreparedPage& page : pages) {
        QJsonArray items;
        for (const PageItem& item : page.items) {
            items.append(QJsonObject{{QStringLiteral("k"), static_cast<int>(item.kind)},
                                     {QStringLiteral("r"), rectToJson(item.rect)},
                                     {QStringLiteral("t"), item.text},
                                     {QStringLiteral("s"), static_cast<int>(item.style)},
                                     {QStringLiteral("f"), item.flags},
                                     {QStringLiteral("z"), item.fontSize}});
        }
        QJsonArray rows;
        for (int row : page.rows) {
            rows.append(row);
        }
        pageArray.append(QJsonObject{{QStringLiteral("items"), items}, {QStringLiteral("rows"), rows}});
    }
    QJsonArray outlineArray;
    for (const OutlineEntry& entry : outline) {
        outlineArray.append(QJsonObject{{QStringLiteral("text"), entry.text},
                                        {QStringLiteral("level"), entry.level},
                                        {QStringLiteral("page"), entry.page}});
    }
    const QJsonObject root{
        {QStringLiteral("format"), kFormat},  {QStringLiteral("version"), kVersion},
        {QStringLiteral("name"), name},       {QStringLiteral("page"), layoutToJson(pageLayout)},
        {QStringLiteral("pages"), pageArray}, {QStringLiteral("outline"), outlineArray}};
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    return file.commit();
}

bool PreparedReport::loadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat ||
        root.value(QStringLiteral("version")).toInt() > kVersion) {
        return false;
    }
    PreparedReport loaded;
    loaded.name = root.value(QStringLiteral("name")).toString();
    loaded.pageLayout = layoutFromJson(root.value(QStringLiteral("page")).toObject());
    for (const QJsonValue& pageValue : root.value(QStringLiteral("pages")).toArray()) {
        const QJsonObject pageObject = pageValue.toObject();
        PreparedPage page;
        for (const QJsonValue& itemValue : pageObject.value(QStringLiteral("items")).toArray()) {
            const QJsonObject o = itemValue.toObject();
            PageItem item;
            const int kind = o.value(QStringLiteral("k")).toInt();
            const int style = o.value(QStringLiteral("s")).toInt();
            if (kind < 0 || kind > static_cast<int>(PageItem::Kind::Box) || style < 0 ||
                style > static_cast<int>(TextStyle::Note)) {
                return false;
            }
            item.kind = static_cast<PageItem::Kind>(kind);
            item.rect = rectFromJson(o.value(QStringLiteral("r")));
            item.text = o.value(QStringLiteral("t")).toString();
            item.style = static_cast<TextStyle>(style);
            item.flags = o.value(QStringLiteral("f")).toInt();
            item.fontSize = o.value(QStringLiteral("z")).toDouble();
            page.items.push_back(item);
        }
        for (const QJsonValue& row : pageObject.value(QStringLiteral("rows")).toArray()) {
            page.rows.append(row.toInt());
        }
        loaded.pages.push_back(std::move(page));
    }
    for (const QJsonValue& value : root.value(QStringLiteral("outline")).toArray()) {
        const QJsonObject o = value.toObject();
        loaded.outline.push_back({o.value(QStringLiteral("text")).toString(),
                                  o.value(QStringLiteral("level")).toInt(),
                                  o.value(QStringLiteral("page")).toInt()});
    }
    *this = std::move(loaded);
    return true;
}

}  // namespace reports
