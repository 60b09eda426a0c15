// Report::prepare(): the bands of a report laid out on pages.
//
// Every page starts with the page header (company heading with the page number, title, subtitles,
// column labels). The body follows band by band: group headers, detail rows, group footers, the
// grand total and the notes. A band that does not fit opens a new page; a group header keeps its
// first row with it, so no header is left alone at the foot of a page, and a group that runs onto
// the next page starts it with its header again, marked "(continuación)".
//
// A figure (number or date) is printed whole or not at all: its column is widened from the widest
// value of the report, its font reduced down to a floor when the columns cannot all be widened, and
// beyond that it gives way to a fill no reader takes for a figure. Other texts end with "…" where
// they are cut, unless their column wraps: then the row grows by lines; column labels wrap at blanks.

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "reports/preview/Report.h"
#include "reports/preview/ReportRenderer.h"

namespace reports {

namespace {

const QString kFill = QStringLiteral("###");
const QChar kEllipsis(0x2026);
const QString kContinued = QStringLiteral(" (continuación)");
// Measured widths are design widths; a device may set a glyph a hair wider.
constexpr double kWidthReserve = 1.03;

bool isFigure(const ReportColumn& column) {
    return column.format != ColumnFormat::Text;
}

// Shares of 'total' by weight, each at least its need while the needs fit; when they do not, the
// needs scaled down to the total.
std::vector<double> shareOut(double total, const std::vector<double>& weights,
                             const std::vector<double>& needs) {
    const size_t n = weights.size();
    std::vector<bool> atNeed(n, false);
    const double needed = std::accumulate(needs.begin(), needs.end(), 0.0);
    std::vector<double> widths(n, 0.0);
    if (needed >= total) {
        for (size_t c = 0; c < n; ++c) {
            widths[c] = needed > 0 ? needs[c] * total / needed : 0.0;
        }
        return widths;
    }
    for (bool changed = true; changed;) {
        changed = false;
        double rest = total;
        double restWeight = 0;
        for (size_t c = 0; c < n; ++c) {
            if (atNeed[c]) {
                rest -= needs[c];
            } else {
                restWeight += weights[c];
            }
        }
        for (size_t c = 0; c < n; ++c) {
            if (atNeed[c]) {
                widths[c] = needs[c];
                continue;
            }
            widths[c] = restWeight > 0 ? rest * weights[c] / restWeight : 0.0;
            if (widths[c] < needs[c]) {
                atNeed[c] = true;
                changed = true;
            }
        }
    }
    return widths;
}

class Layouter {
  public:
    explicit Layouter(const Report& report)
        : report_(report),
          m_(report.metrics),
          rows_(report.rows()),
          groupCount_(report.groups.size()),
          locale_(reportLocale()) {
        for (const ReportColumn& column : report.columns) {
            columnField_.push_back(fieldOf(column.field, "La columna"));
            if (column.total) {
                hasTotals_ = true;
            }
        }
        for (const ReportGroup& group : report.groups) {
            groupField_.push_back(fieldOf(group.field, "El grupo"));
        }
        layout_ = report.pageLayout;
        const std::vector<double> needs = columnNeeds();
        const double needed = std::accumulate(needs.begin(), needs.end(), 0.0);
        if (!report.orientationFixed && layout_.orientation() == QPageLayout::Portrait &&
            needed > layout_.paintRect(QPageLayout::Point).width()) {
            layout_.setOrientation(QPageLayout::Landscape);
        }
        paint_ = layout_.paintRect(QPageLayout::Point);
        std::vector<double> weights;
        for (const ReportColumn& column : report.columns) {
            weights.push_back(column.width > 0 ? column.width : 0.0);
        }
        columnW_ = shareOut(paint_.width(), weights, needs);
        double x = paint_.left();
        for (double w : columnW_) {
            columnX_.push_back(x);
            x += w;
        }
        for (size_t c = 0; c < report.columns.size(); ++c) {
            if (columnW_[c] <= 0) {
                labels_.append(QString());
                continue;
            }
            const QStringList lines = wrapLabel(report.columns[c].label, cellWidth(c));
            labels_.push_back(lines.join(QLatin1Char('\n')));
            labelLines_ = std::max(labelLines_, static_cast<int>(lines.size()));
        }
    }

