#pragma once
// The GAAP closing of an SSN window: its three dates, conversion type and currency shown read-only,
// the button that picks a closing of the accounting module, and the closing as chosen.

#include <QString>
#include <functional>

#include "argentina/ssn/SsnRunKey.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace argentina::ssn {

class SsnClosingPanel {
  public:
    // Adds the rows through 'addRow' (label, control, companion or null).
    using AddRow = std::function<void(const QString&, QWidget*, QWidget*)>;
    void build(QWidget* owner, const AddRow& addRow);

    // The closing and its texts as restored or typed.
    void show(const SsnInputs& inputs);
    // The picker over the GAAP parts asked for (1 to 5); false when cancelled.
    bool choose(const bool (&gaapParts)[5]);

    GaapClosing closing;
    QLineEdit* edFecha_Cierre = nullptr;
    QLineEdit* edFecha_Cierre_Anterior = nullptr;
    QLineEdit* edFecha_Inicio_Cierre_Anterior = nullptr;
    QLineEdit* edTipo_Conversion = nullptr;
    QLineEdit* edMoneda_Conversion = nullptr;
    QPushButton* BtnBuscaFechaCierre = nullptr;

  private:
    void showDates();
};

}  // namespace argentina::ssn
