// The descriptor loaders: the plain one and the version-aware one.

#include <QStringList>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/comun/DescriptorRoutines.h"
#include "session/dmBaseDatos.h"

namespace {

core::Database& database() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString dayOf(const QString& column) {
    return database().dialect().dateToDay(column);
}

// Not null and not blank, as each database kind stores a blank text.
QString notBlank(const QString& column) {
    switch (database().kind()) {
        case core::DbKind::Oracle:
            return QStringLiteral("%1 IS NOT NULL AND %1 <> ' '").arg(column);
        case core::DbKind::MsSql:
            return QStringLiteral("%1 IS NOT NULL AND %1 <> ''").arg(column);
        case core::DbKind::Sqlite:
            break;
    }
    return QStringLiteral("%1 IS NOT NULL AND TRIM(%1) <> ''").arg(column);
}

// Versions whose par base rate is "TIX" are never the version valid at a date.
QString notTix(const QString& alias) {
    return QStringLiteral("(%1.Tasa_Valor_PAR IS NULL OR %1.Tasa_Valor_PAR <> 'TIX')").arg(alias);
}

struct SeriesKey {
    const QString& emisor;
    const QString& instrumento;
    const QString& serie;
};

void bindKey(core::Query& q, const SeriesKey& key, const QString& suffix = {}) {
    q.bind(QStringLiteral(":emisor") + suffix, key.emisor);
    q.bind(QStringLiteral(":instrumento") + suffix, key.instrumento);
    q.bind(QStringLiteral(":serie") + suffix, key.serie);
}

long long count(core::Query& q) {
    q.exec();
    return q.next() ? q.asInt64(0) : 0;
}

// The database columns of the descriptor row, the load copies of the formula codes, no cut coupons.
void copyRow(const core::Query& q, TReg_descriptor& r, bool withFechaVig) {
    r.CODIGO_EMISOR = q.asString(QStringLiteral("CODIGO_EMISOR"));
    r.CODIGO_INSTRUMENTO = q.asString(QStringLiteral("CODIGO_INSTRUMENTO"));
    r.SERIE = q.asString(QStringLiteral("SERIE"));
    if (withFechaVig) {
        r.FECHA_VIG = q.asDate(QStringLiteral("FECHA_VIG"));
    }
    r.SERIE_BOLSA = q.asString(QStringLiteral("SERIE_BOLSA"));
    r.FECHA_EMISION = q.asDate(QStringLiteral("FECHA_EMISION"));
    r.TASA_EMISION = q.asDouble(QStringLiteral("TASA_EMISION"));
    r.TASA_EFECTIVA = q.asDouble(QStringLiteral("TASA_EFECTIVA"));
    r.TASA_VALOR_PAR = q.asString(QStringLiteral("TASA_VALOR_PAR"));
    r.TASA_VALOR_PTE = q.asString(QStringLiteral("TASA_VALOR_PTE"));
    r.UNIDAD_MON = q.asString(QStringLiteral("UNIDAD_MON"));
    r.PLAZO_EN_ANOS = q.asDouble(QStringLiteral("PLAZO_EN_ANOS"));
    r.TIPO_AMORTIZAC = q.asString(QStringLiteral("TIPO_AMORTIZAC"));
    r.NRO_CUPONES = q.asDouble(QStringLiteral("NRO_CUPONES"));
    r.PERIODO_PAGO = q.asDouble(QStringLiteral("PERIODO_PAGO"));
    r.TIPO_VENCIMIENTO = q.asString(QStringLiteral("TIPO_VENCIMIENTO"));
    r.DIA_VENCIMIENTO = q.asDouble(QStringLiteral("DIA_VENCIMIENTO"));
    r.DECIMAL_AJUSTE = q.asDouble(QStringLiteral("DECIMAL_AJUSTE"));
    r.TIPO_AJUSTE = q.asString(QStringLiteral("TIPO_AJUSTE"));
    r.BASE_ORIGINAL = q.asDouble(QStringLiteral("BASE_ORIGINAL"));
    r.BASE_CONVERSION = q.asDouble(QStringLiteral("BASE_CONVERSION"));
    r.COD_CALC_PAR_D = q.asString(QStringLiteral("COD_CALC_PAR_D"));
    r.COD_CALC_TIR_D = q.asString(QStringLiteral("COD_CALC_TIR_D"));
    r.OPCION_PREPAGO = q.asString(QStringLiteral("OPCION_PREPAGO"));
    r.FECHA_PREPAGO = q.asDate(QStringLiteral("FECHA_PREPAGO"));
    // Installations whose descriptors have no prepayment price read 0.
    r.PRECIO_PREPAGO = q.columnNames().contains(QStringLiteral("PRECIO_PREPAGO"), Qt::CaseInsensitive)
                           ? q.asDouble(QStringLiteral("PRECIO_PREPAGO"))
                           : 0;
    r.TASA_FLOTANTE = q.asString(QStringLiteral("TASA_FLOTANTE"));
    r.TIPO_NOMINALES = q.asString(QStringLiteral("TIPO_NOMINALES"));
    r.FECHAS_SINO = q.asString(QStringLiteral("FECHAS_SINO"));
    r.Tipo_pago = q.asString(QStringLiteral("TIPO_PAGO"));
    r.Periodo_Gracia = q.asDouble(QStringLiteral("PERIODO_GRACIA"));
    r.COD_CALC_PAR_D_Old = r.COD_CALC_PAR_D;
    r.COD_CALC_TIR_D_Old = r.COD_CALC_TIR_D;
    r.fCupones_Cortados = 0;
}

// The exchange-variation exceptions and the floating-rate definitions of the series; the versioned
// form counts only the rows dated exactly the requested day.
void setFlowFlags(const SeriesKey& key, const TDateTime* versionDay, TReg_descriptor& r) {
    const QString ofDay =
        versionDay ? QStringLiteral(" AND %1 = :fecha").arg(dayOf(QStringLiteral("Fecha_Vig"))) : QString();
    core::Query exceptions(database());
    exceptions.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_EXCP_VARCAM"
                                      " WHERE Codigo_Emisor = :emisor AND Codigo_Instrumento = :instrumento"
                                      "   AND Serie = :serie") +
                       ofDay);
    bindKey(exceptions, key);
    if (versionDay) {
        exceptions.bindDate(QStringLiteral(":fecha"), *versionDay);
    }
    r.Variacion_Cambiaria = count(exceptions) > 0;

    if (r.TASA_FLOTANTE != QLatin1String("S")) {
        r.bSin_Tasa_en_Flujos = true;
        return;
    }
    core::Query floating(database());
    floating.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_DEF_DESFLOT"
                                    " WHERE SERIE = :serie AND CODIGO_INSTRUMENTO = :instrumento"
                                    "   AND CODIGO_IDENTIDAD = :emisor AND ") +
                     notBlank(QStringLiteral("TIPO_TASA")) + ofDay);
    bindKey(floating, key);
    if (versionDay) {
        floating.bindDate(QStringLiteral(":fecha"), *versionDay);
    }
    r.bSin_Tasa_en_Flujos = count(floating) == 0;
}