    PreparedReport run(const ReportHeading& heading, const QDateTime& printedAt) {
        heading_ = heading;
        printedAt_ = printedAt;
        out_.name = report_.name;
        out_.pageLayout = layout_;
        groupSums_.assign(groupCount_, std::vector<double>(report_.columns.size(), 0.0));
        openHeaders_.assign(groupCount_, QString());
        grandSums_.assign(report_.columns.size(), 0.0);
        newPage();

        QStringList current(static_cast<qsizetype>(groupCount_));
        int index = 0;
        for (int row : rows_.rows()) {
            size_t changed = groupCount_;
            for (size_t g = 0; g < groupCount_; ++g) {
                const QString value = groupValue(row, g);
                if (index == 0 || value != current[static_cast<qsizetype>(g)]) {
                    changed = g;
                    break;
                }
            }
            if (index > 0) {
                closeGroups(changed, current);
            }
            for (size_t g = changed; g < groupCount_; ++g) {
                current[static_cast<qsizetype>(g)] = groupValue(row, g);
                openGroup(g, current[static_cast<qsizetype>(g)]);
            }
            detail(row, index);
            ++index;
            if (report_.rowPass) {
                report_.rowPass();
            }
        }
        if (index > 0) {
            closeGroups(0, current);
        }
        grandTotal();
        notes();
        numberPages();
        return std::move(out_);
    }

  private:
    int fieldOf(const QString& name, const char* what) const {
        if (rows_.fieldCount() == 0) {
            return -1;  // a report without rows prints its page header only
        }
        const int index = rows_.fieldIndex(name);
        if (index < 0) {
            throw std::invalid_argument(QStringLiteral("%1 '%2' del reporte no es un campo de los datos")
                                            .arg(QString::fromUtf8(what), name)
                                            .toStdString());
        }
        return index;
    }

    QString groupValue(int row, size_t g) const { return rows_.at(row, groupField_[g]).asString(); }

    // The width each column needs: a figure column its widest value and total, every column its
    // longest label word, with the cell's padding. Weightless columns stay hidden.
    std::vector<double> columnNeeds() const {
        std::vector<double> needs;
        for (size_t c = 0; c < report_.columns.size(); ++c) {
            const ReportColumn& column = report_.columns[c];
            double need = 0;
            for (const QString& word : QString(column.label)
                                           .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                need = std::max(need, shownWidth(TextStyle::Label, word));
            }
            if (isFigure(column) && columnField_[c] >= 0) {
                double sumOfMagnitudes = 0;
                bool negative = false;
                for (int row : rows_.rows()) {
                    const core::ConstFieldRef field = rows_.at(row, columnField_[c]);
                    need = std::max(need, shownWidth(TextStyle::Detail, column.text(field.value(), locale_)));
                    if (column.total && !field.isNull()) {
                        const double value = field.asFloat();
                        sumOfMagnitudes += std::abs(value);
                        negative = negative || value < 0;
                    }
                }
                if (column.total) {
                    // No total of the report is wider than the sum of the magnitudes, signed.
                    const QString widest = column.text(sumOfMagnitudes, locale_);
                    need = std::max(
                        need, shownWidth(TextStyle::Total, negative ? QLatin1Char('-') + widest : widest));
                }
            }
            needs.push_back(column.width > 0 ? need + 2 * m_.cellPadding : 0.0);
        }
        return needs;
    }

    double shownWidth(TextStyle style, QStringView text) const {
        return measure_.width(style, text) * kWidthReserve;
    }

    // The label's lines: its own line breaks, then breaks at blanks where a line is too wide.
    QStringList wrapLabel(const QString& label, double width) {
        QStringList lines;
        for (const QString& given : label.split(QLatin1Char('\n'))) {
            QString line;
            for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                if (line.isEmpty() || shownWidth(TextStyle::Label, longer) <= width) {
                    line = longer;
                } else {
                    lines.append(line);
                    line = word;
                }
            }
            lines.append(line);
        }
        for (QString& line : lines) {
            line = fitted(TextStyle::Label, line, width);
        }
        return lines;
    }

    // A text cut with "…" where it is wider than 'width'.
    QString fitted(TextStyle style, const QString& value, double width) const {
        if (value.isEmpty() || shownWidth(style, value) <= width) {
            return value;
        }
        // The longest start that fits beside the "…", found by halving with the layout's own measure:
        // a text of any length is cut in a few measures, never one character at a time.
        qsizetype fits = 0;
        qsizetype over = value.size();
        while (over - fits > 1) {
            const qsizetype mid = fits + (over - fits) / 2;
            if (shownWidth(style, value.left(mid) + kEllipsis) <= width) {
                fits = mid;
            } else {
                over = mid;
            }
        }
        if (fits > 0 && value.at(fits - 1).isHighSurrogate()) {
            --fits;
        }
        return value.left(fits) + kEllipsis;
    }

