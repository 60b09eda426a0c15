#include "tsa/selection/AssetPageModel.h"

#include "core/Strings.h"
#include "core/Ui.h"

namespace tsa {

AssetPageModel::AssetPageModel(AssetSelection& selection, AssetPage page, QList<Column> columns, QString caption,
                               QObject* parent)
    : QAbstractTableModel(parent), selection_(selection), page_(page), columns_(std::move(columns)),
      caption_(std::move(caption)) {}

void AssetPageModel::refresh() {
    beginResetModel();
    endResetModel();
}

int AssetPageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : selection_.table(page_).rowCount();
}

int AssetPageModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant AssetPageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString name = field(index.column());
    const auto cell = selection_.table(page_).at(index.row(), name);
    const bool check = name == QLatin1String("Checked") || name == QLatin1String("Detalle");
    if (check) {
        if (role == Qt::CheckStateRole) return cell.asString() == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::EditRole && name == QLatin1String("Porcen_Asignado")) return cell.asFloat();
    if (role != Qt::DisplayRole) return {};
    const int decimals = columns_[index.column()].decimals;
    if (decimals == -1) return cell.asString();
    if (decimals == -2) return cell.asDate() == 0 ? QString() : core::DateToStr(cell.asDate());
    return core::FormatFixedThousands(cell.asFloat(), decimals, u',', u'.');
}

bool AssetPageModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable))) return false;
    const QString name = field(index.column());
    if (role == Qt::CheckStateRole && name == QLatin1String("Checked")) {
        selection_.setChecked(page_, index.row(), value.toInt() == Qt::Checked);
    } else if (role == Qt::CheckStateRole && name == QLatin1String("Detalle")) {
        selection_.setDetail(page_, index.row(), value.toInt() == Qt::Checked);
    } else if (role == Qt::EditRole && name == QLatin1String("Porcen_Asignado")) {
        bool ok = false;
        const double percentage = value.toDouble(&ok);
        if (!ok) return false;
        selection_.setPercentage(index.row(), percentage, core::ui(), caption_);
    } else {
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit totalsChanged();
    return true;
}

Qt::ItemFlags AssetPageModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid()) return f;
    const QString name = field(index.column());
    if (name == QLatin1String("Checked") || name == QLatin1String("Detalle")) f |= Qt::ItemIsUserCheckable;
    if (name == QLatin1String("Porcen_Asignado")) f |= Qt::ItemIsEditable;
    return f;
}

QVariant AssetPageModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return QString::fromUtf8(columns_[section].title);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace tsa
