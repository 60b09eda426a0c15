#pragma once
// The presentation currency a limits run window offers: the national currency or a conversion.

#include "core/QtForward.h"

namespace limits {

struct PresentationCurrency {
    QGroupBox* Group_Moneda_Conversion = nullptr;
    QRadioButton* rbMonedaNacional = nullptr;
    QRadioButton* rbConversion = nullptr;

    // "Moneda Presentación" with its options "Moneda Nacional" and "Conversión", in the owner.
    void addPresentationCurrency(QWidget* owner);
};

}  // namespace limits
