// The grid cursor of the register kit: the row the user marks in a grid, by mouse or keyboard, is
// the table row Edit and Delete read, and after the list is read again the row marked is the one
// the table stands on.

#include <gtest/gtest.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

#include "core/db/MemTable.h"
#include "session/register/GridCursor.h"
#include "support/FormDriver.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The table's rows as the registers' grids show them, read again on reload().
class RowsModel : public QAbstractTableModel {
  public:
    explicit RowsModel(const core::MemTable& table) : table_(table) {}
    void reload() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return table_.recordCount(); }
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(table_.at(index.row(), u"CODIGO"_s).asString())
                                       : QVariant();
    }

  private:
    const core::MemTable& table_;
};

class GridCursor : public ::testing::Test {
  protected:
    GridCursor() {
        list.addField(u"CODIGO"_s, core::FieldType::String, 10);
        for (const QString& code : {u"BCENTRAL"_s, u"CMPC"_s, u"FALAB"_s, u"SQM"_s}) {
            list.append();
            list.field(u"CODIGO"_s).setAsString(code);
            list.post();
        }
        list.first();
        grid.setObjectName(u"Grid"_s);
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        session::reg::followCurrentRow(&grid, list);
        grid.resize(300, 200);
        window.resize(320, 220);
        window.show();
    }
    QString current() const { return list.field(u"CODIGO"_s).asString(); }
    QString marked() const { return grid.currentIndex().data().toString(); }

    core::MemTable list{u"T_Lista"_s};
    RowsModel model{list};
    QWidget window;
    QTableView grid{&window};
};

TEST_F(GridCursor, TheRowClickedOrReachedByKeyboardIsTheTablesCurrentRow) {
    session::reg::clickRow(window, u"Grid"_s, 2);
    EXPECT_EQ(current(), u"FALAB"_s);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(current(), u"SQM"_s);
    session::reg::clickRow(window, u"Grid"_s, 0);
    EXPECT_EQ(current(), u"BCENTRAL"_s);
}

// A list read again stands on its first row: the grid marks that row, and a click on the row the
// user had marked before is taken again.
TEST_F(GridCursor, AListReadAgainMarksTheRowItStandsOn) {
    session::reg::clickRow(window, u"Grid"_s, 2);
    list.first();
    model.reload();
    EXPECT_EQ(marked(), u"BCENTRAL"_s);
    EXPECT_EQ(current(), u"BCENTRAL"_s);
    session::reg::clickRow(window, u"Grid"_s, 2);
    EXPECT_EQ(current(), u"FALAB"_s);

    list.clear();
    model.reload();
    EXPECT_FALSE(grid.currentIndex().isValid());
}

}  // namespace
