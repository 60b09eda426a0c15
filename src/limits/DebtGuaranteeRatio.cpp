#include "core/DateTime.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace {

// The lower positive of the two appraisals; 0 when neither is positive.
double guarantee(double tasacion1, double tasacion2) {
    if (tasacion1 > 0 && tasacion2 <= 0) return tasacion1;
    if (tasacion1 <= 0 && tasacion2 > 0) return tasacion2;
    if (tasacion1 > 0 && tasacion2 > 0 && tasacion1 < tasacion2) return tasacion1;
    return tasacion2 > 0 ? tasacion2 : 0;
}

QString positionText(const QString& folio, double item, TDateTime fecha) {
    return QStringLiteral("Folio :") + folio + QStringLiteral(" Item_Omd = ") + QString::number(item) +
           QStringLiteral(" Al :") + core::DateToStr(fecha);
}

}  // namespace

void TDM_Rutinas_CalculoLimites::Determina_Relacion_Deuda_Garantia(
    TDateTime dFecha, const QString& sEmpresa, const QString& sTRANSACCION, const QString& sFOLIO_INTERNO,
    double fITEM_OMD, bool bNominal, double fValor_nominal, double& fPorcentaje_Deuda_Garantia, QString& Modulo_Err,
    QString& String_Err, bool& Result) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT b.Folio_Interno, b.Moneda_Instrum, b.Saldo_Insoluto_UM, a.Moneda_Tas, a.Tasacion_1, a.Tasacion_2"
        " FROM YQ_RES_MERCADO b INNER JOIN YQ_TRA_OMD_TAS_BRAIZ a ON a.Folio_Interno = b.Folio_Interno"
        " AND a.Item_Omd = b.Item_Omd AND a.Transaccion = b.Transaccion AND a.Empresa = b.Empresa"
        " AND a.Fecha_Desde = (SELECT MAX(x.Fecha_Desde) FROM YQ_TRA_OMD_TAS_BRAIZ x"
        " WHERE x.Folio_Interno = b.Folio_Interno AND x.Item_Omd = b.Item_Omd AND x.Transaccion = b.Transaccion"
        " AND x.Empresa = b.Empresa AND x.Fecha_Desde <= :Fecha AND (x.Fecha_Hasta >= :Fecha OR x.Fecha_Hasta IS NULL))"
        " WHERE b.Fecha_Cierre = :Fecha AND b.Folio_Interno = :Folio AND b.Item_Omd = :Item"
        " AND b.Transaccion = :Transaccion AND b.Empresa = :Empresa"));
    q.bindDate(QStringLiteral(":Fecha"), dFecha);
    q.bind(QStringLiteral(":Folio"), sFOLIO_INTERNO);
    q.bind(QStringLiteral(":Item"), fITEM_OMD);
    q.bind(QStringLiteral(":Transaccion"), sTRANSACCION);
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.exec();
    Result = false;
    if (!q.next()) {
        fPorcentaje_Deuda_Garantia = 0;
        Modulo_Err = QStringLiteral("Deuda Garantia");
        String_Err = QStringLiteral("No se pudo determinar Deuda / Tasacion para ") +
                     positionText(sFOLIO_INTERNO, fITEM_OMD, dFecha);
        return;
    }
    const QString monedaInstrum = q.asString(1);
    const double saldoUM = q.asDouble(2);
    const QString monedaTas = q.asString(3);
    double tasacion = guarantee(q.asDouble(4), q.asDouble(5));
    q.finish();
    if (tasacion == 0) {
        Modulo_Err = QStringLiteral("Deuda Garantía");
        String_Err = QStringLiteral("Tasacion con valor 0, No se pudo determinar Deuda / Tasacion para ") +
                     positionText(sFOLIO_INTERNO, fITEM_OMD, dFecha);
        return;
    }
    if (monedaTas != monedaInstrum) {
        double converted = 0;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaTas, monedaInstrum, QStringLiteral("BC"), dFecha, tasacion,
                                                     converted, Modulo_Err, String_Err, ok);
        if (!ok) return;
        tasacion = converted;
    }
    const double deuda = bNominal ? fValor_nominal : saldoUM;
    fPorcentaje_Deuda_Garantia = DM_Comun().Redondeo(2, deuda / tasacion * 100);
    Result = true;
}
