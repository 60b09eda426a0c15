#include "circular1743/registers/UnderlyingForwardRegister.h"

#include <QComboBox>

namespace circular1743 {

UnderlyingEntryDialog::UnderlyingEntryDialog(const UnderlyingForm& form, TDateTime fechaProceso,
                                             QWidget* parent)
    : PositionEntryDialog(form.objectName, QString::fromUtf8(form.caption), fechaProceso, form.own, parent) {}

bool UnderlyingEntryDialog::checks() {
    return commonChecks() && instrumentEquivalence() &&
           currencyEquivalence(own<QComboBox>("ed_Moneda"),
                               QStringLiteral("No existe Código de Equivalencia(SUPER) Para Moneda :")) &&
           counterpartyCountry(false);
}

UnderlyingRegisterWindow::UnderlyingRegisterWindow(const PositionType& type, const UnderlyingForm& form,
                                                   QWidget* parent)
    : PositionRegisterWindow(type, parent), form_(form) {}

std::unique_ptr<PositionEntryDialog> UnderlyingRegisterWindow::entryDialog() {
    return std::make_unique<UnderlyingEntryDialog>(form_, fechaProceso(), this);
}

}  // namespace circular1743
