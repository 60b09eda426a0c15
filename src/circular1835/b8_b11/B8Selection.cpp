#include "circular1835/b8_b11/B8Selection.h"

#include <map>

#include "generator/GeneratorReadStep.h"
#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

// The amount columns of a statement's rows, in their order.
const char* const kAmountColumns[] = {
    "Valor_Final", "Valor_Costo_Amortizado", "Valor_Razonable", "Valor_Efectivo_Equiv",
    "Valor_Cui",   "Valor_OtrCla",           "Valor_Filial",    "Valor_Coligada"};

// One SELECT of a statement: its code, its source (alias x), the amount summed into column
// 'target' (0 Valor_Final ... 7 Valor_Coligada), its row test. One row per company and portfolio
// (and per equivalence code where the code is one).
struct Block {
    QString code;
    QString from;
    QString amount;
    int target = 0;
    QString test;
    QString groupBy;
};

const QString kB1 = QStringLiteral("YQ_SUP_1835_B1 x");
const QString kB1Equiv = QStringLiteral(
    "YQ_SUP_1835_B1 x JOIN YQ_SYS_EQUIVALEN e ON e.Codigo_Sistema = x.Instrumento_Equiv"
    " AND e.Codigo_Objeto = 'INSTRUM' AND e.Codigo_Proceso = 'TIPINV1835' AND e.Fecha_Desde <= :Fecha_Proceso"
    " AND (e.Fecha_Hasta >= :Fecha_Proceso OR e.Fecha_Hasta IS NULL)");
const QString kB2 = QStringLiteral("YQ_SUP_1835_B2 x");
const QString kB3 = QStringLiteral("YQ_SUP_1835_B3 x");
const QString kB4 = QStringLiteral("YQ_SUP_1835_B4 x");
const QString kB5_2 = QStringLiteral("YQ_SUP_1835_B5_2 x");
const QString kB5_3 = QStringLiteral("YQ_SUP_1835_B5_3 x");
const QString kB5_5 = QStringLiteral("YQ_SUP_1835_B5_5 x");
const QString kB6 = QStringLiteral("YQ_SUP_1835_B6 x");
const QString kB7_3 = QStringLiteral("YQ_SUP_1835_B7_3 x");
const QString kB7_5 = QStringLiteral("YQ_SUP_1835_B7_5 x");
const QString kB7_6 = QStringLiteral("YQ_SUP_1835_B7_6 x");

const QString kFinal = QStringLiteral("x.Valor_Final");
const QString kFinalMC = QStringLiteral("x.Valor_Final_MC");

const QString kNotOtrInv = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM YQ_SYS_CLASIF_OBJ o WHERE o.Objeto = 'NEMOTECNIC' AND o.ELEMENTO = "
    "x.Nemotecnico"
    " AND o.CODIGO_CLASIF = 'CLA-OTRINV')");
// The latest participation price abroad on or before the date, when there is one, is at most 60.
const QString kPartExt = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM YQ_FIN_PRECIOS p WHERE p.Nemotecnico = x.Nemotecnico AND p.Tipo_Precio = "
    "'PART-EXT'"
    " AND p.Precio > 60 AND p.Fecha_Precio = (SELECT MAX(q.Fecha_Precio) FROM YQ_FIN_PRECIOS q"
    " WHERE q.Nemotecnico = x.Nemotecnico AND q.Tipo_Precio = 'PART-EXT' AND q.Fecha_Precio <= "
    ":Fecha_Proceso))");
const QString kB1Chile = QStringLiteral("x.Pais_Emisor = 'CL'");
const QString kB1Equivalent =
    kB1Chile + QStringLiteral(" AND x.Instrumento_Equiv NOT IN ('CFM', 'MHA', 'MHB') AND ") + kNotOtrInv;
