#include "limits/results/ResultGrid.h"

#include <QBrush>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <algorithm>

#include "core/DateTime.h"
#include "reports/preview/Report.h"
#include "core/QtUi.h"

namespace limits {

namespace {

bool isFigure(core::FieldType type) { return type == core::FieldType::Float || type == core::FieldType::Integer; }

}  // namespace

ResultGridModel::ResultGridModel(const core::MemTable& table, std::span<const GridColumn> shown, QObject* parent)
    : QAbstractTableModel(parent), table_(table), shown_(shown) {
    for (const GridColumn& c : shown_) fields_.push_back(table_.fieldIndex(QLatin1String(c.field)));
    for (int f = 0; f < table_.fieldCount(); ++f) {
        if (std::find(fields_.begin(), fields_.end(), f) == fields_.end()) fields_.push_back(f);
    }
    refresh();
}

void ResultGridModel::refresh() {
    beginResetModel();
    rows_.clear();
    for (int row : table_.rows()) rows_.push_back(row);
    endResetModel();
}

QString ResultGridModel::fieldOf(int column) const {
    if (column < 0 || column >= static_cast<int>(fields_.size())) return {};
    return table_.fieldName(fields_[static_cast<size_t>(column)]);
}

int ResultGridModel::tableRow(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : -1;
}

int ResultGridModel::widthOf(int column) const {
    return column >= 0 && column < shownColumns() ? shown_[static_cast<size_t>(column)].width : 0;
}

int ResultGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    const int row = tableRow(index.row());
    if (!index.isValid() || row < 0 || index.column() >= columnCount()) return {};
    const int field = fields_[static_cast<size_t>(index.column())];
    const core::ConstFieldRef value = table_.at(row, field);
    const core::FieldType type = table_.fieldType(field);
    switch (role) {
        case Qt::DisplayRole:
            if (value.isNull()) return {};
            if (type == core::FieldType::Date) return core::DateTimeToStr(value.asDate());
            if (type == core::FieldType::Float) return reports::reportLocale().toString(value.asFloat(), 'f', 2);
            return value.asString();
        case Qt::EditRole:
            if (value.isNull()) return {};
            if (type == core::FieldType::Date) return value.asDate();
            return isFigure(type) ? QVariant(value.asFloat()) : QVariant(value.asString());
        case Qt::TextAlignmentRole:
            return isFigure(type) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
        case Qt::BackgroundRole:
            if (!marginField_.isEmpty() && table_.at(row, marginField_).asFloat() < 0) return QBrush(Qt::red);
            return {};
        default:
            return {};
    }
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (role == Qt::UserRole) return fieldOf(section);
    if (role != Qt::DisplayRole) return {};
    if (section >= 0 && section < shownColumns()) {
        return QString::fromUtf8(shown_[static_cast<size_t>(section)].title).replace(QLatin1Char('~'), QLatin1Char('\n'));
    }
    return fieldOf(section);
}

void ResultGridModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    const int field = fields_[static_cast<size_t>(column)];
    const bool figure = isFigure(table_.fieldType(field)) || table_.fieldType(field) == core::FieldType::Date;
    const auto less = [&](int a, int b) {
        const core::ConstFieldRef x = table_.at(a, field);
        const core::ConstFieldRef y = table_.at(b, field);
        if (x.isNull() || y.isNull()) return x.isNull() && !y.isNull();
        if (figure) return x.asFloat() < y.asFloat();
        return QString::localeAwareCompare(x.asString(), y.asString()) < 0;
    };
    beginResetModel();
    if (order == Qt::AscendingOrder) {
        std::stable_sort(rows_.begin(), rows_.end(), less);
    } else {
        std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) { return less(b, a); });
    }
    endResetModel();
}

void setUpResultGrid(QTableView* grid, ResultGridModel* model) {
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int charWidth = grid->fontMetrics().averageCharWidth();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (c < model->shownColumns()) {
            grid->setColumnWidth(c, model->widthOf(c) * charWidth);
        } else {
            grid->setColumnHidden(c, true);
        }
    }
    QHeaderView* header = grid->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, grid, [grid, model, header](const QPoint& at) {
        const int column = header->logicalIndexAt(at);
        QMenu menu(grid);
        QAction* up = menu.addAction(QStringLiteral("Ordenar de Menor a Mayor"));
        QAction* down = menu.addAction(QStringLiteral("Ordenar de Mayor a Menor"));
        QAction* clear = menu.addAction(QStringLiteral("Limpiar Filtros"));
        up->setEnabled(column >= 0);
        down->setEnabled(column >= 0);
        if (core::refusedDuringRun()) return;
        QAction* chosen = menu.exec(header->mapToGlobal(at));
        if (chosen == up) model->sort(column, Qt::AscendingOrder);
        if (chosen == down) model->sort(column, Qt::DescendingOrder);
        if (chosen == clear) model->refresh();
        if (chosen != nullptr && model->rowCount() > 0) grid->setCurrentIndex(model->index(0, 0));
    });
}

}  // namespace limits
