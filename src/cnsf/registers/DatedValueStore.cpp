#include "cnsf/registers/DatedValueStore.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlName.h"
#include "session/dmBaseDatos.h"

namespace cnsf {

namespace {

const QString kDesde = QStringLiteral("FECHA_DESDE");
const QString kHasta = QStringLiteral("FECHA_HASTA");

QString keyCondition(const DatedValueTable& table) {
    QStringList parts;
    for (const QString& column : table.keyColumns)
        parts << QStringLiteral("%1 = :%1").arg(core::requireSqlIdentifier(column, "key column"));
    parts << QStringLiteral("%1 = :%1").arg(kDesde);
    return parts.join(QStringLiteral(" AND "));
}

void bindKey(core::Query& q, const DatedValueTable& table, const DatedValue& row) {
    for (qsizetype i = 0; i < table.keyColumns.size(); ++i)
        q.bind(QLatin1Char(':') + table.keyColumns[i], row.keys.value(i));
    q.bindDate(QLatin1Char(':') + kDesde, row.desde);
}

const QString& tableName(const DatedValueTable& table) {
    return core::requireSqlTableName(table.table, "dated value table");
}

}  // namespace

bool datedValueExists(const DatedValueTable& table, const DatedValue& row) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(tableName(table), keyCondition(table)));
    bindKey(q, table, row);
    q.exec();
    return q.next();
}

void deleteDatedValue(core::Database& db, const DatedValueTable& table, const DatedValue& row) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tableName(table), keyCondition(table)));
    bindKey(q, table, row);
    q.exec();
}

void insertDatedValue(core::Database& db, const DatedValueTable& table, const DatedValue& row) {
    QStringList columns = table.keyColumns;
    columns << kDesde << core::requireSqlIdentifier(table.valueColumn, "value column");
    if (row.hasta != core::kNullDate)
        columns << kHasta;
    QStringList names;
    for (const QString& column : columns)
        names << QLatin1Char(':') + column;
    core::Query q = db.query();
    q.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tableName(table), columns.join(QStringLiteral(", ")), names.join(QStringLiteral(", "))));
    bindKey(q, table, row);
    q.bind(QLatin1Char(':') + table.valueColumn, row.value);
    if (row.hasta != core::kNullDate)
        q.bindDate(QLatin1Char(':') + kHasta, row.hasta);
    q.exec();
}

QList<DatedValue> readDatedValues(const DatedValueTable& table) {
    QStringList columns = table.keyColumns;
    columns << kDesde << table.valueColumn << kHasta;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                  .arg(columns.join(QStringLiteral(", ")), tableName(table)));
    q.exec();
    QList<DatedValue> rows;
    const int keys = static_cast<int>(table.keyColumns.size());
    while (q.next()) {
        DatedValue row;
        for (int i = 0; i < keys; ++i)
            row.keys << q.asString(i).trimmed();
        row.desde = q.asDate(keys);
        row.value = q.value(keys + 1);
        row.hasta = q.asDate(keys + 2);
        rows << row;
    }
    return rows;
}

}  // namespace cnsf