const QString kFunds = QStringLiteral("x.INSTRUMENTO_EQUIV IN ('CFI', 'CFIP', 'CFIPOIND') AND x.Pais = 'CL'");
const QString kShares = QStringLiteral("x.INSTRUMENTO_EQUIV IN ('ACC', 'ADRN') AND x.Pais = 'CL'");
const QString kForeignShares = QStringLiteral("x.Tipo_Instrumento IN ('ACE', 'ADR')");

QString issuerType(const QString& tipo) {
    return QStringLiteral(
               "x.Emisor IN (SELECT t.Codigo_Identidad FROM YQ_FIN_EMISOR_TIPO t WHERE t.Tipo_Emisor = '") +
           tipo + QStringLiteral("') AND ") + kNotOtrInv;
}
QString otherInvestment(const QString& kinds) {
    return QStringLiteral("x.TIPO_INVERSION IN (") + kinds + QLatin1Char(')');
}
QString code(const char* c) {
    return QLatin1Char('\'') + QLatin1String(c) + QLatin1Char('\'');
}
QString relation(const char* value) {
    return QStringLiteral("x.Filial_Coligada = '") + QLatin1String(value) + QLatin1Char('\'');
}
QString both(const QString& a, const QString& b) {
    return a + QStringLiteral(" AND ") + b;
}

const QString kClafon = QStringLiteral(
    "x.Cartera IN (SELECT c.ELEMENTO FROM YQ_SYS_CLASIF_OBJ c WHERE c.OBJETO = 'CARTERA'"
    " AND c.CODIGO_CLASIF = 'CLAFON-132')");

