#include "circular1835/b12_b14/LoadFieldReading.h"

#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"

namespace circular1835::loads {

QString upperText(const QString& field) {
    return field.trimmed().toUpper();
}

QString cleanText(const QString& field) {
    return DM_Comun().ValidaCaracteresCirculares(upperText(field));
}

std::optional<double> plainNumber(const QString& field, session::reg::NumberKind kind) {
    double value = 0;
    if (!reports::fileAmount(field.trimmed(), value, kind))
        return std::nullopt;
    return value;
}

std::optional<double> amount(const QString& field, session::reg::NumberKind kind) {
    double value = 0;
    if (!reports::fileLooseAmount(field, value, kind))
        return std::nullopt;
    return value;
}

QString atLine(const QString& message, int line) {
    return message + QString::number(line);
}

}  // namespace circular1835::loads
