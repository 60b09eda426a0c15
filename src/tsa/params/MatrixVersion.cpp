#include "tsa/params/MatrixVersion.h"

#include <functional>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/register/RowColumns.h"

namespace tsa::params {

namespace {

// " WHERE PROCESO = :proceso AND <date> = :desde ..." for the key; the end date only when set.
QString keyCondition(const MatrixTable& table, const VersionKey& key, bool withHasta) {
    QString sql = (table.withProcess ? QStringLiteral(" WHERE PROCESO = :proceso AND %1 = :desde")
                                     : QStringLiteral(" WHERE %1 = :desde"))
                      .arg(table.startColumn);
    if (table.keyedByInstrument)
        sql += QStringLiteral(" AND INSTRUMENTO = :instrumento");
    for (size_t i = 0; i < table.keyCodes.size(); ++i)
        sql += QStringLiteral(" AND %1 = :codigo%2").arg(table.keyCodes[i].column).arg(i);
    if (withHasta && table.withEnd && table.endInKey && key.hasta != 0)
        sql += QStringLiteral(" AND FECHA_HASTA = :hasta");
    return sql;
}

void bindKey(core::Query& q, const MatrixTable& table, const VersionKey& key, TDateTime hasta) {
    if (table.withProcess)
        q.bind(QStringLiteral(":proceso"), key.proceso.trimmed());
    q.bindDate(QStringLiteral(":desde"), key.desde);
    if (table.keyedByInstrument)
        q.bind(QStringLiteral(":instrumento"), key.instrumento.trimmed());
    for (size_t i = 0; i < table.keyCodes.size(); ++i)
        q.bind(QStringLiteral(":codigo%1").arg(i), key.codes.value(static_cast<int>(i)).trimmed());
    if (hasta != 0 && table.withEnd && table.endInKey)
        q.bindDate(QStringLiteral(":hasta"), hasta);
}

bool isOptionalEmpty(const MatrixColumn& c, const core::MemTable& rows, int row) {
    return c.optional && (rows.at(row, QString::fromLatin1(c.name)).isNull() ||
                          rows.at(row, QString::fromLatin1(c.name)).asFloat() == 0);
}

QString whereKey(const KeyValues& key) {
    QStringList parts;
    for (const KeyValue& k : key)
        parts << QStringLiteral("%1 = :k_%1").arg(k.column);
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

void bindValues(core::Query& q, const KeyValues& values, const QString& prefix) {
    for (const KeyValue& k : values) {
        const QString name = prefix + k.column;
        if (k.date) {
            q.bindDate(name, k.value.toDouble());
        } else {
            q.bind(name, k.value);
        }
    }
}

void bindRow(core::Query& q, const std::vector<MatrixColumn>& columns, const core::MemTable& rows, int row) {
    for (const MatrixColumn& c : columns) {
        if (!c.stored)
            continue;
        const QString name = QString::fromLatin1(c.name);
        const QString param = QLatin1Char(':') + name;
        if (c.kind == MatrixColumn::Kind::Text) {
            q.bind(param, rows.at(row, name).asString().trimmed());
        } else if (isOptionalEmpty(c, rows, row)) {
            q.bindNull(param, QMetaType::fromType<double>());
        } else {
            q.bind(param, rows.at(row, name).asFloat());
        }
    }
}

void readRowsInto(core::Query& q, const std::vector<MatrixColumn>& columns, core::MemTable& rows,
                  const std::function<void(const core::Query&)>& onFirst = {}) {
    rows.clear();
    bool first = true;
    while (q.next()) {
        if (first && onFirst)
            onFirst(q);
        first = false;
        rows.append();
        for (const MatrixColumn& c : columns) {
            if (!c.stored)
                continue;
            const QString name = QString::fromLatin1(c.name);
            if (c.kind == MatrixColumn::Kind::Text) {
                rows.setValue(name, q.asString(name).trimmed());
            } else if (!(c.optional && q.asDouble(name) == 0)) {
                rows.setValue(name, q.asDouble(name));  // a NULL percentage reads 0
            }
        }
        rows.post();
    }
    rows.first();
}

QStringList columnNames(const std::vector<MatrixColumn>& columns) {
    QStringList out;
    for (const MatrixColumn& c : columns)
        if (c.stored)
            out << QString::fromLatin1(c.name);
    return out;
}

}  // namespace

void defineRows(core::MemTable& rows, const std::vector<MatrixColumn>& columns) {
    for (const MatrixColumn& c : columns) {
        rows.addField(QString::fromLatin1(c.name),
                      c.kind == MatrixColumn::Kind::Text ? core::FieldType::String : core::FieldType::Float,
                      c.kind == MatrixColumn::Kind::Text ? c.width : 0);
    }
}

session::SearchQuery versionSearch(const MatrixTable& table, const QString& proceso, const QString& caption) {
    QStringList columns;
    if (table.keyedByInstrument)
        columns << QStringLiteral("INSTRUMENTO");
    columns << table.startColumn;
    if (table.withEnd)
        columns << QStringLiteral("FECHA_HASTA");
    for (const KeyCode& k : table.keyCodes)
        columns << k.column;
    session::SearchQuery search;
    search.caption = caption;
    search.sql = QStringLiteral("SELECT DISTINCT %1 FROM %2%3 ORDER BY %4")
                     .arg(columns.join(QStringLiteral(", ")), table.table,
                          table.withProcess ? QStringLiteral(" WHERE PROCESO = :proceso") : QString(),
                          table.searchOrder);
    if (table.withProcess)
        search.params = {{QStringLiteral(":proceso"), proceso.trimmed()}};
    search.dateColumns = {table.startColumn};
    if (table.withEnd)
        search.dateColumns << QStringLiteral("FECHA_HASTA");
    return search;
}

Years readVersion(const MatrixTable& table, const VersionKey& key, core::MemTable& rows) {
    QStringList names = columnNames(table.columns);
    if (table.withYears)
        names << QStringLiteral("ANOS_EMI_DESDE") << QStringLiteral("ANOS_EMI_HASTA");
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(names.join(QStringLiteral(", ")), table.table) +
        keyCondition(table, key, true) + QStringLiteral(" ORDER BY ") + table.rowOrder);
    bindKey(q, table, key, key.hasta);
    q.exec();
    Years years;
    readRowsInto(q, table.columns, rows, [&](const core::Query& first) {
        if (table.withYears)
            years = {first.asDouble(QStringLiteral("ANOS_EMI_DESDE")),
                     first.asDouble(QStringLiteral("ANOS_EMI_HASTA"))};
    });
    return years;
}

void replaceVersion(core::Database& db, const MatrixTable& table, const VersionKey& key,
                    TDateTime previousHasta, const core::MemTable& rows, const Years& years) {
    VersionKey stored = key;
    stored.hasta = previousHasta;
    deleteVersion(db, table, stored);

    QStringList names;
    if (table.withProcess)
        names << QStringLiteral("PROCESO");
    names << table.startColumn;
    if (table.withEnd)
        names << QStringLiteral("FECHA_HASTA");
    if (table.keyedByInstrument)
        names << QStringLiteral("INSTRUMENTO");
    for (const KeyCode& k : table.keyCodes)
        names << k.column;
    if (table.withYears)
        names << QStringLiteral("ANOS_EMI_DESDE") << QStringLiteral("ANOS_EMI_HASTA");
    names << columnNames(table.columns);
    core::Query ins = db.query();
    ins.prepare(session::reg::insertStatement(table.table, names));
    for (int row : rows.rows()) {
        if (table.withProcess)
            ins.bind(QStringLiteral(":PROCESO"), key.proceso.trimmed());
        ins.bindDate(QLatin1Char(':') + table.startColumn, key.desde);
        if (table.withEnd && key.hasta != 0) {
            ins.bindDate(QStringLiteral(":FECHA_HASTA"), key.hasta);
        } else if (table.withEnd) {
            ins.bindNull(QStringLiteral(":FECHA_HASTA"));
        }
        if (table.keyedByInstrument)
            ins.bind(QStringLiteral(":INSTRUMENTO"), key.instrumento.trimmed());
        for (size_t i = 0; i < table.keyCodes.size(); ++i)
            ins.bind(QLatin1Char(':') + table.keyCodes[i].column,
                     key.codes.value(static_cast<int>(i)).trimmed());
        if (table.withYears) {
            ins.bind(QStringLiteral(":ANOS_EMI_DESDE"), years.desde);
            ins.bind(QStringLiteral(":ANOS_EMI_HASTA"), years.hasta);
        }
        bindRow(ins, table.columns, rows, row);
        ins.exec();
    }
}

void deleteVersion(core::Database& db, const MatrixTable& table, const VersionKey& key) {
    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM ") + table.table + keyCondition(table, key, true));
    bindKey(del, table, key, key.hasta);
    del.exec();
}

void readDetail(const DetailTable& detail, const KeyValues& key, core::MemTable& rows) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT DISTINCT %1 FROM %2")
                  .arg(columnNames(detail.columns).join(QStringLiteral(", ")), detail.table) +
              whereKey(key) + QStringLiteral(" ORDER BY ") + detail.rowOrder);
    bindValues(q, key, QStringLiteral(":k_"));
    q.exec();
    readRowsInto(q, detail.columns, rows);
}