// The totals: every block sums into Valor_Final but the two "Z70" splits of leased properties.
QList<Block> totalsBlocks(const core::Dialect& d) {
    QList<Block> b;
    const auto add = [&b](const QString& c, const QString& from, const QString& amount, const QString& test,
                          int target = 0) {
        b.append({c, from, amount, target, test, QString()});
    };
    b.append({QStringLiteral("e.Codigo_Equiv"), kB1Equiv, kFinalMC, 0, kB1Equivalent,
              QStringLiteral(", e.Codigo_Equiv")});
    add(code("D10"), kB1, kFinalMC, both(kB1Chile, QStringLiteral("x.Instrumento_Equiv = 'MHB'")));
    add(code("D20"), kB1, kFinalMC, both(kB1Chile, QStringLiteral("x.Instrumento_Equiv = 'MHA'")));
    add(code("F11"), kB2, kFinal, both(both(kFunds, relation("NA")), kPartExt));
    add(code("X41"), kB6, kFinal, otherInvestment(QStringLiteral("'PSFI'")));
    add(code("X41"), kB5_3, kFinal, both(both(kForeignShares, relation("FI")), kNotOtrInv));
    add(code("X42"), kB5_3, kFinal, both(both(kForeignShares, relation("CO")), kNotOtrInv));
    add(code("X41"), kB2, kFinal,
        both(both(QStringLiteral("x.INSTRUMENTO_EQUIV IN ('CFIP', 'CFIPOIND') AND x.Pais = 'CL'"),
                  relation("FI")),
             kPartExt));
    add(code("X42"), kB6, kFinal, otherInvestment(QStringLiteral("'PSCO'")));
    add(code("X42"), kB2, kFinal, both(both(kFunds, relation("CO")), kPartExt));
    add(code("F31"), kB3, kFinal, QStringLiteral("1 = 1"));
    add(code("G10"), kB2, kFinal, both(kShares, relation("NA")));
    add(code("H10"), kB5_2, kFinal, issuerType(QStringLiteral("1")));
    add(code("H30"), kB5_2, kFinal, issuerType(QStringLiteral("2")));
    add(code("H40"), kB5_2, kFinal, issuerType(QStringLiteral("3")));
    add(code("H50"), kB5_3, kFinal, both(both(kForeignShares, relation("NA")), kNotOtrInv));
    add(code("H50"), kB5_5, kFinal, QStringLiteral("1 = 1"));
    add(code("H61"), kB5_3, kFinal,
        both(QStringLiteral("x.Tipo_Instrumento IN ('CFIE', 'CFIEOIED')"), kNotOtrInv));
    add(code("H62"), kB5_3, kFinal,
        both(QStringLiteral("x.Tipo_Instrumento IN ('CFIIE', 'CFIIEP', 'CFICE')"), kNotOtrInv));
    add(code("H63"), kB5_3, kFinal, both(QStringLiteral("x.Tipo_Instrumento = 'CFME'"), kNotOtrInv));
    add(code("H65"), kB5_3, kFinal,
        both(QStringLiteral("x.Tipo_Instrumento IN ('ETFA', 'ETFB', 'ETFC')"), kNotOtrInv));
    add(code("H64"), kB5_3, kFinal, both(QStringLiteral("x.Tipo_Instrumento = 'CFMIE'"), kNotOtrInv));
    add(code("LL0"), kB6, kFinal, otherInvestment(QStringLiteral("'ATP'")));
    add(code("M10"), kB7_3, QStringLiteral("x.VALOR_RAZONABLE"), QStringLiteral("1 = 1"));
    add(code("M10"), kB7_5, QStringLiteral("x.EFECTOS_RESULTADOS"), QStringLiteral("1 = 1"));
    add(code("M20"), kB7_6, QStringLiteral("x.VALORIZACION_FECHA_CIERRE"), QStringLiteral("1 = 1"));
    add(code("N10"), kB6, kFinal, otherInvestment(QStringLiteral("'PHIP', 'PCNP', 'PCOM'")));
    add(code("N20"), kB6, kFinal, otherInvestment(QStringLiteral("'PPEN', 'PLCP'")));
    add(code("Z10"), kB6, kFinal, otherInvestment(QStringLiteral("'CT'")));
    add(code("H91"), kB6, kFinal, otherInvestment(QStringLiteral("'CTE'")));
    add(code("Z20"), kB2, kFinal, both(QStringLiteral("x.INSTRUMENTO_EQUIV = 'ACCR'"), relation("NA")));
    add(code("X41"), kB2, kFinal, both(QStringLiteral("x.INSTRUMENTO_EQUIV = 'ACCR'"), relation("FI")));
    add(code("X42"), kB2, kFinal, both(QStringLiteral("x.INSTRUMENTO_EQUIV = 'ACCR'"), relation("CO")));
    add(code("X41"), kB2, kFinal, both(kShares, relation("FI")));
    add(code("X42"), kB2, kFinal, both(kShares, relation("CO")));
    add(code("Z30"), kB6, kFinal, otherInvestment(QStringLiteral("'CJ'")));
    add(code("Z50"), kB6, kFinal, otherInvestment(QStringLiteral("'IMEQ', 'IMVH', 'IMMM', 'IMOT'")));
    add(code("Z60"), kB6, kFinal, otherInvestment(QStringLiteral("'OIIF', 'OTROF'")));
    add(code("Z81"), kB6, kFinal, otherInvestment(QStringLiteral("'OIED'")));
    add(code("Z82"), kB6, kFinal, otherInvestment(QStringLiteral("'OIND'")));
    const QString leased = QStringLiteral("x.Uso = 'L'");
    add(code("Z70"), kB4, kFinal, leased);
    add(code("Z70"), kB4, kFinal, both(leased, kClafon), 4);
    add(code("Z70"), kB4, kFinal, both(leased, QStringLiteral("NOT ") + kClafon), 5);
    add(code("X20"), kB4, kFinal, QStringLiteral("x.Uso = 'P'"));
    add(code("X20"), kB4,
        d.quotient(QStringLiteral("x.Valor_Final * x.Porcen_Uso_Propio"), QStringLiteral("100")),
        QStringLiteral("x.Uso = 'M'"));
    add(code("X10"), kB4, kFinal, QStringLiteral("x.Uso IN ('A', 'D', 'S')"));
    add(code("X10"), kB4,
        d.quotient(QStringLiteral("x.Valor_Final * (100 - x.Porcen_Uso_Propio)"), QStringLiteral("100")),
        QStringLiteral("x.Uso = 'M'"));
    return b;
}

