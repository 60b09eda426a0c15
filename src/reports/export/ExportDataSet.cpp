#include "reports/export/ExportDataSet.h"

#include <QRegularExpression>

#include "core/db/DbError.h"
#include "session/dmBaseDatos.h"

namespace reports {

void FieldDisplay::setLabel(const QString& field, const QString& label) {
    labels_.insert(field.toLower(), label);
}

void FieldDisplay::setVisible(const QString& field, bool visible) {
    if (visible) {
        hidden_.remove(field.toLower());
    } else {
        hidden_.insert(field.toLower());
    }
}

QString FieldDisplay::label(const QString& field) const {
    const QString label = labels_.value(field.toLower());
    return label.isEmpty() ? field : label;
}

bool FieldDisplay::isVisible(const QString& field) const {
    return !hidden_.contains(field.toLower());
}

ExportQuery OpenExportQuery(const QString& sql, const core::Params& params,
                            const core::ColumnTypes& columnTypes) {
    ExportQuery query;
    query.rows = core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), sql, params, columnTypes);
    return query;
}

ExportTable OpenExportTable(const QString& tableName) {
    // Only a plain (optionally owner-qualified) name goes into the statement; quoting would make
    // Oracle match the name's case exactly.
    static const QRegularExpression kPlainName(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    const QString sql = QStringLiteral("SELECT * FROM ") + tableName;
    if (!kPlainName.match(tableName).hasMatch()) {
        throw core::DbError(QStringLiteral("Nombre de tabla no válido: %1").arg(tableName), sql);
    }
    ExportTable table;
    table.rows = core::selectFrom(dmBaseDatos().Conexion_BaseDatos.handle(), sql);
    table.rows.setName(tableName);
    return table;
}

}  // namespace reports
