#include "circular1835/b1/B1PositionQuery.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "session/common/ReAllocationItems.h"
#include "session/common/VersionInForce.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

// One column of a position row as each branch delivers it: series instruments (branch 1), other
// instruments still alive (branch 2) and matured recognition bonds still to collect (branch 3).
// In branch 3, COLLECTABLE and TO_COLLECT stand for the amounts of its collection table;
// INITIAL_VALUE stands for the item's share of the operation's amount, a division the dialect writes.
struct PositionColumn {
    const char* name;
    const char* series;
    const char* other;
    const char* matured;
};

constexpr const char* kInitialValue = "INITIAL_VALUE";

// The row every branch delivers, in this order.
const std::array<PositionColumn, 57>& positionColumns() {
    static const std::array<PositionColumn, 57> columns{{
        {"Empresa", "b.Empresa", "b.Empresa", "b.Empresa"},
        {"Transaccion", "b.Transaccion", "b.Transaccion", "b.Transaccion"},
        {"Folio_Interno", "b.Folio_Interno", "b.Folio_Interno", "b.Folio_Interno"},
        {"Item_Omd", "b.Item_Omd", "b.Item_Omd", "b.Item_Omd"},
        {"Contraparte", "a.Contraparte", "a.Contraparte", "a.Contraparte"},
        {"Emisor", "c.Codigo_Identidad", "b.Emisor", "b.Emisor"},
        {"Instrumento", "c.Codigo_Instrumento", "b.Instrumento", "b.Instrumento"},
        {"Serie", "z.Serie", "z.Serie", "b.Serie"},
        {"Nemotecnico", "z.Nemotecnico", "z.Nemotecnico", "b.Nemotecnico"},
        {"Tipo_Instrum", "b.Tipo_Instrum", "b.Tipo_Instrum", "b.Tipo_Instrum"},
        {"Valor_Nominal", "SUM(z.Valor_Nominal)", "SUM(z.Valor_Nominal)", "b.Valor_Nominal"},
        {"Tasa_Mercado", "b.Tasa_Mercado", "b.Tasa_Mercado", "b.Tasa_Mercado"},
        {"Tasa_Compra", "z.Tasa_Compra", "z.Tasa_Compra", "b.Tasa_Mercado"},
        {"Moneda_Pacto", "b.Moneda_Pacto", "b.Moneda_Pacto", "b.Moneda_Pacto"},
        {"Tasa_pacto", "b.Tasa_Pacto", "b.Tasa_Pacto", "b.Tasa_Pacto"},
        {"Tasa_Base_Pacto", "b.Tasa_Base_Pacto", "b.Tasa_Base_Pacto", "b.Tasa_Base_Pacto"},
        {"Fecha_Vcto_Pacto", "b.Fecha_Vcto_Pacto", "b.Fecha_Vcto_Pacto", "b.Fecha_Vcto_Pacto"},
        {"Tasa_Emision", "g.Tasa_Emision", "b.Tasa_Emision", "b.Tasa_Emision"},
        {"Fecha_Emision", "z.Fecha_Emision", "z.Fecha_Emision", "b.Fecha_Emision"},
        {"Fecha_Vencimiento", "z.Fecha_Vcto", "z.Fecha_Vcto", "b.Fecha_Vencimiento"},
        {"Moneda_Instrum", "g.Unidad_Mon", "b.Moneda_Instrum", "b.Moneda_Instrum"},
        {"Tipo_Nominales", "g.Tipo_Nominales", "b.Tipo_Nominales", "b.Tipo_Nominales"},
        {"Tasa_Base_Par", "g.Tasa_Valor_PAR", "h.Tip_Tas_Valor_PAR", "h.Tip_Tas_Valor_PAR"},
        {"Tasa_Base_Pte", "g.Tasa_Valor_PTE", "h.Tip_Tas_Valor_PTE", "h.Tip_Tas_Valor_PTE"},
        {"Cartera", "b.Cartera", "b.Cartera", "b.Cartera"},
        {"Fecha_Operacion", "a.Fecha_Operacion", "a.Fecha_Operacion", "a.Fecha_Operacion"},
        {"Tipo_Instrumento", "h.Tipo_Instrumento", "h.Tipo_Instrumento", "h.Tipo_Instrumento"},
        {"Formula_Pte", "g.Cod_Calc_TIR_D", "h.COD_CALC_PTE_INS", "h.COD_CALC_PTE_INS"},
        {"Base_Original", "g.Base_Original", "100", "100"},
        {"Moneda_Operacion", "a.Moneda_Operacion", "a.Moneda_Operacion", "a.Moneda_Operacion"},
        {"Valor_Pte_UM_Mdo", "SUM(z.Valor_Pte_UM_Mdo)", "SUM(z.Valor_Pte_UM_Mdo)", "COLLECTABLE"},
        {"Valor_Pte_MC_Mdo", "SUM(z.Valor_Pte_MC_Mdo)", "SUM(z.Valor_Pte_MC_Mdo)", "COLLECTABLE"},
        {"Valor_Pte_UM_Cpa", "SUM(z.Valor_Pte_UM_Cpa)", "SUM(z.Valor_Pte_UM_Cpa)", "COLLECTABLE"},
        {"Valor_Pte_MC_Cpa", "SUM(z.Valor_Pte_MC_Cpa)", "SUM(z.Valor_Pte_MC_Cpa)", "COLLECTABLE"},
        {"Valor_Par_UM", "SUM(z.Valor_Par_UM)", "SUM(z.Valor_Par_UM)", "COLLECTABLE"},
        {"Valor_Par_MC", "SUM(z.Valor_Par_MC)", "SUM(z.Valor_Par_MC)", "COLLECTABLE"},
        {"Valor_Pactado_MC", "b.Valor_Pactado_MC", "b.Valor_Pactado_MC", "b.Valor_Pactado_MC"},
        {"Saldo_Insoluto", "z.Saldo_Insoluto", "z.Saldo_Insoluto", "100"},
        {"Saldo_Insoluto_UM", "z.Saldo_Insoluto_UM", "z.Saldo_Insoluto_UM", "100"},
        {"Clasif_Riesgo", "z.Clasif_Riesgo", "z.Clasif_Riesgo", "'AAA'"},
        {"MOTIVO_INV", "z.Motivo_Inv", "z.Motivo_Inv", "a.Codigo_Bolsa"},
        {"VALOR_FINAL_SVS_UM", "SUM(z.Valor_Final_SVS_UM)", "SUM(z.Valor_Final_SVS_UM)", "TO_COLLECT"},
        {"VALOR_FINAL_SVS_MC", "SUM(z.Valor_Final_SVS_MC)", "SUM(z.Valor_Final_SVS_MC)", "TO_COLLECT"},
        {"CUSTODIA_DEST", "b.Custodia_Dest", "b.Custodia_Dest", "b.Custodia_Dest"},
        {"Fecha_de_Pago", "a.Fecha_De_Pago", "a.Fecha_De_Pago", "a.Fecha_De_Pago"},
        {"Valor_inicial_um", kInitialValue, kInitialValue, kInitialValue},
        {"Valor_pactado_um", "b.Valor_Pactado_UM", "b.Valor_Pactado_UM", "b.Valor_Pactado_UM"},
        {"Tir_Mercado", "z.Tasa_Mercado_Mdo", "z.Tasa_Mercado_Mdo", "b.Tasa_Mercado"},
        {"Valor_Invertido_OMD", "b.Valor_Invertido_MC", "b.Valor_Invertido_MC", "b.Valor_Invertido_MC"},
        {"Nivel", "z.Tipo_Tasa_Precio_Mdo", "z.Tipo_Tasa_Precio_Mdo", "'NIVEL1'"},
        {"Tasa_Sin_Costo", "b.Tasa_Financiera", "b.Tasa_Financiera", "b.Tasa_Financiera"},
        {"Estado", "'XXXXXXXXXX'", "'XXXXXXXXXX'", "'VN'"},
        {"Tipo_Vencimiento", "g.Tipo_Vencimiento", "'XX'", "'XX'"},
        {"Por_Valor_Par_Cpa", "SUM(z.Por_Valor_Par_Cpa)", "SUM(z.Por_Valor_Par_Cpa)", "100"},
        {"Origen_Mdo", "z.Origen_Mdo", "z.Origen_Mdo", "'ESTANDAR'"},
        {"Tipo_Valuac_Mdo", "z.Tipo_Valuac_Mdo", "z.Tipo_Valuac_Mdo", "'TASAMERC'"},
        {"DURATION_MOD_TASA_EMI", "z.Duration_Mod_Tasa_Emi", "z.Duration_Mod_Tasa_Emi", "0"},
    }};
    return columns;
}

