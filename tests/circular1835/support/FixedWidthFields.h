#pragma once
// The field kinds of the supervisor files written out from their rules, for tests that compute a
// record's expected characters themselves.

#include <QString>
#include <cmath>

namespace test::fixed {

inline QString text(const QString& v, int n) { return v.left(n).leftJustified(n, QLatin1Char(' ')); }
inline QString padded(qint64 magnitude, int n) { return QStringLiteral("%1").arg(magnitude, n, 10, QLatin1Char('0')); }
// Rounded half away from zero to whole units.
inline QString digits(double v, int n) { return padded(std::llround(v), n); }
// Rounded half away to d places; the whole part in i digits, then the d decimals.
inline QString amount(double v, int i, int d) {
    const qint64 scaled = std::llround(v * std::pow(10.0, d));
    const qint64 unit = qint64(std::pow(10.0, d));
    return padded(scaled / unit, i) + padded(scaled % unit, d);
}

}  // namespace test::fixed
