// unity-build: separate (its file-local names repeat those of a file beside it)
#include "core/db/DbError.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

using limits::blanks;
using limits::PositionSource;
using limits::PositionValues;

namespace {

const QString kConversionType = QStringLiteral("Moneda_Conversion");

// The rows of the closing computed against the previous closing and period start under the type.
QString commonWhere(bool byCurrency, bool byReportCurrency, const limits::RunLists& lists) {
    QString sql = QStringLiteral(
        " INNER JOIN YQ_SUP_251_RTPR_DET d ON d.CODIGO_RTPR = :Codigo_RtPr AND d.Instrumento = a.INSTRUMENTO"
        " WHERE a.FECHA_DE_CIERRE = :Fecha_Cierre AND a.FECHA_CIERRE_ANTERIOR = :Fecha_Anterior"
        " AND a.FECHA_INICIO_ANTERIOR = :Fecha_Inicio AND a.TIPO_CONVERSION = :Tipo_Conversion");
    if (byCurrency) sql += QStringLiteral(" AND a.MONEDA_CONVERSION = :Moneda_Conversion");
    if (byReportCurrency) sql += QStringLiteral(" AND a.MONEDA_CONVERSION_INFORME = :Moneda_Informe");
    return sql + QStringLiteral(" AND ") + limits::detailInForce() + lists.conditions();
}

const QString kOwnPosition =
    QStringLiteral(" AND (a.ITEM_OMD = 0 OR a.FOLIO_INTERNO IS NULL OR TRIM(a.FOLIO_INTERNO) = '')");

QString implication(const QString& code, bool present) {
    return limits::implies(QStringLiteral("a.TRANSACCION"), code, present);
}

const QString kTicker = limits::tickerInForce(QStringLiteral("a.NEMOTECNICO"));

const QString kOperation = QStringLiteral(
    " INNER JOIN YQ_TRA_OMD_DET_RF o ON o.Empresa = a.EMPRESA AND o.Folio_Interno = a.FOLIO_INTERNO"
    " AND o.Item_Omd = a.ITEM_OMD AND o.Transaccion = a.TRANSACCION");

struct Amounts {
    QString valorFinal, valorCpa, valorMercado, clasif, motivo;
};

PositionValues base(const Amounts& m) {
    PositionValues v;
    v.valorNominal = QStringLiteral("a.VALOR_NOMINAL");
    v.valorFinal = m.valorFinal;
    v.valorCpa = m.valorCpa;
    v.valorMdo = v.valorMix = m.valorMercado;
    v.clasifRiesgo = m.clasif;
    v.presencia = QStringLiteral("0");
    v.monedaInforme = QStringLiteral("a.MONEDA_CONVERSION_INFORME");
    v.motivo = m.motivo;
    v.duration = QStringLiteral("0");
    v.credencialDeudor = QStringLiteral("' '");
    v.nombreDeudor = QStringLiteral("' '");
    return v;
}

PositionValues ownEquity(const Amounts& m) {
    PositionValues v = limits::equityValues();
    const PositionValues amounts = base(m);
    v.valorNominal = amounts.valorNominal;
    v.valorFinal = amounts.valorFinal;
    v.valorCpa = amounts.valorCpa;
    v.valorMdo = v.valorMix = amounts.valorMdo;
    v.clasifRiesgo = amounts.clasifRiesgo;
    v.presencia = amounts.presencia;
    v.monedaInforme = amounts.monedaInforme;
    v.motivo = amounts.motivo;
    return v;
}

PositionValues operation(const Amounts& m, const QString& pais) {
    PositionValues v = base(m);
    v.transaccion = QStringLiteral("a.TRANSACCION");
    v.folioInterno = QStringLiteral("a.FOLIO_INTERNO");
    v.itemOmd = QStringLiteral("a.ITEM_OMD");
    v.emisor = QStringLiteral("a.EMISOR");
    v.instrumento = QStringLiteral("a.INSTRUMENTO");
    v.serie = QStringLiteral("o.Serie");
    v.nemotecnico = QStringLiteral("a.NEMOTECNICO");
    v.monedaInstrum = QStringLiteral("a.MONEDA_INSTRUM");
    v.tipoInstrum = QStringLiteral("o.Tipo_Instrum");
    v.saldoInsoluto = QStringLiteral("0");
    v.pais = pais;
    return v;
}

PositionValues otherInvestment(const Amounts& m, const QString& saldo, const QString& pais) {
    PositionValues v = base(m);
    v.transaccion = QStringLiteral("'OTROS'");
    v.folioInterno = QStringLiteral("' '");
    v.itemOmd = QStringLiteral("0");
    v.emisor = QStringLiteral("a.EMISOR");
    v.instrumento = QStringLiteral("a.INSTRUMENTO");
    v.serie = blanks(30);
    v.nemotecnico = QStringLiteral("a.NEMOTECNICO");
    v.monedaInstrum = QStringLiteral("a.MONEDA_INSTRUM");
    v.tipoInstrum = QStringLiteral("'U'");
    v.saldoInsoluto = saldo;
    v.pais = pais;
    return v;
}

core::Params supervisorParams(const limits::RunLists& lists, const QString& tipo, const QString& moneda,
                              bool byCurrency, const QString& informe, bool byReportCurrency) {
    core::Params p = lists.params();
    p << qMakePair(QStringLiteral(":Tipo_Conversion"), QVariant(tipo));
    if (byCurrency) p << qMakePair(QStringLiteral(":Moneda_Conversion"), QVariant(moneda));
    if (byReportCurrency) p << qMakePair(QStringLiteral(":Moneda_Informe"), QVariant(informe));
    return p;
}

}  // namespace

