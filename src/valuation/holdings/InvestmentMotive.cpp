#include "valuation/holdings/InvestmentMotive.h"

#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace Rutinas_Informes {

QString Busca_Motivo_Inv_RV(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                            const QString& sNemotecnico, TDateTime dFecha_Cierre) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    // The latest start is taken over the motive rows of every live item of the ticker (joined on
    // the operation, not the item), so an item whose own motives all start earlier gives no row.
    const QString sql =
        QStringLiteral(
            "SELECT c.COD_MOTIVO, a.Folio_Interno"
            "  FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b, YQ_TRA_OMD_MOTIVO c"
            " WHERE b.nemotecnico = :Nemotecnico AND b.TRANSACCION = :Transaccion"
            "   AND b.CARTERA = :Cartera AND b.EMPRESA = :Empresa"
            "   AND b.folio_interno NOT IN (SELECT e.folio FROM YQ_CTR_ANULACION e"
            "                                WHERE e.transaccion = b.TRANSACCION AND e.empresa = b.EMPRESA)"
            "   AND a.Folio_Interno = b.folio_interno AND a.TRANSACCION = b.TRANSACCION"
            "   AND a.EMPRESA = b.EMPRESA"
            "   AND c.folio_interno = b.folio_interno AND c.item_omd = b.item_omd"
            "   AND c.TRANSACCION = b.TRANSACCION AND c.EMPRESA = b.EMPRESA"
            "   AND c.Fecha_desde = (SELECT MAX(f.Fecha_desde)"
            "                          FROM YQ_TRA_OMD_MOTIVO f, YQ_TRA_OMD_DET_RF h"
            "                         WHERE h.nemotecnico = :Nemotecnico AND h.TRANSACCION = :Transaccion"
            "                           AND h.CARTERA = :Cartera AND h.EMPRESA = :Empresa"
            "                           AND h.folio_interno NOT IN (SELECT g.folio FROM YQ_CTR_ANULACION g"
            "                                WHERE g.transaccion = h.TRANSACCION AND g.empresa = h.EMPRESA)"
            "                           AND f.folio_interno = h.folio_interno"
            "                           AND f.TRANSACCION = h.TRANSACCION AND f.EMPRESA = h.EMPRESA"
            "                           AND f.FECHA_DESDE <= :Fecha"
            "                           AND (f.Fecha_Hasta >= :Fecha OR f.Fecha_Hasta IS NULL))"
            " ORDER BY ") +
        db.dialect().numericOrder(QStringLiteral("a.folio_interno")) + QStringLiteral(" DESC");
    core::Query q(db);
    q.prepare(sql);
    q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
    q.bind(QStringLiteral(":Transaccion"), sTransaccion);
    q.bind(QStringLiteral(":Cartera"), sCartera);
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.bindDate(QStringLiteral(":Fecha"), dFecha_Cierre);
    q.exec();
    const QString motivo = q.next() && !q.isNull(QStringLiteral("COD_MOTIVO")) ? q.asString(QStringLiteral("COD_MOTIVO"))
                                                                               : QString();
    q.finish();
    return motivo;
}

}  // namespace Rutinas_Informes
