#include "circular1512/lists/HoldingListModel.h"

#include "core/Strings.h"
#include "core/db/MemTable.h"

namespace circular1512 {

namespace {

struct Column {
    const char* field;
    const char* title;
    int decimals;  // -1: text; else a figure with thousands separators when grouped
    bool grouped;
};

constexpr Column kColumns[] = {
    {"Checked", "Checked", -1, false},
    {"Empresa", "Empresa", -1, false},
    {"Transaccion", "Ope", -1, false},
    {"Folio_Interno", "Folio", -1, false},
    {"Item_Omd", "Item", 0, false},
    {"Nemotecnico", "Nemotecnico", -1, false},
    {"Tasa_Compra", "Tasa Compra", 2, false},
    {"Valor_Pte_Mc_Cpa", "Valor Pte. Compra", 2, true},
    {"Tasa_Mercado_Mdo", "Tasa Mercado", 2, false},
    {"Valor_Pte_Mc_Mdo", "Valor_Pte_Mc_Mdo", 2, true},
};
constexpr int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);

}  // namespace

HoldingListModel::HoldingListModel(core::MemTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

void HoldingListModel::refresh() {
    beginResetModel();
    endResetModel();
}

int HoldingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int HoldingListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

bool HoldingListModel::isMarked(int row) const {
    return table_.at(row, QStringLiteral("Checked")).asString() == QLatin1String("S");
}

QVariant HoldingListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const Column& column = kColumns[index.column()];
    if (index.column() == 0) {
        return role == Qt::CheckStateRole ? QVariant(isMarked(index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const auto cell = table_.at(index.row(), QLatin1String(column.field));
    if (column.decimals < 0) {
        return cell.asString();
    }
    if (column.decimals == 0) {
        return core::FormatGeneral(cell.asFloat(), u'.');
    }
    return column.grouped ? core::FormatFixedThousands(cell.asFloat(), 2, u',', u'.')
                          : core::FormatFixed(cell.asFloat(), 2, u',');
}

void HoldingListModel::setMark(int row, bool marked) {
    if (isMarked(row) == marked) {
        return;
    }
    table_.setRecNo(row + 1);
    table_.edit();
    table_.setValue(QStringLiteral("Checked"), marked ? QStringLiteral("S") : QStringLiteral("N"));
    table_.post();
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
    emit markChanged(row, marked);
}

bool HoldingListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole || !editable_) {
        return false;
    }
    setMark(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags HoldingListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0 && editable_) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

QVariant HoldingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumnCount) {
        return QLatin1String(kColumns[section].title);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace circular1512
