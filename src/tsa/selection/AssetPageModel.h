#pragma once
// The grid of one page of the asset selection over its page table: Checked and Detalle as check
// boxes that follow the marking rules, an equity's percentage editable as a number, every other
// column read-only with its display format.

#include <QAbstractTableModel>
#include <QList>

#include "tsa/selection/AssetSelection.h"

namespace tsa {

class AssetPageModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Column {
        const char* field;
        const char* title;
        int decimals;  // -1 text, -2 date, else a figure with thousands separators
    };
    AssetPageModel(AssetSelection& selection, AssetPage page, QList<Column> columns, QString caption,
                   QObject* parent = nullptr);

    void refresh();
    AssetPage page() const { return page_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  signals:
    void totalsChanged();

  private:
    QString field(int column) const { return QLatin1String(columns_[column].field); }

    AssetSelection& selection_;
    AssetPage page_;
    QList<Column> columns_;
    QString caption_;
};

}  // namespace tsa
