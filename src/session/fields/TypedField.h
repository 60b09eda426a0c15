#pragma once
// Entry fields that take only what their kind allows: a number in the session's regional format or
// a date dd/mm/yyyy (masked, typed or picked from a calendar). A window marks its fields once where
// it builds them and calls checkFields() first thing in its save, so that a text that is not of the
// field's kind stops the save with a message naming the field, never stored as 0 or as no date.

#include <QList>
#include <QString>
#include <optional>

#include "core/DateTime.h"

#include "core/QtForward.h"

namespace session::fields {

enum class Kind { Text, Number, Date };

// Marks field as a number named label in messages, read in the session's regional format: it takes
// whatever is typed, and checkField refuses what is no number. A window that words the refusal of
// the field gives it as refusal.
void makeNumber(QLineEdit* field, const QString& label, const QString& refusal = {});
// Marks field as a date named label: mask "99/99/9999" and a calendar button.
void makeDate(QLineEdit* field, const QString& label, const QString& refusal = {});
QLineEdit* numberField(QWidget* parent, const QString& objectName, const QString& label);
QLineEdit* dateField(QWidget* parent, const QString& objectName, const QString& label);

Kind kindOf(const QLineEdit* field);
QString labelOf(const QLineEdit* field);
// The marked fields of window, in the order they were created.
QList<QLineEdit*> typedFields(const QWidget* window);

// Nothing typed (a date's bare mask included).
bool isBlank(const QLineEdit* field);
// The field's number; blank reads 0 and a text that is no number gives nothing.
std::optional<double> numberOf(const QLineEdit* field);
// The field's date; blank gives the null date and a text that is no date nothing.
std::optional<TDateTime> dateOf(const QLineEdit* field);

// The message that refuses a field whose text is not of its kind: the window's own, or one that
// names the field.
QString refusalText(const QLineEdit* field);
// Whether field holds what its kind allows or nothing; when not, the message titled title and the
// focus on the field. An unmarked field always passes.
bool checkField(QLineEdit* field, const QString& title);
// The same for every marked field of window, stopping at the first; fields the window hides and
// those of its own dialogs take no part.
bool checkFields(const QWidget* window, const QString& title);

}  // namespace session::fields
