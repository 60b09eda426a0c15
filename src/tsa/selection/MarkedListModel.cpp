#include "tsa/selection/MarkedListModel.h"

#include "core/Strings.h"
#include "core/db/MemTable.h"
#include "session/fields/NumberText.h"

namespace tsa {

MarkedListModel::MarkedListModel(const core::MemTable& table, QList<Column> columns, Rules rules,
                                 QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns)), rules_(std::move(rules)) {}

void MarkedListModel::refresh() {
    beginResetModel();
    endResetModel();
}

int MarkedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int MarkedListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant MarkedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const QString name = field(index.column());
    const auto cell = table_.at(index.row(), name);
    const bool check = name == QLatin1String("Checked") || name == QLatin1String("Detalle");
    if (check) {
        if (role == Qt::CheckStateRole)
            return cell.asString() == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::EditRole && name == QLatin1String("Porcen_Asignado"))
        return cell.asFloat();
    if (role != Qt::DisplayRole)
        return {};
    const int decimals = columns_[index.column()].decimals;
    if (decimals == -1)
        return cell.asString();
    if (decimals == -2)
        return cell.asDate() == 0 ? QString() : core::DateToStr(cell.asDate());
    return core::FormatFixedThousands(cell.asFloat(), decimals, u',', u'.');
}

bool MarkedListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)))
        return false;
    const QString name = field(index.column());
    if (role == Qt::CheckStateRole && name == QLatin1String("Checked")) {
        rules_.checked(index.row(), value.toInt() == Qt::Checked);
    } else if (role == Qt::CheckStateRole && name == QLatin1String("Detalle")) {
        rules_.detail(index.row(), value.toInt() == Qt::Checked);
    } else if (role == Qt::EditRole && name == QLatin1String("Porcen_Asignado")) {
        // Typed text is read in the regional format, as every number field is.
        const std::optional<double> percentage = value.typeId() == QMetaType::QString
                                                     ? session::fields::parseNumber(value.toString())
                                                     : std::optional<double>(value.toDouble());
        if (!percentage)
            return false;
        rules_.percentage(index.row(), *percentage);
    } else {
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit marksChanged();
    return true;
}

Qt::ItemFlags MarkedListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    const QString name = field(index.column());
    if (!editable_)
        return f;
    if ((name == QLatin1String("Checked") && rules_.checked) ||
        (name == QLatin1String("Detalle") && rules_.detail))
        f |= Qt::ItemIsUserCheckable;
    if (name == QLatin1String("Porcen_Asignado") && rules_.percentage)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant MarkedListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return QString::fromUtf8(columns_[section].title);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace tsa
