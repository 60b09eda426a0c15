#include "session/common/AccountingClosing.h"

#include "core/Strings.h"
#include "session/lookups/LookupSupport.h"

namespace session {

bool Busca_Cierre_Contable(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                           TDateTime& dFecha) {
    auto find = [&](bool porCartera) {
        core::Query q = lookups::prepareOnMainDb(
            QStringLiteral("SELECT Fecha_Cierre FROM YQ_CON_CIERRE WHERE Estado = 'VIGENTE' AND Proceso = :p"
                           " AND Empresa = :e AND Fecha_Cierre >= :f AND ") +
            (porCartera ? QStringLiteral("Cartera = :c")
                        : QStringLiteral("(Cartera IS NULL OR Cartera = '')")) +
            QStringLiteral(" ORDER BY Fecha_Cierre"));
        q.bind(QStringLiteral(":p"), sProceso);
        q.bind(QStringLiteral(":e"), sEmpresa);
        q.bindDate(QStringLiteral(":f"), core::DateOf(dFecha));
        if (porCartera)
            q.bind(QStringLiteral(":c"), core::Trim(sCartera));
        q.exec();
        if (!q.next())
            return false;
        dFecha = q.asDate(0);
        return true;
    };
    return (!core::Trim(sCartera).isEmpty() && find(true)) || find(false);
}

}  // namespace session