void replaceDetail(core::Database& db, const DetailTable& detail, const KeyValues& key,
                   const KeyValues& extra, const core::MemTable& rows) {
    deleteDetail(db, detail.table, key);
    QStringList columns;
    for (const KeyValue& k : key + extra)
        columns << k.column;
    columns << columnNames(detail.columns);
    core::Query ins = db.query();
    ins.prepare(session::reg::insertStatement(detail.table, columns));
    for (int row : rows.rows()) {
        bindValues(ins, key + extra, QStringLiteral(":"));
        bindRow(ins, detail.columns, rows, row);
        ins.exec();
    }
}

bool detailExists(const DetailTable& detail, const KeyValues& key) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + detail.table + whereKey(key));
    bindValues(q, key, QStringLiteral(":k_"));
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

void updateDetail(core::Database& db, const QString& table, const KeyValues& key, const KeyValues& set) {
    QStringList parts;
    for (const KeyValue& k : set)
        parts << QStringLiteral("%1 = :s_%1").arg(k.column);
    core::Query q = db.query();
    q.prepare(QStringLiteral("UPDATE %1 SET %2").arg(table, parts.join(QStringLiteral(", "))) +
              whereKey(key));
    bindValues(q, set, QStringLiteral(":s_"));
    bindValues(q, key, QStringLiteral(":k_"));
    q.exec();
}

