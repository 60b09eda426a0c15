#pragma once
// The grid of a selection list over its in-memory table: Checked and Detalle as check boxes whose
// changes go through the list's marking rules, a percentage editable as a number, every other
// column read-only with its display format.

#include <QAbstractTableModel>
#include <QList>
#include <functional>

namespace core {
class MemTable;
}

namespace tsa {

class MarkedListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Column {
        const char* field;
        const char* title;
        int decimals;  // -1 text, -2 date, else a figure with thousands separators
    };
    // The rules of the list: a change of a row's mark, detail flag or percentage.
    struct Rules {
        std::function<void(int row, bool checked)> checked;
        std::function<void(int row, bool detail)> detail;
        std::function<void(int row, double percentage)> percentage;
    };
    MarkedListModel(const core::MemTable& table, QList<Column> columns, Rules rules,
                    QObject* parent = nullptr);

    void refresh();
    // While false (no list loaded) the marks cannot be changed.
    void setMarksEditable(bool editable) { editable_ = editable; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  signals:
    void marksChanged();

  private:
    QString field(int column) const { return QLatin1String(columns_[column].field); }

    const core::MemTable& table_;
    QList<Column> columns_;
    Rules rules_;
    bool editable_ = true;
};

}  // namespace tsa
