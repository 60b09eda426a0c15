#include "circular1835/b7/TFrmSwaps2007.h"

#include <QPushButton>

#include "circular1835/b7/TFrmCargaSwaps2007.h"
#include "circular1835/b7/TFrmIngSwaps2007.h"
#include "core/Ui.h"
#include "session/DM_Variables_Menu.h"

namespace circular1835::b7 {

TFrmSwaps2007::TFrmSwaps2007(QWidget* parent)
    : DerivativeSetWindow("FrmSwaps2007", QStringLiteral("Mantención de Swaps Archivo B7 (1835)"),
                          QStringLiteral("T_TmpDatosB7_5"), swapsTable(), namedGrid(swapsTable()), parent),
      T_TmpDatosB7_5(lista_) {
    BTN_Carga->setEnabled(true);
}

std::unique_ptr<QDialog> TFrmSwaps2007::makeLoad(TDateTime closingDate) {
    return std::make_unique<TFrmCargaSwaps2007>(closingDate, this);
}

std::unique_ptr<DerivativeEntryDialog> TFrmSwaps2007::makeDialog() {
    return std::make_unique<TFrmIngSwaps2007>(fechaProceso(), this);
}

void TFrmSwaps2007::writeSet(core::Database& db, const QString& empresa, const QString& elegida,
                             TDateTime fecha) {
    if (portfolioFundClass(empresa, elegida).found == PortfolioFundClass::Found::None)
        core::ui().error(windowTitle(), withoutFundClass());
    DerivativeSetWindow::writeSet(db, empresa, elegida, fecha);
}

}  // namespace circular1835::b7
