#include "tsa/params/MatrixRowsModel.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Ui.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"

namespace tsa::params {

void editStoredRow(core::MemTable& table, int stored) {
    table.setRecNo(1);
    while (!table.eof() && table.currentRow() != stored)
        table.next();
    table.edit();
}

MatrixRowsModel::MatrixRowsModel(core::MemTable& rows, std::vector<MatrixColumn> columns, QObject* parent)
    : QAbstractTableModel(parent),
      table_(rows),
      columns_(std::move(columns)),
      readOnly_(columns_.size(), false) {
    for (size_t i = 0; i < columns_.size(); ++i)
        readOnly_[i] = columns_[i].readOnly;
    reload();
}

void MatrixRowsModel::reload() {
    beginResetModel();
    rows_.clear();
    for (int r : table_.rows())
        rows_.push_back(r);
    endResetModel();
    changed_ = false;
}

void MatrixRowsModel::setEditable(bool editable) {
    editable_ = editable;
}

void MatrixRowsModel::setReadOnlyColumn(int column, bool readOnly) {
    readOnly_[static_cast<size_t>(column)] = readOnly;
}

int MatrixRowsModel::appendRow() {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // A new row starts empty: the pop-up removal tells it from a row with values by its first column.
    table_.append();
    table_.field(0).clear();
    table_.post();
    rows_.push_back(table_.currentRow());
    endInsertRows();
    changed_ = true;
    return row;
}

void MatrixRowsModel::removeRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    const int stored = rows_[static_cast<size_t>(row)];
    beginRemoveRows({}, row, row);
    table_.setRecNo(1);
    while (!table_.eof() && table_.currentRow() != stored)
        table_.next();
    if (table_.currentRow() == stored)
        table_.deleteRow();
    rows_.clear();
    for (int r : table_.rows())
        rows_.push_back(r);
    endRemoveRows();
    changed_ = true;
}

int MatrixRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MatrixRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant MatrixRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const MatrixColumn& c = column(index.column());
    const core::ConstFieldRef cell = table_.at(storedRow(index.row()), QString::fromLatin1(c.name));
    if (cell.isNull())
        return QString();
    if (c.kind == MatrixColumn::Kind::Text)
        return cell.asString();
    return session::fields::numberText(cell.asFloat(), role == Qt::DisplayRole ? c.decimals : -1);
}

QVariant MatrixRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return QString::fromUtf8(column(section).title);
    return section + 1;
}

Qt::ItemFlags MatrixRowsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_ && !readOnly_[static_cast<size_t>(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

bool MatrixRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const MatrixColumn& c = column(index.column());
    const QString name = QString::fromLatin1(c.name);
    const QString text = value.toString().trimmed();
    QVariant stored;
    if (c.kind == MatrixColumn::Kind::Text) {
        QString code = text.toUpper().left(c.width);
        if (c.codeList != nullptr && !code.isEmpty() &&
            !generalCodes(QString::fromLatin1(c.codeList)).contains(code)) {
            core::ui().error(QString::fromUtf8(c.codeTitle), QStringLiteral("¡Código Incorrecto!"));
            code.clear();
        }
        stored = code;
    } else if (!text.isEmpty()) {
        const std::optional<double> number = session::fields::parseNumber(text);
        if (!number) {
            // Letters typed into a number are refused, never kept as 0.
            core::ui().beep();
            return false;
        }
        stored = *number;
    } else if (!c.optional) {
        stored = 0.0;
    }
    editStoredRow(table_, storedRow(index.row()));
    if (stored.isValid()) {
        table_.setValue(name, stored);
    } else {
        table_.field(name).clear();
    }
    table_.post();
    changed_ = true;
    emit dataChanged(index, index);
    emit cellChanged(index.row(), index.column());
    return true;
}

using session::fields::NumberCellDelegate;

QWidget* MatrixCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const auto* model = qobject_cast<const MatrixRowsModel*>(index.model());
    if (model == nullptr)
        return NumberCellDelegate::createEditor(parent, option, index);
    const MatrixColumn& c = model->column(index.column());
    if (c.codeList != nullptr) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItem(QString());
        combo->addItems(generalCodes(QString::fromLatin1(c.codeList)));
        return combo;
    }
    if (c.kind == MatrixColumn::Kind::Number)
        return NumberCellDelegate::createEditor(parent, option, index);
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(c.width);
    return edit;
}

void MatrixCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    NumberCellDelegate::setModelData(editor, model, index);
}

}  // namespace tsa::params
