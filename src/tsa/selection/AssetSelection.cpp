// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/selection/AssetSelection.h"

#include <QSet>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "tsa/selection/SelectionConditions.h"

namespace tsa {

namespace {

using core::FieldType;

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

void commonParams(const AssetSelectionScope& s, core::Query& q) {
    q.bindDate(QStringLiteral(":Fecha_cierre"), s.fechaCierre);
    q.bindDate(QStringLiteral(":Aux_Fecha_Seleccion"), s.fechaMarcas);
    q.bind(QStringLiteral(":Proceso"), s.proceso);
}

void defineTables(std::array<core::MemTable, 5>& t) {
    const FieldType S = FieldType::String, F = FieldType::Float;
    // Both fixed-income lists end with the position's figures and its keys.
    const auto fixedIncomeTail = [S, F](core::MemTable& table) {
        addFields(table, {{"Moneda_Instrum", S, 15},
                          {"Valor_Nominal", F},
                          {"Clasif_Riesgo", S, 10},
                          {"Cupones_Impagos", F},
                          {"Valor_Final_SVS_MC", F},
                          {"Empresa", S, 10},
                          {"Transaccion", S, 10}});
    };
    addFields(t[0], {{"Folio_Interno", S, 15},
                     {"Item_Omd", F},
                     {"Checked", S, 1},
                     {"Detalle", S, 1},
                     {"Nemotecnico", S, 30},
                     {"Instrumento", S, 10},
                     {"Emisor", S, 10},
                     {"Fecha_Compra", FieldType::Date}});
    fixedIncomeTail(t[0]);
    addFields(t[1], {{"Folio_Interno", S, 15},
                     {"Item_Omd", F},
                     {"Checked", S, 1},
                     {"Detalle", S, 1},
                     {"Nemotecnico", S, 30},
                     {"Emisor", S, 10},
                     {"Instrumento", S, 10}});
    fixedIncomeTail(t[1]);
    addFields(t[2], {{"Nemotecnico", S, 30},
                     {"Cartera", S, 10},
                     {"Checked", S, 1},
                     {"Detalle", S, 1},
                     {"Empresa", S, 10},
                     {"Transaccion", S, 10},
                     {"Emisor", S, 10},
                     {"Instrumento", S, 10},
                     {"Moneda_Instrum", S, 15},
                     {"Valor_Mercado_UM", F},
                     {"Valor_Mercado_MC", F},
                     {"Porcen_Asignado", F},
                     {"Valor_Asignado", F}});
    addFields(t[3], {{"Rol", S, 11},
                     {"Checked", S, 1},
                     {"Detalle", S, 1},
                     {"Ubicacion", S, 60},
                     {"Ciudad", S, 30},
                     {"Comuna", S, 10},
                     {"Pais", S, 10},
                     {"Moneda_BRaiz", S, 15},
                     {"Valor_Tasacion", F},
                     {"Empresa", S, 10},
                     {"Transaccion", S, 10}});
    addFields(t[4],
              {{"Checked", S, 1}, {"Origen_Flujo", S, 15}, {"Codigo_Flujo", S, 15}, {"Monto_Asignado", F}});
    for (int i : {0, 1})
        t[i].setIndexFieldNames(QStringLiteral("Folio_Interno;Item_Omd;Transaccion;Empresa"));
    t[2].setIndexFieldNames(QStringLiteral("Nemotecnico;Cartera"));
    t[3].setIndexFieldNames(QStringLiteral("Rol"));
}

bool isS(const core::MemTable& t, int row, const char* field) {
    return t.at(row, QLatin1String(field)).asString() == QLatin1String("S");
}

void setText(core::MemTable& t, int row, const char* field, const QString& value) {
    t.setRecNo(row + 1);
    t.edit();
    t.setValue(QLatin1String(field), value);
    t.post();
}

// The instruments valued by file B4 (the process parameter 'B4') and whether B4 has a run at the
// closing date; without one the user is told and the marked values come from the valuation.
struct B4Instruments {
    QStringList codes;
    bool dataAtDate = false;
};

B4Instruments b4Instruments(const AssetSelectionScope& s, core::Ui& ui) {
    B4Instruments b4;
    b4.codes = session::reg::readCodes(
        QStringLiteral(
            "SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'TSA' AND Parametro = 'B4'"),
        {});
    if (b4.codes.isEmpty())
        return b4;
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_1835_B4 WHERE Fecha_Proceso = :f"));
    q.bindDate(QStringLiteral(":f"), s.fechaCierre);
    q.exec();
    b4.dataAtDate = q.next();
    if (!b4.dataAtDate)
        ui.information(QStringLiteral("Incluye OMD."),
                       QStringLiteral("No se encuentra Proceso de B4 a la fecha Solicitada ") +
                           core::DateToStr(s.fechaCierre));
    return b4;
}

// What every block of the fixed-income and swap pages shares.
struct FixedIncomeQuery {
    B4Instruments b4;
    core::InList b4List;
    QString kind;  // the page's transactions
    QString scope, filters;
};

const QString kFixedIncomeGroup = QStringLiteral(
    "a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Emisor, a.Instrumento, a.Nemotecnico,"
    " a.Fecha_Operacion, a.Moneda_Instrum, a.Clasif_Riesgo, a.Cupones_Impagos");

// The positions marked for the process, or those neither included nor excluded; of B4's
// instruments (at B4's value when it ran at the date) or of the others.
QString fixedIncomeBlock(const FixedIncomeQuery& f, bool marked, bool ofB4) {
    const QString v = marked ? QStringLiteral("c") : QStringLiteral("b");
    const bool fromB4 = ofB4 && f.b4.dataAtDate;
    QString b = QStringLiteral("SELECT ") +
                (marked ? QStringLiteral("'S' AS Checked, b.Incluye_en_Detalle AS Incluye_en_Detalle, ")
                        : QStringLiteral("'N' AS Checked, 'N' AS Incluye_en_Detalle, ")) +
                kFixedIncomeGroup + QStringLiteral(", SUM(a.Valor_Nominal) AS Valor_Nominal, ") +
                (fromB4 ? QStringLiteral("SUM(") + v + QStringLiteral(".Valor_Final) * 1000")
                        : QStringLiteral("SUM(a.Valor_Final_SVS_MC)")) +
                QStringLiteral(" AS Valor_Final_SVS_MC FROM YQ_RES_MERCADO a");
    if (marked)
        b += QStringLiteral(
            " JOIN YQ_SUP_TSA_INCLUYE b ON b.Fecha_Cierre = :Aux_Fecha_Seleccion"
            " AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd"
            " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa AND b.Proceso = :Proceso");
    if (fromB4)
        b += QStringLiteral(" LEFT OUTER JOIN YQ_SUP_1835_B4 ") + v +
             QStringLiteral(" ON a.Fecha_Cierre = ") + v + QStringLiteral(".Fecha_Proceso AND a.Empresa = ") +
             v + QStringLiteral(".Empresa AND a.Transaccion = ") + v +
             QStringLiteral(".Transaccion AND a.Folio_Interno = ") + v +
             QStringLiteral(".Folio_Interno AND a.Item_Omd = ") + v + QStringLiteral(".Item_Omd AND ") + v +
             QStringLiteral(".Uso = 'L'");
    b += QStringLiteral(" WHERE a.Fecha_Cierre = :Fecha_cierre AND a.Comprometido <> 'I'");
    if (!f.b4.codes.isEmpty())
        b +=
            (ofB4 ? QStringLiteral(" AND a.Instrumento IN ") : QStringLiteral(" AND a.Instrumento NOT IN ")) +
            f.b4List.sql;
    b += f.kind;
    if (!marked)
        b += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE i WHERE i.Empresa = a.Empresa"
            " AND i.Transaccion = a.Transaccion AND i.Folio_Interno = a.Folio_Interno AND i.Item_Omd "
            "= a.Item_Omd"
            " AND i.Fecha_Cierre = :Aux_Fecha_Seleccion AND i.Proceso = :Proceso)"
            " AND NOT EXISTS (SELECT 1 FROM YQ_SUP_TSA_EXCLUYE e WHERE e.Empresa = a.Empresa"
            " AND e.Transaccion = a.Transaccion AND e.Folio_Interno = a.Folio_Interno AND e.Item_Omd "
            "= a.Item_Omd"
            " AND e.Fecha_Cierre = a.Fecha_Cierre AND e.Proceso = :Proceso)");
    b += f.scope + f.filters + QStringLiteral(" GROUP BY ") +
         (marked ? QStringLiteral("b.Incluye_en_Detalle, ") : QString()) + kFixedIncomeGroup;
    return b;
}

// The fixed-income page takes no pacts nor derivatives; the swap page the derivatives' second item.
std::optional<QString> fixedIncomeSql(AssetPage page, const AssetSelectionScope& s, core::Params& params,
                                      core::Ui& ui) {
    FixedIncomeQuery f;
    f.b4 = b4Instruments(s, ui);
    const auto scope = scopeCondition(s, params, ui);
    if (!scope)
        return std::nullopt;
    f.scope = *scope;
    f.filters = filterCondition(s, false, params);
    f.b4List = core::makeInList(QStringLiteral("b4_"), f.b4.codes);
    if (!f.b4.codes.isEmpty())
        params << f.b4List.params;
    f.kind = page == AssetPage::RentaFija
                 ? QStringLiteral(
                       " AND a.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                       " WHERE Implicancia IN ('PACTO', 'DERIVADO'))")
                 : QStringLiteral(
                       " AND a.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                       " WHERE Implicancia = 'DERIVADO') AND a.Item_Omd = 2");
    QStringList blocks;
    for (bool marked : {false, true}) {
        if (!marked && s.soloMarcados)
            continue;
        blocks << fixedIncomeBlock(f, marked, false);
        if (!f.b4.codes.isEmpty())
            blocks << fixedIncomeBlock(f, marked, true);
    }
    return blocks.join(QStringLiteral(" UNION "));
}

// The equity holdings by portfolio, marked at their percentage or unmarked at 100.
QString equityBlock(bool marked, const QString& scope, const QString& filters) {
    const QString grouped = QStringLiteral(
        "a.Empresa, a.Cartera, a.Transaccion, c.Codigo_Identidad, a.Instrumento, a.Nemotecnico, "
        "a.Moneda_Precio_Mdo");
    QString b = QStringLiteral("SELECT ") +
                (marked ? QStringLiteral("'S' AS Checked, b.Incluye_en_Detalle AS Incluye_en_Detalle, ")
                        : QStringLiteral("'N' AS Checked, 'N' AS Incluye_en_Detalle, ")) +
                QStringLiteral(
                    "a.Empresa AS Empresa, a.Cartera AS Cartera, a.Transaccion AS Transaccion,"
                    " c.Codigo_Identidad AS Emisor, a.Instrumento AS Instrumento,"
                    " a.Nemotecnico AS Nemotecnico, a.Moneda_Precio_Mdo AS Moneda_Instrum, ") +
                (marked ? QStringLiteral("b.Porcentaje") : QStringLiteral("100")) +
                QStringLiteral(
                    " AS Porcentaje, SUM(a.Valor_Mercado) AS Valor_Mercado_UM,"
                    " SUM(a.Valor_Mercado_MC) AS Valor_Mercado_MC"
                    " FROM YQ_RES_VALORIZA_RV a JOIN YQ_FIN_NEM_RVARI c ON c.Codigo_Nemotecnico = "
                    "a.Nemotecnico");
    if (marked)
        b += QStringLiteral(
            " JOIN YQ_SUP_TSA_INCLUYE b ON b.Fecha_Cierre = :Aux_Fecha_Seleccion"
            " AND b.Nemotecnico = a.Nemotecnico AND b.Transaccion = a.Transaccion"
            " AND b.Cartera = a.Cartera AND b.Empresa = a.Empresa AND b.Proceso = :Proceso");
    b += QStringLiteral(
        " WHERE a.Fecha_Cierre = :Fecha_cierre AND a.Transaccion NOT IN"
        " (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO')");
    if (!marked)
        b += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE i WHERE i.Empresa = a.Empresa"
            " AND i.Cartera = a.Cartera AND i.Transaccion = a.Transaccion"
            " AND i.Nemotecnico = a.Nemotecnico AND i.Fecha_Cierre = :Aux_Fecha_Seleccion"
            " AND i.Proceso = :Proceso)");
    b += scope + filters + QStringLiteral(" GROUP BY ") +
         (marked ? QStringLiteral("b.Incluye_en_Detalle, b.Porcentaje, ") : QString()) + grouped;
    return b;
}

