#pragma once
// A register's grid over an in-memory table whose current row its Edit and Delete read: the table's
// cursor follows the row the user makes current in the grid, by mouse or keyboard, and the grid
// shows as current the row the table is on once it is read again, so that the row marked is always
// the row acted on.

class QTableView;

namespace core {
class MemTable;
}

namespace session::reg {

// Call once the grid has its model (a new model brings a new selection model). The grid's rows are
// the table's visible rows, in order.
void followCurrentRow(QTableView* grid, core::MemTable& table);

}  // namespace session::reg
