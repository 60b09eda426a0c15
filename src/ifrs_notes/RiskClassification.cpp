#include "ifrs_notes/RiskClassification.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/startup/RunId.h"

namespace ifrs_notes {

namespace {

// The columns a statement filters on: issuer, instrument, ticker, currency (nullptr: not filtered).
using RiskFilterColumns = std::array<const char*, 4>;

const QString kRiskTable = QStringLiteral("TableTmp");

QString riskValueField(int i) {
    return i == 0 ? QStringLiteral("Valor1") : QStringLiteral("valor%1").arg(i + 1);
}

// The selection of a statement's part: date and company, the filters ticked and the portfolio
// clause; sfx keeps the parameters of each part of a union apart.
QString riskSelection(const RiskInputs& in, const QString& sfx, const RiskFilterColumns& columns,
                      core::Params& params) {
    QString sql = QStringLiteral(" a.Fecha_Cierre = :Fecha_Cierre%1 AND a.Empresa = :Empresa%1").arg(sfx);
    params.append({QStringLiteral(":Fecha_Cierre") + sfx, core::ToQDate(in.closing)});
    params.append({QStringLiteral(":Empresa") + sfx, in.company});
    const RiskFilter* filters[] = {&in.emisor, &in.instrumento, &in.nemotecnico, &in.moneda};
    static const char* const names[] = {"Emisor", "Instrumento", "Nemotecnico", "Moneda"};
    for (int i = 0; i < 4; ++i) {
        if (!columns[i] || !filters[i]->on)
            continue;
        const QString name = QStringLiteral(":") + QLatin1String(names[i]) + sfx;
        sql += QStringLiteral(" AND %1 LIKE %2").arg(QLatin1String(columns[i]), name);
        params.append({name, filters[i]->pattern});
    }
    if (!in.consolidated) {
        sql += QStringLiteral(" AND a.Cartera = :Cartera%1").arg(sfx);
        params.append({QStringLiteral(":Cartera") + sfx, in.cartera});
    } else {
        sql +=
            QStringLiteral(
                " AND a.empresa IN (SELECT z.empresa FROM YQ_SYS_PARAM_EMPRESA z WHERE z.pid = :pidE%1"
                " AND z.empresa = a.empresa) AND a.cartera IN (SELECT z.cartera FROM YQ_SYS_PARAM_EMPRESA z"
                " WHERE z.pid = :pidC%1 AND z.cartera = a.cartera)")
                .arg(sfx);
        params.append({QStringLiteral(":pidE") + sfx, session::RunId()});
        params.append({QStringLiteral(":pidC") + sfx, session::RunId()});
    }
    return sql;
}

core::Query riskQuery(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q;
}

QString riskDivisor(AmountUnit unit) {
    switch (unit) {
        case AmountUnit::Millones:
            return QStringLiteral(" / 1000000.0");
        case AmountUnit::Miles:
            return QStringLiteral(" / 1000.0");
        case AmountUnit::Normal:
            break;
    }
    return {};
}

}  // namespace

RiskTitles& riskTitles() {
    static RiskTitles titles;
    return titles;
}

RiskClassification::RiskClassification(const RiskInputs& inputs) : TableTmp(kRiskTable), in_(inputs) {
    TableTmp.addField(QStringLiteral("Cartera"), core::FieldType::String, 10);
    TableTmp.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    for (int i = 0; i < kRiskColumns; ++i)
        TableTmp.addField(riskValueField(i), core::FieldType::Float);
    TableTmp.addField(QStringLiteral("No_Credits"), core::FieldType::Float);
    TableTmp.addField(QStringLiteral("Total"), core::FieldType::Float);
}

bool RiskClassification::consolidatedPairsMissing() const {
    if (!in_.consolidated)
        return false;
    core::Query q = riskQuery(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :pid"),
                              {{QStringLiteral(":pid"), session::RunId()}});
    return !q.next() || q.asDouble(0) == 0;
}

QStringList RiskClassification::ratings() const {
    core::Params params;
    const QString sql =
        QStringLiteral(
            "SELECT DISTINCT b.CLASIF_SERIE AS Clasif_Riesgo FROM YQ_RES_VALORIZA_RV a, YQ_FIN_CL_RIESGOS b"
            " WHERE") +
        riskSelection(in_, QStringLiteral("1"), {"b.Cod_Emp_Serie", "b.Cod_Inst_Serie", nullptr, nullptr},
                      params) +
        QStringLiteral(
            " AND b.COD_INST_SERIE = a.INSTRUMENTO UNION SELECT DISTINCT b.CLASIFICACION AS Clasif_Riesgo"
            " FROM YQ_RES_VALORIZA_RV a, YQ_FIN_CL_RIESGO_NEMO b WHERE") +
        riskSelection(in_, QStringLiteral("2"), {nullptr, nullptr, nullptr, nullptr}, params) +
        QStringLiteral(
            " AND b.NEMOTECNICO = a.NEMOTECNICO UNION SELECT DISTINCT a.Clasif_Riesgo AS Clasif_Riesgo"
            " FROM YQ_RES_MERCADO a WHERE") +
        riskSelection(in_, QStringLiteral("3"),
                      {"a.Emisor", "a.Instrumento", "a.Nemotecnico", "a.Moneda_Instrum"}, params) +
        QStringLiteral(" AND a.Clasif_Riesgo <> ' ' ORDER BY 1");
    core::Query q = riskQuery(sql, params);
    QStringList found;
    while (q.next()) {
        // A blank title would take the unrated amounts a second time.
        const QString rating = q.asString(0).trimmed();
        if (!rating.isEmpty() && !found.contains(rating))
            found << rating;
    }
    return found;
}

void RiskClassification::titleColumns(const QStringList& ratings) {
    RiskTitles& t = riskTitles();
    for (int i = 0; i < ratings.size() && i < kRiskColumns; ++i)
        t.Titulo_Valor[i] = ratings[i];
    t.ImaxClasif = int(ratings.size()) + 1;
}

void RiskClassification::appendRow(const QString& instrumento,
                                   const std::array<double, kRiskColumns>& valores, double noCredits) {
    double total = noCredits;
    TableTmp.append();
    TableTmp.setValue(QStringLiteral("Cartera"), QStringLiteral(" "));
    TableTmp.setValue(QStringLiteral("Instrumento"), instrumento);
    for (int i = 0; i < kRiskColumns; ++i) {
        TableTmp.setValue(riskValueField(i), valores[i]);
        total += valores[i];
    }
    TableTmp.setValue(QStringLiteral("No_Credits"), noCredits);
    TableTmp.setValue(QStringLiteral("Total"), total);
    TableTmp.post();
}

bool RiskClassification::run(core::Progress* progress) {
    if (!storeEquityRatings(progress))
        return false;
    placeRatings();
    return true;
}

// The equities of the selection with their rating at the closing, kept for the grouping; a
// cancel leaves none.
bool RiskClassification::storeEquityRatings(core::Progress* progress) {
    const QString company = in_.company;
    QString origen = DM_Ayuda_Tipo_Empresas().Default_TipEmp(company, DM_Variables_Menu().fItem_Dir_Usuario,
                                                             QStringLiteral("AGENCIACLA"));
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    core::Query del(db);
    del.prepare(QStringLiteral(
        "DELETE FROM YQ_TMP_RIESGO_RV WHERE Fecha_Cierre = :Fecha_Cierre AND Empresa = :Empresa"));
    del.bindDate(QStringLiteral(":Fecha_Cierre"), in_.closing);
    del.bind(QStringLiteral(":Empresa"), company);
    del.exec();

    core::Params params;
    const QString sql =
        QStringLiteral(
            "SELECT a.Cartera, b.Codigo_Instrumento AS Instrumento, b.Serie, b.Codigo_Identidad AS "
            "Emisor,"
            " a.Nemotecnico, b.Moneda, a.Cantidad, a.Precio, a.Costo_Corregido, a.Precio_Mdo, "
            "a.Provision,"
            " a.Total_Final FROM YQ_RES_VALORIZA_RV a, YQ_FIN_NEM_RVARI b WHERE") +
        riskSelection(in_, QString(), {"b.Codigo_Identidad", "a.Instrumento", "a.Nemotecnico", "b.Moneda"},
                      params) +
        QStringLiteral(" AND a.Nemotecnico = b.Codigo_Nemotecnico AND a.Comprometido = 'T'");
    core::Query holdings = riskQuery(sql, params);
    core::Query ins(db);
    ins.prepare(QStringLiteral(
        "INSERT INTO YQ_TMP_RIESGO_RV (EMPRESA, FECHA_CIERRE, CARTERA, EMISOR, INSTRUMENTO, SERIE, "
        "NEMOTECNICO,"
        " MONEDA_INSTRUM, CLASIF_RIESGO, CANTIDAD, PRECIO, COSTO_CORREGIDO, PRECIO_MDO, PROVISION, "
        "TOTAL_FINAL)"
        " VALUES (:EMPRESA, :FECHA_CIERRE, :CARTERA, :EMISOR, :INSTRUMENTO, :SERIE, :NEMOTECNICO,"
        " :MONEDA_INSTRUM, :CLASIF_RIESGO, :CANTIDAD, :PRECIO, :COSTO_CORREGIDO, :PRECIO_MDO, :PROVISION,"
        " :TOTAL_FINAL)"));
    while (holdings.next()) {
        QString tipo = QStringLiteral(" ");
        QString clasif;
        QString pagador;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
            holdings.asString(QStringLiteral("Emisor")), holdings.asString(QStringLiteral("Instrumento")),
            holdings.asString(QStringLiteral("Serie")), holdings.asString(QStringLiteral("Nemotecnico")),
            in_.closing, origen, tipo, false, clasif, factor, pagador);
        if (clasif.trimmed().isEmpty())
            clasif = QStringLiteral(" ");
        if (progress) {
            progress->setText(holdings.asString(QStringLiteral("Nemotecnico")));
            if (progress->cancelled())
                return false;
        }
        ins.bind(QStringLiteral(":EMPRESA"), company);
        ins.bindDate(QStringLiteral(":FECHA_CIERRE"), in_.closing);
        for (const char* c : {"Cartera", "Emisor", "Instrumento", "Serie", "Nemotecnico"})
            ins.bind(QStringLiteral(":") + QString::fromLatin1(c).toUpper(),
                     holdings.asString(QLatin1String(c)));
        ins.bind(QStringLiteral(":MONEDA_INSTRUM"), holdings.asString(QStringLiteral("Moneda")));
        ins.bind(QStringLiteral(":CLASIF_RIESGO"), clasif);
        for (const char* c :
             {"Cantidad", "Precio", "Costo_Corregido", "Precio_Mdo", "Provision", "Total_Final"})
            ins.bind(QStringLiteral(":") + QString::fromLatin1(c).toUpper(),
                     holdings.asDouble(QLatin1String(c)));
        ins.exec();
    }
    guard.commit();
    return true;
}

