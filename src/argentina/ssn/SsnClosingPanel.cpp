#include "argentina/ssn/SsnClosingPanel.h"

#include <QLineEdit>
#include <QPushButton>

#include "session/DM_Variables_Menu.h"
#include "session/dialogs/Frm_AyudaCierres.h"

namespace argentina::ssn {

namespace {

QLineEdit* readOnly(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

void SsnClosingPanel::build(QWidget* owner, const AddRow& addRow) {
    edFecha_Cierre = readOnly(owner, "edFecha_Cierre");
    BtnBuscaFechaCierre = new QPushButton(QStringLiteral("..."), owner);
    BtnBuscaFechaCierre->setObjectName(QStringLiteral("BtnBuscaFechaCierre"));
    BtnBuscaFechaCierre->setToolTip(QStringLiteral("Busca Cierres GAAP"));
    addRow(QStringLiteral("Fecha Cierre:"), edFecha_Cierre, BtnBuscaFechaCierre);
    edFecha_Cierre_Anterior = readOnly(owner, "edFecha_Cierre_Anterior");
    addRow(QStringLiteral("Fecha Cierre Anterior:"), edFecha_Cierre_Anterior, nullptr);
    edFecha_Inicio_Cierre_Anterior = readOnly(owner, "edFecha_Inicio_Cierre_Anterior");
    addRow(QStringLiteral("Fecha Inicio Cierre  Anterior:"), edFecha_Inicio_Cierre_Anterior, nullptr);
    edTipo_Conversion = readOnly(owner, "edTipo_Conversion");
    addRow(QStringLiteral("Tipo Conversión:"), edTipo_Conversion, nullptr);
    edMoneda_Conversion = readOnly(owner, "edMoneda_Conversion");
    addRow(QStringLiteral("Moneda Conversión:"), edMoneda_Conversion, nullptr);
}

void SsnClosingPanel::showDates() {
    const auto date = [](TDateTime d) { return d == 0 ? QString() : core::DateToStr(d); };
    edFecha_Cierre->setText(date(closing.cierre));
    edFecha_Cierre_Anterior->setText(date(closing.anterior));
    edFecha_Inicio_Cierre_Anterior->setText(date(closing.inicioAnterior));
}

void SsnClosingPanel::show(const SsnInputs& in) {
    closing = in.closing;
    showDates();
    edTipo_Conversion->setText(in.tipoConversionLabel);
    edMoneda_Conversion->setText(in.monedaConversionText);
}

bool SsnClosingPanel::choose(const bool (&p)[5]) {
    QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    GaapClosing chosen = closing;
    if (!Frm_AyudaCierres::Leer_FechaCierreGAAP(empresa, chosen.cierre, chosen.anterior,
                                                chosen.inicioAnterior, chosen.tipoConversion,
                                                chosen.monedaConversion, p[0], p[1], p[2], p[3], p[4]))
        return false;
    closing = chosen;
    showDates();
    edMoneda_Conversion->setText(chosen.monedaConversion.trimmed());
    edTipo_Conversion->setText(conversionLabel(chosen.tipoConversion));
    return true;
}

}  // namespace argentina::ssn
