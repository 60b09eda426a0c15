#pragma once
// The grid over a holding list's working table: the mark "Checked" as a check box ("S" / "N"),
// editable only while a list is loaded; the other fields read-only, figures formatted.

#include <QAbstractTableModel>

namespace core {
class MemTable;
}

namespace circular1512 {

class HoldingListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit HoldingListModel(core::MemTable& table, QObject* parent = nullptr);

    void refresh();  // the table was filled or emptied
    void setMarksEditable(bool editable) { editable_ = editable; }
    // Sets a row's mark; emits markChanged when it changes.
    void setMark(int row, bool marked);
    bool isMarked(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  signals:
    void markChanged(int row, bool marked);

  private:
    core::MemTable& table_;
    bool editable_ = false;
};

}  // namespace circular1512