// The same columns led by the holdings' order: issuer, instrument and series, then every other one
// in its order.
const std::array<PositionColumn, 57>& orderedPositionColumns() {
    static const std::array<PositionColumn, 57> ordered = [] {
        std::array<PositionColumn, 57> out{};
        size_t n = 0;
        const char* const lead[] = {"Emisor", "Instrumento", "Serie"};
        for (const char* name : lead) {
            for (const PositionColumn& column : positionColumns()) {
                if (std::strcmp(column.name, name) == 0)
                    out[n++] = column;
            }
        }
        for (const PositionColumn& column : positionColumns()) {
            if (std::none_of(std::begin(lead), std::end(lead),
                             [&column](const char* name) { return std::strcmp(column.name, name) == 0; }))
                out[n++] = column;
        }
        return out;
    }();
    return ordered;
}

enum class Branch { Series, Other, Matured };

// The columns a ticker's and a descriptor's versions share. Their versions in force are chosen once
// for every key and joined: a look-up a market row costs more.
const QStringList kTickerKey{QStringLiteral("Codigo_Nemotecnico")};
const QStringList kDescriptorKey{QStringLiteral("Codigo_Emisor"), QStringLiteral("Codigo_Instrumento"),
                                 QStringLiteral("Serie")};

// Where the series and other branches read an operation item: the run's copy holds the items of
// folios with a re-allocation, as mended for the date; every other item is read as it stands.
// Two SELECTs rather than one over a union of both: SQLite would not flatten such a union into
// the join, and every item would be read through a temporary table.
enum class Items { Copied, AsTheyStand };

