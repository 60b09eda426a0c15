#include "session/register/GridCursor.h"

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
}

}  // namespace session::reg
