#pragma once
// The entry dialog of one derivative position: the fields every position type shares (instrument,
// operation, dates, term, counterparty with its name and country, relation, risk classification,
// reserve backing and fund), the type's own fields given as a table, and the checks they share.
// The dialog shows and takes back the register's row through campos(); its checks run at the
// register's closing date.

#include <QString>
#include <span>

#include "circular1743/registers/PositionRegister.h"
#include "core/DateTime.h"
#include "session/register/EntryDialog.h"
#include "session/register/FieldBinding.h"

#include "core/QtForward.h"

namespace circular1743 {

// A field of a type's own part of the dialog, bound to the row's field column.
struct EntryField {
    enum class Kind { Number, Text, Currency };
    const char* control;
    const char* label;
    const char* column;
    Kind kind;
    int width = 0;       // a text's or a currency code's most characters
    int decimals = -1;   // a number shown and taken back rounded to these decimals
    bool shown = false;  // filled by the program, never typed
};

class PositionEntryDialog : public session::reg::EntryDialog {
    Q_OBJECT
  public:
    QComboBox* Ed_Instrumento = nullptr;
    QLineEdit* ed_Folio_Interno = nullptr;
    QLineEdit* ed_Item_omd = nullptr;
    QLineEdit* Ed_FechaCompra = nullptr;
    QLineEdit* Ed_FechaVcto = nullptr;
    QLineEdit* Ed_Plazo = nullptr;
    QComboBox* Ed_Contraparte = nullptr;
    QLineEdit* ed_NombreContraparte = nullptr;
    QLineEdit* Ed_Nacionalidad = nullptr;
    QComboBox* Ed_Relacionado = nullptr;
    QComboBox* Ed_ClasifRiesgo = nullptr;
    QComboBox* ed_ActivoReserva = nullptr;
    QComboBox* ed_Cartera = nullptr;
    QLineEdit* ed_NombreCartera = nullptr;

    const session::reg::FieldBinding& campos() const { return campos_; }
    // The look-up lists, read before the dialog is shown.
    void openLists();

  protected:
    PositionEntryDialog(const char* objectName, const QString& caption, TDateTime fechaProceso,
                        std::span<const EntryField> own, QWidget* parent, FundPlace fund = FundPlace::First);

    // The checks every type runs first: typed numbers and dates, then the required fields.
    bool commonChecks();
    // The counterparty's country from its default address at the closing date, with a supervisor's
    // code; on success it becomes the nationality. A refused counterparty is cleared when asked.
    bool counterpartyCountry(bool clearRefused);
    // The instrument's supervisor's code (process "SUPER", object "INSTRUM").
    bool instrumentEquivalence();
    // A currency given must have a supervisor's code; an empty one passes.
    bool currencyEquivalence(QComboBox* field, const QString& message);
    // "CARTERA PROPIA" when no fund is chosen.
    void ownPortfolioName();

    template <typename T>
    T* own(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

    TDateTime fecha_;
    session::reg::FieldBinding campos_;
    bool riskRequired_ = true;

  private:
    void takeCounterparty();
    void takeFund();
    QString lookedUp_;  // the counterparty whose country the last look-up found
};

// Whether the system code has a supervisor's code (process "SUPER") in force at the date, read
// straight from the equivalences: the latest row in force must give one.
bool hasSuperEquivalence(const QString& objeto, const QString& codigo, TDateTime fecha);

}  // namespace circular1743