std::optional<QString> equitySql(const AssetSelectionScope& s, core::Params& params, core::Ui& ui) {
    const auto scope = scopeCondition(s, params, ui);
    if (!scope)
        return std::nullopt;
    const QString filters = filterCondition(s, true, params);
    return s.soloMarcados ? equityBlock(true, *scope, filters)
                          : equityBlock(false, *scope, filters) + QStringLiteral(" UNION ") +
                                equityBlock(true, *scope, filters);
}

// The properties in force at the closing date, at the lower of their two appraisals.
std::optional<QString> realEstateSql(const AssetSelectionScope& s, core::Params& params, core::Ui& ui) {
    const auto scope = scopeCondition(s, params, ui);
    if (!scope)
        return std::nullopt;
    const QString inForce = QStringLiteral(
        " FROM YQ_SUP_BRAIZ a JOIN YQ_SUP_BRAIZ_TAS b ON b.Rol = a.Rol AND b.Fecha_Desde_Master = "
        "a.Fecha_Desde"
        " AND b.Fecha_Desde = (SELECT MAX(y.Fecha_Desde) FROM YQ_SUP_BRAIZ_TAS y WHERE y.Rol = a.Rol"
        " AND y.Fecha_Desde_Master = a.Fecha_Desde AND y.Fecha_Desde <= :Fecha_cierre"
        " AND (y.Fecha_Hasta >= :Fecha_cierre OR y.Fecha_Hasta IS NULL))");
    const QString where = QStringLiteral(
        " WHERE a.Tipo_Instrumento = 'BZ' AND a.Fecha_Desde = (SELECT MAX(x.Fecha_Desde) FROM "
        "YQ_SUP_BRAIZ x"
        " WHERE x.Rol = a.Rol AND x.Tipo_Instrumento = 'BZ' AND x.Fecha_Desde <= :Fecha_cierre"
        " AND (x.Fecha_Hasta >= :Fecha_cierre OR x.Fecha_Hasta IS NULL))");
    const QString columns = QStringLiteral(
        " a.Empresa AS Empresa, 'BRAIZ' AS Transaccion, a.Rol AS Rol, a.Ubicacion AS Ubicacion, a.Ciudad "
        "AS Ciudad,"
        " a.Comuna AS Comuna, a.Pais AS Pais, a.Moneda_Braiz AS Moneda_BRaiz,"
        " CASE WHEN b.Tasacion_1 < b.Tasacion_2 THEN b.Tasacion_1 ELSE b.Tasacion_2 END AS "
        "Valor_Tasacion");
    const QString mark = QStringLiteral(
        " c.Empresa = a.Empresa AND c.Transaccion = 'BRAIZ' AND c.Nemotecnico = a.Rol"
        " AND c.Fecha_Cierre = :Aux_Fecha_Seleccion AND c.Proceso = :Proceso");
    const QString unmarked = QStringLiteral("SELECT 'N' AS Checked, 'N' AS Incluye_en_Detalle,") + columns +
                             inForce + where +
                             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE c WHERE") +
                             mark + QStringLiteral(")") + *scope;
    const QString marked =
        QStringLiteral("SELECT 'S' AS Checked, c.Incluye_en_Detalle AS Incluye_en_Detalle,") + columns +
        inForce + QStringLiteral(" JOIN YQ_SUP_TSA_INCLUYE c ON") + mark + where + *scope;
    return s.soloMarcados ? marked : unmarked + QStringLiteral(" UNION ") + marked;
}

