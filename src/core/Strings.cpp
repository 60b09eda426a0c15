#include "core/Strings.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/Rounding.h"

namespace core {

namespace {

bool IsTrimmed(QChar c) {
    return c.unicode() <= u' ';
}

}  // namespace

QString Trim(const QString& text) {
    // Most texts have nothing to trim: handed back shared, not cut twice.
    if (text.isEmpty() || (!IsTrimmed(text.front()) && !IsTrimmed(text.back()))) {
        return text;
    }
    return TrimRight(TrimLeft(text));
}

QString TrimLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && IsTrimmed(text.at(start))) {
        ++start;
    }
    return text.mid(start);
}

QString TrimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && IsTrimmed(text.at(end - 1))) {
        --end;
    }
    return text.left(end);
}

bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), IsTrimmed);
}

QString PadLeft(const QString& text, int width, QChar ch) {
    return text.rightJustified(width, ch, false);
}

QString PadRight(const QString& text, int width, QChar ch) {
    return text.leftJustified(width, ch, false);
}

QString ErrorListText(const QString& text, int limit) {
    QString line = text.left(std::max(limit, 1) + 1);
    for (QChar& c : line) {
        if (c == u'\n' || c == u'\r') c = u' ';
    }
    if (line.size() > limit) {
        line = line.left(std::max(limit - 1, 0));
        if (!line.isEmpty() && line.back().isHighSurrogate()) line.chop(1);
        line += QChar(0x2026);
    }
    return line;
}

QString FitLeft(const QString& text, int width, QChar ch) {
    return text.leftJustified(width, ch, true);
}

QString FitRight(const QString& text, int width, QChar ch) {
    if (text.size() > width) {
        return text.right(std::max(width, 0));
    }
    return text.rightJustified(width, ch, false);
}

QString ReplaceChar(const QString& text, QChar from, QChar to) {
    QString result = text;
    return result.replace(from, to);
}

QString SeparatedValue(const QString& value, QStringView separator) {
    if (separator.isEmpty() || !value.contains(separator)) {
        return value;
    }
    QString result = value;
    return result.replace(separator.toString(), QStringLiteral(" "));
}

QString UpperCase(const QString& text) {
    return text.toUpper();
}

QString LowerCase(const QString& text) {
    return text.toLower();
}

QString FormatFixed(double value, int decimals, QChar decimalSeparator) {
    // RoundHalfAway already gives the double nearest the rounded decimal (and never -0), so printing
    // it with that many digits writes exactly that decimal.
    QString text = QString::number(RoundHalfAway(value, decimals), 'f', std::max(decimals, 0));
    if (decimalSeparator != u'.') {
        text.replace(u'.', decimalSeparator);
    }
    return text;
}

QString FormatFixedThousands(double value, int decimals, QChar decimalSeparator, QChar thousandsSeparator) {
    QString text = FormatFixed(value, decimals, decimalSeparator);
    const qsizetype digitsStart = text.startsWith(u'-') ? 1 : 0;
    qsizetype digitsEnd = decimals > 0 ? text.lastIndexOf(decimalSeparator) : text.size();
    while (digitsEnd - digitsStart > 3) {
        digitsEnd -= 3;
        text.insert(digitsEnd, thousandsSeparator);
    }
    return text;
}

bool ReadPlainDigits(QStringView text, qint64& value) {
    if (text.isEmpty() || text.size() > 15) {
        return false;
    }
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        n = n * 10 + (c.unicode() - u'0');
    }
    value = n;
    return true;
}

namespace {

// A value of at most four decimals (rates, prices, percentages mostly are) is the decimal nearest to
// it: written from its digits it reads as the general form writes it, without a conversion to text.
bool appendFourDecimals(double value, QChar decimalSeparator, QString& out) {
    if (std::abs(value) >= 1e9) {
        return false;
    }
    const double scaled = std::nearbyint(value * 10000);
    if (scaled / 10000 != value) {
        return false;
    }
    const auto n = static_cast<qint64>(std::abs(scaled));
    if (value < 0) {
        out += u'-';
    }
    out += QString::number(n / 10000);
    qint64 decimals = n % 10000;
    if (decimals != 0) {
        int digits = 4;
        while (decimals % 10 == 0) {
            decimals /= 10;
            --digits;
        }
        out += decimalSeparator;
        out += QString::number(decimals).rightJustified(digits, u'0');
    }
    return true;
}

}  // namespace

QString FormatGeneral(double value, QChar decimalSeparator) {
    if (!std::isfinite(value) || value == 0.0) {
        return QStringLiteral("0");  // never "-0"
    }
    QString fast;
    if (appendFourDecimals(value, decimalSeparator, fast)) {
        return fast;
    }
    const QString general = QString::number(value, 'g', 15);
    const qsizetype e = general.indexOf(u'e');
    QString mantissa = e < 0 ? general : general.left(e);
    mantissa.replace(u'.', decimalSeparator);
    if (e < 0) {
        return mantissa;
    }
    // "1.5e-07" is written "1,5E-7": no plus sign, no leading zeros in the exponent.
    const int exponent = general.mid(e + 1).toInt();
    return mantissa + u'E' + QString::number(exponent);
}

double ParseNumber(const QString& text, QChar decimalSeparator, bool* ok) {
    const QString sep = QRegularExpression::escape(QString(decimalSeparator));
    const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    const QString trimmed = Trim(text);
    bool parsed = false;
    double value = 0.0;
    if (pattern.match(trimmed).hasMatch()) {
        QString plain = trimmed;
        plain.replace(decimalSeparator, u'.');
        value = plain.toDouble(&parsed);
    }
    if (!parsed) {
        value = 0.0;
    }
    if (ok != nullptr) {
        *ok = parsed;
    }
    return value;
}

}  // namespace core