// How a branch of the split tests the class or the relation with the issuer.
enum class Test { Class, Relation, RelationOther, None };

// A branch of the split: the calls it joins (class calls 1 to 5, affiliate calls 6 and 7), its
// code on the class calls, its source, amount and row test.
struct Branch {
    bool classCalls;
    bool affiliateCalls;
    QString code;
    QString from;
    QString amount;
    QString test;
    Test classTest;
    QString groupBy;
};

QList<Branch> splitBranches() {
    const QString all = QStringLiteral("1 = 1");
    const auto b6 = [](const char* kinds) { return otherInvestment(QString::fromLatin1(kinds)); };
    const QString foreign = QStringLiteral("x.Tipo_Instrumento ");
    const auto b5_3 = [&](const char* c, const char* kinds) {
        return Branch{true,           true,     code(c),
                      kB5_3,          kFinal,   both(foreign + QString::fromLatin1(kinds), kNotOtrInv),
                      Test::Relation, QString()};
    };
    return {
        {true, false, QStringLiteral("e.Codigo_Equiv"), kB1Equiv, kFinalMC, kB1Equivalent, Test::Class,
         QStringLiteral(", e.Codigo_Equiv")},
        {true, false, code("D10"), kB1, kFinalMC,
         both(kB1Chile, QStringLiteral("x.Instrumento_Equiv = 'MHB'")), Test::Class, QString()},
        {true, false, code("D20"), kB1, kFinalMC,
         both(kB1Chile, QStringLiteral("x.Instrumento_Equiv = 'MHA'")), Test::Class, QString()},
        // Branch 4: only the affiliate calls, its kind by the call.
        {false, true, QString(), kB6, kFinal, QString(), Test::None, QString()},
        {true, true, code("F11"), kB2, kFinal, both(kFunds, kPartExt), Test::Relation, QString()},
        {true, false, code("F31"), kB3, kFinal, all, Test::Class, QString()},
        {true, true, code("F31"), kB2, kFinal, kShares, Test::RelationOther, QString()},
        {true, false, code("H10"), kB5_2, kFinal, issuerType(QStringLiteral("1")), Test::Class, QString()},
        {true, false, code("G10"), kB2, kFinal, both(kShares, relation("NA")), Test::Class, QString()},
        {true, false, code("H30"), kB5_2, kFinal, issuerType(QStringLiteral("2")), Test::Class, QString()},
        {true, false, code("H40"), kB5_2, kFinal, issuerType(QStringLiteral("3")), Test::Class, QString()},
        b5_3("H50", "IN ('ACE', 'ADR')"),
        b5_3("H61", "IN ('CFIE', 'CFIEOIED')"),
        b5_3("H62", "IN ('CFIIE', 'CFIIEP', 'CFICE')"),
        b5_3("H63", "= 'CFME'"),
        b5_3("H65", "IN ('ETFA', 'ETFB', 'ETFC')"),
        b5_3("H64", "= 'CFMIE'"),
        {true, false, code("LL0"), kB6, kFinal, b6("'ATP'"), Test::Class, QString()},
        {true, false, code("M10"), kB7_3, QStringLiteral("x.VALOR_RAZONABLE"), all, Test::Class, QString()},
        {true, false, code("M10"), kB7_5, QStringLiteral("x.EFECTOS_RESULTADOS"), all, Test::Class,
         QString()},
        // Branch 21: the repos' value only in the column of other classes, whatever their class.
        {true, false, code("M20"), kB7_6, QStringLiteral("x.VALORIZACION_FECHA_CIERRE"), all, Test::None,
         QString()},
        {true, false, code("N10"), kB6, kFinal, b6("'PHIP', 'PCNP', 'PCOM'"), Test::Class, QString()},
        {true, false, code("N20"), kB6, kFinal, b6("'PPEN', 'PLCP'"), Test::Class, QString()},
        {true, false, code("Z10"), kB6, kFinal, b6("'CT'"), Test::Class, QString()},
        {true, false, code("H91"), kB6, kFinal, b6("'CTE'"), Test::Class, QString()},
        {true, true, code("Z20"), kB2, kFinal, QStringLiteral("x.INSTRUMENTO_EQUIV = 'ACCR'"), Test::Relation,
         QString()},
        {true, false, code("Z30"), kB6, kFinal, b6("'CJ'"), Test::Class, QString()},
        {true, false, code("Z50"), kB6, kFinal, b6("'IMEQ', 'IMVH', 'IMMM', 'IMOT'"), Test::Class, QString()},
        {true, false, code("Z60"), kB6, kFinal, b6("'OIIF', 'OTROF'"), Test::Class, QString()},
        {true, false, code("Z81"), kB6, kFinal, b6("'OIED'"), Test::Class, QString()},
        {true, false, code("Z82"), kB6, kFinal, b6("'OIND'"), Test::Class, QString()},
    };
}