// The marks of the closing date itself, whatever date the other pages show.
QString otherFlowsSql() {
    return QStringLiteral(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM YQ_SUP_TSA_INCLUYE b WHERE b.Fecha_Cierre = "
        "a.Fecha_Proceso"
        " AND b.Proceso = a.Proceso AND b.Transaccion = a.Origen_Flujo AND b.Nemotecnico = a.Codigo_Flujo"
        " AND b.Incluye_en_Detalle = 'S') THEN 'S' ELSE 'N' END AS Checked, a.Origen_Flujo AS "
        "Origen_Flujo,"
        " a.Codigo_Flujo AS Codigo_Flujo, a.Valor_Flujo AS Monto_Asignado FROM YQ_SUP_TSA_FLUJOS_BRAIZ a"
        " WHERE a.Fecha_Proceso = :Fecha_cierre AND a.Tramo = 0 AND a.Proceso = :Proceso");
}

// An equity's assigned value is its percentage of its market value.
void assignEquityValues(core::MemTable& t) {
    for (t.first(); !t.eof(); t.next()) {
        t.edit();
        t.setValue(QStringLiteral("Valor_Asignado"), t.asFloat(QStringLiteral("Valor_Mercado_MC")) *
                                                         t.asFloat(QStringLiteral("Porcen_Asignado")) / 100);
        t.post();
    }
}

}  // namespace

