#include "reports/export/ExportValueText.h"

#include <algorithm>

#include "core/Strings.h"
#include "session/DM_Comun.h"

namespace reports {

namespace {

// The Windows locale facts GetLocaleInformation answers (LOCALE_SDECIMAL, LOCALE_STHOUSAND).
constexpr int kLocaleDecimal = 14;
constexpr int kLocaleThousands = 15;

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Length of the run of 'letter' (any case) starting at i.
int RunLength(const QString& pattern, int i, QChar letter) {
    int n = 0;
    while (i + n < pattern.size() && pattern[i + n].toLower() == letter) {
        ++n;
    }
    return n;
}

}  // namespace

QChar SessionDecimalSeparator() {
    const QString text = DM_Comun().GetLocaleInformation(kLocaleDecimal);
    return text.isEmpty() ? QLatin1Char('.') : text.at(0);
}

QChar SessionThousandsSeparator() {
    const QString text = DM_Comun().GetLocaleInformation(kLocaleThousands);
    if (!text.isEmpty() && text.at(0) != SessionDecimalSeparator()) {
        return text.at(0);
    }
    return SessionDecimalSeparator() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

QString GeneralFloatText(double value, QChar decimalSeparator) {
    return core::FormatGeneral(value, decimalSeparator);
}

QString FormatDateTime(const QString& pattern, TDateTime value) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    core::DecodeDate(value, year, month, day);
    core::DecodeTime(value, hour, minute, second, msec);

    QString out;
    bool afterHour = false;
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = static_cast<int>(end) + 1;
            continue;
        }
        bool hourToken = false;
        if (lower == QLatin1Char('y')) {
            const int n = RunLength(pattern, i, lower);
            out += n <= 2 ? TwoDigits(year % 100) : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
            i += n;
        } else if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('h') ||
                   lower == QLatin1Char('n') || lower == QLatin1Char('s')) {
            const int n = std::min(RunLength(pattern, i, lower), 2);
            int part = 0;
            if (lower == QLatin1Char('d')) {
                part = day;
            } else if (lower == QLatin1Char('m')) {
                part = afterHour ? minute : month;
            } else if (lower == QLatin1Char('h')) {
                part = hour;
                hourToken = true;
            } else if (lower == QLatin1Char('n')) {
                part = minute;
            } else {
                part = second;
            }
            out += n == 2 ? TwoDigits(part) : QString::number(part);
            i += n;
        } else if (lower == QLatin1Char('z')) {
            const int n = RunLength(pattern, i, lower) >= 3 ? 3 : 1;
            out += n == 3 ? QStringLiteral("%1").arg(msec, 3, 10, QLatin1Char('0')) : QString::number(msec);
            i += n;
        } else {
            out += c;  // separators and any other character
            ++i;
            if (c.isSpace() || c == QLatin1Char(':')) {
                continue;  // "hh:mm" still reads minutes
            }
        }
        afterHour = hourToken;
    }
    return out;
}

QString FieldText(const core::ConstFieldRef& field) {
    if (field.isNull()) {
        return {};
    }
    switch (field.type()) {
        case core::FieldType::Float:
            return GeneralFloatText(field.asFloat(), SessionDecimalSeparator());
        case core::FieldType::Date:
            return core::DateTimeToStr(field.asDate());  // the time only when there is one
        case core::FieldType::Integer:
        case core::FieldType::String:
        case core::FieldType::Boolean:
            break;
    }
    return field.asString();
}

bool IsNumericField(core::FieldType type) {
    return type == core::FieldType::Integer || type == core::FieldType::Float;
}

}  // namespace reports
