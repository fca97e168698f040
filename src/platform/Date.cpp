/*
 * Converts between one count of seconds and calendar fields, prints the fields as text, and parses
 * text back into a date. fields() splits the count and setFields() rebuilds it; each field setter
 * splits, swaps one value and rebuilds, so carrying happens in one place. ParseDate moves a Cursor
 * over the text, tries the date forms in turn to fill a Parts, and builds the Date once the parts
 * pass its checks. Now() also supplies the parser's present year, so fixing it changes how short
 * or missing years are read.
 */
#include "platform/Date.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// C++ division rounds toward zero, but dates before the epoch need rounding down. One second
// before it, -1 / 86400 gives 0, and the correction makes it day -1.
constexpr long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

constexpr long long floorMod(long long a, long long b)
{
    return a - floorDiv(a, b) * b;
}

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1..12).
constexpr long long daysFromCivil(long long y, int m, int d)
{
    // January and February count as the end of the previous year, so a leap day falls last in its
    // year and shifts no later month.
    y -= m <= 2;
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before a month: 0 for March, 31
    // for April, 61 for May.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, long long &y, int &m, int &d)
{
    z += 719468;
    const long long era = floorDiv(z, 146097);
    const long long doe = z - era * 146097;
    // The corrections take out the leap days before the division by 365. On the last day of a
    // 400-year era, 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// This is -24107, the step from 1970-01-01 back to 1904-01-01. It is added to turn stored days
// into civil days and subtracted on the way back.
constexpr long long kEpochDays = daysFromCivil(1904, 1, 1);

bool isLeap(long long y)
{
    return floorMod(y, 4) == 0 && (floorMod(y, 100) != 0 || floorMod(y, 400) == 0);
}

int daysInMonth(long long y, int m)
{
    // Entry 0 is filler so that months 1..12 index directly. The month is not checked here, so
    // callers must pass a valid one.
    static constexpr std::array<int, 13> days{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m];
}

int clampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

const QStringList kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
const QStringList kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::optional<Date> &fixedNow()
{
    static std::optional<Date> now;
    return now;
}

QString twelveHourTime(int hour, int minute, const int *second)
{
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    QString t = QString::number(h12) + ':' + QString::number(minute).rightJustified(2, '0');
    if (second)
        t += ':' + QString::number(*second).rightJustified(2, '0');
    return t + (hour < 12 ? " AM" : " PM");
}

} // namespace

Date::Date()
{
    *this = Now();
}

Date::Date(long long year, int month, int day, int hour, int minute, int second)
{
    setFields(year, month, day, hour, minute, second);
}

Date Date::Now()
{
    if (fixedNow())
        return *fixedNow();
    // One clock reading supplies both the date and the time, so midnight cannot fall between them.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return Date(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void Date::setNowForTests(std::optional<Date> now)
{
    fixedNow() = now;
}

Date::Fields Date::fields() const
{
    Fields f{};
    // Rounding down keeps secs in 0..86399. A count of -1 gives day -1 and second 86399, which
    // reads as 1903-12-31 23:59:59.
    const long long days = floorDiv(m_totalSeconds, kSecondsPerDay);
    const long long secs = m_totalSeconds - days * kSecondsPerDay;
    civilFromDays(days + kEpochDays, f.year, f.month, f.day);
    f.hour = static_cast<int>(secs / 3600);
    f.minute = static_cast<int>(secs / 60 % 60);
    f.second = static_cast<int>(secs % 60);
    return f;
}

void Date::setFields(long long year, long long month, long long day, long long hour, long long minute,
                     long long second)
{
    // Whole years are carried out of the month before clamping: month 13 adds a year and becomes
    // 1, month 0 takes one off and becomes 12. The clamp keeps the year's share of the count
    // within 64 bits.
    year = std::clamp(year + floorDiv(month - 1, 12), -kMaxYear, kMaxYear);
    const int m = static_cast<int>(floorMod(month - 1, 12) + 1);
    // Counting from the first of the month lets a day of 0, a negative day or one past the month's
    // end run into the neighbouring months.
    const long long days = daysFromCivil(year, m, 1) + day - 1 - kEpochDays;
    m_totalSeconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

int Date::Year() const { return clampToInt(fields().year); }
long long Date::LongYear() const { return fields().year; }
int Date::Month() const { return fields().month; }
int Date::Day() const { return fields().day; }
int Date::Hour() const { return fields().hour; }
int Date::Minute() const { return fields().minute; }
int Date::Second() const { return fields().second; }

int Date::DayOfWeek() const
{
    // 1970-01-01 was a Thursday (5 in 1..7 from Sunday).
    const long long days = floorDiv(m_totalSeconds, kSecondsPerDay) + kEpochDays;
    return static_cast<int>(floorMod(days + 4, 7)) + 1;
}

int Date::DayOfYear() const
{
    const Fields f = fields();
    return static_cast<int>(daysFromCivil(f.year, f.month, f.day) - daysFromCivil(f.year, 1, 1)) + 1;
}

void Date::SetYear(long long year)
{
    const Fields f = fields();
    setFields(year, f.month, f.day, f.hour, f.minute, f.second);
}

void Date::SetMonth(int month)
{
    const Fields f = fields();
    // The day is kept and may spill over: January 31 set to month 2 becomes March 3 when February
    // has 28 days.
    setFields(f.year, month, f.day, f.hour, f.minute, f.second);
}

void Date::SetDay(int day)
{
    const Fields f = fields();
    setFields(f.year, f.month, day, f.hour, f.minute, f.second);
}

void Date::SetHour(int hour)
{
    const Fields f = fields();
    setFields(f.year, f.month, f.day, hour, f.minute, f.second);
}

void Date::SetMinute(int minute)
{
    const Fields f = fields();
    setFields(f.year, f.month, f.day, f.hour, minute, f.second);
}

void Date::SetSecond(int second)
{
    const Fields f = fields();
    setFields(f.year, f.month, f.day, f.hour, f.minute, second);
}

QString Date::LongDate() const
{
    const Fields f = fields();
    return QStringLiteral("%1, %2 %3, %4")
        .arg(kDayNames[DayOfWeek() - 1], kMonthNames[f.month - 1])
        .arg(f.day)
        .arg(f.year);
}

QString Date::ShortDate() const
{
    const Fields f = fields();
    return QStringLiteral("%1/%2/%3").arg(f.month).arg(f.day).arg(f.year);
}

QString Date::LongTime() const
{
    const Fields f = fields();
    return twelveHourTime(f.hour, f.minute, &f.second);
}

QString Date::ShortTime() const
{
    const Fields f = fields();
    return twelveHourTime(f.hour, f.minute, nullptr);
}

QString Date::SQLDate() const
{
    const Fields f = fields();
    // The sign is added apart from the padding, so year -5 prints as -0005.
    const QString year = QString::number(std::abs(f.year)).rightJustified(4, '0');
    return QStringLiteral("%1%2-%3-%4")
        .arg(f.year < 0 ? "-" : "", year)
        .arg(f.month, 2, 10, QChar('0'))
        .arg(f.day, 2, 10, QChar('0'));
}

QString Date::SQLDateTime() const
{
    const Fields f = fields();
    return SQLDate() + QStringLiteral(" %1:%2:%3")
                           .arg(f.hour, 2, 10, QChar('0'))
                           .arg(f.minute, 2, 10, QChar('0'))
                           .arg(f.second, 2, 10, QChar('0'));
}

// ---- The parser ----

namespace {

// A read position in the text; each reader moves it only when it succeeds.
struct Cursor {
    const QString &s;
    qsizetype i = 0;

    // Past the end this yields a null character, which is no digit, letter or space, so the
    // reading loops stop there.
    QChar peek() const { return i < s.size() ? s[i] : QChar(); }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++i;
        return true;
    }
    bool skipSpaces()
    {
        const qsizetype from = i;
        while (peek().isSpace())
            ++i;
        return i > from;
    }
    // A run of ASCII digits; count is its length (0 when none).
    long long number(int &count)
    {
        long long v = 0;
        count = 0;
        while (peek() >= u'0' && peek() <= u'9') {
            // Digits past the 18th are counted but not added, so the value cannot overflow;
            // callers reject long runs by their count.
            if (count < 18)
                v = v * 10 + peek().digitValue();
            ++count;
            ++i;
        }
        return v;
    }
    QString letters()
    {
        const qsizetype from = i;
        while (peek().isLetter())
            ++i;
        return s.mid(from, i - from);
    }
};

struct Parts {
    long long year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// 1-based index of the name that word begins (3 letters at least), or 0.
int nameIndex(const QStringList &names, const QString &word)
{
    if (word.size() < 3)
        return 0;
    for (int k = 0; k < names.size(); ++k)
        if (names[k].startsWith(word, Qt::CaseInsensitive))
            return k + 1;
    return 0;
}

// A year of 1 or 2 digits: the latest year ending in them not after now.
long long fullYear(long long value, int digits)
{
    if (digits > 2)
        return value;
    const long long present = Date::Now().Year();
    // The present century is tried first: in 2026, 30 gives 2030, which is later than the present,
    // and so becomes 1930.
    long long y = present - floorMod(present, 100) + value;
    if (y > present)
        y -= 100;
    return y;
}

enum class YearRead { None, Read, Bad };

// An optional year after a day: digits that are not the hours of a time.
YearRead readYear(Cursor &c, Parts &p)
{
    const qsizetype from = c.i;
    c.skipSpaces();
    int count = 0;
    const long long v = c.number(count);
    // In "Dec 25 10:30" the 10 is followed by a colon, so it belongs to the time: the cursor goes
    // back and no year is reported.
    if (count == 0 || c.peek() == u':') {
        c.i = from;
        return YearRead::None;
    }
    if (count > 9)
        return YearRead::Bad;
    p.year = fullYear(v, count);
    return YearRead::Read;
}

// A day number of 1 or 2 digits with an optional ordinal ending.
bool readDay(Cursor &c, Parts &p)
{
    int count = 0;
    p.day = c.number(count);
    if (count < 1 || count > 2)
        return false;
    // In "25Dec2008" the letters after the day are "Dec", not an ordinal ending; going back leaves
    // them for the month reader.
    const qsizetype from = c.i;
    const QString suffix = c.letters().toLower();
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th")
        c.i = from;
    return true;
}

bool readMonthName(Cursor &c, Parts &p)
{
    p.month = nameIndex(kMonthNames, c.letters());
    if (p.month == 0)
        return false;
    c.take(u'.');
    return true;
}

bool finishWithYear(Cursor &c, Parts &p)
{
    const YearRead y = readYear(c, p);
    if (y == YearRead::None)
        p.year = Date::Now().Year();
    return y != YearRead::Bad;
}

// "12/25/2008", "12-25-08", "2008-12-25".
bool readNumeric(Cursor &c, Parts &p)
{
    int n1 = 0, n2 = 0, n3 = 0;
    const long long a = c.number(n1);
    const QChar sep = c.peek();
    if (n1 == 0 || n1 > 9 || (sep != u'/' && sep != u'-' && sep != u'.'))
        return false;
    c.take(sep);
    const long long b = c.number(n2);
    if (n2 < 1 || n2 > 2 || !c.take(sep))
        return false;
    const long long d = c.number(n3);
    if (n3 == 0 || n3 > 9)
        return false;
    // The length of the first number picks the order. Three or more digits mean a year, and the
    // last number is then a day of at most two digits. Month and day ranges are left to ParseDate.
    if (n1 >= 3) {
        if (n3 > 2)
            return false;
        p.year = a, p.month = b, p.day = d;
    } else {
        p.month = a, p.day = b, p.year = fullYear(d, n3);
    }
    return true;
}

// "Dec 25, 2008", "December 25 2008", "Dec 25".
bool readMonthFirst(Cursor &c, Parts &p)
{
    if (!readMonthName(c, p))
        return false;
    c.skipSpaces();
    if (!readDay(c, p))
        return false;
    c.take(u',');
    return finishWithYear(c, p);
}

// "25 Dec 2008", "25-Dec-2008", "25 December, 2008".
bool readDayFirst(Cursor &c, Parts &p)
{
    if (!readDay(c, p))
        return false;
    if (!c.take(u'-'))
        c.skipSpaces();
    if (!readMonthName(c, p))
        return false;
    c.take(u',');
    c.take(u'-');
    return finishWithYear(c, p);
}

// "10:30", "10:30:15", "10:30 PM", "10:30p"; nothing is read when the time
// is out of range.
void readTime(Cursor &c, Parts &p)
{
    const qsizetype from = c.i;
    c.skipSpaces();
    int nh = 0, nm = 0, ns = 0;
    int hour = static_cast<int>(c.number(nh));
    if (nh < 1 || nh > 2 || !c.take(u':')) {
        c.i = from;
        return;
    }
    const int minute = static_cast<int>(c.number(nm));
    int second = 0;
    if (c.take(u':'))
        second = static_cast<int>(c.number(ns));
    // A word that is no AM or PM mark is given back, so "10:30 at home" still reads as 10:30.
    const qsizetype beforeMark = c.i;
    c.skipSpaces();
    QString mark;
    while (c.peek().isLetter() || c.peek() == u'.')
        mark += c.s[c.i++];
    mark = mark.remove(u'.').toLower();
    const bool hasMark = mark == "am" || mark == "pm" || mark == "a" || mark == "p";
    if (!hasMark)
        c.i = beforeMark;
    // Digit counts are tested besides the values, because a long run of digits cut down to an int
    // could land in range. Missing seconds count as 0.
    const bool fieldsOk = nm >= 1 && nm <= 2 && ns <= 2 && minute <= 59 && second <= 59;
    const bool hourOk = hasMark ? hour >= 1 && hour <= 12 : hour <= 23;
    if (!fieldsOk || !hourOk) {
        c.i = from;
        return;
    }
    // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12
    // and 2 PM gives 14.
    if (hasMark)
        hour = hour % 12 + (mark.startsWith(u'p') ? 12 : 0);
    p.hour = hour, p.minute = minute, p.second = second;
}

void skipWeekday(Cursor &c)
{
    const qsizetype from = c.i;
    // A month name such as "March" is no weekday, so the cursor goes back for the date forms. A
    // weekday that is skipped is not compared with the date.
    if (nameIndex(kDayNames, c.letters()) == 0) {
        c.i = from;
        return;
    }
    c.take(u'.');
    c.take(u',');
    c.skipSpaces();
}

} // namespace

bool ParseDate(const QString &text, Date &result)
{
    Cursor c{text};
    c.skipSpaces();
    skipWeekday(c);
    const qsizetype start = c.i;
    Parts p;
    bool ok = readNumeric(c, p);
    if (!ok) {
        c.i = start;
        // A form that fails may have moved the cursor and filled some parts, so the next try
        // begins again at start with zeroed parts.
        p = Parts{};
        ok = readMonthFirst(c, p);
    }
    if (!ok) {
        c.i = start;
        p = Parts{};
        ok = readDayFirst(c, p);
    }
    // The month must be tested before daysInMonth, which uses it as an array index. The year limit
    // protects the cast to int below.
    if (!ok || p.month < 1 || p.month > 12 || p.day < 1 || p.day > daysInMonth(p.year, static_cast<int>(p.month))
        || p.year > INT_MAX)
        return false;
    readTime(c, p);
    result = Date(static_cast<int>(p.year), static_cast<int>(p.month), static_cast<int>(p.day), p.hour, p.minute,
                  p.second);
    return true;
}
