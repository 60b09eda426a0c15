// Report::prepare(): the bands of a report laid out on pages.
//
// Every page starts with the page header (company heading with the page number, title, subtitles,
// column labels). The body follows band by band: group headers, detail rows, group footers, the
// grand total and the notes. A band that does not fit opens a new page; a group header keeps its
// first row with it, so no header is left alone at the foot of a page.

#include <QStringList>
#include <stdexcept>

#include "reports/preview/Report.h"

namespace reports {

namespace {

class Layouter {
  public:
    explicit Layouter(const Report& report)
        : report_(report), m_(report.metrics), rows_(report.rows()), groupCount_(report.groups.size()) {
        paint_ = report.pageLayout.paintRect(QPageLayout::Point);
        double weights = 0;
        for (const ReportColumn& column : report.columns) {
            weights += column.width > 0 ? column.width : 0;
        }
        double x = paint_.left();
        for (const ReportColumn& column : report.columns) {
            const double w =
                weights > 0 ? paint_.width() * (column.width > 0 ? column.width : 0) / weights : 0;
            columnX_.push_back(x);
            columnW_.push_back(w);
            x += w;
            columnField_.push_back(fieldOf(column.field, "La columna"));
            if (column.total) {
                hasTotals_ = true;
            }
        }
        for (const ReportGroup& group : report.groups) {
            groupField_.push_back(fieldOf(group.field, "El grupo"));
        }
        for (const ReportColumn& column : report.columns) {
            labelLines_ =
                std::max(labelLines_, static_cast<int>(column.label.split(QLatin1Char('\n')).size()));
        }
    }

    PreparedReport run(const ReportHeading& heading) {
        heading_ = heading;
        out_.name = report_.name;
        out_.pageLayout = report_.pageLayout;
        groupSums_.assign(groupCount_, std::vector<double>(report_.columns.size(), 0.0));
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

    PreparedPage& page() { return out_.pages.back(); }
    double room() const { return paint_.bottom() - y_; }

    void text(const QRectF& rect, const QString& value, TextStyle style, Qt::Alignment flags) {
        page().items.push_back({PageItem::Kind::Text, rect, value, style, static_cast<int>(flags.toInt())});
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
            text(QRectF(left, y_ + 2 * h, width, h), heading_.place, TextStyle::Heading,
                 Qt::AlignLeft | Qt::AlignVCenter);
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
                text(cell(c, y_, h), report_.columns[c].label, TextStyle::Label, Qt::AlignCenter);
            }
            y_ += h;
        }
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
        text(QRectF(paint_.left() + m_.cellPadding, y_, paint_.width() - 2 * m_.cellPadding, m_.groupHeader),
             QString(group.header).replace(QLatin1String("%1"), value), TextStyle::GroupHeader,
             Qt::AlignLeft | Qt::AlignVCenter);
        y_ += height;
    }

    void detail(int row, int index) {
        need(m_.row);
        for (size_t c = 0; c < report_.columns.size(); ++c) {
            const ReportColumn& column = report_.columns[c];
            if (columnField_[c] < 0) {
                continue;
            }
            const core::ConstFieldRef field = rows_.at(row, columnField_[c]);
            text(cell(c, y_, m_.row), column.text(field.value()), TextStyle::Detail,
                 column.effectiveAlignment() | Qt::AlignVCenter);
            if (column.total) {
                const double value = field.isNull() ? 0.0 : field.asFloat();
                for (auto& sums : groupSums_) {
                    sums[c] += value;
                }
                grandSums_[c] += value;
            }
        }
        page().rows.append(index);
        y_ += m_.row;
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
            text(cell(c, top, height - 2), column.text(sums[c]), TextStyle::Total,
                 column.effectiveAlignment() | Qt::AlignVCenter);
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
                if (item.style == TextStyle::PageNumber) {
                    item.text = QStringLiteral("Página %1 de %2").arg(i + 1).arg(count);
                }
            }
        }
    }

    const Report& report_;
    const ReportMetrics& m_;
    const core::MemTable& rows_;
    const size_t groupCount_;
    ReportHeading heading_;
    QRectF paint_;
    std::vector<double> columnX_;
    std::vector<double> columnW_;
    std::vector<int> columnField_;
    std::vector<int> groupField_;
    int labelLines_ = 1;
    bool hasTotals_ = false;

    PreparedReport out_;
    double y_ = 0;
    bool bodyStarted_ = false;
    std::vector<std::vector<double>> groupSums_;
    std::vector<double> grandSums_;
};

}  // namespace

void Report::prepare() {
    if (!heading && showHeading) {
        heading = ReportHeading::ofUserCompany();
    }
    prepared_ = Layouter(*this).run(heading.value_or(ReportHeading{}));
}

}  // namespace reports
