#include "circular1835/b1/MarkingSelection.h"

#include <QTableWidgetItem>

#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"

namespace circular1835 {

QStringList profilePortfolios() {
    QList<session::CompanyPortfolio> pairs;
    try {
        session::consolidationPairs(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario,
                                    pairs);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    QStringList carteras;
    for (const auto& p : pairs) {
        if (!carteras.contains(p.cartera))
            carteras << p.cartera;
    }
    carteras.sort();
    return carteras;
}

QTableWidgetItem* markCell(bool checked) {
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return check;
}

}  // namespace circular1835
