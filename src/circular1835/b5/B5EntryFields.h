#pragma once
// The inputs the B5 entry dialogs are built of, how their values are read, and the lookups they
// share (an identity's country, a statement's first value).

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

#include "circular1835/b2/registers/RegisterEntryDialog.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace circular1835::b5 {

// A line of an entry dialog's form: its label, its input and the list's column the input shows
// (none for a button); a second input may sit beside the first, with a column of its own.
struct EntryLine {
    const char* label;
    QWidget* input;
    const char* column = nullptr;
    QWidget* beside = nullptr;
    const char* besideColumn = nullptr;
};

// A titled group of the form's lines.
struct EntryGroup {
    QString caption;
    std::vector<EntryLine> lines;
};

// The entry dialog of a B5 register: its lists are filled before it shows, and a row being changed
// keeps what identifies it.
class B5EntryDialog : public RegisterEntryDialog {
  public:
    // Throws core::DbError.
    virtual void openLists() = 0;
    virtual void lockIdentity() = 0;

  protected:
    using RegisterEntryDialog::RegisterEntryDialog;
    // The groups side by side above the two buttons, each input bound to its column.
    void layOut(const std::vector<EntryGroup>& groups);
};

// Two inputs side by side on one line of a form, the first taking the room.
QWidget* sideBySide(QWidget* parent, QWidget* first, QWidget* second);
// The "..." button beside the regulator that searches it among the legal persons.
QPushButton* reguladorButton(QWidget* parent);
// The identity search of legal persons; the code chosen replaces the input's text.
void chooseLegalPerson(QLineEdit* edit);

QLineEdit* textField(QWidget* parent, const char* name, int maxLength, bool readOnly = false);
// A list whose unlisted code is refused with "¡Código <kind> Incorrecto!" titled title (the kind
// when empty) and cleared; at most 10 characters.
QComboBox* checkedList(QWidget* parent, const char* name, const QString& kind, bool upper = true,
                       const QString& title = {});
// A list that takes whatever is typed, in capitals.
QComboBox* plainList(QWidget* parent, const char* name);
// A one-letter drop-down that names its values when another is typed.
QComboBox* choice(QWidget* parent, const char* name, const QStringList& items, const QString& refusal);

QString code(const QComboBox* box);
QString text(const QLineEdit* edit);
// A number or date input's value; 0 and the null date when empty.
double number(const QLineEdit* edit);
TDateTime date(const QLineEdit* edit);

// The statement's first value for :v; empty when it has no row.
QString firstOf(const QString& sql, const QString& value);
// The country at the top of the geographic tree of the identity's default address at the date;
// empty when the identity has none.
QString identityCountry(const QString& identidad, TDateTime fecha);
// DESC_PAIS of the country.
QString countryName(const QString& pais);
// The ticker's ISIN at the date, else its CUSIP; empty when neither.
QString isinOrCusip(const QString& nemotecnico, TDateTime fecha);

}  // namespace circular1835::b5
