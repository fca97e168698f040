#pragma once
// Calendar routines of the record store that work on record date strings
// ("year,month,day,hour,minute,second", year of any length, "-" before year 0)
// field by field: leap years, two-digit fields, date differences and sums,
// and the display form of a date with its checks.

#include "platform/ExtFloat.h"
#include "platform/ExtInteger.h"

#include <QString>

namespace RecordsModule {

// Gregorian leap years from year 0 on (year 0 is one); no year before year 0
// is a leap year.
bool IsItLeapYear(const ExtInteger &year);
// The same rule on an extended-precision year.
bool isitleapyear(const ExtFloat &year);
// The same rule on a built-in year.
bool isLeapYearNumber(long long year);

// A one-character text gets a "0" in front; every other text is returned as
// it is ("7" -> "07", "12", "", "-5" unchanged).
QString addzero(const QString &text);

// a minus b as a duration (months and days counted from 0). A negative result
// has one "-" in front of the year and every field as a magnitude; two texts
// naming the same instant give "0,00,00,00,00,00".
QString SubtractDates(const QString &a, const QString &b);
// date moved forward by the duration; month or day 0 in the result is "01".
QString addDates(const QString &date, const QString &duration);

// The display form year/month/day, with "  hh:mm:ss" when showTime; the
// year's digits are grouped, the month is a name when monthNames.
QString makedatestring(const QString &date, bool monthNames, bool showTime);
// The integer digits of a number text grouped by "," when there are 5 or more
// ("10000" -> "10,000", "1000" stays); the sign and a fraction are kept.
QString CommatheNumber(const QString &number);
// True when month, day and time of the date are those of a real instant.
bool CheckDates(const QString &date);
// The date with a month or a day of value 0 written "01".
QString ZeroesToOnes(const QString &date);

} // namespace RecordsModule
