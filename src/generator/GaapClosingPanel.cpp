#include "generator/GaapClosingPanel.h"

#include <QLineEdit>
#include <QPushButton>

namespace generator {

namespace {

QLineEdit* readOnly(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

void GaapClosingPanel::build(QWidget* owner, const DateRow& dateRow, const AddRow& addRow) {
    edFecha_Cierre = readOnly(owner, dateRow.objectName);
    BtnBuscaFechaCierre = new QPushButton(QStringLiteral("..."), owner);
    BtnBuscaFechaCierre->setObjectName(QStringLiteral("BtnBuscaFechaCierre"));
    if (!dateRow.buttonTip.isEmpty())
        BtnBuscaFechaCierre->setToolTip(dateRow.buttonTip);
    addRow(dateRow.label, edFecha_Cierre, BtnBuscaFechaCierre);
    edFecha_Cierre_Anterior = readOnly(owner, "edFecha_Cierre_Anterior");
    addRow(QStringLiteral("Fecha Cierre Anterior:"), edFecha_Cierre_Anterior, nullptr);
    edFecha_Inicio_Cierre_Anterior = readOnly(owner, "edFecha_Inicio_Cierre_Anterior");
    addRow(QStringLiteral("Fecha Inicio Cierre  Anterior:"), edFecha_Inicio_Cierre_Anterior, nullptr);
    edTipo_Conversion = readOnly(owner, "edTipo_Conversion");
    addRow(QStringLiteral("Tipo Conversión:"), edTipo_Conversion, nullptr);
    edMoneda_Conversion = readOnly(owner, "edMoneda_Conversion");
    addRow(QStringLiteral("Moneda Conversión:"), edMoneda_Conversion, nullptr);
}

void GaapClosingPanel::showDates() {
    const auto date = [](TDateTime d) { return d == 0 ? QString() : core::DateToStr(d); };
    edFecha_Cierre->setText(date(closing.cierre));
    edFecha_Cierre_Anterior->setText(date(closing.anterior));
    edFecha_Inicio_Cierre_Anterior->setText(date(closing.inicioAnterior));
}

void GaapClosingPanel::showConversion(const QString& tipo, const QString& moneda) {
    edTipo_Conversion->setText(tipo);
    edMoneda_Conversion->setText(moneda);
}

}  // namespace generator
