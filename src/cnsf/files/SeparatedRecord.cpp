#include "cnsf/files/SeparatedRecord.h"

#include <cmath>

#include "core/DateTime.h"
#include "core/Rounding.h"
#include "core/Strings.h"

namespace cnsf {

namespace {

QString zeroFilled(const QString& digits, int width) {
    return digits.size() >= width ? digits : QString(width - digits.size(), QLatin1Char('0')) + digits;
}

QString decimalText(double value, int digits, int decimals) {
    const double r = core::RoundHalfAway(value, decimals);
    QString text = QString::number(std::fabs(r), 'f', decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    text = zeroFilled(whole, digits) + (point < 0 ? QString() : text.mid(point));
    return r < 0 ? QLatin1Char('-') + text : text;
}

QString integerText(double value, int digits, bool rounded) {
    const double whole = rounded ? core::RoundHalfAway(value, 0) : core::Int(value);
    const QString text = zeroFilled(QString::number(std::fabs(whole), 'f', 0), digits);
    return whole < 0 ? QLatin1Char('-') + text : text;
}

}  // namespace

QString separatedField(const SeparatedField& field, const QVariant& value) {
    switch (field.kind) {
        case SeparatedKind::Text: {
            QString text = core::SeparatedValue(value.toString(), u"|");
            if (field.width > 0) {
                text.truncate(field.width);
                if (field.padded)
                    text = text.leftJustified(field.width, QLatin1Char(' '));
            }
            return text;
        }
        case SeparatedKind::Date: {
            const double date = value.toDouble();
            return date == core::kNullDate ? QString() : core::DateToStr(date);
        }
        case SeparatedKind::Decimal: {
            const double number = value.toDouble();
            if (number == 0 && field.emptyWhenZero)
                return QString();
            if (number == 0 && field.zeroAsZero)
                return QStringLiteral("0");
            return decimalText(number, field.digits, field.decimals);
        }
        case SeparatedKind::Integer: {
            const double number = value.toDouble();
            if (number == 0 && field.emptyWhenZero)
                return QString();
            return integerText(number, field.digits, field.rounded);
        }
    }
    return QString();
}

QString separatedLine(const SeparatedLayout& layout, const QVariantList& values) {
    QString line;
    for (size_t i = 0; i < layout.fields.size(); ++i)
        line += separatedField(layout.fields[i], values.value(static_cast<qsizetype>(i))) + QLatin1Char('|');
    return line + QLatin1Char(';');
}

}  // namespace cnsf
