#include "circular1835/b7/TFrmFuturos2007.h"

#include "circular1835/b7/TFrmIngFuturos2007.h"

namespace circular1835::b7 {

// The grid shows the columns up to the valuation method; the counterparty's annexes are held only.
constexpr int kShownColumns = 35;

TFrmFuturos2007::TFrmFuturos2007(QWidget* parent)
    : DerivativeSetWindow("FrmFuturos2007", QStringLiteral("Mantención de Futuros Archivo B7 (1835)"),
                          QStringLiteral("T_TmpDatosB7_4"), futuresTable(),
                          namedGrid(futuresTable(), kShownColumns), parent),
      T_TmpDatosB7_4(lista_) {}

std::unique_ptr<DerivativeEntryDialog> TFrmFuturos2007::makeDialog() {
    return std::make_unique<TFrmIngFuturos2007>(fechaProceso(), this);
}

}  // namespace circular1835::b7
