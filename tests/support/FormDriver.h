#pragma once
// Fills and clicks a window's own widgets by their object names, as a user would: the tests of
// every register window drive it offscreen with this and read the tables back.

#include <QString>

class QLineEdit;
class QWidget;

namespace session::reg {

// A line edit takes the text and a combo box its edit text (or the item of that text), each then
// left as by the user; a tree look-up the node of that key (none for ""); a check box is ticked by "S". Throws std::logic_error when the form has no such widget.
void fill(QWidget& form, const QString& name, const QString& text);
void click(QWidget& form, const QString& name);
// A mouse click on the first cell of a grid's row, as the user picks a record.
void clickRow(QWidget& form, const QString& grid, int row);
// Types text into a line edit key by key, replacing what it held: what its validator or mask lets
// through stays, as for a user at the keyboard.
void type(QWidget& form, const QString& name, const QString& text);
void type(QLineEdit* field, const QString& text);
// The object name of the widget that has (or will get) the focus inside form.
QString focusedName(QWidget& form);

}  // namespace session::reg