// Each group of holdings in the column of its rating, or among the holdings without one; the
// additional flows of the portfolio among the latter.
void RiskClassification::placeRatings() {
    const QString company = in_.company;

    TableTmp.clear();
    const RiskTitles& titles = riskTitles();
    const auto place = [&](const QString& instrumento, const QString& rating, double amount) {
        std::array<double, kRiskColumns> valores{};
        double noCredits = 0;
        if (rating.trimmed().isEmpty()) {
            noCredits = amount;
        } else {
            for (int i = 0; i < kRiskColumns; ++i) {
                if (!titles.Titulo_Valor[i].isEmpty() && titles.Titulo_Valor[i] == rating.trimmed())
                    valores[i] = amount;
            }
        }
        appendRow(instrumento, valores, noCredits);
    };
    {
        core::Params params;
        core::Query rv = riskQuery(
            QStringLiteral("SELECT a.Cartera, a.Instrumento, a.Clasif_Riesgo, SUM(a.Costo_Corregido) AS Valor"
                           " FROM YQ_TMP_RIESGO_RV a WHERE") +
                riskSelection(in_, QString(), {nullptr, nullptr, nullptr, nullptr}, params) +
                QStringLiteral(" GROUP BY a.Cartera, a.Instrumento, a.Clasif_Riesgo"
                               " ORDER BY a.Cartera, a.Instrumento, a.Clasif_Riesgo"),
            params);
        while (rv.next())
            place(rv.asString(1), rv.asString(2), rv.asDouble(3));
    }
    {
        core::Params params;
        core::Query rf = riskQuery(
            QStringLiteral(
                "SELECT a.Cartera, a.Instrumento, a.Clasif_Riesgo, SUM(a.Valor_Pte_MC_Cpa) AS Valor"
                " FROM YQ_RES_MERCADO a WHERE") +
                riskSelection(in_, QString(),
                              {"a.Emisor", "a.Instrumento", "a.Nemotecnico", "a.Moneda_Instrum"}, params) +
                QStringLiteral(" GROUP BY a.Cartera, a.Instrumento, a.Clasif_Riesgo"
                               " ORDER BY a.Cartera, a.Instrumento, a.Clasif_Riesgo"),
            params);
        while (rf.next())
            place(rf.asString(1), rf.asString(2), rf.asDouble(3));
    }
    if (in_.datosAdicionales) {
        core::Query adic = riskQuery(
            QStringLiteral(
                "SELECT a.Cartera, a.Instrumento, a.Valor FROM YQ_CL_RIESGO_ADIC a WHERE a.Empresa = :Empresa"
                " AND a.Cartera = :Cartera AND a.Fecha_Cierre = :Fecha_Cierre"),
            {{QStringLiteral(":Empresa"), company},
             {QStringLiteral(":Cartera"), in_.cartera},
             {QStringLiteral(":Fecha_Cierre"), core::ToQDate(in_.closing)}});
        while (adic.next())
            appendRow(adic.asString(1), {}, adic.asDouble(2));
    }
}

