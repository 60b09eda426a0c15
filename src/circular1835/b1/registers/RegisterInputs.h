#pragma once
// Input rules the operation registers share: internal folios kept in their number form, typed
// numbers, capitals, code boxes that refuse a code their list does not hold, and named buttons.

#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace circular1835 {

// The text read as a number and written back ("000123" -> "123"); nothing for a text that is no
// number (an empty one included).
std::optional<QString> canonicalFolio(const QString& text);
std::optional<double> numberOf(const QString& text);

// The same, a text that is no number shown as a conversion error (titled title) with the focus
// moved to focus.
std::optional<QString> canonicalFolioOrRefuse(const QString& text, const QString& title, QWidget* focus = nullptr);
std::optional<double> numberOrRefuse(const QString& text, const QString& title, QWidget* focus = nullptr);

// An editable code box, upper case, that refuses an unlisted code with "¡Código Incorrecto!"
// titled title and empties itself when the user leaves it. An empty entry is no error.
QComboBox* codeBox(QWidget* parent, const QString& objectName, const QString& title, int maxLength);
// The box's code, trimmed and upper case.
QString codeOf(const QComboBox* box);

// Letters typed or set become capitals, as codes and folios are kept; the cursor stays in place.
void keepUpperCase(QLineEdit* edit);

// A button found by its object name, with a hint when one is given.
QPushButton* namedButton(QWidget* parent, const char* objectName, const QString& caption, const QString& hint = {});

}  // namespace circular1835
