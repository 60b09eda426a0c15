#include "circular1835/b2/registers/WorkTableSetStore.h"

#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

QString StoredFields::columnOf(const session::reg::Column& field) const {
    const QString name = QString::fromLatin1(field.name);
    const QString column = renamed ? renamed(name) : QString();
    return column.isEmpty() ? name : column;
}

QString StoredFields::insertSql(const QStringList& keyColumns, const QStringList& keyMarks) const {
    QStringList columns = keyColumns;
    QStringList marks = keyMarks;
    for (const session::reg::Column& c : fields) {
        columns << columnOf(c);
        marks << QLatin1Char(':') + QString::fromLatin1(c.name);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

bool readCompanySet(const StoredFields& stored, const QString& empresa, const QString& cartera, TDateTime fecha,
                    const QString& orderBy, const std::function<core::MemTable&(const core::Query&)>& into) {
    QStringList select;
    for (const session::reg::Column& c : stored.fields)
        select << stored.columnOf(c) + QStringLiteral(" AS ") + QString::fromLatin1(c.name);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE Empresa = :empresa AND Cartera = :cartera AND Fecha_Proceso = :fecha")
                      .arg(select.join(QStringLiteral(", ")), stored.table);
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":cartera"), cartera);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    q.exec();
    bool first = true;
    while (q.next()) {
        if (first && stored.guard && q.isNull(QString::fromLatin1(stored.guard))) return false;
        first = false;
        core::MemTable& list = into(q);
        list.append();
        session::reg::readColumns(q, list, stored.fields);
        list.post();
    }
    return !first;
}

void deleteCompanySet(core::Database& db, const QString& table, const QString& empresa, const QString& cartera,
                      TDateTime fecha) {
    core::Query q = db.query();
    // The table is one of the work tables named by the registers, never a typed name.
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE Fecha_Proceso = :Fecha AND EMPRESA = :EMPRESA AND CARTERA = :CARTERA")
                  .arg(table));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(fecha));
    q.bind(QStringLiteral(":EMPRESA"), empresa);
    q.bind(QStringLiteral(":CARTERA"), cartera);
    q.exec();
}

}  // namespace circular1835