bool isAggregate(const QString& expr) { return expr.startsWith(QLatin1String("SUM(")); }
bool isConstant(const QString& expr) { return expr.startsWith(QLatin1Char('\'')) || expr.at(0).isDigit(); }

struct PositionSql {
    QString union_;  // the three SELECTs, without an order
    core::Params params;
    bool singlePortfolio = false;
};

class PositionSqlBuilder {
  public:
    explicit PositionSqlBuilder(const B1RunState& run) : run_(run) {}

    // 'keptAhead': the rows are read straight from SQLite and kept before the first is used (see
    // abrePosicionesB1).
    PositionSql build(bool keptAhead) {
        keptAhead_ = keptAhead;
        compra_ = core::makeInList(QStringLiteral("Compra"), run_.implicanciaCompra);
        add(compra_.params);
        if (consolidated()) {
            if (!run_.empresas.isEmpty()) {
                empresas_ = core::makeInList(QStringLiteral("ListaEmpresa"), run_.empresas);
                add(empresas_.params);
            }
            if (!run_.carteras.isEmpty()) {
                carteras_ = core::makeInList(QStringLiteral("ListaCartera"), run_.carteras);
                add(carteras_.params);
            }
        }
        if (run_.form.filtroEmisores && !run_.emisores.isEmpty()) {
            emisores_ = core::makeInList(QStringLiteral("ListaEmisor"), run_.emisores);
            add(emisores_.params);
        }
        if (run_.form.filtroInstrumentos && !run_.instrumentos.isEmpty()) {
            instrumentos_ = core::makeInList(QStringLiteral("ListaInstrumento"), run_.instrumentos);
            add(instrumentos_.params);
        }
        held_ = session::heldItemConditions(QStringLiteral("a"), QStringLiteral("b"), true, false, false,
                                            run_.form.fechaProceso);
        add(held_.params);
        PositionSql sql;
        // Read as a derived table, the union's columns take the declared types of its last SELECT:
        // the series branch's, those SQLite's ODBC driver types its columns by.
        // No row of one branch can be another's (the series are of kind S, the others not, the
        // matured ones are 'VN'; an item is read from the copy only when its folio has a
        // re-allocation, as it stands only when not) and a grouped branch gives each group once, an
        // ungrouped one each market row once: only the matured branch's rows may repeat
        // (repeatedDetail), and the whole set need not be compared row against row. Read ahead, it
        // is all the same: there the union's b-tree gives the order (abrePosicionesB1); an ORDER BY
        // stating it costs the read step a sort of every row (+8% of its instructions at 2,000
        // holdings).
        const QString all = keptAhead_ ? QStringLiteral(" UNION ") : QStringLiteral(" UNION ALL ");
        sql.union_ = select(Branch::Matured) + all + select(Branch::Other, Items::AsTheyStand) + all +
                     select(Branch::Other, Items::Copied) + all + select(Branch::Series, Items::AsTheyStand) +
                     all + select(Branch::Series, Items::Copied);
        sql.params = params_;
        sql.singlePortfolio = !consolidated();
        return sql;
    }