void deleteDetail(core::Database& db, const QString& table, const KeyValues& key) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM ") + table + whereKey(key));
    bindValues(q, key, QStringLiteral(":k_"));
    q.exec();
}

KeyValues versionKeyValues(const MatrixTable& table, const VersionKey& key) {
    KeyValues values;
    if (table.keyedByInstrument)
        values.append({QStringLiteral("INSTRUMENTO"), key.instrumento.trimmed()});
    values.append({table.startColumn, key.desde, true});
    for (size_t i = 0; i < table.keyCodes.size(); ++i)
        values.append({table.keyCodes[i].column, key.codes.value(static_cast<int>(i)).trimmed()});
    if (table.withProcess)
        values.append({QStringLiteral("PROCESO"), key.proceso.trimmed()});
    return values;
}

QStringList storedInstruments(const MatrixTable& table, const QString& proceso, TDateTime desde) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
                  "SELECT DISTINCT INSTRUMENTO FROM %1 WHERE PROCESO = :proceso AND FECHA_DESDE = :desde")
                  .arg(table.table));
    q.bind(QStringLiteral(":proceso"), proceso.trimmed());
    q.bindDate(QStringLiteral(":desde"), desde);
    q.exec();
    QStringList codes;
    while (q.next())
        codes << q.asString(0).trimmed();
    return codes;
}

QStringList generalCodes(const QString& codGeneral) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT DISTINCT Cod_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = :lista ORDER BY Cod_Detail"));
    q.bind(QStringLiteral(":lista"), codGeneral);
    q.exec();
    QStringList codes;
    while (q.next())
        codes << q.asString(0).trimmed();
    return codes;
}

QStringList instrumentCodes() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
    QStringList codes;
    while (q.next())
        codes << q.asString(0).trimmed();
    return codes;
}

}  // namespace tsa::params
