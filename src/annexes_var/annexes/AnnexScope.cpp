#include "annexes_var/annexes/AnnexScope.h"

#include "core/db/Query.h"
#include "session/lookups/LookupSupport.h"

namespace annexes_var {

using session::lookups::prepareOnMainDb;

QString AnnexScope::filter(const QString& empresaColumn, const QString& carteraColumn) const {
    if (consolida) {
        return QStringLiteral(
                   "%1 IN (SELECT pe.Empresa FROM YQ_SYS_PARAM_EMPRESA pe WHERE pe.Pid = :scopePid)"
                   " AND %2 IN (SELECT pc.Cartera FROM YQ_SYS_PARAM_EMPRESA pc WHERE pc.Pid = :scopePid2)")
            .arg(empresaColumn, carteraColumn);
    }
    return QStringLiteral("%1 = :scopeEmpresa AND %2 = :scopeCartera").arg(empresaColumn, carteraColumn);
}

void AnnexScope::bind(core::Query& query) const {
    if (consolida) {
        query.bind(QStringLiteral(":scopePid"), pid);
        query.bind(QStringLiteral(":scopePid2"), pid);
    } else {
        query.bind(QStringLiteral(":scopeEmpresa"), empresa);
        query.bind(QStringLiteral(":scopeCartera"), cartera);
    }
}

bool AnnexScope::spansCompanies() const {
    if (!consolida)
        return false;
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT COUNT(DISTINCT Empresa) FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid"));
    q.bind(QStringLiteral(":Pid"), pid);
    q.exec();
    return q.next() && q.asInt(0) > 1;
}

}  // namespace annexes_var
