#include "argentina/ProfilePortfolios.h"

#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/register/LookupField.h"

namespace argentina {

bool fillProfilePortfolios(QComboBox* box) {
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    QList<session::CompanyPortfolio> pairs;
    if (!session::consolidationPairs(menu.sperfil_usuario, menu.sEmpresa_Usuario, pairs))
        return false;
    QStringList carteras;
    for (const session::CompanyPortfolio& pair : pairs)
        if (!carteras.contains(pair.cartera))
            carteras << pair.cartera;
    carteras.sort();
    session::reg::fillLookup(box, carteras);
    return true;
}

}  // namespace argentina