core::MemTable RiskClassification::instruments(const core::MemTable& tableTmp, AmountUnit unit) {
    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(kRiskTable, tableTmp);
    const QString div = riskDivisor(unit);
    QString sql = QStringLiteral("SELECT a.Cartera AS cartera, a.Instrumento AS instrumento");
    for (int i = 0; i < kRiskColumns; ++i)
        sql += QStringLiteral(", (SUM(a.%1)%2) AS valor%3").arg(riskValueField(i), div).arg(i + 1);
    sql += QStringLiteral(
               ", (SUM(a.No_Credits)%1) AS no_credits, (SUM(a.Total)%1) AS Total FROM TableTmp a"
               " GROUP BY a.Cartera, a.Instrumento ORDER BY a.Cartera, a.Instrumento")
               .arg(div);
    core::ColumnTypes types;
    for (int i = 0; i < kRiskColumns; ++i)
        types.insert(QStringLiteral("valor%1").arg(i + 1), core::FieldType::Float);
    types.insert(QStringLiteral("no_credits"), core::FieldType::Float);
    types.insert(QStringLiteral("Total"), core::FieldType::Float);
    return local.select(sql, {}, types);
}

core::MemTable RiskClassification::detail(AmountUnit unit) const {
    const QString d = riskDivisor(unit);
    core::Params params;
    params.append({QStringLiteral(":Fecha_CierreV"), core::ToQDate(in_.closing)});
    params.append({QStringLiteral(":EmpresaV"), in_.company});
    const QString sql =
        QStringLiteral(
            "SELECT a.Cartera AS CARTERA, a.Clasif_Riesgo AS CLASIF_RIESGO, a.Nemotecnico AS NEMOTECNICO,"
            " a.Moneda_Instrum AS MONEDA_INSTRUM, c.Unidad_Conversion AS MONEDA_INDICE,"
            " a.Moneda_Instrum AS MONEDA_OPERACION, a.Cantidad%1 AS VALOR_NOMINAL,"
            " a.Costo_Corregido%1 AS VALOR_PTE_MC_CPA, a.Precio AS TASA_COMPRA, 0.00 AS DURATION,"
            " a.Precio_Mdo AS TASA_MERCADO_MDO, a.Total_Final%1 AS VALOR_PTE_MC_MDO, 0.00 AS ANOS_MESES,"
            " a.Provision%1 AS DIFERENCIA, 0.00 AS TASA_EMISION, 0.00 AS VALORIZACION_MIXTA, 0.00 AS "
            "PRECIO_MIXTO,"
            " '          ' AS MOTIVO_INV, a.Instrumento AS INSTRUMENTO FROM YQ_TMP_RIESGO_RV a"
            " LEFT JOIN YQ_SYS_MONEDAS c ON c.Cod_Moneda = a.Moneda_Instrum AND c.Tipo_Moneda = 'I'"
            " WHERE a.Fecha_Cierre = :Fecha_CierreV AND a.Empresa = :EmpresaV"
            " UNION ALL SELECT a.Cartera, a.Clasif_Riesgo, a.Nemotecnico, a.Moneda_Instrum, "
            "c.Unidad_Conversion,"
            " b.Moneda_Operacion, a.Valor_Nominal%1, a.Valor_Pte_MC_Cpa%1, a.Tasa_Compra, a.Duration,"
            " a.Tasa_Mercado_Mdo, a.Valor_Pte_MC_Mdo%1, a.Plazo_Al_Vcto, a.Diferencia%1, a.Tasa_Emision,"
            " a.Valorizacion_Mixta%1, a.Precio_Mixto, a.Motivo_Inv, a.Instrumento FROM YQ_RES_MERCADO a"
            " INNER JOIN YQ_TRA_OMD b ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
            " AND b.Folio_Interno = a.Folio_Interno"
            " LEFT JOIN YQ_SYS_MONEDAS c ON c.Cod_Moneda = a.Moneda_Instrum AND c.Tipo_Moneda = 'I' WHERE")
            .arg(d) +
        riskSelection(in_, QStringLiteral("F"),
                      {"a.Emisor", "a.Instrumento", "a.Nemotecnico", "a.Moneda_Instrum"}, params) +
        QStringLiteral(" ORDER BY 1, 2");
    core::ColumnTypes types;
    for (const char* c : {"VALOR_NOMINAL", "VALOR_PTE_MC_CPA", "TASA_COMPRA", "DURATION", "TASA_MERCADO_MDO",
                          "VALOR_PTE_MC_MDO", "ANOS_MESES", "DIFERENCIA", "TASA_EMISION",
                          "VALORIZACION_MIXTA", "PRECIO_MIXTO"})
        types.insert(QString::fromLatin1(c), core::FieldType::Float);
    return core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), sql, params, types);
}

std::vector<double> RiskClassification::percentages(const core::MemTable& tableTmp, int part) {
    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(kRiskTable, tableTmp);
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < 12; ++i)
        sql += QStringLiteral("((SUM(a.%1)*100)/SUM(a.Total)) AS Porcen%2, ")
                   .arg(riskValueField(part * 12 + i))
                   .arg(i + 1);
    sql += QStringLiteral(
        "((SUM(a.No_Credits)*100)/SUM(a.Total)) AS Porcen_NoCredits,"
        " ((SUM(a.Total)*100)/SUM(a.Total)) AS Porcen_Total FROM TableTmp a");
    const core::MemTable result = local.select(sql);
    std::vector<double> values;
    for (int i = 0; i < 14; ++i)
        values.push_back(result.recordCount() ? result.at(0, i).asFloat() : 0.0);
    return values;
}

}  // namespace ifrs_notes
