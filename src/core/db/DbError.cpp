#include "core/db/DbError.h"

namespace core {

namespace {

QString composeMessage(const QString& driverText, const QString& sql, const QString& context) {
    QString text = context.isEmpty() ? driverText : context + QStringLiteral(": ") + driverText;
    if (!sql.isEmpty()) {
        text += QLatin1Char('\n') + sql;
    }
    return text;
}

}  // namespace

DbError::DbError(const QString& driverText, const QString& sql, const QString& context)
    : std::runtime_error(composeMessage(driverText, sql, context).toStdString()),
      driverText_(driverText),
      sql_(sql),
      context_(context) {}

QString DbError::message() const {
    return QString::fromUtf8(what());
}

}  // namespace core
