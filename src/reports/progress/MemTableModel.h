#pragma once
// A read-only grid model over an in-memory table: one column per field, in field order, the
// field names said as titles (session::columnCaption) unless the window gives its own. The table is read
// again on refresh(): rows added meanwhile show then.

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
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

    // The column of the field gets the window's title ('~' breaks the line, as the designed titles
    // write it) and, with decimals of 0 or more, its figures with thousands separators and that
    // many decimals in the number format of the printed reports.
    void setColumn(const QString& field, const QString& title, int decimals = -1);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    const core::MemTable& table_;
    std::vector<int> rows_;  // stored row of each visible row
    QHash<int, QString> titles_;
    QHash<int, int> decimals_;
};

}  // namespace reports