// A definition that cannot be read counts as a rate that does not depend on periods.
void applyRatePerPeriod(TReg_descriptor& r) {
    QString depends;
    try {
        core::Query q(database());
        q.prepare(
            QStringLiteral("SELECT TASA_DEPENDE_PERIODOS FROM YQ_FIN_TASA_BASE_VARIABLE"
                           " WHERE COD_TASA_BASE = :codigo ORDER BY FECHA_DESDE"));
        q.bind(QStringLiteral(":codigo"), r.TASA_VALOR_PAR);
        q.exec();
        if (q.next()) {
            depends = core::Trim(q.asString(0));
        }
    } catch (const core::DbError&) {
        return;
    }
    if (depends == QLatin1String("S")) {
        r.TASA_EFECTIVA = series_descriptor::ratePerPaymentPeriod(r.TASA_EFECTIVA, r.PERIODO_PAGO);
    }
}

// Coupon rows of the series' table version valid at the day.
long long tableCouponsAt(const SeriesKey& key, TDateTime day) {
    core::Query q(database());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_FIN_DESARR"
                             " WHERE Serie = :serie AND Codigo_Instrumento = :instrumento"
                             "   AND Codigo_Emisor = :emisor"
                             "   AND %1 = (SELECT MAX(%2) FROM YQ_FIN_DESARR v"
                             "              WHERE v.Serie = :serie2 AND v.Codigo_Instrumento = :instrumento2"
                             "                AND v.Codigo_Emisor = :emisor2 AND %2 <= :fecha)")
                  .arg(dayOf(QStringLiteral("Fecha_Vig")), dayOf(QStringLiteral("v.Fecha_Vig"))));
    bindKey(q, key);
    bindKey(q, key, QStringLiteral("2"));
    q.bindDate(QStringLiteral(":fecha"), day);
    return count(q);
}

}  // namespace

