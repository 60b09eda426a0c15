#pragma once
// Entry controls bound to the columns of the current row of an in-memory table: the dialog shows
// the row when it opens and writes its controls back into the row when it is accepted. A combo or
// a line edit holds the text (a number for a numeric column), a check box "S" or its unticked
// value, a tree look-up the node's key. A line edit on a date column holds dd/mm/yyyy (empty: NULL).

#include <QList>
#include <QString>

#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace session::reg {

class FieldBinding {
  public:
    void add(const QString& column, QWidget* control);
    // A check box whose unticked value is not "N".
    void addCheck(const QString& column, QCheckBox* control, const QString& unticked);
    // A numeric column shown rounded to decimals (half away from zero); NULL shows as 0.
    void addRounded(const QString& column, QWidget* control, int decimals);

    void show(const core::MemTable& table) const;
    // The table's current row must be in edit or insert state.
    void store(core::MemTable& table) const;

  private:
    struct Bound {
        QString column;
        QWidget* control;
        QString unticked;
        int decimals = -1;
    };
    QList<Bound> bound_;
};

}  // namespace session::reg
