#pragma once
// What every register window does with its input: a failing check names its message and the
// control to correct, and a save writes inside one transaction or not at all.

#include <QString>
#include <functional>

#include "core/DateTime.h"

#include "core/QtForward.h"

namespace core {
class Database;
}

namespace session::reg {

// Shows text in an error box titled title and moves the focus to focus (when given). Always false,
// so that a check reads `return refuse(...)`.
bool refuse(const QString& title, const QString& text, QWidget* focus = nullptr);

// A date typed dd/mm/yyyy; an empty or unreadable text reads as the null date.
TDateTime fieldDate(const QLineEdit* field);
// The text a date field shows for a date; empty for the null date.
QString dateText(TDateTime date);
// An amount typed in the session's regional format, with or without thousands separators; empty: 0.
// A text that is no number reads NaN, never 0: the window's save refuses it first (checkFields).
double fieldAmount(const QLineEdit* field);

// False, with the run guard's one message, while a run of the session holds the connection: a
// record written then would join the run's transaction and end with it.
bool mayWrite();
// The same for a write that a window's grid menu, double click or key asks for: the refusal is
// titled after 'asking', wherever the focus is.
bool mayWrite(const QWidget* asking);

// Runs write on the program's connection inside one transaction (joining one already open) and
// commits. A database error rolls everything back, is reported through ShowError and gives false;
// one raised inside refuseOnError() is shown as the refusal it names instead. Refused, writing
// nothing, while a run holds the session (mayWrite).
bool saveAtomically(const std::function<void(core::Database&)>& write);

// Runs a statement of a store whose database error the register names with its own message ("Error
// al Borrar Registro de Tabla ..."): the error leaves the write as that refusal (title, text).
void refuseOnError(const QString& title, const QString& text, const std::function<void()>& statement);

// Letters typed or set become capitals, as codes and folios are kept; the cursor stays in place.
void keepUpperCase(QLineEdit* edit);

}  // namespace session::reg