AssetSelection::AssetSelection() {
    for (AssetPage p : kAssetPages)
        tables_[index(p)].setName(tableName(p));
    defineTables(tables_);
}

QString AssetSelection::tableName(AssetPage page) {
    static const char* names[] = {"T_Paradox_inc", "T_Paradox_Swap", "T_Paradox_RV", "T_Paradox_BRaices",
                                  "T_Paradox_OtrosFlujosAct"};
    return QLatin1String(names[index(page)]);
}

QString AssetSelection::valueField(AssetPage page) {
    switch (page) {
        case AssetPage::RentaVariable:
            return QStringLiteral("Valor_Asignado");
        case AssetPage::BienesRaices:
            return QStringLiteral("Valor_Tasacion");
        case AssetPage::OtrosFlujos:
            return QStringLiteral("Monto_Asignado");
        default:
            return QStringLiteral("Valor_Final_SVS_MC");
    }
}

bool AssetSelection::load(AssetPage page, const AssetSelectionScope& s, core::Ui& ui) {
    core::MemTable& t = table(page);
    t.clear();
    core::Params params;
    std::optional<QString> sql;
    switch (page) {
        case AssetPage::RentaFija:
        case AssetPage::Swap:
            sql = fixedIncomeSql(page, s, params, ui);
            break;
        case AssetPage::RentaVariable:
            sql = equitySql(s, params, ui);
            break;
        case AssetPage::BienesRaices:
            sql = realEstateSql(s, params, ui);
            break;
        case AssetPage::OtrosFlujos:
            sql = otherFlowsSql();
            break;
    }
    if (!sql)
        return false;
    core::Query q = db().query();
    q.prepare(*sql);
    q.bindAll(params);
    commonParams(s, q);
    q.exec();
    appendQueryRows(q, t,
                    {{QStringLiteral("incluye_en_detalle"), QStringLiteral("Detalle")},
                     {QStringLiteral("fecha_operacion"), QStringLiteral("Fecha_Compra")},
                     {QStringLiteral("porcentaje"), QStringLiteral("Porcen_Asignado")}},
                    rowLoaded);
    if (page == AssetPage::RentaVariable)
        assignEquityValues(t);
    t.first();
    return true;
}

