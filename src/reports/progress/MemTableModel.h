#pragma once
// A read-only grid model over an in-memory table: one column per field, in field order, the
// field names as titles. The table is read again on refresh(): rows added meanwhile show then.

#include <QAbstractTableModel>
#include <vector>

namespace core {
class MemTable;
}

namespace reports {

class MemTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit MemTableModel(const core::MemTable& table, QObject* parent = nullptr);

    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    const core::MemTable& table_;
    std::vector<int> rows_;  // stored row of each visible row
};

}  // namespace reports
