#include "core/DateTime.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace core {

namespace {

constexpr long long kMsPerDay = 86'400'000;
constexpr long long kSecondsPerDay = 86'400;
// Days from 1970-01-01 (the epoch of the civil-day algorithm) back to day 0, 1899-12-30.
constexpr long long kDaysFrom1899To1970 = 25'569;
constexpr qint64 kJulianDayOfDay0 = 2'415'019;

// Proleptic Gregorian calendar, after H. Hinnant's days_from_civil / civil_from_days.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// A TDateTime split into its calendar day (signed, day 0 = 1899-12-30) and the time of day.
struct DayAndTime {
    long long day = 0;
    long long msOfDay = 0;
};

// Before 1899-12-30 the whole part is still the day and the fraction's magnitude the time
// (-1.25 is 1899-12-29 06:00). Rounding to the millisecond keeps 0.99999999 noise from
// reading as the previous day.
DayAndTime Split(TDateTime d) {
    if (!std::isfinite(d) || std::fabs(d) > 1e10) {
        return {};
    }
    const long long ms = std::llround(d * static_cast<double>(kMsPerDay));
    return {ms / kMsPerDay, std::llabs(ms) % kMsPerDay};
}

TDateTime Compose(long long day, long long msOfDay) {
    const double time = static_cast<double>(msOfDay) / static_cast<double>(kMsPerDay);
    return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

// The day and the time rounded to the whole second, as texts show them; 23:59:59.6 rolls over.
DayAndTime SplitToSeconds(TDateTime d) {
    DayAndTime parts = Split(d);
    long long seconds = (parts.msOfDay + 500) / 1000;
    if (seconds == kSecondsPerDay) {
        ++parts.day;
        seconds = 0;
    }
    parts.msOfDay = seconds * 1000;
    return parts;
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString TimeText(long long msOfDay) {
    const int seconds = static_cast<int>(msOfDay / 1000);
    return TwoDigits(seconds / 3600) + QLatin1Char(':') + TwoDigits(seconds / 60 % 60) + QLatin1Char(':') +
           TwoDigits(seconds % 60);
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    out = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                              kDaysFrom1899To1970);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result = kNullDate;
    if (!TryEncodeDate(year, month, day, result)) {
        throw std::invalid_argument(
            QStringLiteral("Invalid date %1-%2-%3").arg(year).arg(month).arg(day).toStdString());
    }
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999) {
        throw std::invalid_argument(QStringLiteral("Invalid time %1:%2:%3.%4")
                                        .arg(hour)
                                        .arg(minute)
                                        .arg(second)
                                        .arg(msec)
                                        .toStdString());
    }
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + msec;
    return Compose(0, ms);
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) {
    CivilFromDays(Split(d).day - kDaysFrom1899To1970, year, month, day);
}

void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec) {
    const long long ms = Split(d).msOfDay;
    hour = static_cast<int>(ms / 3'600'000);
    minute = static_cast<int>(ms / 60'000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int YearOf(TDateTime d) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    return y;
}

int MonthOf(TDateTime d) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    return m;
}

int DayOf(TDateTime d) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    return day;
}

TDateTime DateOf(TDateTime d) {
    return static_cast<double>(Split(d).day);
}

int DayOfWeek(TDateTime d) {
    // Day 0 (1899-12-30) was a Saturday.
    const int mod = static_cast<int>(((Split(d).day % 7) + 7) % 7);
    return mod == 0 ? 7 : mod;
}

bool IsWeekend(TDateTime d) {
    const int dow = DayOfWeek(d);
    return dow == 1 || dow == 7;
}

TDateTime EndOfMonth(TDateTime d) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    return EncodeDate(y, m, DaysInMonth(y, m));
}

TDateTime StartOfMonth(TDateTime d) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    return EncodeDate(y, m, 1);
}

TDateTime IncMonth(TDateTime d, int months) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    const long long index = static_cast<long long>(y) * 12 + (m - 1) + months;
    const int year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
    const int month = static_cast<int>(index - static_cast<long long>(year) * 12) + 1;
    const TDateTime date = EncodeDate(year, month, std::min(day, DaysInMonth(year, month)));
    return Compose(static_cast<long long>(date), Split(d).msOfDay);
}

void YearsAndMonthsBetween(TDateTime from, TDateTime to, int& years, int& months) {
    int y1 = 0, m1 = 0, d1 = 0;
    int y2 = 0, m2 = 0, d2 = 0;
    DecodeDate(from, y1, m1, d1);
    DecodeDate(to, y2, m2, d2);
    years = y2 - y1;
    months = m2 - m1;
    if (months < 0) {
        months += 12;
        --years;
    }
    if (years < 0) {
        years = 0;
    }
}

int MonthsBetween(TDateTime from, TDateTime to) {
    if (DateOf(to) < DateOf(from)) {
        return -MonthsBetween(to, from);
    }
    int y1, m1, d1, y2, m2, d2;
    DecodeDate(from, y1, m1, d1);
    DecodeDate(to, y2, m2, d2);
    int months = (y2 - y1) * 12 + (m2 - m1);
    // A month is complete once to's day reaches from's day, or to is its month's last day (the
    // anniversary clamped as IncMonth does); times of day are ignored.
    if (d2 < d1 && d2 < DaysInMonth(y2, m2)) {
        --months;
    }
    return months;
}

