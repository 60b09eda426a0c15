// The investment strategy of a position at a date, from the dated extra data of its ticker or of
// its operation.

#include "core/db/Query.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/dmBaseDatos.h"

namespace {

const QString kInForce = QStringLiteral("%1.Fecha_Desde <= :Fecha AND (%1.Fecha_Hasta IS NULL OR %1.Fecha_Hasta >= :Fecha)");

QString inForce(const QString& alias) { return kInForce.arg(alias); }

const QString kNotAnnulled = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = %1.Folio_Interno AND n.Transaccion = %1.Transaccion"
    " AND n.Empresa = %1.Empresa)");

QString notAnnulled(const QString& alias) { return kNotAnnulled.arg(alias); }

QString tickerValue(const QString& sNemotecnico, const QString& sCartera, const QString& sESTRATEGIA, TDateTime fecha,
                    bool ofPortfolio) {
    const QString portfolio = ofPortfolio ? QStringLiteral("%1.Cartera = :Cartera")
                                          : QStringLiteral("(%1.Cartera IS NULL OR TRIM(%1.Cartera) = '')");
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT a.Valor FROM YQ_FIN_NEM_DATADI_UNI a WHERE a.Nemotecnico = :Nemotecnico"
                             " AND a.Tipo_Dato = :Tipo AND ") +
              portfolio.arg(QStringLiteral("a")) +
              QStringLiteral(" AND a.Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_FIN_NEM_DATADI_UNI b"
                             " WHERE b.Nemotecnico = a.Nemotecnico AND b.Tipo_Dato = a.Tipo_Dato AND ") +
              portfolio.arg(QStringLiteral("b")) + QStringLiteral(" AND ") + inForce(QStringLiteral("b")) +
              QLatin1Char(')'));
    q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
    q.bind(QStringLiteral(":Tipo"), sESTRATEGIA);
    if (ofPortfolio) q.bind(QStringLiteral(":Cartera"), sCartera);
    q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

}  // namespace

QString TDM_Rutinas_CalculoLimites::Busca_Estrategia_RV(const QString& sEmpresa, const QString& sTransaccion,
                                                        const QString& sCartera, const QString& sNemotecnico,
                                                        const QString& sESTRATEGIA, TDateTime dFecha_Cierre) {
    QString valor = tickerValue(sNemotecnico, sCartera, sESTRATEGIA, dFecha_Cierre, true);
    if (!valor.isEmpty()) return valor;
    valor = tickerValue(sNemotecnico, sCartera, sESTRATEGIA, dFecha_Cierre, false);
    if (!valor.isEmpty()) return valor;

    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
                  "SELECT a.Valor FROM YQ_TRA_OMD_DATADI_UNI a, YQ_TRA_OMD_DET_RF d WHERE a.Empresa = :Empresa"
                  " AND a.Transaccion = :Transaccion AND a.Tipo_Dato = :Tipo AND d.Folio_Interno = a.Folio_Interno"
                  " AND d.Transaccion = a.Transaccion AND d.Empresa = a.Empresa AND d.Nemotecnico = :Nemotecnico AND ") +
              notAnnulled(QStringLiteral("a")) +
              QStringLiteral(" AND a.Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_TRA_OMD_DATADI_UNI b, YQ_TRA_OMD_DET_RF e"
                             " WHERE b.Transaccion = :Transaccion AND b.Tipo_Dato = :Tipo AND e.Folio_Interno = b.Folio_Interno"
                             " AND e.Transaccion = b.Transaccion AND e.Empresa = b.Empresa AND e.Nemotecnico = :Nemotecnico AND ") +
              notAnnulled(QStringLiteral("b")) + QStringLiteral(" AND ") + inForce(QStringLiteral("b")) + QLatin1Char(')'));
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.bind(QStringLiteral(":Transaccion"), sTransaccion);
    q.bind(QStringLiteral(":Tipo"), sESTRATEGIA);
    q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico);
    q.bindDate(QStringLiteral(":Fecha"), dFecha_Cierre);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

QString TDM_Rutinas_CalculoLimites::Busca_Estrategia(const QString& sEmpresa, const QString& sTransaccion,
                                                     const QString& sFolio_Interno, const QString& sESTRATEGIA,
                                                     TDateTime dFecha_Cierre) {
    auto part = [](const QString& table) {
        return QStringLiteral("SELECT a.Valor FROM ") + table +
               QStringLiteral(" o, YQ_TRA_OMD_DATADI_UNI a WHERE o.Empresa = :Empresa AND o.Transaccion = :Transaccion"
                              " AND o.Folio_Interno = :Folio AND ") +
               notAnnulled(QStringLiteral("o")) +
               QStringLiteral(" AND a.Folio_Interno = o.Folio_Interno AND a.Transaccion = o.Transaccion AND a.Empresa = o.Empresa"
                              " AND a.Tipo_Dato = :Tipo AND a.Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_TRA_OMD_DATADI_UNI b"
                              " WHERE b.Folio_Interno = a.Folio_Interno AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa"
                              " AND b.Tipo_Dato = a.Tipo_Dato AND ") +
               inForce(QStringLiteral("b")) + QLatin1Char(')');
    };
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(part(QStringLiteral("YQ_TRA_OMD")) + QStringLiteral(" UNION ") + part(QStringLiteral("YQ_TRA_FWD")));
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.bind(QStringLiteral(":Transaccion"), sTransaccion);
    q.bind(QStringLiteral(":Folio"), sFolio_Interno);
    q.bind(QStringLiteral(":Tipo"), sESTRATEGIA);
    q.bindDate(QStringLiteral(":Fecha"), dFecha_Cierre);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}