  private:
    bool consolidated() const { return run_.form.consolida; }
    // The treasury's register has no key: an item's instalment may be there twice alike. The
    // item's own collection register is joined on its key, one row an item.
    bool repeatedDetail() const { return run_.bImplicancia_BRVencidos; }
    void add(const core::Params& params) { params_ += params; }

    // Whole amounts on both sides must not divide as integers.
    static QString initialValue() {
        return QStringLiteral("CASE WHEN a.Valor_Invertido_MC = 0 THEN 0 ELSE ") +
               dmBaseDatos().Conexion_BaseDatos.dialect().quotient(
                   QStringLiteral("a.Valor_Invertido_UM * b.Valor_Invertido_MC"),
                   QStringLiteral("a.Valor_Invertido_MC")) +
               QStringLiteral(" END");
    }

    QString expression(const PositionColumn& column, Branch branch) const {
        if (column.series == kInitialValue) {
            return initialValue();
        }
        switch (branch) {
            case Branch::Series:
                return QString::fromLatin1(column.series);
            case Branch::Other:
                return QString::fromLatin1(column.other);
            case Branch::Matured:
                break;
        }
        QString expr = QString::fromLatin1(column.matured);
        // What is still to collect: an amount never paid is kept as NULL, which counts as nothing paid.
        if (run_.bImplicancia_BRVencidos) {
            if (expr == QLatin1String("COLLECTABLE")) {
                return QStringLiteral("i.Monto_MC_Movimiento");
            }
            if (expr == QLatin1String("TO_COLLECT")) {
                return QStringLiteral("i.Monto_MC_Movimiento - COALESCE(i.Monto_MC_Pagado, 0)");
            }
        } else {
            if (expr == QLatin1String("COLLECTABLE")) {
                return QStringLiteral("i.Valor_Final");
            }
            if (expr == QLatin1String("TO_COLLECT")) {
                return QStringLiteral("i.Valor_Final - COALESCE(i.Valor_Cobrado, 0)");
            }
        }
        return expr;
    }

    // For one portfolio, company and date a market row is whole by its transaction, folio and item,
    // and every other table of the series and other branches is joined on its key (the ticker and
    // descriptor on their version in force): each group holds one row, summed as itself. Only the
    // embedded database drops the grouping: its sums are cast to real, as a lone value can be.
    bool groupsOneRow(Branch branch) const {
        return branch != Branch::Matured && !consolidated() &&
               dmBaseDatos().Conexion_BaseDatos.kind() == core::DbKind::Sqlite;
    }