void AssetSelection::loadAll(const AssetSelectionScope& scope, core::Ui& ui) {
    sumaTotales_ = false;
    for (AssetPage p : kAssetPages) {
        try {
            load(p, scope, ui);
        } catch (...) {
            sumaTotales_ = true;
            throw;
        }
    }
    sumaTotales_ = true;
    recomputeTotals();
}

bool AssetSelection::shown() const {
    for (AssetPage p :
         {AssetPage::RentaFija, AssetPage::Swap, AssetPage::RentaVariable, AssetPage::BienesRaices})
        if (table(p).rowCount() > 0)
            return true;
    return false;
}

double AssetSelection::grandTotal() const {
    double sum = 0;
    for (double t : totals_)
        sum += t;
    return sum;
}

void AssetSelection::recomputeTotals() {
    if (!sumaTotales_)
        return;
    for (AssetPage p : kAssetPages) {
        const core::MemTable& t = table(p);
        double sum = 0;
        for (int r : t.rows())
            if (isS(t, r, "Checked"))
                sum += t.at(r, valueField(p)).asFloat();
        totals_[index(p)] = sum;
    }
}

void AssetSelection::addToTotals(AssetPage page, double amount) {
    totals_[index(page)] += amount;
}

void AssetSelection::setChecked(AssetPage page, int row, bool checked) {
    core::MemTable& t = table(page);
    if (isS(t, row, "Checked") == checked)
        return;
    setText(t, row, "Checked", checked ? QStringLiteral("S") : QStringLiteral("N"));
    const double value = t.at(row, valueField(page)).asFloat();
    if (page == AssetPage::OtrosFlujos) {
        addToTotals(page, checked ? value : -value);
        return;
    }
    if (!sumaTotales_ || !shown())
        return;
    addToTotals(page, checked ? value : -value);
    if (!checked)
        setText(t, row, "Detalle", QStringLiteral("N"));
}

