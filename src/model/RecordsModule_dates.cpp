#include "model/RecordsModule_dates.h"

#include "app/App.h"
#include "model/DateFields.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>

namespace RecordsModule {

bool isLeapYearNumber(long long year)
{
    if (year < 0 || year % 4 != 0)
        return false;
    return year % 400 == 0 || year % 100 != 0;
}

bool IsItLeapYear(const ExtInteger &year)
{
    if (year.fitsInt64())
        return isLeapYearNumber(year.toInt64());
    if (year < 0 || !(year % 4).isZero())
        return false;
    return (year % 400).isZero() || !(year % 100).isZero();
}

bool isitleapyear(const ExtFloat &year)
{
    if (year < ExtFloat(0) || !Mod(year, 4).isZero())
        return false;
    return Mod(year, 400).isZero() || !Mod(year, 100).isZero();
}

QString addzero(const QString &text)
{
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}

namespace {

QString two(long long n)
{
    return addzero(QString::number(n));
}

// What two(n) gives, appended: a single character gets a "0" in front.
void appendTwo(QString &text, long long n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    if (end - digits == 1)
        text += u'0';
    text += QLatin1StringView(digits, end - digits);
}

// The size of addzero(field).
qsizetype twoSize(QStringView field)
{
    return field.size() == 1 ? 2 : field.size();
}

// The length of the month before `month` for a borrow of days: February has
// 29 days in a leap year.
long long lengthOfMonthBefore(long long month, const ExtInteger &year)
{
    switch (month - 1) {
    case 2:
        return IsItLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// One borrow of the difference's days from the month before.
void borrowDays(DateFields::Parts &later)
{
    later.day += lengthOfMonthBefore(later.month, later.year);
    later.month -= 1;
    if (later.month == 0) {
        later.month = 12;
        later.year -= 1;
    }
}

} // namespace

QString SubtractDates(const QString &a, const QString &b)
{
    App::theErrorMethod = QStringLiteral("R9");
    const ExtFloat secondsA = ParametersModule::GetSeconds(a);
    const ExtFloat secondsB = ParametersModule::GetSeconds(b);
    if (secondsA == secondsB)
        return QStringLiteral("0,00,00,00,00,00");
    const bool positive = secondsA > secondsB;
    DateFields::Parts later = DateFields::parts(positive ? a : b);
    const DateFields::Parts earlier = DateFields::parts(positive ? b : a);

    if (later.second < earlier.second) {
        later.second += 60;
        later.minute -= 1;
    }
    if (later.minute < earlier.minute) {
        later.minute += 60;
        later.hour -= 1;
    }
    if (later.hour < earlier.hour) {
        later.hour += 24;
        later.day -= 1;
    }
    // Two borrows always reach the earlier day for real instants.
    for (int pass = 0; pass < 2; ++pass) {
        if (later.day < earlier.day)
            borrowDays(later);
    }
    if (later.month < earlier.month) {
        later.month += 12;
        later.year -= 1;
    }
    // Written into one text: a span list makes this for every row.
    QString text;
    text.reserve(32);
    if (!positive)
        text += u'-';
    text += (later.year - earlier.year).ToString();
    for (const long long field : {later.month - earlier.month, later.day - earlier.day, later.hour - earlier.hour,
                                  later.minute - earlier.minute, later.second - earlier.second}) {
        text += u',';
        appendTwo(text, field);
    }
    return text;
}

namespace {

constexpr long long kDaysPer400Years = 146097;       // from year 0 on
constexpr long long kDaysPer400YearsBefore0 = 146000; // no leap years before year 0

// Days of `month` in `year` for the day carry; a month outside 1 to 12 (only
// month 0 can get here) has no days.
long long daysOfMonth(long long month, const ExtInteger &year)
{
    if (month == 2 && IsItLeapYear(year))
        return 29;
    return month >= 1 && month <= 12 ? at(DaysInMonth, month) : 0;
}

// Jumps whole 400-year cycles of a long day carry at once: the carry through
// 4,800 months always takes the same number of days when no year on the way
// changes its leap rule, so the result is the one month-by-month gives.
void skipWholeCycles(ExtInteger &year, long long &day)
{
    long long cycles;
    if (year >= 0) {
        cycles = (day - 1) / kDaysPer400Years;
        day -= cycles * kDaysPer400Years;
    } else {
        const ExtInteger cyclesBefore0 = (-year - 1) / 400;
        cycles = std::min((day - 1) / kDaysPer400YearsBefore0, cyclesBefore0.toInt64());
        day -= cycles * kDaysPer400YearsBefore0;
    }
    year += ExtInteger(cycles * 400);
}

} // namespace

QString addDates(const QString &date, const QString &duration)
{
    App::theErrorMethod = QStringLiteral("R1");
    DateFields::Parts d = DateFields::parts(date);
    const DateFields::Parts by = DateFields::parts(duration);

    long long second = d.second + by.second;
    if (second >= 60) {
        second -= 60;
        d.minute += 1;
    }
    long long minute = d.minute + by.minute;
    if (minute >= 60) {
        minute -= 60;
        d.hour += 1;
    }
    long long hour = d.hour + by.hour;
    if (hour >= 24) {
        hour -= 24;
        d.day += 1;
    }
    long long day = d.day + by.day;
    long long month = std::max(0LL, d.month + by.month); // a month below 0 counts as 0
    ExtInteger year = d.year;
    if (month > 12) {
        // Whole years of months beyond December, so no month is left without a length.
        year += ExtInteger((month - 1) / 12);
        month = (month - 1) % 12 + 1;
    }
    year += by.year;

    for (;;) {
        if (month >= 1 && day > kDaysPer400Years)
            skipWholeCycles(year, day);
        const long long length = daysOfMonth(month, year);
        const bool carried = day > length;
        if (carried) {
            day -= length;
            month += 1;
        }
        if (month > 12) {
            month -= 12;
            year += 1;
        }
        if (!carried)
            break;
    }
    const QString monthText = month == 0 ? QStringLiteral("01") : two(month);
    const QString dayText = day == 0 ? QStringLiteral("01") : two(day);
    return year.ToString() + QLatin1Char(',') + monthText + QLatin1Char(',') + dayText + QLatin1Char(',') + two(hour)
         + QLatin1Char(',') + two(minute) + QLatin1Char(',') + two(second);
}

QString CommatheNumber(const QString &number)
{
    // Most years: no sign or fraction to set apart and too short to group.
    if (number.size() < 5 && !number.startsWith(u'-') && !number.contains(u'.'))
        return number;
    QString text = number;
    QString sign;
    if (text.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    QString fraction;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() == 2) {
        fraction = QLatin1Char('.') + parts[1];
        text = parts[0];
    }
    if (text.size() >= 5) {
        QString grouped;
        grouped.reserve(text.size() + text.size() / 3);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i > 0 && (text.size() - i) % 3 == 0)
                grouped += QLatin1Char(',');
            grouped += text[i];
        }
        text = grouped;
    }
    return sign + text + fraction;
}

namespace {

// A month field's value as DateFields::value reads it: one or two ASCII
// digits, the usual case, read here without the general number reader.
int monthValue(QStringView field)
{
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (field.size() == 1 && digit(field[0].unicode()))
        return field[0].unicode() - u'0';
    if (field.size() == 2 && digit(field[0].unicode()) && digit(field[1].unicode()))
        return (field[0].unicode() - u'0') * 10 + (field[1].unicode() - u'0');
    return DateFields::value(field);
}

// Where a field is written: its characters, after a "0" where it has one.
char16_t *putTwo(char16_t *out, QStringView field)
{
    if (field.size() == 1)
        *out++ = u'0';
    return std::copy(field.utf16(), field.utf16() + field.size(), out);
}

char16_t *put(char16_t *out, QStringView text)
{
    return std::copy(text.utf16(), text.utf16() + text.size(), out);
}

// A year that CommatheNumber leaves as it is: no sign, no point, too short to group.
bool plainYear(QStringView year)
{
    return year.size() < 5 && std::none_of(year.begin(), year.end(), [](QChar c) { return c == u'-' || c == u'.'; });
}

} // namespace

// The fields are read in one pass and written straight into one text of
// its exact size: the lists make this for every row, and it was most of
// the time a long list takes to fill.
QString makedatestring(const QString &date, bool monthNames, bool showTime)
{
    const std::array<QStringView, 6> f = DateFields::fields(date);
    const bool plain = plainYear(f[0]);
    const QString grouped = plain ? QString() : CommatheNumber(f[0].toString());
    const QStringView year = plain ? f[0] : QStringView(grouped);
    // A month outside the table keeps its number rather than failing the display.
    const int m = monthNames ? monthValue(f[1]) : -1;
    const QString *name = m >= 0 && m <= ubound(monthstr) ? &monthstr[static_cast<std::size_t>(m)] : nullptr;
    QString text(year.size() + 1 + (name ? name->size() : twoSize(f[1])) + 1 + twoSize(f[2]) +
                     (showTime ? 2 + f[3].size() + 1 + twoSize(f[4]) + 1 + twoSize(f[5]) : 0),
                 Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    out = put(out, year);
    *out++ = u'/';
    out = name ? put(out, *name) : putTwo(out, f[1]);
    *out++ = u'/';
    out = putTwo(out, f[2]);
    if (showTime) {
        *out++ = u' ';
        *out++ = u' ';
        out = put(out, f[3]);
        *out++ = u':';
        out = putTwo(out, f[4]);
        *out++ = u':';
        putTwo(out, f[5]);
    }
    return text;
}

bool CheckDates(const QString &date)
{
    const bool beforeYear0 = date.startsWith(QLatin1Char('-'));
    const QString rest = beforeYear0 ? date.mid(1) : date;
    const int month = DateFields::fieldValue(rest, 2);
    if (month < 1 || month > 12)
        return false;
    const int day = DateFields::fieldValue(rest, 3);
    const bool leapDay = month == 2 && day == 29 && !beforeYear0
                      && IsItLeapYear(ExtInteger(DateFields::field(rest, 1)));
    if (day < 1 || (day > at(DaysInMonth, month) && !leapDay))
        return false;
    const int hour = DateFields::fieldValue(rest, 4);
    const int minute = DateFields::fieldValue(rest, 5);
    const int second = DateFields::fieldValue(rest, 6);
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

QString ZeroesToOnes(const QString &date)
{
    using DateFields::field;
    QString result = date;
    if (DateFields::fieldValue(result, 2) == 0) {
        result = field(result, 1) + QStringLiteral(",01,") + field(result, 3) + QLatin1Char(',') + field(result, 4)
               + QLatin1Char(',') + field(result, 5) + QLatin1Char(',') + field(result, 6);
    }
    if (DateFields::fieldValue(result, 3) == 0) {
        result = field(result, 1) + QLatin1Char(',') + field(result, 2) + QStringLiteral(",01,") + field(result, 4)
               + QLatin1Char(',') + field(result, 5) + QLatin1Char(',') + field(result, 6);
    }
    return result;
}

} // namespace RecordsModule
