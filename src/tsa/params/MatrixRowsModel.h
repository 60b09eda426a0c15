#pragma once
// The grid of a matrix window: the rows of its memory table edited in place. A number cell takes
// only a number of the session's regional format (anything else is refused and the cell keeps its
// value); a code cell only a code of its list; an emptied optional bound becomes NULL.

#include <QAbstractTableModel>
#include <vector>

#include "core/db/MemTable.h"
#include "session/fields/NumberCellDelegate.h"
#include "tsa/params/MatrixVersion.h"

namespace tsa::params {

// Makes the stored row current and puts it in edit state.
void editStoredRow(core::MemTable& table, int stored);

class MatrixRowsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    MatrixRowsModel(core::MemTable& rows, std::vector<MatrixColumn> columns, QObject* parent = nullptr);

    // The rows changed outside the grid (loaded, emptied).
    void reload();
    void setEditable(bool editable);
    bool editable() const { return editable_; }
    // Columns the user may not change even while the grid is editable.
    void setReadOnlyColumn(int column, bool readOnly);

    const MatrixColumn& column(int c) const { return columns_[static_cast<size_t>(c)]; }
    // The table's row shown at a grid row.
    int storedRow(int row) const { return rows_[static_cast<size_t>(row)]; }

    // A new empty row at the end; its grid row.
    int appendRow();
    void removeRow(int row);
    // Whether a cell was changed by the user since the last reload.
    bool changed() const { return changed_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    // A cell took a new value (the window's own reactions to a column hang here).
    void cellChanged(int row, int column);

  private:
    core::MemTable& table_;
    std::vector<MatrixColumn> columns_;
    std::vector<int> rows_;
    std::vector<bool> readOnly_;
    bool editable_ = false;
    bool changed_ = false;
};

// Number cells are typed as number fields; code cells get an editable combo.
class MatrixCellDelegate : public session::fields::NumberCellDelegate {
    Q_OBJECT
  public:
    using NumberCellDelegate::NumberCellDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace tsa::params
