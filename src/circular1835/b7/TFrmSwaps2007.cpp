#include "circular1835/b7/TFrmSwaps2007.h"

#include <vector>

#include "circular1835/b7/TFrmIngSwaps2007.h"
#include "core/Ui.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace circular1835::b7 {

namespace {

// Every column of the table in its order, titled by its name.
std::span<const GridColumn> grid() {
    static const std::vector<GridColumn> columns = [] {
        std::vector<GridColumn> all;
        for (const session::reg::Column& c : swapsTable().columns)
            all.push_back({c.name, c.name, c.type == core::FieldType::Float ? 2 : -1});
        return all;
    }();
    return columns;
}

const QString kSinClasificacion =
    QStringLiteral(" Problemas con Avtivo reserva para cartera ingresada, verifique!");

}  // namespace

TFrmSwaps2007::TFrmSwaps2007(QWidget* parent)
    : DerivativeSetWindow("FrmSwaps2007", QStringLiteral("Mantención de Swaps Archivo B7 (1835)"),
                          QStringLiteral("T_TmpDatosB7_5"), swapsTable(), grid(), parent),
      T_TmpDatosB7_5(lista_) {}

std::unique_ptr<DerivativeEntryDialog> TFrmSwaps2007::makeDialog() {
    return std::make_unique<TFrmIngSwaps2007>(fechaProceso(), this);
}

// Without a classification the dialog still opens: its checks then refuse the row.
bool TFrmSwaps2007::fundTexts(FundTexts& texts) {
    const PortfolioFundClass fondo = portfolioFundClass(DM_Variables_Menu().sEmpresa_Usuario, cartera());
    const auto cleaned = [](const QString& text) { return DM_Comun().ValidaCaracteresCirculares(text); };
    const QString noAplica = QStringLiteral("NO APLICA");
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            texts = {fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"),
                     cleaned(fondo.descripcion), noAplica};
            break;
        case PortfolioFundClass::Found::Grupo:
            texts = {cleaned(fondo.nodo), noAplica,
                     fondo.tipoCartera == QLatin1String("SUBCAR") ? cleaned(fondo.descripcion) : noAplica};
            break;
        case PortfolioFundClass::Found::None:
            texts = {};
            core::ui().error(windowTitle(), kSinClasificacion);
            break;
    }
    return true;
}

void TFrmSwaps2007::writeSet(core::Database& db, const QString& empresa, const QString& elegida,
                             TDateTime fecha) {
    if (portfolioFundClass(empresa, elegida).found == PortfolioFundClass::Found::None)
        core::ui().error(windowTitle(), kSinClasificacion);
    DerivativeSetWindow::writeSet(db, empresa, elegida, fecha);
}

}  // namespace circular1835::b7