    double cellWidth(size_t column) const { return std::max(0.0, columnW_[column] - 2 * m_.cellPadding); }

    PreparedPage& page() { return out_.pages.back(); }
    double room() const { return paint_.bottom() - y_; }

    // A text, cut with "…" where its rect is too narrow.
    void text(const QRectF& rect, const QString& value, TextStyle style, Qt::Alignment flags) {
        page().items.push_back({PageItem::Kind::Text, rect, fitted(style, value, rect.width()), style,
                                static_cast<int>(flags.toInt())});
    }
    // A cell of a column: a figure whole, in a smaller font down to the floor, or the fill.
    void cellText(const QRectF& rect, const ReportColumn& column, const QString& value, TextStyle style) {
        if (rect.width() <= 0) {
            return;  // a weightless column is hidden
        }
        const int flags = static_cast<int>((column.effectiveAlignment() | Qt::AlignVCenter).toInt());
        if (!isFigure(column)) {
            // A line break would draw the rest over the rows around the cell.
            const QString oneLine = QString(value).replace(QLatin1Char('\n'), QLatin1Char(' '));
            page().items.push_back(
                {PageItem::Kind::Text, rect, fitted(style, oneLine, rect.width()), style, flags});
            return;
        }
        PageItem item{PageItem::Kind::Text, rect, value, style, flags};
        const double width = shownWidth(style, value);
        if (width > rect.width()) {
            // Quarter points, rounded down, so the smaller figure surely fits.
            const double size = std::floor(reportFontSize(style) * rect.width() / width * 4) / 4;
            if (size >= m_.smallestFigure) {
                item.fontSize = size;
            } else {
                item.text = kFill;
            }
        }
        page().items.push_back(item);
    }
    void line(double x1, double y, double x2) {
        page().items.push_back({PageItem::Kind::Line, QRectF(QPointF(x1, y), QPointF(x2, y)), {}, {}, 0});
    }

    QRectF cell(size_t column, double top, double height) const {
        const double pad = m_.cellPadding;
        return QRectF(columnX_[column] + pad, top, std::max(0.0, columnW_[column] - 2 * pad), height);
    }

    void newPage() {
        out_.pages.emplace_back();
        bodyStarted_ = false;
        y_ = paint_.top();
        const double left = paint_.left();
        const double width = paint_.width();
        if (report_.showHeading) {
            const double h = m_.headingLine;
            text(QRectF(left, y_, width, h), heading_.company, TextStyle::Company,
                 Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(left, y_, width, h), QString(), TextStyle::PageNumber,
                 Qt::AlignRight | Qt::AlignVCenter);
            text(QRectF(left, y_ + h, width, h), heading_.address, TextStyle::Heading,
                 Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(left, y_ + h, width, h),
                 QStringLiteral("Fecha : ") + printedAt_.toString(QStringLiteral("dd/MM/yyyy")),
                 TextStyle::PageNumber, Qt::AlignRight | Qt::AlignVCenter);
            text(QRectF(left, y_ + 2 * h, width, h), heading_.place, TextStyle::Heading,
                 Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(left, y_ + 2 * h, width, h),
                 QStringLiteral("Hora : ") + printedAt_.toString(QStringLiteral("HH:mm:ss")),
                 TextStyle::PageNumber, Qt::AlignRight | Qt::AlignVCenter);
            y_ += 3 * h;
        }
        if (!report_.title.isEmpty()) {
            y_ += m_.gap;
            text(QRectF(left, y_, width, m_.titleLine), report_.title, TextStyle::Title, Qt::AlignCenter);
            y_ += m_.titleLine;
        }
        for (const QString& subtitle : report_.subtitles) {
            text(QRectF(left, y_, width, m_.subtitleLine), subtitle, TextStyle::Subtitle, Qt::AlignCenter);
            y_ += m_.subtitleLine;
        }
        if (!report_.columns.empty()) {
            y_ += m_.gap;
            const double h = labelLines_ * m_.labelLine + m_.labelPadding;
            for (size_t c = 0; c < report_.columns.size(); ++c) {
                page().items.push_back(
                    {PageItem::Kind::Box, QRectF(columnX_[c], y_, columnW_[c], h), {}, TextStyle::Label, 0});
                page().items.push_back({PageItem::Kind::Text, cell(c, y_, h), labels_[c], TextStyle::Label,
                                        static_cast<int>(Qt::AlignCenter)});
            }
            y_ += h;
        }
        // The groups still open go on here: their headers again, so the page says whose rows it holds.
        for (const QString& header : openHeaders_) {
            if (!header.isEmpty()) {
                groupHeader(header + kContinued);
            }
        }
    }

