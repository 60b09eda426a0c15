// The series descriptors. The cache answers the same questions as the database loaders: the
// flags and counts those read at load time come from small tables loaded with the descriptors.

#include <QStringList>
#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "records/SeriesDescriptor.h"
#include "session/dmBaseDatos.h"

using namespace caches;

namespace {

using SeriesKey = std::tuple<QString, QString, QString>;

// A row's series as references into its columns: the searches compare without copying texts.
template <class Table>
auto keyOf(const Table& t, int row) {
    return std::tie(t.Codigo_Emisor[row], t.Codigo_Instrumento[row], t.Serie[row]);
}

auto descriptorKey(const TReg_Descriptores& t, int row) {
    return std::tie(t.CODIGO_EMISOR[row], t.CODIGO_INSTRUMENTO[row], t.SERIE[row]);
}

SeriesKey searchKey(const QString& emisor, const QString& instrumento, const QString& serie) {
    return {core::Trim(emisor), core::Trim(instrumento), core::Trim(serie)};
}

QString dayOf(const QString& column) {
    return dmBaseDatos().Conexion_BaseDatos.dialect().dateToDay(column);
}

// Issuer, instrument, series and the day of Fecha_Vig of each distinct row the statement gives.
DatedSeriesTable loadDatedSeries(const QString& sql) {
    core::Query q = prepareQuery(sql);
    q.exec();
    DatedSeriesTable t;
    while (q.next()) {
        t.Codigo_Emisor.push_back(trimmedText(q, 0));
        t.Codigo_Instrumento.push_back(trimmedText(q, 1));
        t.Serie.push_back(trimmedText(q, 2));
        t.Fecha_Vig.push_back(core::DateOf(day(q, 3)));
    }
    sortRows([&t](int a, int b) { return keyOf(t, a) < keyOf(t, b); }, t.Codigo_Emisor, t.Codigo_Instrumento,
             t.Serie, t.Fecha_Vig);
    return t;
}

// With a day: a row of the series dated that day; without: any row of the series.
bool hasRow(const DatedSeriesTable& t, const SeriesKey& key, const TDateTime* versionDay) {
    const auto [first, last] = rowsOf(
        rowCount(t.Serie), [&t](int row) { return keyOf(t, row); }, key);
    for (int row = first; row < last; ++row) {
        if (!versionDay || (*versionDay != core::kNullDate && t.Fecha_Vig[row] == *versionDay)) {
            return true;
        }
    }
    return false;
}

QString notBlankRateType() {
    switch (dmBaseDatos().Conexion_BaseDatos.kind()) {
        case core::DbKind::Oracle:
            return QStringLiteral("Tipo_Tasa IS NOT NULL AND Tipo_Tasa <> ' '");
        case core::DbKind::MsSql:
            return QStringLiteral("Tipo_Tasa IS NOT NULL AND Tipo_Tasa <> ''");
        case core::DbKind::Sqlite:
            break;
    }
    return QStringLiteral("Tipo_Tasa IS NOT NULL AND TRIM(Tipo_Tasa) <> ''");
}

CouponCountTable loadCouponCounts() {
    const QString versionDay = dayOf(QStringLiteral("Fecha_Vig"));
    core::Query q =
        prepareQuery(QStringLiteral("SELECT Codigo_Emisor, Codigo_Instrumento, Serie, %1, COUNT(*)"
                                    "  FROM YQ_FIN_DESARR"
                                    " GROUP BY Codigo_Emisor, Codigo_Instrumento, Serie, %1")
                         .arg(versionDay));
    q.exec();
    CouponCountTable t;
    while (q.next()) {
        t.Codigo_Emisor.push_back(trimmedText(q, 0));
        t.Codigo_Instrumento.push_back(trimmedText(q, 1));
        t.Serie.push_back(trimmedText(q, 2));
        t.Fecha_Vig.push_back(day(q, 3));
        t.Cupones.push_back(q.asInt64(4));
    }
    sortRows(
        [&t](int a, int b) {
            // The newest version day first.
            return std::tie(t.Codigo_Emisor[a], t.Codigo_Instrumento[a], t.Serie[a], t.Fecha_Vig[b]) <
                   std::tie(t.Codigo_Emisor[b], t.Codigo_Instrumento[b], t.Serie[b], t.Fecha_Vig[a]);
        },
        t.Codigo_Emisor, t.Codigo_Instrumento, t.Serie, t.Fecha_Vig, t.Cupones);
    return t;
}

// Rows of the series' coupon-table version valid at the day; 0 without one.
long long tableCouponsAt(const CouponCountTable& t, const SeriesKey& key, TDateTime versionDay) {
    const auto [first, last] = rowsOf(
        rowCount(t.Serie), [&t](int row) { return keyOf(t, row); }, key);
    for (int row = first; row < last; ++row) {
        if (t.Fecha_Vig[row] != core::kNullDate && t.Fecha_Vig[row] <= versionDay) {
            return t.Cupones[row];
        }
    }
    return 0;
}

}  // namespace

