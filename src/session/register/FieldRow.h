#pragma once
// A field that a window shows only for some companies takes its label with it: a label left
// beside nothing ("Credencial :") tells the user of a field that is not there.

class QWidget;

namespace session::reg {

// Shows or hides the field and the label of its row: the row of a form layout, or the label
// to its left in a grid layout. A field with no such label is shown or hidden alone.
void showFieldRow(QWidget* field, bool shown);

}  // namespace session::reg