bool TDM_Rutinas_CalculoLimites::Genera_Tabla_11052(const QStringList& sString_Carteras,
                                                    const QStringList& sString_Empresas, TDateTime dFecha_Cierre,
                                                    TDateTime dFecha_Cierre_Anterior,
                                                    TDateTime dFecha_Inicio_Cierre_Anterior,
                                                    const QString& sTipo_Conversion,
                                                    const QString& sMoneda_Conversion,
                                                    const QString& sMoneda_Nacional, const QString& sCodigo_RTPR) {
    const limits::RunLists lists{sString_Carteras, sString_Empresas};
    const bool byCurrency = sTipo_Conversion == kConversionType;
    const QString where = commonWhere(byCurrency, true, lists);
    const QString from = QStringLiteral("FROM YQ_SBS_TOTAL_INVERSIONES a");
    const Amounts m{QStringLiteral("a.VALOR_FINAL"), QStringLiteral("a.VALOR_COMPRA"), QStringLiteral("a.VALOR_MERCADO"),
                    QStringLiteral("a.CLASIF_RIESGO"), QStringLiteral("' '")};
    PositionValues equity = ownEquity(m);
    equity.presencia = QStringLiteral("a.PRESENCIA_BURSATIL");
    const QList<PositionSource> parts{
        {equity, from + kTicker + where + kOwnPosition},
        {operation(m, blanks(10)), from + kOperation + where + implication(QStringLiteral("COMPRA"), true) +
                                       implication(QStringLiteral("PACTO"), false)},
        {operation(m, blanks(10)), from + kOperation + where + implication(QStringLiteral("COMPRA"), true) +
                                       implication(QStringLiteral("PACTO"), true)},
        {otherInvestment(m, QStringLiteral("0"), blanks(10)),
         from +
             QStringLiteral(" INNER JOIN YQ_SYS_CLASIF_OBJ co ON co.Objeto = 'INSTRUM' AND co.Codigo_Clasif = 'CTAS_AHORR'"
                            " AND co.Elemento = a.INSTRUMENTO INNER JOIN YQ_SYS_EST_CLA ec"
                            " ON ec.Codigo_Objeto = co.Codigo_Clasif AND ec.Nodo = co.Nodo") +
             where + kOwnPosition},
        {otherInvestment(m, QStringLiteral("100"), QStringLiteral("a.PAIS")),
         from +
             QStringLiteral(" INNER JOIN YQ_SUP_39_ANEXO12 x ON x.EMPRESA = a.EMPRESA AND x.CARTERA = a.CARTERA"
                            " AND x.FECHA_CIERRE = a.FECHA_DE_CIERRE AND x.TRANSACCION = a.TRANSACCION"
                            " AND x.MONEDA_INFORME = a.MONEDA_CONVERSION_INFORME AND x.EMISOR = a.EMISOR"
                            " AND x.INSTRUMENTO = a.INSTRUMENTO AND x.NEMOTECNICO = a.NEMOTECNICO") +
             where + kOwnPosition}};
    return runInsert(limits::positionInsert(parts, QStringLiteral("UNION ALL")),
                     supervisorParams(lists, sTipo_Conversion, sMoneda_Conversion, byCurrency, sMoneda_Nacional, true),
                     dFecha_Cierre, sCodigo_RTPR,
                     {{QStringLiteral(":Fecha_Anterior"), dFecha_Cierre_Anterior},
                      {QStringLiteral(":Fecha_Inicio"), dFecha_Inicio_Cierre_Anterior}});
}

