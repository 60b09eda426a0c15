#pragma once
// The program's date type: whole days since 30/12/1899, the fraction is the time of day.
// 0 is the null date. Kept a plain double so date arithmetic (d + 1, d2 - d1) reads naturally.
// Before 1899-12-30 the whole part is the day and the fraction's magnitude the time (-1.25 is
// 1899-12-29 06:00). Decoding rounds to the millisecond, so floating noise never shows the wrong day.

#include <QDate>
#include <QDateTime>
#include <QString>

using TDateTime = double;

namespace core {

constexpr TDateTime kNullDate = 0.0;

// Calendar
TDateTime EncodeDate(int year, int month, int day);  // throws std::invalid_argument on an invalid date
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);  // throws std::invalid_argument
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec);
int YearOf(TDateTime d);
int MonthOf(TDateTime d);
int DayOf(TDateTime d);
TDateTime DateOf(TDateTime d);  // the day, time dropped
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
int DayOfWeek(TDateTime d);  // 1 = Sunday ... 7 = Saturday
bool IsWeekend(TDateTime d);
TDateTime EndOfMonth(TDateTime d);            // last day of d's month, no time
TDateTime StartOfMonth(TDateTime d);          // first day of d's month, no time
TDateTime IncMonth(TDateTime d, int months);  // day clamped to the target month's end; time kept
// Whole months from 'from' to 'to', negative when to < from: a month counts once to's day reaches
// from's day or to is its month's last day; times of day are ignored.
int MonthsBetween(TDateTime from, TDateTime to);
// The whole years and months of the day counts: only the years and months of the two dates are
// compared; a negative month count borrows a year, and a negative year count becomes 0.
void YearsAndMonthsBetween(TDateTime from, TDateTime to, int& years, int& months);

// Business days: a day is one unless it is a Saturday, a Sunday or a holiday by the caller's test.
// A calendar that marks every day a holiday would keep a walk over non-business days turning for
// ever; ten years of consecutive non-business days is broken data, not a calendar.
constexpr int kMaxNonBusinessRun = 3660;

// The first business day from 'date' on, 'date' itself included, stepping by 'step' days (-1 or
// +1); weekends are skipped without asking isHoliday(TDateTime). After kMaxNonBusinessRun steps the
// walk gives up and answers the day reached, date + kMaxNonBusinessRun * step, untested.
template <class IsHoliday>
TDateTime StepOffNonBusinessDays(TDateTime date, int step, IsHoliday isHoliday) {
    for (int i = 0; i < kMaxNonBusinessRun && (IsWeekend(date) || isHoliday(date)); ++i) {
        date += step;
    }
    return date;
}

TDateTime Date();  // today
TDateTime Now();

// Conversions
QDate ToQDate(TDateTime d);  // invalid QDate for the null date
QDateTime ToQDateTime(TDateTime d);
TDateTime FromQDate(const QDate& d);  // null date for an invalid QDate
TDateTime FromQDateTime(const QDateTime& dt);

QString ToIsoText(TDateTime d);  // "yyyy-MM-dd", or "yyyy-MM-dd HH:mm:ss" when there is a time
bool TryFromIsoText(const QString& text, TDateTime& out);  // both forms, and "yyyy-MM-ddTHH:mm:ss[.zzz]"

// The regional short date of the program's messages: dd/mm/yyyy
QString DateToStr(TDateTime d);
QString DateTimeToStr(TDateTime d);  // dd/mm/yyyy hh:nn:ss; the time left out at exactly midnight
bool TryStrToDate(const QString& text, TDateTime& out);  // dd/mm/yyyy (d/m/yyyy accepted)

}  // namespace core
