#include "session/register/RowColumns.h"

#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace session::reg {

void defineFields(core::MemTable& table, std::span<const Column> columns) {
    for (const Column& c : columns)
        table.addField(QString::fromLatin1(c.name), c.type, c.size);
}

QStringList columnNames(std::span<const Column> columns) {
    QStringList names;
    for (const Column& c : columns)
        names << QString::fromLatin1(c.name);
    return names;
}

void readColumns(const core::Query& query, core::MemTable& table, std::span<const Column> columns) {
    for (const Column& c : columns) {
        const QString name = QString::fromLatin1(c.name);
        if (query.isNull(name)) {
            table.field(name).clear();
        } else if (c.type == core::FieldType::Date) {
            table.field(name).setAsDate(query.asDate(name));
        } else if (c.type == core::FieldType::String) {
            table.field(name).setAsString(query.asString(name).trimmed());
        } else {
            table.field(name).setAsFloat(query.asDouble(name));
        }
    }
}

void bindColumns(core::Query& query, const core::MemTable& table, int row, std::span<const Column> columns,
                 const std::function<QString(const Column&, const QString&)>& text) {
    for (const Column& c : columns) {
        const QString name = QString::fromLatin1(c.name);
        const QString mark = QLatin1Char(':') + name;
        const core::ConstFieldRef value = table.at(row, name);
        if (value.isNull()) {
            query.bindNull(mark, c.type == core::FieldType::String ? QMetaType::fromType<QString>()
                                                                   : QMetaType::fromType<double>());
        } else if (c.type == core::FieldType::Date) {
            query.bindDate(mark, value.asDate());
        } else if (c.type == core::FieldType::String) {
            query.bind(mark, text ? text(c, value.asString()) : value.asString());
        } else if (c.type == core::FieldType::Integer) {
            query.bind(mark, value.asLargeInt());
        } else {
            query.bind(mark, value.asFloat());
        }
    }
}

void readRows(core::MemTable& table, std::span<const Column> columns, const FilteredSql& statement) {
    table.clear();
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(statement.sql);
    q.bindAll(statement.params);
    for (const auto& [name, day] : statement.days)
        q.bindDate(name, day);
    q.exec();
    while (q.next()) {
        table.append();
        readColumns(q, table, columns);
        table.post();
    }
    table.first();
}

void appendValidityRange(FilteredSql& s, const ValidityRange& range) {
    if (range.inicial) {
        s.sql += QStringLiteral(" AND Fecha_Vigencia >=:Fecha_Inicial");
        s.days.append({QStringLiteral(":Fecha_Inicial"), *range.inicial});
    }
    if (range.final_) {
        s.sql += QStringLiteral(" AND Fecha_Vigencia <=:Fecha_Final");
        s.days.append({QStringLiteral(":Fecha_Final"), *range.final_});
    }
}

core::Params exportParams(const FilteredSql& statement) {
    core::Params params = statement.params;
    for (const auto& [name, day] : statement.days)
        params.append({name, core::ToQDate(day)});
    return params;
}

QString insertStatement(const QString& table, const QStringList& names) {
    QStringList marks;
    for (const QString& n : names)
        marks << QLatin1Char(':') + n;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

}  // namespace session::reg
