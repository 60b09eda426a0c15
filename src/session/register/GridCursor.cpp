#include "session/register/GridCursor.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "core/db/MemTable.h"

namespace session::reg {

void followCurrentRow(QTableView* grid, core::MemTable& table) {
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [&table](const QModelIndex& current) {
                         if (current.isValid() && current.row() < table.recordCount())
                             table.setRecNo(current.row() + 1);
                     });
    // A list read again drops the grid's mark while the table stands on a row (its first, mostly):
    // unmarked, Edit and Delete would act on a row the user cannot see chosen.
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid, [grid, &table] {
        const int row = table.recNo() - 1;
        if (row < 0 || row >= grid->model()->rowCount())
            return;
        const int column = grid->horizontalHeader()->logicalIndex(0);
        grid->selectionModel()->setCurrentIndex(
            grid->model()->index(row, column),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

}  // namespace session::reg
