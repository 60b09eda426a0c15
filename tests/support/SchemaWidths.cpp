#include "support/SchemaWidths.h"

#include <QFile>
#include <QRegularExpression>

#include "support/TestEnv.h"

namespace test {

int columnWidth(const QString& table, const QString& column) {
    QFile file(sourcePath(QStringLiteral("schema/%1.sql").arg(table.toUpper())));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression declaration(
        QStringLiteral("^\\s*%1\\s+(?:VAR)?CHAR\\((\\d+)\\)").arg(QRegularExpression::escape(column)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = declaration.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace test