void TDM_FuncionesMemory::Carga_Descriptores_Mem(TDateTime dFecha) {
    loadDescriptors(dFecha, QString());
}

void TDM_FuncionesMemory::Carga_Descriptores_VIg_Mem(TDateTime dFecha) {
    loadDescriptors(dFecha, QStringLiteral("VIG"));
}

// Every version of every series, whatever the date: a run values positions at several dates and
// the versions valid at each must be there.
void TDM_FuncionesMemory::loadDescriptors(TDateTime dFecha, const QString& kind) {
    auto& tables = descriptorTables_;
    if (tables.state.holds(dFecha, kind)) {
        return;
    }
    // Newest version first from the database too: versions of one day that a driver reads as the
    // same day (the day of a DATE column) keep the order the database loaders find them in.
    core::Query q =
        prepareQuery(QStringLiteral("SELECT * FROM YQ_FIN_DESCRIPTOR"
                                    " ORDER BY Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig DESC"));
    q.exec();
    const bool withPrecio = q.columnNames().contains(QStringLiteral("PRECIO_PREPAGO"), Qt::CaseInsensitive);
    const auto str = [&q](const char* column) { return q.asString(QLatin1String(column)); };
    const auto num = [&q](const char* column) { return q.asDouble(QLatin1String(column)); };
    const auto date = [&q](const char* column) { return q.asDate(QLatin1String(column)); };
    TReg_Descriptores d;
    while (q.next()) {
        d.CODIGO_EMISOR.push_back(core::Trim(str("CODIGO_EMISOR")));
        d.CODIGO_INSTRUMENTO.push_back(core::Trim(str("CODIGO_INSTRUMENTO")));
        d.SERIE.push_back(core::Trim(str("SERIE")));
        d.FECHA_VIG.push_back(date("FECHA_VIG"));
        d.SERIE_BOLSA.push_back(str("SERIE_BOLSA"));
        d.FECHA_EMISION.push_back(date("FECHA_EMISION"));
        d.TASA_EMISION.push_back(num("TASA_EMISION"));
        d.TASA_EFECTIVA.push_back(num("TASA_EFECTIVA"));
        d.TASA_VALOR_PAR.push_back(str("TASA_VALOR_PAR"));
        d.TASA_VALOR_PTE.push_back(str("TASA_VALOR_PTE"));
        d.UNIDAD_MON.push_back(str("UNIDAD_MON"));
        d.PLAZO_EN_ANOS.push_back(num("PLAZO_EN_ANOS"));
        d.TIPO_AMORTIZAC.push_back(str("TIPO_AMORTIZAC"));
        d.NRO_CUPONES.push_back(num("NRO_CUPONES"));
        d.PERIODO_PAGO.push_back(num("PERIODO_PAGO"));
        d.TIPO_VENCIMIENTO.push_back(str("TIPO_VENCIMIENTO"));
        d.DIA_VENCIMIENTO.push_back(num("DIA_VENCIMIENTO"));
        d.DECIMAL_AJUSTE.push_back(num("DECIMAL_AJUSTE"));
        d.TIPO_AJUSTE.push_back(str("TIPO_AJUSTE"));
        d.BASE_ORIGINAL.push_back(num("BASE_ORIGINAL"));
        d.BASE_CONVERSION.push_back(num("BASE_CONVERSION"));
        d.COD_CALC_PAR_D.push_back(str("COD_CALC_PAR_D"));
        d.COD_CALC_TIR_D.push_back(str("COD_CALC_TIR_D"));
        d.OPCION_PREPAGO.push_back(str("OPCION_PREPAGO"));
        d.FECHA_PREPAGO.push_back(date("FECHA_PREPAGO"));
        d.PRECIO_PREPAGO.push_back(withPrecio ? num("PRECIO_PREPAGO") : 0);
        d.TASA_FLOTANTE.push_back(str("TASA_FLOTANTE"));
        d.TIPO_NOMINALES.push_back(str("TIPO_NOMINALES"));
        d.FECHAS_SINO.push_back(str("FECHAS_SINO"));
        d.Tipo_pago.push_back(str("TIPO_PAGO"));
        d.Periodo_Gracia.push_back(num("PERIODO_GRACIA"));
    }
    sortRows(
        [&d](int a, int b) {
            // The newest Fecha_Vig first.
            return std::tie(d.CODIGO_EMISOR[a], d.CODIGO_INSTRUMENTO[a], d.SERIE[a], d.FECHA_VIG[b]) <
                   std::tie(d.CODIGO_EMISOR[b], d.CODIGO_INSTRUMENTO[b], d.SERIE[b], d.FECHA_VIG[a]);
        },
        d.CODIGO_EMISOR, d.CODIGO_INSTRUMENTO, d.SERIE, d.FECHA_VIG, d.SERIE_BOLSA, d.FECHA_EMISION,
        d.TASA_EMISION, d.TASA_EFECTIVA, d.TASA_VALOR_PAR, d.TASA_VALOR_PTE, d.UNIDAD_MON, d.PLAZO_EN_ANOS,
        d.TIPO_AMORTIZAC, d.NRO_CUPONES, d.PERIODO_PAGO, d.TIPO_VENCIMIENTO, d.DIA_VENCIMIENTO,
        d.DECIMAL_AJUSTE, d.TIPO_AJUSTE, d.BASE_ORIGINAL, d.BASE_CONVERSION, d.COD_CALC_PAR_D,
        d.COD_CALC_TIR_D, d.OPCION_PREPAGO, d.FECHA_PREPAGO, d.PRECIO_PREPAGO, d.TASA_FLOTANTE,
        d.TIPO_NOMINALES, d.FECHAS_SINO, d.Tipo_pago, d.Periodo_Gracia);

    const QString versionDay = dayOf(QStringLiteral("Fecha_Vig"));
    DatedSeriesTable excepciones =
        loadDatedSeries(QStringLiteral("SELECT DISTINCT Codigo_Emisor, Codigo_Instrumento, Serie, %1"
                                       "  FROM YQ_FIN_EXCP_VARCAM")
                            .arg(versionDay));
    DatedSeriesTable flotantes =
        loadDatedSeries(QStringLiteral("SELECT DISTINCT Codigo_Identidad, Codigo_Instrumento, Serie, %1"
                                       "  FROM YQ_FIN_DEF_DESFLOT WHERE %2")
                            .arg(versionDay, notBlankRateType()));
    CouponCountTable cupones = loadCouponCounts();

    tables.Reg_Descriptores = std::move(d);
    tables.excepciones = std::move(excepciones);
    tables.flotantes = std::move(flotantes);
    tables.cuponesTabla = std::move(cupones);
    tables.state.set(dFecha, kind);
}

