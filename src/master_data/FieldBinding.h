#pragma once
// Entry controls bound to the columns of the current row of an in-memory table: the dialog shows
// the row when it opens and writes its controls back into the row when it is accepted. A combo or
// a line edit holds the text (a number for a numeric column), a check box "S" or its unticked
// value, a tree look-up the node's key.

#include <QList>
#include <QString>

#include "core/db/MemTable.h"

class QCheckBox;
class QWidget;

namespace master_data {

class FieldBinding {
  public:
    void add(const QString& column, QWidget* control);
    // A check box whose unticked value is not "N".
    void addCheck(const QString& column, QCheckBox* control, const QString& unticked);

    void show(const core::MemTable& table) const;
    // The table's current row must be in edit or insert state.
    void store(core::MemTable& table) const;

  private:
    struct Bound {
        QString column;
        QWidget* control;
        QString unticked;
    };
    QList<Bound> bound_;
};

}  // namespace master_data