void AssetSelection::setDetail(AssetPage page, int row, bool detail) {
    if (page == AssetPage::OtrosFlujos)
        return;
    core::MemTable& t = table(page);
    // A row is in the detail only while it is checked.
    if (detail && !isS(t, row, "Checked") && shown())
        return;
    setText(t, row, "Detalle", detail ? QStringLiteral("S") : QStringLiteral("N"));
}

void AssetSelection::setPercentage(int row, double percentage, core::Ui& ui, const QString& caption) {
    core::MemTable& t = table(AssetPage::RentaVariable);
    if (percentage < 1 || percentage > 100) {
        ui.information(caption, QStringLiteral("Porcentaje Asignado debe estar en el rango de 1 A 100."));
        percentage = 100;
    }
    const double before = t.at(row, QStringLiteral("Valor_Asignado")).asFloat();
    const double after = t.at(row, QStringLiteral("Valor_Mercado_MC")).asFloat() * percentage / 100;
    t.setRecNo(row + 1);
    t.edit();
    t.setValue(QStringLiteral("Porcen_Asignado"), percentage);
    t.setValue(QStringLiteral("Valor_Asignado"), after);
    t.post();
    if (sumaTotales_ && shown() && isS(t, row, "Checked"))
        addToTotals(AssetPage::RentaVariable, after - before);
}

void AssetSelection::markAll(AssetPage page, bool checked) {
    core::MemTable& t = table(page);
    for (int r = 0; r < t.rowCount(); ++r) {
        setText(t, r, "Checked", checked ? QStringLiteral("S") : QStringLiteral("N"));
        if (!checked && page != AssetPage::OtrosFlujos && shown())
            setText(t, r, "Detalle", QStringLiteral("N"));
    }
    recomputeTotals();
}

