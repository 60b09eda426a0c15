#pragma once
// The table-driven check every entry window joins: what a user may type into a number or a date
// field that is neither is refused when the window saves, nothing is stored and the message names
// the field. A window joins by adding its row (how to open it ready for entry, its number and date
// fields, its save button, the tables it writes) to its folder's table.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace test {

class TestEnv;

// Neither numbers nor dates: letters after or among digits, an exponent, a bare sign, a day and
// month out of range, a 29 February of a common year.
QStringList notNumbersNorDates();

struct EntryWindow {
    QString name;
    // The window ready for entry (a new record started, its owner chosen).
    std::function<std::unique_ptr<QWidget>()> open;
    QStringList fields;  // object names of its number and date fields
    QString save;        // the button that saves (or accepts, for an entry dialog)
    QStringList tables;  // what a refused save must leave as it was
    // The window's own refusal where its Part words one ("Fecha no valida"); otherwise the message
    // must name the field and leave the focus on it.
    QString ownMessage = {};
};

// Types each input of notNumbersNorDates() into each field of window, one fresh window each, and
// presses save. A text the field's mask lets in must be refused with an error that names the field
// and leaves the focus on it, still editable; whatever the field took, the tables must be unchanged.
void expectTypedInputRefused(TestEnv& env, const EntryWindow& window);

// The rows of the tables, for comparing before and after.
QString tablesSnapshot(TestEnv& env, const QStringList& tables);

}  // namespace test