void DescriptorRoutines::Carga_Descriptor(const QString& sEmisor, const QString& sInstrumento,
                                          const QString& sSerie, TReg_descriptor& Registro,
                                          QString& Modulo_Err, QString& String_Err, bool& Result) {
    if (DM_FuncionesMemory().descriptorsLoaded()) {
        QString title;
        QString message;
        DM_FuncionesMemory().Carga_Descriptor_Mem(sEmisor, sInstrumento, sSerie, Registro, title, message,
                                                  Result);
        if (Result) {
            return;
        }
    }
    Result = true;
    const SeriesKey key{sEmisor, sInstrumento, sSerie};
    // Of several versions the latest is read, a version without date last.
    core::Query q(database());
    q.prepare(
        QStringLiteral("SELECT * FROM YQ_FIN_DESCRIPTOR"
                       " WHERE Serie = :serie AND Codigo_Emisor = :emisor"
                       "   AND Codigo_Instrumento = :instrumento"
                       " ORDER BY CASE WHEN Fecha_Vig IS NULL THEN 1 ELSE 0 END, Fecha_Vig DESC"));
    bindKey(q, key);
    q.exec();
    if (!q.next()) {
        Result = false;
        Modulo_Err = series_descriptor::missingDescriptorTitle();
        String_Err = series_descriptor::missingDescriptorMessage(sEmisor, sInstrumento, sSerie);
        return;
    }
    copyRow(q, Registro, false);
    q.finish();
    setFlowFlags(key, nullptr, Registro);
    applyRatePerPeriod(Registro);
}

void DescriptorRoutines::Carga_Descriptor_Vig(const QString& sEmisor, const QString& sInstrumento,
                                              const QString& sSerie, TDateTime dFecha_Vig,
                                              TReg_descriptor& Registro, QString& Modulo_Err,
                                              QString& String_Err, bool& Result) {
    if (DM_FuncionesMemory().descriptorsLoaded()) {
        QString title;
        QString message;
        DM_FuncionesMemory().Carga_Descriptor_Vig_Mem(sEmisor, sInstrumento, sSerie, dFecha_Vig, Registro,
                                                      title, message, Result);
        if (Result) {
            return;
        }
    }
    Result = true;
    const SeriesKey key{sEmisor, sInstrumento, sSerie};
    const TDateTime day = core::DateOf(dFecha_Vig);
    core::Query q(database());
    q.prepare(QStringLiteral("SELECT * FROM YQ_FIN_DESCRIPTOR d"
                             " WHERE d.Serie = :serie AND d.Codigo_Emisor = :emisor"
                             "   AND d.Codigo_Instrumento = :instrumento AND %1"
                             "   AND %2 = (SELECT MAX(%3) FROM YQ_FIN_DESCRIPTOR v"
                             "              WHERE v.Serie = :serie2 AND v.Codigo_Emisor = :emisor2"
                             "                AND v.Codigo_Instrumento = :instrumento2 AND %4"
                             "                AND %3 <= :fecha)"
                             // Two versions on that day: the later one, as from the cache.
                             " ORDER BY d.Fecha_Vig DESC")
                  .arg(notTix(QStringLiteral("d")), dayOf(QStringLiteral("d.Fecha_Vig")),
                       dayOf(QStringLiteral("v.Fecha_Vig")), notTix(QStringLiteral("v"))));
    bindKey(q, key);
    bindKey(q, key, QStringLiteral("2"));
    q.bindDate(QStringLiteral(":fecha"), day);
    q.exec();
    if (!q.next()) {
        Result = false;
        Modulo_Err = series_descriptor::missingDescriptorTitle();
        String_Err = series_descriptor::missingDescriptorMessage(sEmisor, sInstrumento, sSerie, dFecha_Vig);
        return;
    }
    copyRow(q, Registro, true);
    q.finish();
    if (Registro.Periodo_Gracia != 0) {
        Registro.NRO_CUPONES = series_descriptor::couponsInTable(
            Registro.NRO_CUPONES, Registro.Periodo_Gracia, tableCouponsAt(key, day));
    }
    setFlowFlags(key, &day, Registro);
    applyRatePerPeriod(Registro);
}
