#include "argentina/ssn/SsnClosingPanel.h"

#include "session/DM_Variables_Menu.h"
#include "session/dialogs/Frm_AyudaCierres.h"

namespace argentina::ssn {

void SsnClosingPanel::build(QWidget* owner, const AddRow& addRow) {
    GaapClosingPanel::build(
        owner, {QStringLiteral("Fecha Cierre:"), "edFecha_Cierre", QStringLiteral("Busca Cierres GAAP")},
        addRow);
}

void SsnClosingPanel::show(const SsnInputs& in) {
    closing = in.closing;
    showDates();
    showConversion(in.tipoConversionLabel, in.monedaConversionText);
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
    showConversion(conversionLabel(chosen.tipoConversion), chosen.monedaConversion.trimmed());
    return true;
}

}  // namespace argentina::ssn
