#include "session/common/OperationMotives.h"

#include "core/Strings.h"
#include "session/lookups/LookupSupport.h"

namespace session {

using session::lookups::prepareOnMainDb;

QString Busca_Motivo(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                     const QString& sFolio, double fItem_Omd, TDateTime dFecha) {
    QString sql = QStringLiteral(
        "SELECT Cod_Motivo FROM YQ_TRA_OMD_MOTIVO WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno "
        "= :f"
        " AND Fecha_Desde <= :desde AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta)");
    if (!core::Trim(sCartera).isEmpty())
        sql += QStringLiteral(" AND Cartera = :c");
    if (fItem_Omd != 0)
        sql += QStringLiteral(" AND Item_Omd = :i");
    core::Query q = prepareOnMainDb(sql + QStringLiteral(" ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":e"), sEmpresa);
    q.bind(QStringLiteral(":t"), sTransaccion);
    q.bind(QStringLiteral(":f"), sFolio);
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha));
    if (!core::Trim(sCartera).isEmpty())
        q.bind(QStringLiteral(":c"), core::Trim(sCartera));
    if (fItem_Omd != 0)
        q.bind(QStringLiteral(":i"), fItem_Omd);
    q.exec();
    return q.next() ? core::Trim(q.asString(0)) : QString();
}

QString Busca_Motivo_OMD(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                         const QString& sFolio, double fItem_Omd, TDateTime dFecha) {
    Q_UNUSED(sCartera);
    Q_UNUSED(dFecha);
    QString sql = QStringLiteral(
        "SELECT Cod_Motivo FROM YQ_TRA_OMD_MOTIVO_OMD WHERE Empresa = :e AND Transaccion = :t AND "
        "Folio_Interno = :f");
    if (fItem_Omd != 0)
        sql += QStringLiteral(" AND Item_Omd = :i");
    core::Query q = prepareOnMainDb(sql + QStringLiteral(" ORDER BY Item_Omd"));
    q.bind(QStringLiteral(":e"), sEmpresa);
    q.bind(QStringLiteral(":t"), sTransaccion);
    q.bind(QStringLiteral(":f"), sFolio);
    if (fItem_Omd != 0)
        q.bind(QStringLiteral(":i"), fItem_Omd);
    q.exec();
    if (q.next() && !core::Trim(q.asString(0)).isEmpty())
        return core::Trim(q.asString(0));
    core::Query h = prepareOnMainDb(QStringLiteral(
        "SELECT Motivo FROM YQ_TRA_OMD WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno = :f"));
    h.bind(QStringLiteral(":e"), sEmpresa);
    h.bind(QStringLiteral(":t"), sTransaccion);
    h.bind(QStringLiteral(":f"), sFolio);
    h.exec();
    return h.next() ? core::Trim(h.asString(0)) : QString();
}

}  // namespace session
