#pragma once
// The GAAP closing of a file window: its three dates, conversion type and currency shown read-only,
// the button beside the date that picks a closing, and the closing as chosen. The window picks the
// closing its own way and says how its first row is captioned and named.

#include <QString>
#include <functional>

#include "generator/GaapClosing.h"

#include "core/QtForward.h"

namespace generator {

class GaapClosingPanel {
  public:
    // Adds a row (label, control, companion or null).
    using AddRow = std::function<void(const QString&, QWidget*, QWidget*)>;
    struct DateRow {
        QString label;
        const char* objectName;
        QString buttonTip;  // empty: none
    };
    void build(QWidget* owner, const DateRow& dateRow, const AddRow& addRow);

    // The closing's dates into their fields, blank for a null date.
    void showDates();
    void showConversion(const QString& tipo, const QString& moneda);

    GaapClosing closing;
    QLineEdit* edFecha_Cierre = nullptr;
    QLineEdit* edFecha_Cierre_Anterior = nullptr;
    QLineEdit* edFecha_Inicio_Cierre_Anterior = nullptr;
    QLineEdit* edTipo_Conversion = nullptr;
    QLineEdit* edMoneda_Conversion = nullptr;
    QPushButton* BtnBuscaFechaCierre = nullptr;
};

}  // namespace generator