    QString select(Branch branch, Items items = Items::AsTheyStand) const {
        const bool ungrouped = groupsOneRow(branch);
        QStringList selected;
        // Led by the market row's key, which the join makes the detail's: the same groups, and
        // the database can then start from the run's market rows instead of every portfolio's
        // items in the run's copy of the detail.
        QStringList grouped{QStringLiteral("z.Transaccion"), QStringLiteral("z.Folio_Interno"),
                            QStringLiteral("z.Item_Omd")};
        for (const PositionColumn& column : keptAhead_ ? orderedPositionColumns() : positionColumns()) {
            QString expr = expression(column, branch);
            // A sum has no declared type; SQLite's ODBC driver types such a column by its first
            // row, so a whole first sum would cut the decimals of every later one.
            const bool aggregate = isAggregate(expr);
            const bool real = aggregate && dmBaseDatos().Conexion_BaseDatos.kind() == core::DbKind::Sqlite;
            if (aggregate && ungrouped)
                expr = expr.mid(4, expr.size() - 5);
            selected << (real ? QStringLiteral("CAST(") + expr + QStringLiteral(" AS REAL)") : expr) +
                            QStringLiteral(" AS ") + QString::fromLatin1(column.name);
            if (!aggregate && !isConstant(expr)) {
                grouped << expr;
            }
        }
        QString sql = (branch == Branch::Matured && repeatedDetail() ? QStringLiteral("SELECT DISTINCT ")
                                                                     : QStringLiteral("SELECT ")) +
                      selected.join(QStringLiteral(", "));
        const QString groupBy =
            ungrouped ? QString() : QStringLiteral(" GROUP BY ") + grouped.join(QStringLiteral(", "));
        switch (branch) {
            case Branch::Series:
                sql += from(items, QStringLiteral("YQ_FIN_NEM_RFIJA c, YQ_FIN_INSTRUM h, YQ_FIN_DESCRIPTOR g, (") +
                                       session::versionsInForce(QStringLiteral("YQ_FIN_NEM_RFIJA"), kTickerKey,
                                                                QStringLiteral(":Fecha")) +
                                       QStringLiteral(") vc, (") +
                                       session::versionsInForce(QStringLiteral("YQ_FIN_DESCRIPTOR"), kDescriptorKey,
                                                                QStringLiteral(":Fecha")) +
                                       QStringLiteral(") vg")) +
                       marketConditions(items) + QStringLiteral(" AND z.Empresa = :Empresa") +
                       purchaseConditions(true) +
                       QStringLiteral(
                           " AND b.Tipo_Instrum = 'S' AND b.Tipo_Instrum <> 'R'"
                           " AND z.Nemotecnico = c.Codigo_Nemotecnico AND c.Codigo_Instrumento = h.Cod_Instrumento"
                           " AND g.Serie = c.Serie AND g.Codigo_Instrumento = c.Codigo_Instrumento"
                           " AND g.Codigo_Emisor = c.Codigo_Identidad") +
                       session::versionJoinCondition(QStringLiteral("c"), QStringLiteral("vc"), kTickerKey) +
                       session::versionJoinCondition(QStringLiteral("g"), QStringLiteral("vg"), kDescriptorKey) +
                       scope(QStringLiteral("z")) +
                       filters(QStringLiteral("c.Codigo_Identidad"), QStringLiteral("c.Codigo_Instrumento")) + groupBy;
                break;
            case Branch::Other:
                sql += from(items, QStringLiteral("YQ_FIN_INSTRUM h")) + marketConditions(items) +
                       purchaseConditions(true) +
                       QStringLiteral(
                           " AND b.Tipo_Instrum <> 'S' AND b.Tipo_Instrum <> 'R'"
                           " AND b.Instrumento = h.Cod_Instrumento AND b.Fecha_Vencimiento > :Fecha") +
                       scope(QStringLiteral("z")) + filters(QStringLiteral("b.Emisor"), QStringLiteral("b.Instrumento")) + groupBy;
                break;
            case Branch::Matured:
                sql += QStringLiteral(" FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b, YQ_FIN_INSTRUM h, ") +
                       (run_.bImplicancia_BRVencidos ? QStringLiteral("YQ_TES_EGRING i")
                                                     : QStringLiteral("YQ_TRA_OMD_DAT_ADI i")) +
                       QStringLiteral(" WHERE a.Empresa = :Empresa") + purchaseConditions(false) +
                       QStringLiteral(
                           " AND b.Instrumento = h.Cod_Instrumento AND b.Tipo_Instrum = 'B'"
                           " AND b.Fecha_Vencimiento <= :Fecha");
                if (run_.bImplicancia_BRVencidos) {
                    sql += QStringLiteral(
                        " AND i.Folio_Interno_Omd = b.Folio_Interno AND i.Transaccion_Omd = b.Transaccion"
                        " AND i.Item_Omd = b.Item_Omd AND i.Empresa = b.Empresa"
                        " AND i.Transaccion = :Transaccion"
                        " AND (i.Fecha_Pago = '' OR i.Fecha_Pago IS NULL OR i.Fecha_Pago > :Fecha"
                        "      OR i.Monto_MC_Pagado <= 0)");
                } else {
                    sql += QStringLiteral(
                        " AND i.Empresa = b.Empresa AND i.Folio_Interno = b.Folio_Interno"
                        " AND i.Transaccion = b.Transaccion AND i.Item_Omd = b.Item_Omd"
                        " AND i.Estado = 'VN'"
                        " AND (i.Fecha_Cobro > :Fecha OR i.Fecha_Cobro IS NULL OR i.Fecha_Cobro <= :Fecha_Cobro)");
                }
                sql += scope(QStringLiteral("b")) + filters(QStringLiteral("b.Emisor"), QStringLiteral("b.Instrumento"));
                break;
        }
        return sql;
    }

