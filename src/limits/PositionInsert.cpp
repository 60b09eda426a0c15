#include "limits/PositionInsert.h"

#include "core/db/InList.h"

namespace limits {

QString blanks(int n) { return QStringLiteral("'") + QString(n, QLatin1Char(' ')) + QStringLiteral("'"); }

namespace {

QString orNull(const QString& expr) { return expr.isEmpty() ? QStringLiteral("NULL") : expr; }

void addDetail(QStringList& columns, QStringList& exprs, const QList<DetailColumn>& span) {
    for (const DetailColumn& c : span) {
        columns << QString::fromLatin1(c.column);
        exprs << QString::fromLatin1(c.source);
    }
}

void build(const PositionSource& s, QStringList& columns, QStringList& exprs) {
    const PositionValues& v = s.values;
    const std::pair<const char*, QString> head[] = {
        {"PID", QStringLiteral(":PID")},
        {"EMPRESA", v.empresa},
        {"CARTERA", v.cartera},
        {"TRANSACCION", v.transaccion},
        {"FOLIO_INTERNO", v.folioInterno},
        {"ITEM_OMD", v.itemOmd},
        {"EMISOR", v.emisor},
        {"INSTRUMENTO", v.instrumento},
        {"SERIE", v.serie},
        {"NEMOTECNICO", v.nemotecnico},
        {"MONEDA_INSTRUM", v.monedaInstrum},
        {"TIPO_INSTRUM", v.tipoInstrum},
        {"VALOR_NOMINAL", v.valorNominal},
        {"SALDO_INSOLUTO", v.saldoInsoluto},
        {"VALOR_FINAL_SVS_MC", v.valorFinal},
        {"VALOR_PTE_MC_CPA", v.valorCpa},
        {"VALOR_PTE_MC_MDO", v.valorMdo},
        {"VALOR_PTE_MC_MIX", v.valorMix},
        {"CLASIF_RIESGO", v.clasifRiesgo},
        {"PRESENCIA_BURSATIL", v.presencia},
        {"PAIS", v.pais},
        {"MONEDA_INFORME", v.monedaInforme}};
    for (const auto& [column, expr] : head) {
        columns << QString::fromLatin1(column);
        exprs << orNull(expr);
    }
    addDetail(columns, exprs, ratingDetailColumns());
    const std::pair<const char*, QString> middle[] = {{"MOTIVO", v.motivo},
                                                      {"DURATION", v.duration},
                                                      {"FECHA_OPERACION", v.fechaOperacion},
                                                      {"FECHA_EMISION", v.fechaEmision},
                                                      {"FECHA_VCTO", v.fechaVcto}};
    for (const auto& [column, expr] : middle) {
        columns << QString::fromLatin1(column);
        exprs << orNull(expr);
    }
    addDetail(columns, exprs, issuerDetailColumns());
    columns << QStringLiteral("FECHA_CREACION");
    exprs << QStringLiteral(":Fecha_Creacion");
    addDetail(columns, exprs, relationDetailColumns());
    columns << QStringLiteral("TIPO_GRUPO") << QStringLiteral("CREDENCIAL_DEUDOR") << QStringLiteral("NOMBRE_DEUDOR");
    exprs << orNull(v.tipoGrupo) << orNull(v.credencialDeudor) << orNull(v.nombreDeudor);
    if (!v.idCredito.isEmpty()) {
        columns << QStringLiteral("ID_CREDITO");
        exprs << v.idCredito;
    }
}

}  // namespace

QString positionInsert(const PositionSource& source) { return positionInsert(QList<PositionSource>{source}, {}); }

QString positionInsert(const QList<PositionSource>& sources, const QString& unionOf) {
    QStringList columns;
    QStringList selects;
    for (const PositionSource& s : sources) {
        QStringList cols;
        QStringList exprs;
        build(s, cols, exprs);
        if (columns.isEmpty()) columns = cols;
        selects << QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")) + QLatin1Char(' ') + s.fromWhere;
    }
    return QStringLiteral("INSERT INTO YQ_TEMP_LIMITE (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") ") +
           selects.join(QLatin1Char(' ') + unionOf + QLatin1Char(' '));
}

PositionValues equityValues() {
    PositionValues v;
    v.transaccion = blanks(10);
    v.folioInterno = blanks(15);
    v.itemOmd = QStringLiteral("0");
    v.emisor = QStringLiteral("n.Codigo_Identidad");
    v.instrumento = QStringLiteral("n.Codigo_Instrumento");
    v.serie = QStringLiteral("n.Serie");
    v.nemotecnico = QStringLiteral("a.Nemotecnico");
    v.monedaInstrum = QStringLiteral("n.Moneda");
    v.tipoInstrum = QStringLiteral("'R'");
    v.saldoInsoluto = QStringLiteral("100");
    v.clasifRiesgo = blanks(10);
    v.pais = QStringLiteral("n.Pais");
    v.motivo = QStringLiteral("' '");
    v.duration = QStringLiteral("0");
    v.credencialDeudor = QStringLiteral("' '");
    v.nombreDeudor = QStringLiteral("' '");
    return v;
}

QString tickerInForce(const QString& tickerColumn) {
    return QStringLiteral(" INNER JOIN YQ_FIN_NEM_RVARI n ON n.Codigo_Nemotecnico = %1 AND n.Fecha_Desde ="
                          " (SELECT MAX(m.Fecha_Desde) FROM YQ_FIN_NEM_RVARI m WHERE m.Codigo_Nemotecnico = %1"
                          " AND m.Fecha_Desde <= :Fecha_Cierre)")
        .arg(tickerColumn);
}

QString tickerState(TickerState state) {
    if (state == TickerState::None) {
        return QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM YQ_FIN_NEM_RVARI_EST e WHERE e.Codigo_Nemotecnico = a.Nemotecnico)");
    }
    return QStringLiteral(
               " AND EXISTS (SELECT 1 FROM YQ_FIN_NEM_RVARI_EST e WHERE e.Codigo_Nemotecnico = a.Nemotecnico"
               " AND e.Codigo_Estado = '%1' AND e.Fecha_Desde <= :Fecha_Cierre"
               " AND (e.Fecha_Hasta IS NULL OR e.Fecha_Hasta >= :Fecha_Cierre))")
        .arg(state == TickerState::Listed ? QStringLiteral("COTIZADO") : QStringLiteral("NOCOTIZADO"));
}

QString implies(const QString& transaction, const QString& implication, bool present) {
    return QStringLiteral(" AND %1 EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion = %2"
                          " AND i.Implicancia = '%3')")
        .arg(present ? QString() : QStringLiteral("NOT"), transaction, implication);
}

QString RunLists::conditions(const QString& alias) const {
    return QStringLiteral(" AND %1.CARTERA IN %2 AND %1.EMPRESA IN %3")
        .arg(alias, core::makeInList(QStringLiteral("car"), carteras).sql,
             core::makeInList(QStringLiteral("emp"), empresas).sql);
}

core::Params RunLists::params() const {
    core::Params p = core::makeInList(QStringLiteral("car"), carteras).params;
    p += core::makeInList(QStringLiteral("emp"), empresas).params;
    return p;
}

}  // namespace limits