// Built once for each kind of database, whose dialect writes the shares of mixed-use properties.
const QList<Block>& cachedTotals() {
    static std::map<core::DbKind, QList<Block>> blocks;
    const core::Dialect& d = dmBaseDatos().Conexion_BaseDatos.dialect();
    auto it = blocks.find(d.kind());
    if (it == blocks.end())
        it = blocks.emplace(d.kind(), totalsBlocks(d)).first;
    return it->second;
}
const QList<Branch>& cachedBranches() {
    static const QList<Branch> branches = splitBranches();
    return branches;
}

// 'extra': columns after the amounts (", 1 AS Es_Total").
QString select(const Block& b, const QString& scopeSql, const QString& extra = {}) {
    QString sql = QStringLiteral("SELECT x.Empresa AS Empresa, x.Cartera AS Cartera, ") + b.code +
                  QStringLiteral(" AS Tipo_Inversion");
    for (int i = 0; i < 8; ++i) {
        sql +=
            QStringLiteral(", ") +
            (i == b.target ? QStringLiteral("SUM(") + b.amount + QLatin1Char(')') : QStringLiteral("0.00")) +
            QStringLiteral(" AS ") + QLatin1String(kAmountColumns[i]);
    }
    return sql + extra + QStringLiteral(" FROM ") + b.from +
           QStringLiteral(" WHERE x.Fecha_Proceso = :Fecha_Proceso AND ") + b.test + scopeSql +
           QStringLiteral(" GROUP BY x.Empresa, x.Cartera") + b.groupBy;
}

// With 'totals' >= 0, each row also says in Es_Total whether a block of the totals, the first
// 'totals' blocks, gave it.
B8Statement statement(const QList<Block>& blocks, const B8Scope& scope, qsizetype totals = -1) {
    const generator::Scope s =
        generator::scopeOf(scope.consolida, scope.empresa, scope.cartera, scope.empresas, scope.carteras,
                           QStringLiteral("x."), QString());
    B8Statement out;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (!out.sql.isEmpty())
            out.sql += QStringLiteral(" UNION ALL ");
        out.sql += select(blocks[i], s.sql,
                          totals < 0    ? QString()
                          : i < totals ? QStringLiteral(", 1 AS Es_Total")
                                       : QStringLiteral(", 0 AS Es_Total"));
    }
    out.params.append({QStringLiteral(":Fecha_Proceso"), core::ToQDate(scope.fechaProceso)});
    out.params << s.params;
    return out;
}

