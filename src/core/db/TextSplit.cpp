#include "core/db/TextSplit.h"

#include "core/db/Dialect.h"

namespace core {

namespace {

QString positionOf(const Dialect& dialect, const QString& expr, const QString& separator) {
    return dialect.kind() == DbKind::MsSql ? QStringLiteral("CHARINDEX(%1, %2)").arg(separator, expr)
                                           : QStringLiteral("INSTR(%1, %2)").arg(expr, separator);
}

QString substringAt(const Dialect& dialect, const QString& expr, const QString& start,
                    const QString& length) {
    return QStringLiteral("%1(%2, %3, %4)")
        .arg(dialect.kind() == DbKind::MsSql ? QStringLiteral("SUBSTRING") : QStringLiteral("SUBSTR"), expr,
             start, length);
}

}  // namespace

// A CASE keeps a text without the separator from a negative length, which SQL Server refuses.
QString textBefore(const Dialect& dialect, const QString& expr, const QString& separator) {
    const QString at = positionOf(dialect, expr, separator);
    return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE %3 END")
        .arg(at, substringAt(dialect, expr, QStringLiteral("1"), at + QStringLiteral(" - 1")), expr);
}

QString textAfter(const Dialect& dialect, const QString& expr, const QString& separator) {
    const QString at = positionOf(dialect, expr, separator);
    return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE %3 END")
        .arg(at, substringAt(dialect, expr, at + QStringLiteral(" + 1"), dialect.length(expr)),
             dialect.blankText());
}

}  // namespace core