    void groupHeader(const QString& value) {
        text(QRectF(paint_.left() + m_.cellPadding, y_, paint_.width() - 2 * m_.cellPadding, m_.groupHeader),
             value, TextStyle::GroupHeader, Qt::AlignLeft | Qt::AlignVCenter);
        y_ += m_.groupHeader;
    }

    // Opens a page when the band does not fit, unless the page has no body yet (a band taller than
    // a whole page is printed anyway rather than looping).
    void need(double height) {
        if (height > room() && bodyStarted_) {
            newPage();
        }
        bodyStarted_ = true;
    }

    void openGroup(size_t g, const QString& value) {
        const ReportGroup& group = report_.groups[g];
        if (group.newPage && bodyStarted_) {
            newPage();
        }
        const double height = group.header.isEmpty() ? 0.0 : m_.groupHeader;
        need(height + m_.row);
        out_.outline.push_back({value, static_cast<int>(g), out_.pageCount() - 1});
        if (height == 0.0) {
            return;
        }
        const QString header = QString(group.header).replace(QLatin1String("%1"), value);
        groupHeader(header);
        openHeaders_[g] = header;
    }

    void detail(int row, int index) {
        // Wrapping columns decide the row's height: one row line per line of their longest text.
        std::vector<QStringList> wrapped(report_.columns.size());
        qsizetype lines = 1;
        for (size_t c = 0; c < report_.columns.size(); ++c) {
            const ReportColumn& column = report_.columns[c];
            if (columnField_[c] < 0 || !column.wrap || isFigure(column) || columnW_[c] <= 0) {
                continue;
            }
            wrapped[c] = wrapText(column.text(rows_.at(row, columnField_[c]).value(), locale_), cellWidth(c));
            lines = std::max(lines, wrapped[c].size());
        }
        const double height = static_cast<double>(lines) * m_.row;
        need(height);
        for (size_t c = 0; c < report_.columns.size(); ++c) {
            const ReportColumn& column = report_.columns[c];
            if (columnField_[c] < 0) {
                continue;
            }
            const core::ConstFieldRef field = rows_.at(row, columnField_[c]);
            if (!wrapped[c].isEmpty()) {
                const int flags = static_cast<int>((column.effectiveAlignment() | Qt::AlignTop).toInt());
                page().items.push_back({PageItem::Kind::Text, cell(c, y_, height), wrapped[c].join(QLatin1Char('\n')),
                                        TextStyle::Detail, flags});
            } else {
                cellText(cell(c, y_, height), column, column.text(field.value(), locale_), TextStyle::Detail);
            }
            if (column.total) {
                const double value = field.isNull() ? 0.0 : field.asFloat();
                for (auto& sums : groupSums_) {
                    sums[c] += value;
                }
                grandSums_[c] += value;
            }
        }
        page().rows.append(index);
        y_ += height;
    }

    // A cell's text on as many lines as its width needs: its own line breaks, then breaks at
    // blanks, and a word wider than the cell is split where it reaches the edge (never inside a
    // surrogate pair). Widths add up character by character, so an error text of megabytes is
    // laid out in one pass instead of measuring each growing line again.
    QStringList wrapText(const QString& value, double width) const {
        const double blank = shownWidth(TextStyle::Detail, QStringLiteral(" "));
        QStringList lines;
        for (const QStringView given : QStringView(value).split(u'\n')) {
            QString line;
            double lineWidth = 0;
            for (const QStringView word : given.split(u' ', Qt::SkipEmptyParts)) {
                const double wordWidth = shownWidth(TextStyle::Detail, word);
                const double longer = line.isEmpty() ? wordWidth : lineWidth + blank + wordWidth;
                if (longer <= width) {
                    if (!line.isEmpty()) {
                        line += QLatin1Char(' ');
                    }
                    line += word;
                    lineWidth = longer;
                    continue;
                }
                if (!line.isEmpty()) {
                    lines.append(line);
                }
                qsizetype start = 0;
                double pieceWidth = 0;
                for (qsizetype i = 0; i < word.size();) {
                    const qsizetype n =
                        word.at(i).isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate()
                            ? 2
                            : 1;
                    const double w = shownWidth(TextStyle::Detail, word.mid(i, n));
                    if (i > start && pieceWidth + w > width) {
                        lines.append(word.mid(start, i - start).toString());
                        start = i;
                        pieceWidth = 0;
                    }
                    pieceWidth += w;
                    i += n;
                }
                line = word.mid(start).toString();
                lineWidth = pieceWidth;
            }
            lines.append(line);
        }
        return lines;
    }