void TDM_FuncionesMemory::copyDescriptor(int row, TReg_descriptor& r) {
    const TReg_Descriptores& d = descriptorTables_.Reg_Descriptores;
    r.CODIGO_EMISOR = d.CODIGO_EMISOR[row];
    r.CODIGO_INSTRUMENTO = d.CODIGO_INSTRUMENTO[row];
    r.SERIE = d.SERIE[row];
    r.SERIE_BOLSA = d.SERIE_BOLSA[row];
    r.FECHA_EMISION = d.FECHA_EMISION[row];
    r.TASA_EMISION = d.TASA_EMISION[row];
    r.TASA_EFECTIVA = d.TASA_EFECTIVA[row];
    r.TASA_VALOR_PAR = d.TASA_VALOR_PAR[row];
    r.TASA_VALOR_PTE = d.TASA_VALOR_PTE[row];
    r.UNIDAD_MON = d.UNIDAD_MON[row];
    r.PLAZO_EN_ANOS = d.PLAZO_EN_ANOS[row];
    r.TIPO_AMORTIZAC = d.TIPO_AMORTIZAC[row];
    r.NRO_CUPONES = d.NRO_CUPONES[row];
    r.PERIODO_PAGO = d.PERIODO_PAGO[row];
    r.TIPO_VENCIMIENTO = d.TIPO_VENCIMIENTO[row];
    r.DIA_VENCIMIENTO = d.DIA_VENCIMIENTO[row];
    r.DECIMAL_AJUSTE = d.DECIMAL_AJUSTE[row];
    r.TIPO_AJUSTE = d.TIPO_AJUSTE[row];
    r.BASE_ORIGINAL = d.BASE_ORIGINAL[row];
    r.BASE_CONVERSION = d.BASE_CONVERSION[row];
    r.COD_CALC_PAR_D = d.COD_CALC_PAR_D[row];
    r.COD_CALC_TIR_D = d.COD_CALC_TIR_D[row];
    r.OPCION_PREPAGO = d.OPCION_PREPAGO[row];
    r.FECHA_PREPAGO = d.FECHA_PREPAGO[row];
    r.PRECIO_PREPAGO = d.PRECIO_PREPAGO[row];
    r.TASA_FLOTANTE = d.TASA_FLOTANTE[row];
    r.TIPO_NOMINALES = d.TIPO_NOMINALES[row];
    r.FECHAS_SINO = d.FECHAS_SINO[row];
    r.Tipo_pago = d.Tipo_pago[row];
    r.Periodo_Gracia = d.Periodo_Gracia[row];
    r.COD_CALC_PAR_D_Old = r.COD_CALC_PAR_D;
    r.COD_CALC_TIR_D_Old = r.COD_CALC_TIR_D;
    r.fCupones_Cortados = 0;

    // A rate without a base-rate definition does not depend on periods; one that cannot be read
    // fails the run.
    TDateTime fechaDesde = 0;
    TDateTime fechaHasta = 0;
    QString tipoCalculo, inicio, termino, dependePeriodos, baseSegunAno, titulo, mensaje;
    bool found = false;
    Leer_Tasa_base_Variable_Mem(r.TASA_VALOR_PAR, fechaDesde, fechaHasta, tipoCalculo, inicio, termino,
                                dependePeriodos, baseSegunAno, titulo, mensaje, found);
    if (found && dependePeriodos == QLatin1String("S")) {
        r.TASA_EFECTIVA = series_descriptor::ratePerPaymentPeriod(r.TASA_EFECTIVA, r.PERIODO_PAGO);
    }
}

