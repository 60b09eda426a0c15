#include "limits/results/ResultLists.h"

namespace limits {

using core::FieldType;

const std::array<session::reg::Column, 27> kUpperListColumns{{
    {"EMPRESA", FieldType::String, 10},
    {"CARTERA", FieldType::String, 30},
    {"FECHA_PROCESO", FieldType::Date},
    {"PROCESO", FieldType::String, 10},
    {"CODIGO_LIMITE", FieldType::String, 30},
    {"TIPO_LIMITE", FieldType::String, 10},
    {"EMISOR", FieldType::String, 10},
    {"INSTRUMENTO", FieldType::String, 10},
    {"NEMOTECNICO", FieldType::String, 30},
    {"MONEDA_INSTRUM", FieldType::String, 15},
    {"GRUPO_EMISOR", FieldType::String, 10},
    {"PORCENTAJE_MIN", FieldType::Float},
    {"PORCENTAJE", FieldType::Float},
    {"VALOR_PTE_CARTERA", FieldType::Float},
    {"MINIMO_PERMITIDO", FieldType::Float},
    {"MAXIMO_PERMITIDO", FieldType::Float},
    {"MATRIZ", FieldType::String, 10},
    {"SERIES_INSCRITAS", FieldType::String, 60},
    {"GRUPO_CARTERA", FieldType::String, 30},
    {"TIPO_CLASIF", FieldType::String, 10},
    {"GRUPO_CLASIF", FieldType::Float},
    {"MONEDA_CONVERSION_INFORME", FieldType::String, 15},
    {"CREDENCIAL_DEUDOR", FieldType::String, 20},
    {"NOMBRE_DEUDOR", FieldType::String, 60},
    {"ID_CREDITO", FieldType::String, 30},
    {"DESC_DETAIL", FieldType::String, 30},
    {"MARGEN", FieldType::Float},
}};

const std::array<session::reg::Column, 17> kLowerListColumns{{
    {"CARTERA", FieldType::String, 10},
    {"FOLIO_INTERNO", FieldType::String, 15},
    {"ITEM_OMD", FieldType::Integer},
    {"TRANSACCION", FieldType::String, 10},
    {"EMISOR", FieldType::String, 10},
    {"INSTRUMENTO", FieldType::String, 10},
    {"SERIE", FieldType::String, 30},
    {"NEMOTECNICO", FieldType::String, 30},
    {"MONEDA_INSTRUM", FieldType::String, 15},
    {"VALOR_NOMINAL", FieldType::Float},
    {"VALOR_PTE_MC_CPA", FieldType::Float},
    {"CLASIF_RIESGO", FieldType::String, 10},
    {"CLASIF_LIMITE", FieldType::String, 10},
    {"CODIGO_RTPR", FieldType::String, 10},
    {"CODIGO_LIMITE", FieldType::String, 30},
    {"MATRIZ", FieldType::String, 10},
    {"EMPRESA", FieldType::String, 10},
}};

OutcomeKey OutcomeKey::ofRow(const core::MemTable& upper, int row) {
    OutcomeKey key;
    if (row < 0) return key;
    const auto text = [&](const char* field) { return upper.at(row, QLatin1String(field)).asString().trimmed(); };
    key.proceso = text("PROCESO");
    key.codigoLimite = text("CODIGO_LIMITE");
    key.tipoLimite = text("TIPO_LIMITE");
    key.grupoEmisor = text("GRUPO_EMISOR");
    key.matriz = text("MATRIZ");
    key.emisor = text("EMISOR");
    key.instrumento = text("INSTRUMENTO");
    key.nemotecnico = text("NEMOTECNICO");
    key.seriesInscritas = text("SERIES_INSCRITAS");
    key.monedaInstrum = text("MONEDA_INSTRUM");
    key.tipoClasif = text("TIPO_CLASIF");
    const core::ConstFieldRef grupo = upper.at(row, QStringLiteral("GRUPO_CLASIF"));
    if (!grupo.isNull()) key.grupoClasif = grupo.asFloat();
    return key;
}

session::reg::FilteredSql lowerListSelect(const ResultsContext& ctx, const ConsolidatedLists& lists,
                                          const OutcomeKey& key, const HoldingFilter& filter) {
    session::reg::FilteredSql s;
    s.sql = QStringLiteral(
        "SELECT b.Cartera, b.Folio_Interno, b.Item_Omd, b.Transaccion, b.Emisor, b.Instrumento, b.Serie,"
        " b.Nemotecnico, b.Moneda_Instrum, b.Valor_Nominal, b.Valor_Pte_MC_Cpa, b.Clasif_Riesgo, b.Clasif_Limite,"
        " b.Codigo_RtPr AS Codigo_RTPR, b.Codigo_Limite, b.Matriz, b.Empresa"
        " FROM YQ_SUP_251_DET b"
        " WHERE b.Empresa = :empresa AND b.Proceso = :proceso AND b.Fecha_Proceso = :fecha"
        " AND b.Codigo_Limite = :codigo_limite");
    s.params = {{QStringLiteral(":empresa"), ctx.empresa},
                {QStringLiteral(":proceso"), key.proceso},
                {QStringLiteral(":codigo_limite"), key.codigoLimite}};
    s.days.append({QStringLiteral(":fecha"), ctx.fechaProceso});

    // In a consolidated run the portfolio condition replaces the plain one; the company stays.
    const SqlCondition portfolio = detailPortfolioCondition(ctx, lists, QStringLiteral("b"));
    s.sql += portfolio.sql;
    s.params += portfolio.params;
    s.days += portfolio.dates;

    const auto equal = [&](const QString& column, const QString& name, const QVariant& value) {
        s.sql += QStringLiteral(" AND b.%1 = :%2").arg(column, name);
        s.params.append({QLatin1Char(':') + name, value});
    };
    if (!key.grupoEmisor.isEmpty()) equal(QStringLiteral("Grupo_Emisor"), QStringLiteral("k_grupo_emisor"), key.grupoEmisor);
    if (!key.matriz.isEmpty()) {
        // The parent's own holdings count under it as well as those of its affiliates.
        s.sql += QStringLiteral(" AND (b.Matriz = :k_matriz OR b.Emisor = :k_matriz_emisor)");
        s.params.append({QStringLiteral(":k_matriz"), key.matriz});
        s.params.append({QStringLiteral(":k_matriz_emisor"), key.emisor});
    } else if (!key.emisor.isEmpty()) {
        equal(QStringLiteral("Emisor"), QStringLiteral("k_emisor"), key.emisor);
    }
    if (!key.instrumento.isEmpty()) equal(QStringLiteral("Instrumento"), QStringLiteral("k_instrumento"), key.instrumento);
    if (!key.nemotecnico.isEmpty()) equal(QStringLiteral("Nemotecnico"), QStringLiteral("k_nemotecnico"), key.nemotecnico);
    if (!key.seriesInscritas.isEmpty() && key.tipoLimite != QLatin1String("INSTRUMENT")) {
        equal(QStringLiteral("Series_Inscritas"), QStringLiteral("k_series"), key.seriesInscritas);
    }
    if (!key.monedaInstrum.isEmpty()) equal(QStringLiteral("Moneda_Instrum"), QStringLiteral("k_moneda"), key.monedaInstrum);
    if (!key.tipoClasif.isEmpty()) {
        equal(QStringLiteral("Tipo_Clasif"), QStringLiteral("k_tipo_clasif"), key.tipoClasif);
        equal(QStringLiteral("Grupo_Clasif"), QStringLiteral("k_grupo_clasif"), key.grupoClasif);
    }

    filter.holdings.appendLikes(s.sql, s.params, QStringLiteral("b"));
    if (filter.clasifRiesgo) {
        s.sql += QStringLiteral(" AND b.Clasif_Riesgo LIKE :f_Clasif_Riesgo");
        s.params.append({QStringLiteral(":f_Clasif_Riesgo"), *filter.clasifRiesgo});
    }
    s.sql += QStringLiteral(" ORDER BY b.Cartera, b.Transaccion, b.Folio_Interno, b.Item_Omd, b.Codigo_RtPr, b.Codigo_Limite");
    return s;
}

session::reg::FilteredSql upperListStatement(const ResultsContext& ctx) {
    const SqlCondition c = upperListSelect(ctx);
    return {c.sql, c.params, c.dates};
}

}  // namespace limits
