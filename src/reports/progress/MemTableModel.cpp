#include "reports/progress/MemTableModel.h"

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "reports/preview/Report.h"
#include "session/dialogs/ColumnCaption.h"

namespace reports {

MemTableModel::MemTableModel(const core::MemTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    refresh();
}

void MemTableModel::refresh() {
    beginResetModel();
    rows_.clear();
    for (int row : table_.rows()) {
        rows_.push_back(row);
    }
    endResetModel();
}

void MemTableModel::setColumn(const QString& field, const QString& title, int decimals) {
    const int column = table_.fieldIndex(field);
    if (column < 0) {
        return;
    }
    // A window that titles a column with its own name gets the name said as a title.
    titles_.insert(column, title == field ? session::columnCaption(title)
                                          : QString(title).replace(QLatin1Char('~'), QLatin1Char('\n')));
    if (decimals >= 0) {
        decimals_.insert(column, decimals);
    } else {
        decimals_.remove(column);
    }
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int MemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.fieldCount();
}

QVariant MemTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows_.size()) ||
        index.column() >= table_.fieldCount()) {
        return {};
    }
    const core::ConstFieldRef field = table_.at(rows_[static_cast<size_t>(index.row())], index.column());
    if (field.isNull()) {
        return {};
    }
    if (field.type() == core::FieldType::Date) {
        return core::DateTimeToStr(field.asDate());
    }
    if (const auto decimals = decimals_.constFind(index.column()); decimals != decimals_.cend()) {
        return reportLocale().toString(field.asFloat(), 'f', *decimals);
    }
    return field.asString();
}

QVariant MemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        if (const auto title = titles_.constFind(section); title != titles_.cend()) {
            return *title;
        }
        return section < table_.fieldCount() ? QVariant(session::columnCaption(table_.fieldName(section)))
                                             : QVariant();
    }
    return section + 1;
}

}  // namespace reports
