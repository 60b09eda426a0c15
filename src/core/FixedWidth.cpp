#include "core/FixedWidth.h"

#include <algorithm>
#include <cmath>

#include "core/Rounding.h"

namespace core {

namespace {

constexpr int kMaxDecimals = 15;

// The value rounded to 'decimals' and scaled to a whole number of the last decimal; false when that
// is not finite or leaves the range a long long holds with room to spare.
bool scaledToInteger(double value, int decimals, long long& out) {
    const double unit = std::pow(10.0, decimals);
    if (!std::isfinite(value) || std::fabs(value) * unit >= 1e18) {
        return false;  // checked before rounding, which answers 0 when it overflows
    }
    const double scaled = RoundHalfAway(value, decimals) * unit;
    out = std::llround(scaled);  // absorbs the binary error of the scaling (2.68 * 100 = 268.00000000000003)
    return true;
}

unsigned long long magnitudeOf(long long value) {
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

QString overflowed(int width, bool* overflow) {
    if (overflow) {
        *overflow = true;
    }
    return QString(std::max(width, 0), QLatin1Char('*'));
}

// 'sign' is the character a field with a sign of its own writes; 0 for none, when a negative value
// brings its '-' inside the width.
QString zeroPadded(long long value, int width, char16_t sign, bool* overflow) {
    if (sign == 0 && value < 0) {
        sign = u'-';
    }
    const int room = width - (sign != 0 ? 1 : 0);
    const QString digits = QString::number(magnitudeOf(value));
    if (digits.size() > room) {
        return overflowed(width, overflow);
    }
    QString out;
    if (sign != 0) {
        out += QChar(sign);
    }
    return out + digits.rightJustified(room, QLatin1Char('0'));
}

QString dateDigits(TDateTime d, bool yearFirst) {
    if (std::trunc(d) == 0) {
        return QStringLiteral("00000000");
    }
    int year = 0, month = 0, day = 0;
    DecodeDate(d, year, month, day);
    const QString y = QString::number(year).rightJustified(4, QLatin1Char('0'));
    const QString m = QString::number(month).rightJustified(2, QLatin1Char('0'));
    const QString dd = QString::number(day).rightJustified(2, QLatin1Char('0'));
    return yearFirst ? y + m + dd : dd + m + y;
}

}  // namespace

QString fwText(const QString& text, int width) {
    if (width <= 0) {
        return QString();
    }
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString fwNumber(double value, int width, int decimals, bool withSign, bool* overflow) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    long long scaled = 0;
    if (!scaledToInteger(value, decimals, scaled)) {
        return overflowed(width, overflow);
    }
    return zeroPadded(scaled, width, withSign ? signOf(value) : char16_t(0), overflow);
}

QString fwInteger(long long value, int width, bool* overflow) {
    return zeroPadded(value, width, 0, overflow);
}

QString fwDateYmd(TDateTime d) {
    return dateDigits(d, true);
}

QString fwDateDmy(TDateTime d) {
    return dateDigits(d, false);
}

QString fwDecimal(double value, int width, int decimals, QChar decimalSeparator, bool* overflow) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    long long scaled = 0;
    if (!scaledToInteger(value, decimals, scaled)) {
        return overflowed(width, overflow);
    }
    unsigned long long unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const unsigned long long magnitude = magnitudeOf(scaled);
    QString text = QString::number(magnitude / unit);
    if (decimals > 0) {
        text += decimalSeparator;
        text += QString::number(magnitude % unit).rightJustified(decimals, QLatin1Char('0'));
    }
    if (scaled < 0) {
        text.prepend(QLatin1Char('-'));
    }
    if (text.size() > width) {
        return overflowed(width, overflow);
    }
    return text.rightJustified(width, QLatin1Char(' '));
}

}  // namespace core