bool TDM_Rutinas_CalculoLimites::Genera_Tabla_1041(const QStringList& sString_Carteras,
                                                   const QStringList& sString_Empresas, TDateTime dFecha_Cierre,
                                                   TDateTime dFecha_Cierre_Anterior,
                                                   TDateTime dFecha_Inicio_Cierre_Anterior,
                                                   const QString& sTipo_Conversion, const QString& sMoneda_Conversion,
                                                   const QString& sMoneda_Nacional, const QString& sCodigo_RTPR) {
    const limits::RunLists lists{sString_Carteras, sString_Empresas};
    const bool byCurrency = sTipo_Conversion == kConversionType;
    const QString from = QStringLiteral("FROM YQ_SBS_1041_ANX1_INVERTOTAL a");
    const QList<std::pair<QString, TDateTime>> dates{{QStringLiteral(":Fecha_Anterior"), dFecha_Cierre_Anterior},
                                                     {QStringLiteral(":Fecha_Inicio"), dFecha_Inicio_Cierre_Anterior}};

    // Without rows in the run's report currency every report currency is taken.
    bool byReportCurrency = false;
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT 1 ") + from + commonWhere(byCurrency, true, lists));
        q.bindAll(supervisorParams(lists, sTipo_Conversion, sMoneda_Conversion, byCurrency, sMoneda_Nacional, true));
        q.bindDate(QStringLiteral(":Fecha_Cierre"), dFecha_Cierre);
        for (const auto& [name, value] : dates) q.bindDate(name, value);
        q.bind(QStringLiteral(":Codigo_RtPr"), sCodigo_RTPR);
        q.exec();
        byReportCurrency = q.next();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }

    const QString where = commonWhere(byCurrency, byReportCurrency, lists);
    const QString automatic = QStringLiteral(" AND a.INGRESO = 'A'");
    const Amounts m{QStringLiteral("a.INVERSION_TOTAL"), QStringLiteral("a.BOOK_VALUE"), QStringLiteral("a.MARKET_VALUE"),
                    QStringLiteral("a.CLASIFICACION_RIESGO"), QStringLiteral("a.MOTIVO_INV")};
    PositionValues manual = operation(m, QStringLiteral("a.PAIS"));
    manual.serie = QStringLiteral("a.SERIE");
    manual.tipoInstrum = QStringLiteral("' '");
    const QList<PositionSource> parts{
        {ownEquity(m), from + kTicker + where + kOwnPosition + automatic},
        {operation(m, QStringLiteral("a.PAIS")), from + kOperation + where + automatic +
                                                     implication(QStringLiteral("COMPRA"), true) +
                                                     implication(QStringLiteral("PACTO"), false)},
        {operation(m, QStringLiteral("a.PAIS")), from + kOperation + where + automatic +
                                                     implication(QStringLiteral("COMPRA"), true) +
                                                     implication(QStringLiteral("PACTO"), true)},
        {manual, from + where + QStringLiteral(" AND a.INGRESO = 'M'")}};
    return runInsert(limits::positionInsert(parts, QStringLiteral("UNION")),
                     supervisorParams(lists, sTipo_Conversion, sMoneda_Conversion, byCurrency, sMoneda_Nacional,
                                      byReportCurrency),
                     dFecha_Cierre, sCodigo_RTPR, dates);
}