    // Footers of the groups from the innermost down to 'level'.
    void closeGroups(size_t level, const QStringList& current) {
        for (size_t g = groupCount_; g-- > level;) {
            const ReportGroup& group = report_.groups[g];
            if (hasTotals_ && !group.footer.isEmpty()) {
                totalsBand(
                    QString(group.footer).replace(QLatin1String("%1"), current[static_cast<qsizetype>(g)]),
                    groupSums_[g], m_.groupFooter);
            }
            std::fill(groupSums_[g].begin(), groupSums_[g].end(), 0.0);
            openHeaders_[g].clear();
        }
    }

    void grandTotal() {
        if (hasTotals_ && !report_.totalLabel.isEmpty()) {
            totalsBand(report_.totalLabel, grandSums_, m_.total);
        }
    }

    // The label fills the columns before the first total column; a rule runs above the totals.
    void totalsBand(const QString& label, const std::vector<double>& sums, double height) {
        need(height);
        size_t first = 0;
        while (first < report_.columns.size() && !report_.columns[first].total) {
            ++first;
        }
        const double labelRight = first < report_.columns.size() ? columnX_[first] : paint_.right();
        const double top = y_ + 1;
        text(QRectF(paint_.left() + m_.cellPadding, top, labelRight - paint_.left() - 2 * m_.cellPadding,
                    height - 2),
             label, TextStyle::Total, Qt::AlignLeft | Qt::AlignVCenter);
        for (size_t c = first; c < report_.columns.size(); ++c) {
            const ReportColumn& column = report_.columns[c];
            if (!column.total) {
                continue;
            }
            line(columnX_[c] + m_.cellPadding, top, columnX_[c] + columnW_[c] - m_.cellPadding);
            cellText(cell(c, top, height - 2), column, column.text(sums[c], locale_), TextStyle::Total);
        }
        y_ += height;
    }

    void notes() {
        for (const QString& note : report_.notes) {
            need(m_.noteLine);
            text(QRectF(paint_.left(), y_, paint_.width(), m_.noteLine), note, TextStyle::Note,
                 Qt::AlignLeft | Qt::AlignVCenter);
            y_ += m_.noteLine;
        }
    }

    void numberPages() {
        const int count = out_.pageCount();
        for (int i = 0; i < count; ++i) {
            for (PageItem& item : out_.pages[static_cast<size_t>(i)].items) {
                if (item.style == TextStyle::PageNumber && item.text.isEmpty()) {
                    item.text = QStringLiteral("Página %1 de %2").arg(i + 1).arg(count);
                }
            }
        }
    }

    const Report& report_;
    const ReportMetrics& m_;
    const core::MemTable& rows_;
    const size_t groupCount_;
    const QLocale locale_;
    TextMeasure measure_;
    ReportHeading heading_;
    QDateTime printedAt_;
    QPageLayout layout_;
    QRectF paint_;
    std::vector<double> columnX_;
    std::vector<double> columnW_;
    std::vector<int> columnField_;
    std::vector<int> groupField_;
    QStringList labels_;  // wrapped to their columns
    int labelLines_ = 1;
    bool hasTotals_ = false;

    PreparedReport out_;
    double y_ = 0;
    bool bodyStarted_ = false;
    std::vector<std::vector<double>> groupSums_;
    std::vector<double> grandSums_;
    std::vector<QString> openHeaders_;  // per group level: the header of the open group, empty when none
};

}  // namespace

void Report::prepare() {
    if (!heading && showHeading) {
        heading = ReportHeading::ofUserCompany();
    }
    prepared_ = Layouter(*this).run(heading.value_or(ReportHeading{}),
                                    printedAt.isValid() ? printedAt : QDateTime::currentDateTime());
}

}  // namespace reports
