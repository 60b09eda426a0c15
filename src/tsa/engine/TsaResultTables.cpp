#include "tsa/engine/TsaResultTables.h"

namespace tsa {

namespace {

QStringList conProceso(QStringList columnas, bool proceso, const QString& antesDe) {
    if (proceso) {
        columnas.insert(columnas.indexOf(antesDe), QStringLiteral("PROCESO"));
    }
    return columnas;
}

// The operation items that entered the run; the process family adds PROCESO before the date.
const core::WorkColumn kColumnasIncluye[] = {
    {"EMPRESA", core::WorkColumnKind::Text, 0, ""},
    {"CARTERA", core::WorkColumnKind::Text, 0, ""},
    {"ORIGEN", core::WorkColumnKind::Text, 0, ""},
    {"TRANSACCION", core::WorkColumnKind::Text, 0, ""},
    {"FOLIO_INTERNO", core::WorkColumnKind::Text, 0, ""},
    {"ITEM_OMD", core::WorkColumnKind::Number, 0, ""},
    {"FECHA_PROCESO", core::WorkColumnKind::Date, 0, ""},
    {"INSTRUMENTO", core::WorkColumnKind::Text, 0, ""},
    {"TIPO_INCORPORACION", core::WorkColumnKind::Text, 0, ""},
    {"IDENTIFICACION_PREPAGO", core::WorkColumnKind::Text, 0, ""},
    {"TASA_PREPAGO_PROMEDIO", core::WorkColumnKind::Number, 0, ""},
};
constexpr int kColumnaFechaIncluye = 6;

}  // namespace

QString TsaFamily::flujos() const {
    return proceso ? QStringLiteral("YQ_RES_FLUJOS_PROCDET_NEW")
                   : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET_NEW");
}
QString TsaFamily::detalle() const {
    return proceso ? QStringLiteral("YQ_RES_FLUJOS_PROCDET") : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET");
}
QString TsaFamily::incluye() const {
    return QLatin1String(tablaIncluye().name);
}
QString TsaFamily::aporte() const {
    return proceso ? QStringLiteral("YQ_RES_PROC_APORTE") : QStringLiteral("YQ_SUP_TSA_APORTE");
}
QString TsaFamily::resumen() const {
    return proceso ? QStringLiteral("YQ_RES_FLUJOS_PROCRES") : QStringLiteral("YQ_SUP_TSA_FLUJOS_RES");
}

QStringList TsaFamily::columnasFlujos() const {
    return conProceso(
        {QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"), QStringLiteral("INSTRUMENTO"),
         QStringLiteral("INSTRUMENTO_ORIGEN"), QStringLiteral("FECHA_PROCESO"), QStringLiteral("TRAMO"),
         QStringLiteral("CLASIF_RIESGO"), QStringLiteral("ORIGEN"), QStringLiteral("TIPO_INCORPORACION"),
         QStringLiteral("VALOR_FLUJO_ORIGINAL_UM"), QStringLiteral("VALOR_FLUJO_ORIGINAL_MC"),
         QStringLiteral("MONTO_MOROSIDAD"), QStringLiteral("MONTO_PREPAGO_GENERAL"),
         QStringLiteral("MONTO_PREPAGO_SALINSOL"), QStringLiteral("MONTO_PREPAGO_PROMEMI"),
         QStringLiteral("FLUJO_AJUSTADO"), QStringLiteral("MONTO_PREPAGO_PROMPREPAG"),
         QStringLiteral("MONTO_PREPAGO"), QStringLiteral("MONTO_DEFAULT_GENERAL")},
        proceso, QStringLiteral("FECHA_PROCESO"));
}

QStringList TsaFamily::columnasDetalle() const {
    QStringList c =
        QStringLiteral(
            "EMPRESA,CARTERA,TRANSACCION,FOLIO_INTERNO,ITEM_OMD,EMISOR,INSTRUMENTO,INSTRUMENTO_ORIGEN,SERIE,"
            "NEMOTECNICO,FECHA_PROCESO,NOMINALES,MONEDA_INSTRUM,NRO_CUPON,TOTAL_CUPONES,FECHA_FLUJO,"
            "INTERESES,AMORTIZACION,VALOR_FLUJO_ORIGINAL_UM,VALOR_FLUJO_ORIGINAL_MC,FACTOR_CONVERSION,"
            "PREPAGABLE,FECHA_PREPAGO,TASA_EMISION,TASA_COMPRA,TASA_MERCADO,TRAMO,VALOR_MERCADO_UM,"
            "VALOR_MERCADO_MC,CLASIF_RIESGO,PTJE_DEFAULT_GENERAL,MONTO_DEFAULT_GENERAL,CUPONES_IMPAGOS,"
            "PTJE_MOROSIDAD,MONTO_MOROSIDAD,DURATION_MOD_TASA_EMISION,PTJE_PREPAGO_GENERAL,"
            "MONTO_PREPAGO_GENERAL,MESES_RESTANTES_AL_PREPAGO,SALDO_INSOLUTO,PTJE_PREPAGO_SALINSOL,"
            "MONTO_PREPAGO_SALINSOL,MONTO_PROMEMI,PTJE_PREPAGO_PROMEMI,MONTO_PREPAGO_PROMEMI,"
            "FLUJO_AJUSTADO,CASTIGABLE,ORIGEN,SALDO_INSOLUTO_ORIGINAL_UM,SALDO_INSOLUTO_ORIGINAL_MC,"
            "SALDO_INSOLUTO_AJUSTADO,PTJE_PREPAGO_PROMPREPAG,MONTO_PREPAGO_PROMPREPAG,MONTO_PREPAGO,"
            "SALDO_INSOLUTO_PREPAGO,AMORTIZACION_ORIGINAL,FORMULA_TSA,RANGO_CASTIGO,"
            "IDENTIFICACION_PREPAGO,TASA_PREPAGO_PROMEDIO,TIPO_INCORPORACION,VALOR_RETASACION,"
            "RELACION_DEUDA_GARANTIA,MOROSIDAD_DIAS,TASA_DESCUENTO,FLUJO_DESCONTADO,TASA_SUSTIT_EMISION")
            .split(QLatin1Char(','));
    if (proceso) {
        c.insert(c.indexOf(QStringLiteral("FECHA_PROCESO")), QStringLiteral("PROCESO"));
        const qsizetype i = c.indexOf(QStringLiteral("IDENTIFICACION_PREPAGO"));
        c.insert(i, QStringLiteral("RANGO_CASTIGO_CLASIF"));
        c.insert(i, QStringLiteral("MONTO_CASTIGO_CLASIF"));
        c.insert(i, QStringLiteral("PTJE_CASTIGO_CLASIF"));
    }
    return c;
}

core::WorkTable TsaFamily::tablaIncluye() const {
    core::WorkTable t{proceso ? "YQ_RES_FLUJOS_PROCDET_INCLUYE" : "YQ_SUP_TSA_FLUJOS_DET_INCLUYE",
                      {std::begin(kColumnasIncluye), std::end(kColumnasIncluye)}};
    if (proceso) {
        t.columns.insert(t.columns.begin() + kColumnaFechaIncluye,
                         {"PROCESO", core::WorkColumnKind::Text, 0, ""});
    }
    return t;
}

QStringList TsaFamily::columnasIncluye() const {
    QStringList c;
    for (const core::WorkColumn& columna : tablaIncluye().columns) {
        c << QLatin1String(columna.name);
    }
    return c;
}

QStringList TsaFamily::columnasAporte() const {
    return conProceso({QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"), QStringLiteral("ORIGEN"),
                       QStringLiteral("TRANSACCION"), QStringLiteral("FOLIO_INTERNO"),
                       QStringLiteral("ITEM_OMD"), QStringLiteral("FECHA_PROCESO"), QStringLiteral("APORTE"),
                       QStringLiteral("VALOR_PRESENTE_TSA"), QStringLiteral("TASA_AJUSTADA")},
                      proceso, QStringLiteral("FECHA_PROCESO"));
}

QString TsaFamily::insertSql(const QString& tabla, const QStringList& columnas) {
    QStringList marcas;
    marcas.reserve(columnas.size());
    for (const QString& c : columnas) {
        marcas << QLatin1Char(':') + c;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

}  // namespace tsa