    // The operation (a), its item (b), the closing's market row (z) and the branch's other tables.
    // The few copied items lead (left to itself, the database would start the series from every
    // market row of the closing); the items as they stand are sought from the scope's market rows:
    // led by the items, the join would test every item the companies ever held.
    static QString from(Items items, const QString& others) {
        if (items == Items::Copied)
            return QStringLiteral(" FROM YQ_TEMP_OMD_DET_RF b CROSS JOIN YQ_RES_MERCADO z, YQ_TRA_OMD a, ") + others;
        return QStringLiteral(" FROM YQ_RES_MERCADO z CROSS JOIN YQ_TRA_OMD_DET_RF b, YQ_TRA_OMD a, ") + others;
    }

    // The market rows of the closing joined to their operation items. An item read as it stands
    // meets what the run's copy asks of its items (held at the date, of the scope's companies) and
    // is of a folio the copy leaves out.
    QString marketConditions(Items items) const {
        const QString market = QStringLiteral(
            " WHERE z.Fecha_Cierre = :Fecha AND z.Comprometido <> 'I'"
            " AND z.Item_Omd = b.Item_Omd AND z.Folio_Interno = b.Folio_Interno"
            " AND z.Transaccion = b.Transaccion AND z.Empresa = b.Empresa");
        if (items == Items::Copied)
            return market + QStringLiteral(" AND b.Pid = :Pid");
        const QString companies = !consolidated()         ? QStringLiteral("= :Empresa")
                                  : run_.empresas.isEmpty() ? QStringLiteral("IN (NULL)")
                                                            : QStringLiteral("IN ") + empresas_.sql;
        return market + QStringLiteral(" AND ") + held_.sql + QStringLiteral(" AND NOT ") +
               session::reAllocatedFolioCondition(QStringLiteral("b")) + QStringLiteral(" AND b.Empresa ") + companies;
    }

    QString purchaseConditions(bool withoutDerivatives) const {
        QString sql;
        if (withoutDerivatives) {
            sql += QStringLiteral(
                " AND a.Transaccion NOT IN (SELECT d.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC d"
                " WHERE d.Implicancia = 'DERIVADO')");
        }
        return sql + QStringLiteral(" AND a.Transaccion IN ") + compra_.sql +
               QStringLiteral(
                   " AND a.Empresa = b.Empresa AND a.Folio_Interno = b.Folio_Interno"
                   " AND a.Transaccion = b.Transaccion");
    }