QList<Block> splitBlocks(int iNro_Campo, const QString& sCodigo_Campo) {
    const bool affiliate = iNro_Campo >= 6;
    const QString codigo = sCodigo_Campo.trimmed();
    const QString classTest = QStringLiteral("x.METOD_CLASIF_VALORIZ_EEFF = :Codigo_Campo");
    QList<Block> blocks;
    for (const Branch& br : cachedBranches()) {
        if (affiliate ? !br.affiliateCalls : !br.classCalls)
            continue;
        Block b{br.code, br.from, br.amount, iNro_Campo, br.test, br.groupBy};
        if (affiliate) {
            b.code = codigo == QLatin1String("FI") ? code("X41") : code("X42");
            if (br.test.isEmpty()) {
                b.test = otherInvestment(codigo == QLatin1String("FI") ? QStringLiteral("'PSFI'")
                                                                       : QStringLiteral("'PSCO'"));
            } else {
                b.test = both(b.test, QStringLiteral("x.FILIAL_COLIGADA = :Codigo_Campo"));
            }
        } else {
            switch (br.classTest) {
                case Test::Class:
                    b.test = both(b.test, classTest);
                    break;
                case Test::Relation:
                    b.test = both(both(b.test, relation("NA")), classTest);
                    break;
                case Test::RelationOther:
                    b.test = both(both(b.test, relation("NA OTRO")), classTest);
                    break;
                case Test::None:
                    if (iNro_Campo != 5)
                        b.amount = QStringLiteral("0.00");
                    break;
            }
        }
        blocks.append(b);
    }
    return blocks;
}

}  // namespace

QString b8Sum(const QString& expr) {
    const QString sum = QStringLiteral("SUM(") + expr + QLatin1Char(')');
    return dmBaseDatos().Conexion_BaseDatos.kind() == core::DbKind::Sqlite
               ? QStringLiteral("CAST(") + sum + QStringLiteral(" AS REAL)")
               : sum;
}

B8Statement Seleccion_datos_2078(int iNro_Campo, const QString& sCodigo_Campo, const B8Scope& scope) {
    B8Statement s = statement(splitBlocks(iNro_Campo, sCodigo_Campo), scope);
    s.params.append({QStringLiteral(":Codigo_Campo"), sCodigo_Campo.trimmed()});
    return s;
}

B8Statement b8SummedStatement(const B8Scope& scope) {
    QList<Block> blocks = cachedTotals();
    for (const B8SplitCall& call : kB8SplitCalls) {
        // Each call compares its own code: a parameter per call keeps them apart in one statement.
        QList<Block> split = splitBlocks(call.iNro_Campo, QString::fromLatin1(call.sCodigo_Campo));
        const QString name = QStringLiteral(":Codigo_Campo%1").arg(call.iNro_Campo);
        for (Block& b : split)
            b.test.replace(QStringLiteral(":Codigo_Campo"), name);
        blocks << split;
    }
    B8Statement s = statement(blocks, scope, cachedTotals().size());
    QString sums;
    const char* const summed[][2] = {{"Valor_Final", "Valor_Final"},
                                     {"Valor_Costo_Amortizado", "Valor_Costo_Amortizado"},
                                     {"Valor_Razonable", "Valor_Razonable"},
                                     {"Valor_Efectivo_Equiv", "Valor_EEFF"},
                                     {"Valor_Cui", "Valor_Cui"},
                                     {"Valor_OtrCla", "Valor_OtrCla"},
                                     {"Valor_Filial", "Valor_Filial"},
                                     {"Valor_Coligada", "Valor_Coligada"}};
    for (const auto& [column, as] : summed)
        sums +=
            QStringLiteral(", ") + b8Sum(QLatin1String(column)) + QStringLiteral(" AS ") + QLatin1String(as);
    // Whether the totals gave any row rides on every row, so the read step need not run them apart.
    s.sql = QStringLiteral("SELECT Empresa, Cartera, Tipo_Inversion") + sums +
            QStringLiteral(", MAX(MAX(Es_Total)) OVER () AS Hay_Totales FROM (") + s.sql +
            QStringLiteral(") t GROUP BY Empresa, Cartera, Tipo_Inversion");
    for (const B8SplitCall& call : kB8SplitCalls) {
        s.params.append({QStringLiteral(":Codigo_Campo%1").arg(call.iNro_Campo),
                         QString::fromLatin1(call.sCodigo_Campo)});
    }
    return s;
}

}  // namespace circular1835
