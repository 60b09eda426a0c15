#pragma once
// The grids of the results viewer: a read-only model over an in-memory list whose shown columns
// come first, in the window's order and with its titles, followed by the list's other fields
// (hidden in the grid, still read by the reports); figures as "###,###,###,###,##0.00"; the rows
// of a negative margin painted red. Sorting from the column titles reorders the model's rows.

#include <QAbstractTableModel>
#include <QString>
#include <span>
#include <vector>

#include "core/db/MemTable.h"

class QTableView;

namespace limits {

struct GridColumn {
    const char* field;
    int width;  // characters
    const char* title;  // '~' breaks the line
};

class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Both outlive the model.
    ResultGridModel(const core::MemTable& table, std::span<const GridColumn> shown, QObject* parent = nullptr);

    // Reads the table's visible rows again, in the table's order.
    void refresh();
    // Rows whose value of this field is below zero are painted red.
    void setMarginField(const QString& field) { marginField_ = field; }

    int shownColumns() const { return static_cast<int>(shown_.size()); }
    QString fieldOf(int column) const;
    int tableRow(int row) const;  // -1 outside the rows
    int widthOf(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the text shown; Edit: the value itself; Background: red for a negative margin.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Display: the title; UserRole: the field's name.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    const core::MemTable& table_;
    std::span<const GridColumn> shown_;
    std::vector<int> fields_;  // table field of each model column
    std::vector<int> rows_;    // table row of each model row
    QString marginField_;
};

// Sets the grid up for the model: whole-row selection, the shown columns' widths, the others
// hidden, and the column titles' menu ("Ordenar de Menor a Mayor", "Ordenar de Mayor a Menor",
// "Limpiar Filtros", which gives back the list's own order).
void setUpResultGrid(QTableView* grid, ResultGridModel* model);

}  // namespace limits