void AssetSelection::detailAll(AssetPage page, bool detail) {
    if (page == AssetPage::OtrosFlujos)
        return;
    core::MemTable& t = table(page);
    for (int r = 0; r < t.rowCount(); ++r) {
        if (detail && !isS(t, r, "Checked"))
            continue;
        setText(t, r, "Detalle", detail ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

void AssetSelection::cancel() {
    for (AssetPage p :
         {AssetPage::RentaFija, AssetPage::Swap, AssetPage::RentaVariable, AssetPage::BienesRaices}) {
        table(p).clear();
        totals_[index(p)] = 0;
    }
}

QString AssetSelection::exportTitle(AssetPage page) {
    static const char* titles[] = {"Seleccion Renta Fija", "Seleccion Swap", "Seleccion Renta Variable",
                                   "Seleccion Bienes Raices", ""};
    return QLatin1String(titles[index(page)]);
}

core::MemTable AssetSelection::exportTable(AssetPage page) const {
    static const QStringList columns[] = {
        QStringLiteral(
            "Transaccion,Folio_Interno,Item_Omd,Nemotecnico,Emisor,Instrumento,Fecha_Compra,Moneda_Instrum,"
            "Valor_Nominal,Clasif_Riesgo,Cupones_Impagos,Valor_Final_SVS_MC,Checked")
            .split(QLatin1Char(',')),
        QStringLiteral(
            "Transaccion,Folio_Interno,Item_Omd,Nemotecnico,Emisor,Instrumento,Moneda_Instrum,Valor_Nominal,"
            "Clasif_Riesgo,Cupones_Impagos,Valor_Final_SVS_MC,Checked")
            .split(QLatin1Char(',')),
        QStringLiteral("Transaccion,Nemotecnico,Cartera,Emisor,Instrumento,Moneda_Instrum,Valor_Mercado_UM,"
                       "Valor_Mercado_MC,Porcen_Asignado,Checked")
            .split(QLatin1Char(',')),
        QStringLiteral("Rol,Ubicacion,Ciudad,Comuna,Pais,Moneda_BRaiz,Valor_Tasacion,Checked")
            .split(QLatin1Char(',')),
        {},
    };
    const core::MemTable& t = table(page);
    core::MemTable out(exportTitle(page));
    for (const QString& c : columns[index(page)]) {
        const int i = t.fieldIndex(c);
        out.addField(c == QLatin1String("Checked") ? QStringLiteral("Seleccion") : t.fieldName(i),
                     t.fieldType(i), t.fieldSize(i));
    }
    for (int r : t.rows()) {
        out.append();
        for (int c = 0; c < columns[index(page)].size(); ++c)
            out.field(c).setValue(t.at(r, columns[index(page)][c]).value());
        out.post();
    }
    return out;
}

TDateTime AssetSelection::previousMarksDate(TDateTime fecha, const QString& proceso) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT MAX(Fecha_Cierre) FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre < :f AND Proceso = :p"));
    q.bindDate(QStringLiteral(":f"), fecha);
    q.bind(QStringLiteral(":p"), proceso);
    q.exec();
    return q.next() && !q.isNull(0) ? q.asDate(0) : core::kNullDate;
}

bool AssetSelection::hasMarks(TDateTime fecha, const QString& proceso) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :f AND Proceso = :p"));
    q.bindDate(QStringLiteral(":f"), fecha);
    q.bind(QStringLiteral(":p"), proceso);
    q.exec();
    return q.next();
}

bool AssetSelection::save(const AssetSelectionScope& s, core::Ui& ui, const QString& caption,
                          const Progress& progress) {
    QStringList carteras;
    if (s.consolida) {
        carteras = pidColumn("Cartera", s.pid);
        if (carteras.isEmpty()) {
            ui.information(caption, QStringLiteral("No se especificaron carteras en consolidación"));
            return false;
        }
    } else {
        carteras << s.cartera.trimmed();
    }
    int total = 0;
    for (AssetPage p : kAssetPages)
        total += table(p).recordCount();

    core::TransactionGuard guard(db());
    deleteListedMarks(s, carteras, true);
    core::Query ins = db().query();
    ins.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        "Proceso,"
        " Incluye_en_Detalle, Nemotecnico, Cartera, Porcentaje) VALUES (:Fecha_Cierre, :Empresa, "
        ":Transaccion,"
        " :Folio_Interno, :Item_Omd, :Proceso, :Incluye_en_Detalle, :Nemotecnico, :Cartera, :Porcentaje)"));
    // A position listed twice (two rows of one key) is stored once.
    QSet<QString> stored;
    int done = 0;
    for (AssetPage p : kAssetPages) {
        const core::MemTable& t = table(p);
        for (int r : t.rows()) {
            if (progress)
                progress(++done, total);
            if (!isS(t, r, "Checked"))
                continue;
            const auto text = [&](const char* f) {
                return t.fieldIndex(QLatin1String(f)) < 0 ? QString() : t.at(r, QLatin1String(f)).asString();
            };
            QString empresa = text("Empresa"), transaccion = text("Transaccion"), folio, nemo, cartera,
                    detalle = text("Detalle");
            double item = 0, porcentaje = 0;
            switch (p) {
                case AssetPage::RentaFija:
                case AssetPage::Swap:
                    folio = text("Folio_Interno");
                    item = t.at(r, QStringLiteral("Item_Omd")).asFloat();
                    break;
                case AssetPage::RentaVariable:
                    nemo = text("Nemotecnico");
                    cartera = text("Cartera");
                    porcentaje = t.at(r, QStringLiteral("Porcen_Asignado")).asFloat();
                    break;
                case AssetPage::BienesRaices:
                    transaccion = QStringLiteral("BRAIZ");
                    nemo = text("Rol");
                    break;
                case AssetPage::OtrosFlujos:
                    empresa = s.empresa;
                    transaccion = text("Origen_Flujo");
                    nemo = text("Codigo_Flujo");
                    folio = QStringLiteral("0");
                    detalle = QStringLiteral("S");
                    break;
            }
            const QString key =
                QStringList{empresa, transaccion, folio, QString::number(item), nemo, cartera}.join(QChar(0));
            if (stored.contains(key))
                continue;
            stored.insert(key);
            ins.bindDate(QStringLiteral(":Fecha_Cierre"), s.fechaCierre);
            ins.bind(QStringLiteral(":Empresa"), empresa);
            ins.bind(QStringLiteral(":Transaccion"), transaccion);
            ins.bind(QStringLiteral(":Folio_Interno"), folio);
            ins.bind(QStringLiteral(":Item_Omd"), item);
            ins.bind(QStringLiteral(":Proceso"), s.proceso);
            ins.bind(QStringLiteral(":Incluye_en_Detalle"),
                     detalle == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
            ins.bind(QStringLiteral(":Nemotecnico"), nemo);
            ins.bind(QStringLiteral(":Cartera"), cartera);
            ins.bind(QStringLiteral(":Porcentaje"), porcentaje);
            ins.exec();
        }
    }
    guard.commit();
    return true;
}

}  // namespace tsa