TDateTime Date() {
    return FromQDate(QDate::currentDate());
}

TDateTime Now() {
    return FromQDateTime(QDateTime::currentDateTime());
}

QDate ToQDate(TDateTime d) {
    const long long day = Split(d).day;
    if (day == 0) {
        return {};
    }
    return QDate::fromJulianDay(day + kJulianDayOfDay0);
}

QDateTime ToQDateTime(TDateTime d) {
    if (d == kNullDate) {
        return {};
    }
    const DayAndTime parts = Split(d);
    // A time-only value keeps day 0 as its date, as the type itself does.
    return QDateTime(QDate::fromJulianDay(parts.day + kJulianDayOfDay0),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(parts.msOfDay)));
}

TDateTime FromQDate(const QDate& d) {
    if (!d.isValid()) {
        return kNullDate;
    }
    return static_cast<double>(d.toJulianDay() - kJulianDayOfDay0);
}

TDateTime FromQDateTime(const QDateTime& dt) {
    if (!dt.isValid()) {
        return kNullDate;
    }
    return Compose(static_cast<long long>(FromQDate(dt.date())), dt.time().msecsSinceStartOfDay());
}

QString ToIsoText(TDateTime d) {
    const DayAndTime parts = SplitToSeconds(d);
    int y, m, day;
    CivilFromDays(parts.day - kDaysFrom1899To1970, y, m, day);
    QString text;
    if (y >= 0 && y <= 9999) {
        // Every bound date goes through here: written digit by digit, without arg().
        const char16_t chars[10] = {char16_t(u'0' + y / 1000),      char16_t(u'0' + y / 100 % 10),
                                    char16_t(u'0' + y / 10 % 10),   char16_t(u'0' + y % 10),
                                    u'-',                           char16_t(u'0' + m / 10),
                                    char16_t(u'0' + m % 10),        u'-',
                                    char16_t(u'0' + day / 10),      char16_t(u'0' + day % 10)};
        text = QString(reinterpret_cast<const QChar*>(chars), 10);
    } else {
        text = QStringLiteral("%1-%2-%3").arg(y, 4, 10, QLatin1Char('0')).arg(TwoDigits(m), TwoDigits(day));
    }
    if (parts.msOfDay != 0) {
        text += QLatin1Char(' ') + TimeText(parts.msOfDay);
    }
    return text;
}

namespace {

// "yyyy-MM-dd" alone, the form SQLite gives every stored date: read without the pattern.
bool TryFromPlainIsoDate(const QString& text, TDateTime& out) {
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-')) {
        return false;
    }
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < lengths[p]; ++k) {
            const char16_t c = text[starts[p] + k].unicode();
            if (c < u'0' || c > u'9') {
                return false;
            }
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    return TryEncodeDate(parts[0], parts[1], parts[2], out);
}

}  // namespace

bool TryFromIsoText(const QString& text, TDateTime& out) {
    if (text.size() == 10 && text[4] == QLatin1Char('-')) {
        return TryFromPlainIsoDate(text, out);
    }
    static const QRegularExpression kIso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2}):(\d{2})(\.\d+)?)?$)"));
    const QRegularExpressionMatch match = kIso.match(text.trimmed());
    if (!match.hasMatch()) {
        return false;
    }
    TDateTime date = kNullDate;
    if (!TryEncodeDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                       date)) {
        return false;
    }
    long long ms = 0;
    if (match.hasCaptured(4)) {
        const int hour = match.captured(4).toInt();
        const int minute = match.captured(5).toInt();
        const int second = match.captured(6).toInt();
        if (hour > 23 || minute > 59 || second > 59) {
            return false;
        }
        // Drivers give anywhere from 0 to 7 fraction digits; keep the millisecond.
        const double fraction =
            match.hasCaptured(7) ? (QLatin1Char('0') + match.captured(7)).toDouble() : 0.0;
        ms = ((hour * 60LL + minute) * 60 + second) * 1000 + std::llround(fraction * 1000.0);
    }
    out = ms >= kMsPerDay ? Compose(static_cast<long long>(date) + 1, ms - kMsPerDay)
                          : Compose(static_cast<long long>(date), ms);
    return true;
}

QString DateToStr(TDateTime d) {
    int y, m, day;
    DecodeDate(d, y, m, day);
    return QStringLiteral("%1/%2/%3").arg(TwoDigits(day), TwoDigits(m)).arg(y, 4, 10, QLatin1Char('0'));
}

QString DateTimeToStr(TDateTime d) {
    const DayAndTime parts = SplitToSeconds(d);
    QString text = DateToStr(static_cast<double>(parts.day));
    if (parts.msOfDay != 0) {
        text += QLatin1Char(' ') + TimeText(parts.msOfDay);
    }
    return text;
}

bool TryStrToDate(const QString& text, TDateTime& out) {
    static const QRegularExpression kShortDate(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})$)"));
    const QRegularExpressionMatch match = kShortDate.match(text.trimmed());
    if (!match.hasMatch()) {
        return false;
    }
    return TryEncodeDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt(),
                         out);
}

}  // namespace core
