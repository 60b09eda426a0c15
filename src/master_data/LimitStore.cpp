// unity-build: separate (its file-local names repeat those of a file beside it)
#include "master_data/LimitStore.h"

#include <array>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "master_data/VersionInForce.h"
#include "session/dmBaseDatos.h"
#include "session/register/RowColumns.h"
#include "session/startup/RunId.h"

namespace master_data {

namespace {

using core::FieldType;
using session::reg::Column;
using session::reg::bindColumns;
using session::reg::columnNames;
using session::reg::defineFields;
using session::reg::insertStatement;
using session::reg::readColumns;

// Header columns stored as they are (the key, Nodo, the optional columns and the end date apart).
constexpr std::array kHeader{
    Column{"Descripcion", FieldType::String, 120},     Column{"Clasif_Cartera", FieldType::String, 10},
    Column{"Tipo_Limite", FieldType::String, 10},      Column{"Relacion_Cia", FieldType::String, 10},
    Column{"Suma_Inversion", FieldType::String, 10},   Column{"Codigo_Porcentaje", FieldType::String, 10},
    Column{"Codigo_Porcentaje_Min", FieldType::String, 10}, Column{"Porc_Codigo_Limite", FieldType::String, 10},
    Column{"Tipo_Def_Limite", FieldType::String, 10},  Column{"Porcentaje", FieldType::Float},
    Column{"Porcentaje_Min", FieldType::Float},        Column{"Porcentaje_Cia", FieldType::Float},
    Column{"TipoClasif_Emisor", FieldType::String, 10}, Column{"Tipo_Reserva", FieldType::String, 10},
};
constexpr std::array kOptional{Column{"Valor_Comparacion", FieldType::String, 10}, Column{"Moneda", FieldType::String, 15}};

constexpr std::array kDetail{
    Column{"Codigo_RTPR", FieldType::String, 10},      Column{"Sin_Pres_Bursatil", FieldType::String, 1},
    Column{"Clasif_Riesgo", FieldType::String, 10},    Column{"Operacion", FieldType::String, 10},
    Column{"Presencia_Bursatil", FieldType::Float},    Column{"Aplica_Equiv", FieldType::String, 1},
    Column{"Incluye_Sin_Clasif", FieldType::String, 1}, Column{"Clasif_251", FieldType::String, 10},
    Column{"Nodo", FieldType::Float},                  Column{"Nacion", FieldType::String, 10},
    Column{"Emisor", FieldType::String, 10},           Column{"Operador_Motivo", FieldType::String, 10},
    Column{"Motivo", FieldType::String, 10},           Column{"Operador_Duration", FieldType::String, 10},
    Column{"Duration", FieldType::Float},              Column{"Anos_Vcto", FieldType::Float},
    Column{"Fecha_Ref_Vcto", FieldType::String, 10},   Column{"Operador_Plazo", FieldType::String, 10},
    Column{"Clasificadora_Riesgo", FieldType::String, 10}, Column{"Estrategia", FieldType::String, 10},
};

constexpr std::array kLista{Column{"Origen_Aplica_Sobre", FieldType::Float}, Column{"Porcentaje", FieldType::Float},
                            Column{"Codigo_Aplica", FieldType::String, 10}, Column{"Moneda_Monto", FieldType::String, 15}};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

// Binds the version key as :Proceso, :Codigo_Limite, :Fecha_Desde.
void bindKey(core::Query& q, const LimitKey& key) {
    q.bind(QStringLiteral(":Proceso"), key.Proceso.trimmed());
    q.bind(QStringLiteral(":Codigo_Limite"), key.Codigo_Limite.trimmed());
    q.bindDate(QStringLiteral(":Fecha_Desde"), key.Fecha_Desde);
}

const QString kKeyWhere = QStringLiteral(" WHERE Proceso = :Proceso AND Codigo_Limite = :Codigo_Limite AND Fecha_Desde = :Fecha_Desde");

LimitKey headerKey(const core::MemTable& header) {
    return {header.field(QStringLiteral("Proceso")).asString().trimmed(),
            header.field(QStringLiteral("Codigo_Limite")).asString().trimmed(),
            header.field(QStringLiteral("fecha_Desde")).asDate()};
}

void execKeyed(core::Database& database, const QString& sql, const LimitKey& key) {
    core::Query q = database.query();
    q.prepare(sql);
    bindKey(q, key);
    q.exec();
}

}  // namespace

LimitTables::LimitTables() {
    header.addField(QStringLiteral("Proceso"), FieldType::String, 10);
    header.addField(QStringLiteral("Codigo_Limite"), FieldType::String, 30);
    defineFields(header, kHeader);
    header.addField(QStringLiteral("Nodo_Cartera"), FieldType::Float);
    defineFields(header, kOptional);
    header.addField(QStringLiteral("fecha_Desde"), FieldType::Date);
    header.addField(QStringLiteral("Fecha_Hasta"), FieldType::Date);

    defineFields(detail, kDetail);
    detail.addField(QStringLiteral("Descripcion"), FieldType::String, 120);

    nemo.addField(QStringLiteral("Proceso"), FieldType::String, 10);
    nemo.addField(QStringLiteral("Codigo_Limite"), FieldType::String, 30);
    nemo.addField(QStringLiteral("fecha_Desde"), FieldType::Date);
    nemo.addField(QStringLiteral("Codigo_RTPR"), FieldType::String, 10);
    nemo.addField(QStringLiteral("Nemotecnico"), FieldType::String, 30);

    defineFields(lista, kLista);
    lista.addField(QStringLiteral("Item_Orden"), FieldType::Float);
}

void LimitTables::clear() {
    header.cancel();
    detail.cancel();
    header.clear();
    detail.clear();
    nemo.clear();
    lista.clearFilter();
    lista.clear();
}

bool hasComparisonColumns() {
    try {
        core::Query q = db().query();
        q.exec(QStringLiteral("SELECT Valor_Comparacion FROM YQ_SUP_251_LIM "));
        return true;
    } catch (const core::DbError&) {
        return false;
    }
}

bool loadLimit(const LimitKey& key, bool bComparacion, LimitTables& tables) {
    tables.clear();
    core::Query h = db().query();
    h.prepare(QStringLiteral("SELECT * FROM YQ_SUP_251_LIM") + kKeyWhere);
    bindKey(h, key);
    h.exec();
    if (!h.next()) return false;
    core::MemTable& header = tables.header;
    header.append();
    header.field(QStringLiteral("Proceso")).setAsString(h.asString(QStringLiteral("Proceso")).trimmed());
    header.field(QStringLiteral("Codigo_Limite")).setAsString(h.asString(QStringLiteral("Codigo_Limite")).trimmed());
    readColumns(h, header, kHeader);
    header.field(QStringLiteral("Nodo_Cartera")).setAsFloat(h.asDouble(QStringLiteral("Nodo")));
    if (bComparacion) readColumns(h, header, kOptional);
    // The reserve is kept only for a maximum taken on a reserve's amount.
    if (header.field(QStringLiteral("Codigo_Porcentaje")).asString() != QStringLiteral("MONTORESER"))
        header.field(QStringLiteral("Tipo_Reserva")).clear();
    header.field(QStringLiteral("fecha_Desde")).setAsDate(h.asDate(QStringLiteral("Fecha_Desde")));
    if (!h.isNull(QStringLiteral("Fecha_Hasta"))) header.field(QStringLiteral("Fecha_Hasta")).setAsDate(h.asDate(QStringLiteral("Fecha_Hasta")));
    header.post();
    h.finish();

    core::Query d = db().query();
    d.prepare(QStringLiteral("SELECT d.*, c.Descripcion_Nodo FROM YQ_SUP_251_LIM_DET d LEFT JOIN YQ_SYS_EST_CLA c"
                             " ON c.Codigo_Objeto = d.Clasif_251 AND c.Nodo = d.Nodo"
                             " WHERE d.Proceso = :Proceso AND d.Codigo_Limite = :Codigo_Limite AND d.Fecha_Desde = :Fecha_Desde"
                             " ORDER BY d.Codigo_RTPR"));
    bindKey(d, key);
    d.exec();
    while (d.next()) {
        tables.detail.append();
        readColumns(d, tables.detail, kDetail);
        if (!d.asString(QStringLiteral("Clasif_251")).trimmed().isEmpty())
            tables.detail.field(QStringLiteral("Descripcion")).setAsString(d.asString(QStringLiteral("Descripcion_Nodo")).trimmed());
        tables.detail.post();
    }

    core::Query n = db().query();
    n.prepare(QStringLiteral("SELECT Codigo_RTPR, Codigo_Nemotecnico FROM YQ_SUP_251_LIM_NEMO") + kKeyWhere +
              QStringLiteral(" ORDER BY Codigo_RTPR, Codigo_Nemotecnico"));
    bindKey(n, key);
    n.exec();
    while (n.next()) {
        tables.nemo.append();
        tables.nemo.field(QStringLiteral("Proceso")).setAsString(key.Proceso.trimmed());
        tables.nemo.field(QStringLiteral("Codigo_Limite")).setAsString(key.Codigo_Limite.trimmed());
        tables.nemo.field(QStringLiteral("fecha_Desde")).setAsDate(key.Fecha_Desde);
        tables.nemo.field(QStringLiteral("Codigo_RTPR")).setAsString(n.asString(0).trimmed());
        tables.nemo.field(QStringLiteral("Nemotecnico")).setAsString(n.asString(1).trimmed());
        tables.nemo.post();
    }

    core::Query l = db().query();
    l.prepare(QStringLiteral("SELECT * FROM YQ_SUP_251_LIM_LISTAVAL") + kKeyWhere + QStringLiteral(" ORDER BY Item_Orden"));
    bindKey(l, key);
    l.exec();
    while (l.next()) {
        tables.lista.append();
        readColumns(l, tables.lista, kLista);
        tables.lista.field(QStringLiteral("Item_Orden")).setAsFloat(l.asDouble(QStringLiteral("Item_Orden")));
        tables.lista.post();
    }
    tables.header.first();
    tables.detail.first();
    return true;
}

std::optional<TDateTime> limitVersionInForce(const QString& proceso, const QString& codigo, TDateTime date) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT MAX(Fecha_Desde) FROM YQ_SUP_251_LIM WHERE Proceso = :p AND Codigo_Limite = :c"
                             " AND Fecha_Desde <= :d AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :d2)"));
    q.bind(QStringLiteral(":p"), proceso.trimmed());
    q.bind(QStringLiteral(":c"), codigo.trimmed());
    return versionStartAt(q, date);
}