void TDM_FuncionesMemory::Carga_Descriptor_Mem(const QString& sEmisor, const QString& sInstrumento,
                                               const QString& sSerie, TReg_descriptor& Registro,
                                               QString& Modulo_Err, QString& String_Err, bool& Result) {
    const TReg_Descriptores& d = descriptorTables_.Reg_Descriptores;
    const SeriesKey key = searchKey(sEmisor, sInstrumento, sSerie);
    const auto [first, last] = rowsOf(
        rowCount(d.SERIE), [&d](int row) { return descriptorKey(d, row); }, key);
    if (first == last) {
        Result = false;
        Modulo_Err = series_descriptor::missingDescriptorTitle();
        String_Err = series_descriptor::missingDescriptorMessage(sEmisor, sInstrumento, sSerie);
        return;
    }
    copyDescriptor(first, Registro);
    Registro.Variacion_Cambiaria = hasRow(descriptorTables_.excepciones, key, nullptr);
    Registro.bSin_Tasa_en_Flujos =
        Registro.TASA_FLOTANTE != QLatin1String("S") || !hasRow(descriptorTables_.flotantes, key, nullptr);
    Result = true;
}

void TDM_FuncionesMemory::Carga_Descriptor_Vig_Mem(const QString& sEmisor, const QString& sInstrumento,
                                                   const QString& sSerie, TDateTime dFecha_Vig,
                                                   TReg_descriptor& Registro, QString& Modulo_Err,
                                                   QString& String_Err, bool& Result) {
    const TReg_Descriptores& d = descriptorTables_.Reg_Descriptores;
    const SeriesKey key = searchKey(sEmisor, sInstrumento, sSerie);
    const TDateTime versionDay = core::DateOf(dFecha_Vig);
    const auto [first, last] = rowsOf(
        rowCount(d.SERIE), [&d](int row) { return descriptorKey(d, row); }, key);
    int found = -1;
    for (int row = first; row < last && found < 0; ++row) {
        if (d.FECHA_VIG[row] != core::kNullDate && core::DateOf(d.FECHA_VIG[row]) <= versionDay &&
            d.TASA_VALOR_PAR[row] != QLatin1String("TIX")) {
            found = row;
        }
    }
    if (found < 0) {
        Result = false;
        Modulo_Err = series_descriptor::missingDescriptorTitle();
        String_Err = series_descriptor::missingDescriptorMessage(sEmisor, sInstrumento, sSerie, dFecha_Vig);
        return;
    }
    copyDescriptor(found, Registro);
    Registro.FECHA_VIG = d.FECHA_VIG[found];
    if (Registro.Periodo_Gracia != 0) {
        Registro.NRO_CUPONES = series_descriptor::couponsInTable(
            Registro.NRO_CUPONES, Registro.Periodo_Gracia,
            tableCouponsAt(descriptorTables_.cuponesTabla, key, versionDay));
    }
    Registro.Variacion_Cambiaria = hasRow(descriptorTables_.excepciones, key, &versionDay);
    Registro.bSin_Tasa_en_Flujos = Registro.TASA_FLOTANTE != QLatin1String("S") ||
                                   !hasRow(descriptorTables_.flotantes, key, &versionDay);
    Result = true;
}
