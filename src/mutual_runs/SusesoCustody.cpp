#include "mutual_runs/SusesoCustody.h"

#include <optional>

#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/RunReads.h"
#include "session/DM_Comun.h"
#include "session/common/CustodyExceptions.h"
#include "session/dmBaseDatos.h"

namespace mutual_runs {

namespace {

std::optional<QString> firstValue(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    if (q.next() && !q.isNull(0))
        return q.asString(0);
    return std::nullopt;
}

}  // namespace

std::array<int, 3> custodyNodes(const QString& custodiable, const QString& excepcion,
                                const QString& noCustodiable) {
    const QString textos[] = {custodiable, excepcion, noCustodiable};
    std::array<int, 3> nodos{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        DM_Comun().Graba_param_proceso(QStringLiteral("SUSESORF"), QStringLiteral("CUSTODIA%1").arg(i + 1),
                                       textos[i]);
        // The lookup's text ends in the node's level marker: three characters left out.
        const QString patron = textos[i].left(qMax(0, textos[i].size() - 3)) + QStringLiteral("%");
        nodos[i] = firstText(QStringLiteral("SELECT NODO FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = 'CUSTODIA'"
                                            " AND DESCRIPCION_NODO LIKE :patron ORDER BY NODO"),
                             {{QStringLiteral(":patron"), patron}})
                       .toInt();
    }
    return nodos;
}

HoldingCustody supervisorCustody(const QString& custodia, TDateTime fecha) {
    HoldingCustody out;
    out.custodiaInv = QStringLiteral("DCV");
    if (custodia == QLatin1String("DCV"))
        return out;
    out.custodiaInv = QStringLiteral("EXT");
    const std::optional<QString> equiv = firstValue(
        QStringLiteral("SELECT Codigo_Equiv FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUSESO'"
                       " AND Codigo_Objeto = 'CUSTODIA' AND Codigo_Sistema = :c AND Fecha_Desde <= :f"
                       " AND (Fecha_Hasta >= :f OR Fecha_Hasta IS NULL)"),
        {{QStringLiteral(":c"), custodia}, {QStringLiteral(":f"), core::ToIsoText(fecha)}});
    if (equiv)
        out.custodiaInv = equiv->trimmed();
    if (out.custodiaInv == QLatin1String("EXT"))
        out.custodio = DM_Comun().ValidaCaracteresCirculares(firstText(
            QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :c"),
            {{QStringLiteral(":c"), custodia}}));
    return out;
}

// A later node match overrides an earlier one.
QString custodyMark(const QString& transaccion, const QString& folio, double item, const QString& instrumento,
                    TDateTime fecha, const std::array<int, 3>& nodos) {
    if (session::No_Custodiable(transaccion, folio, item, fecha))
        return QStringLiteral("N");
    double nodo = 0;
    DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("INSTRUM"), instrumento,
                                                       QStringLiteral("CUSTODIA"), nodo);
    const char* marcas[] = {"S", "S", "N"};
    QString marca;
    for (int i = 0; i < 3; ++i)
        if (nodo != 0 && static_cast<int>(nodo) == nodos[i])
            marca = QString::fromLatin1(marcas[i]);
    return marca;
}

bool holdingCustody(const CustodyItem& h, TDateTime fecha, const std::array<int, 3>& nodos,
                    MutualErrorList& errores, HoldingCustody& out) {
    QString custodia = h.custodiaActual.trimmed();
    if (custodia.isEmpty())
        custodia = DM_Comun().ValidaCaracteresCirculares(h.custodiaDest).trimmed();
    out = supervisorCustody(custodia, fecha);
    if (out.custodiaInv == QLatin1String("EXT") && out.custodio.trimmed().isEmpty()) {
        errores.Inserta_Errores(QStringLiteral(" Custodia : "),
                                QStringLiteral("No existe Razón Social Para Custodia ;") + custodia +
                                    QStringLiteral(" Transacción ;") + h.transaccion +
                                    QStringLiteral(" Folio ;") + h.folio + QStringLiteral(" Item ;") +
                                    QString::number(h.item));
        return false;
    }
    out.susceptible = custodyMark(h.transaccion, h.folio, h.item, h.instrumento, fecha, nodos);
    if (out.susceptible.isEmpty()) {
        out.susceptible = QStringLiteral(" ");
        errores.Inserta_Errores(QStringLiteral("Lectura : "),
                                QStringLiteral("Instrumento ") + h.instrumento +
                                    QStringLiteral(" No tiene clasificacion de custodia;"));
        return false;
    }
    return true;
}

}  // namespace mutual_runs
