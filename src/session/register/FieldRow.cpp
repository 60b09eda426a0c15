#include "session/register/FieldRow.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace session::reg {

namespace {

// The layout that holds the field, searched from its parent's own layout down.
QLayout* holderOf(const QWidget* field, QLayout* layout) {
    if (layout == nullptr) {
        return nullptr;
    }
    if (layout->indexOf(field) >= 0) {
        return layout;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* found = holderOf(field, layout->itemAt(i)->layout())) {
            return found;
        }
    }
    return nullptr;
}

QLabel* gridLabel(QGridLayout* grid, const QWidget* field) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
    for (int c = column - 1; c >= 0; --c) {
        if (QLayoutItem* item = grid->itemAtPosition(row, c)) {
            return qobject_cast<QLabel*>(item->widget());
        }
    }
    return nullptr;
}

}  // namespace

void showFieldRow(QWidget* field, bool shown) {
    QLayout* layout =
        field->parentWidget() != nullptr ? holderOf(field, field->parentWidget()->layout()) : nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        form->setRowVisible(field, shown);
        return;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        if (QLabel* label = gridLabel(grid, field)) {
            label->setVisible(shown);
        }
    }
    field->setVisible(shown);
}

}  // namespace session::reg
