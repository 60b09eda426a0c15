#include "limits/PresentationCurrency.h"

#include <QGroupBox>
#include <QRadioButton>

#include "session/dialogs/RadioGroup.h"

namespace limits {

void PresentationCurrency::addPresentationCurrency(QWidget* owner) {
    QList<QRadioButton*> radios;
    Group_Moneda_Conversion = session::radioGroup(
        owner, QStringLiteral("Group_Moneda_Conversion"), QStringLiteral("Moneda Presentación"),
        {QStringLiteral("Moneda Nacional"), QStringLiteral("Conversión")}, radios);
    rbMonedaNacional = radios.value(0);
    rbConversion = radios.value(1);
}

}  // namespace limits