bool limitStillInForce(const QString& proceso, const QString& codigo, TDateTime desde) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_251_LIM WHERE Proceso = :p AND Codigo_Limite = :c AND Fecha_Hasta >= :d"));
    q.bind(QStringLiteral(":p"), proceso.trimmed());
    q.bind(QStringLiteral(":c"), codigo.trimmed());
    q.bindDate(QStringLiteral(":d"), desde);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

QStringList runPortfolios() {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT DISTINCT p.Cartera FROM YQ_SYS_PARAM_EMPRESA p WHERE p.Pid = :pid"
                             " AND EXISTS (SELECT 1 FROM YQ_FIN_CARTERAS c WHERE c.Cod_Cartera = p.Cartera) ORDER BY p.Cartera"));
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.exec();
    QStringList carteras;
    while (q.next()) carteras << q.asString(0).trimmed();
    return carteras;
}

void writeLimit(core::Database& database, const LimitTables& tables, const LimitSave& options) {
    const core::MemTable& header = tables.header;
    const int row = header.currentRow();
    const LimitKey key = headerKey(header);

    execKeyed(database, QStringLiteral("DELETE FROM YQ_SUP_251_LIM") + kKeyWhere, key);
    QStringList columns{QStringLiteral("Proceso"), QStringLiteral("Codigo_Limite"), QStringLiteral("Nodo")};
    columns << columnNames(kHeader);
    if (options.bComparacion) columns << columnNames(kOptional);
    columns << QStringLiteral("Fecha_Desde");
    const bool hasta = !header.field(QStringLiteral("Fecha_Hasta")).isNull() &&
                       header.field(QStringLiteral("Fecha_Hasta")).asDate() != core::kNullDate;
    if (hasta) columns << QStringLiteral("Fecha_Hasta");
    core::Query ins = database.query();
    ins.prepare(insertStatement(QStringLiteral("YQ_SUP_251_LIM"), columns));
    bindKey(ins, key);
    bindColumns(ins, header, row, kHeader);
    if (options.bComparacion) bindColumns(ins, header, row, kOptional);
    if (options.carteras) {
        ins.bind(QStringLiteral(":Clasif_Cartera"), QString());
        ins.bind(QStringLiteral(":Nodo"), 0.0);
    } else {
        ins.bind(QStringLiteral(":Clasif_Cartera"), header.field(QStringLiteral("Clasif_Cartera")).asString());
        ins.bind(QStringLiteral(":Nodo"), header.field(QStringLiteral("Nodo_Cartera")).asFloat());
    }
    if (header.field(QStringLiteral("Suma_Inversion")).asString().trimmed() != QStringLiteral("EMICLASIF"))
        ins.bind(QStringLiteral(":TipoClasif_Emisor"), QString());
    if (hasta) ins.bindDate(QStringLiteral(":Fecha_Hasta"), header.field(QStringLiteral("Fecha_Hasta")).asDate());
    ins.exec();

    execKeyed(database, QStringLiteral("DELETE FROM YQ_SUP_251_LIM_DET") + kKeyWhere, key);
    QStringList detailColumns{QStringLiteral("Proceso"), QStringLiteral("Codigo_Limite"), QStringLiteral("Fecha_Desde")};
    detailColumns << columnNames(kDetail);
    core::Query det = database.query();
    det.prepare(insertStatement(QStringLiteral("YQ_SUP_251_LIM_DET"), detailColumns));
    QStringList groups;
    for (int r : tables.detail.rows()) {
        bindKey(det, key);
        bindColumns(det, tables.detail, r, kDetail);
        det.exec();
        groups << tables.detail.at(r, QStringLiteral("Codigo_RTPR")).asString().trimmed();
    }

    // The version's tickers are replaced as a whole, and only groups the limit still names keep theirs.
    execKeyed(database, QStringLiteral("DELETE FROM YQ_SUP_251_LIM_NEMO") + kKeyWhere, key);
    core::Query nemo = database.query();
    nemo.prepare(QStringLiteral("INSERT INTO YQ_SUP_251_LIM_NEMO (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR, Codigo_Nemotecnico)"
                                " VALUES (:Proceso, :Codigo_Limite, :Fecha_Desde, :Codigo_RTPR, :Codigo_Nemotecnico)"));
    QStringList written;
    for (int r : tables.nemo.rows()) {
        const QString rtpr = tables.nemo.at(r, QStringLiteral("Codigo_RTPR")).asString().trimmed();
        const QString ticker = tables.nemo.at(r, QStringLiteral("Nemotecnico")).asString().trimmed();
        const LimitKey own{tables.nemo.at(r, QStringLiteral("Proceso")).asString().trimmed(),
                           tables.nemo.at(r, QStringLiteral("Codigo_Limite")).asString().trimmed(),
                           tables.nemo.at(r, QStringLiteral("fecha_Desde")).asDate()};
        if (own.Proceso != key.Proceso || own.Codigo_Limite != key.Codigo_Limite || own.Fecha_Desde != key.Fecha_Desde) continue;
        if (!groups.contains(rtpr) || ticker.isEmpty() || written.contains(rtpr + QLatin1Char('|') + ticker)) continue;
        written << rtpr + QLatin1Char('|') + ticker;
        bindKey(nemo, key);
        nemo.bind(QStringLiteral(":Codigo_RTPR"), rtpr);
        nemo.bind(QStringLiteral(":Codigo_Nemotecnico"), ticker);
        nemo.exec();
    }

    const QStringList carteras = runPortfolios();
    if (!carteras.isEmpty()) {
        execKeyed(database, QStringLiteral("DELETE FROM YQ_SUP_251_LIM_CARTERA") + kKeyWhere, key);
        if (options.carteras) {
            core::Query cartera = database.query();
            cartera.prepare(QStringLiteral("INSERT INTO YQ_SUP_251_LIM_CARTERA (Proceso, Codigo_Limite, Fecha_Desde, Cartera)"
                                           " VALUES (:Proceso, :Codigo_Limite, :Fecha_Desde, :Cartera)"));
            for (const QString& c : carteras) {
                bindKey(cartera, key);
                cartera.bind(QStringLiteral(":Cartera"), c);
                cartera.exec();
            }
        }
    }

    execKeyed(database, QStringLiteral("DELETE FROM YQ_SUP_251_LIM_LISTAVAL") + kKeyWhere, key);
    core::Query lista = database.query();
    lista.prepare(QStringLiteral("INSERT INTO YQ_SUP_251_LIM_LISTAVAL (PROCESO, CODIGO_LIMITE, FECHA_DESDE, ORIGEN_APLICA_SOBRE,"
                                 " ITEM_ORDEN, PORCENTAJE, CODIGO_APLICA, MONEDA_MONTO) VALUES (:Proceso, :Codigo_Limite,"
                                 " :Fecha_Desde, :Origen_Aplica_Sobre, :Item_Orden, :Porcentaje, :Codigo_Aplica, :Moneda_Monto)"));
    int item = 0;
    for (int r = 0; r < tables.lista.rowCount(); ++r) {
        bindKey(lista, key);
        bindColumns(lista, tables.lista, r, kLista);
        lista.bind(QStringLiteral(":Item_Orden"), ++item);
        lista.exec();
    }
}

void deleteLimit(core::Database& database, const LimitKey& key) {
    for (const char* table : {"YQ_SUP_251_LIM", "YQ_SUP_251_LIM_DET", "YQ_SUP_251_LIM_CARTERA", "YQ_SUP_251_LIM_NEMO",
                              "YQ_SUP_251_LIM_LISTAVAL"})
        execKeyed(database, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)) + kKeyWhere, key);
}

}  // namespace master_data
