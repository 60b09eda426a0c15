#include "svci/SvciStockRun.h"

#include "mutual_runs/RunReads.h"

#include "session/DM_Variables_Menu.h"

namespace svci {

bool StockRun::relatedIssuer(const QString& emisor) const {
    return mutual_runs::relatedIssuer(empresa_, emisor);
}

QString StockRun::userCompany() {
    return DM_Variables_Menu().sEmpresa_Usuario.trimmed();
}

}  // namespace svci