    QString scope(const QString& alias) const {
        if (!consolidated()) {
            return QStringLiteral(" AND ") + alias + QStringLiteral(".Empresa = :Empresa AND ") + alias +
                   QStringLiteral(".Cartera = :CARTERA");
        }
        QString sql;
        if (!run_.empresas.isEmpty()) {
            sql += QStringLiteral(" AND ") + alias + QStringLiteral(".Empresa IN ") + empresas_.sql;
        }
        if (!run_.carteras.isEmpty()) {
            sql += QStringLiteral(" AND ") + alias + QStringLiteral(".Cartera IN ") + carteras_.sql;
        }
        return sql;
    }

    QString filters(const QString& issuer, const QString& instrument) const {
        QString sql;
        if (!emisores_.sql.isEmpty()) {
            sql += QStringLiteral(" AND ") + issuer + QStringLiteral(" IN ") + emisores_.sql;
        }
        if (!instrumentos_.sql.isEmpty()) {
            sql += QStringLiteral(" AND ") + instrument + QStringLiteral(" IN ") + instrumentos_.sql;
        }
        return sql;
    }

    const B1RunState& run_;
    bool keptAhead_ = false;
    core::InList compra_, empresas_, carteras_, emisores_, instrumentos_;
    session::HeldItemConditions held_;
    core::Params params_;
};

// Binds what the statement names: the lists, the run's keys and the dates.
void bindPositionParams(core::Query& q, const B1RunState& run, const PositionSql& sql) {
    q.bindAll(sql.params);
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(run.form.fechaProceso));
    q.bind(QStringLiteral(":Empresa"), run.empresaUsuario);
    q.bind(QStringLiteral(":Pid"), QString::number(run.pid));
    if (sql.singlePortfolio) {
        q.bind(QStringLiteral(":CARTERA"), run.form.cartera);
    }
    if (run.bImplicancia_BRVencidos) {
        q.bind(QStringLiteral(":Transaccion"), QStringLiteral("VCTO"));
    } else {
        // 1 January 1900 is how a collection not yet made is recorded.
        q.bindDate(QStringLiteral(":Fecha_Cobro"), core::EncodeDate(1900, 1, 1));
    }
}

// Issuer, instrument and series, then every other column in its order: the order the union's own
// ORDER BY gave, as its rows are distinct in every column.
QString positionOrder() {
    QStringList order;
    for (const PositionColumn& column : orderedPositionColumns())
        order << QString::fromLatin1(column.name);
    return order.join(QStringLiteral(", "));
}

}  // namespace

void abrePosicionesB1(const B1RunState& run, core::Query& q) {
    const bool keptAhead = q.readsDirect();
    const PositionSql sql = PositionSqlBuilder(run).build(keptAhead);
    if (keptAhead) {
        // SQLite's UNION keeps its rows in a b-tree keyed on every column in the listed order, which
        // leads with issuer, instrument and series, and hands them over in that order: the order
        // below, with no window over the whole set and no second sort; keepRows() counts them.
        q.prepare(sql.union_);
    } else {
        // The count rides on every row: the union runs once for the progress and the holdings.
        static const QString order = positionOrder();
        q.prepare(QStringLiteral("SELECT p.*, COUNT(*) OVER () AS ") + kB1TotalPosiciones + QStringLiteral(" FROM (") +
                  sql.union_ + QStringLiteral(") p ORDER BY ") + order);
    }
    bindPositionParams(q, run, sql);
    q.exec();
}

bool instrumentoExcluidoB1(const QString& instrumentoEquiv) {
    static const QStringList excluidos{QStringLiteral("PARC"), QStringLiteral("PCOM"), QStringLiteral("PCOMP"),
                                       QStringLiteral("PHIP"), QStringLiteral("PHIPP"), QStringLiteral("PCNP"),
                                       QStringLiteral("PPEN")};
    return excluidos.contains(instrumentoEquiv.trimmed());
}

}  // namespace circular1835
