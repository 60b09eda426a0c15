#include "generator/GaapClosing.h"

namespace generator {

QString conversionLabel(const QString& tipoConversion) {
    if (tipoConversion == QLatin1String("Moneda_Caja"))
        return QStringLiteral("MONEDA CAJA");
    if (tipoConversion == QLatin1String("Moneda_Origen"))
        return QStringLiteral("MONEDA ORIGEN");
    if (tipoConversion == QLatin1String("Moneda_Conversion"))
        return QStringLiteral("MONEDA CONVERSION");
    return QStringLiteral("MONEDA CARTERA");
}

RunCondition closingCondition(const GaapClosing& c, const QString& a, const QString& t) {
    RunCondition out;
    out.sql = QStringLiteral(
                  "%1FECHA_DE_CIERRE = :cierre%2 AND %1FECHA_CIERRE_ANTERIOR = :anterior%2"
                  " AND %1FECHA_INICIO_ANTERIOR = :inicio%2 AND %1TIPO_CONVERSION = :tipo%2")
                  .arg(a, t);
    out.params = {{QStringLiteral(":cierre") + t, core::ToQDate(c.cierre)},
                  {QStringLiteral(":anterior") + t, core::ToQDate(c.anterior)},
                  {QStringLiteral(":inicio") + t, core::ToQDate(c.inicioAnterior)},
                  {QStringLiteral(":tipo") + t, c.tipoConversion}};
    if (c.byCurrency()) {
        out.sql += QStringLiteral(" AND %1MONEDA_CONVERSION = :moneda%2").arg(a, t);
        out.params.append({QStringLiteral(":moneda") + t, c.monedaConversion});
    }
    return out;
}

}  // namespace generator
