#include "model/ParametersModule.h"
#include "model/ParametersModule_hooks.h"

#include "app/App.h"
#include "model/DateFields.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"

#include <array>

namespace ParametersModule {

namespace {

using Int128 = __int128;

constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 3600;
constexpr long long kSecondsPerDay = 86400;
constexpr long long kDaysPerYear = 365;
constexpr long long kSecondsPerYear = kDaysPerYear * kSecondsPerDay;
constexpr long long kSecondsPer4Years = 4 * kSecondsPerYear + kSecondsPerDay;

// Days before month M of a common year; month 0 counts like January.
constexpr std::array<int, 13> kDaysBeforeMonth{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Upper bounds (exclusive) of months 0 to 11 in seconds from the start of a
// common year; from month 1 on a leap year adds one day.
constexpr std::array<long long, 12> kMonthEnds{2678400, 5097600, 7776000, 10368000, 13046400, 15638400,
                                               18316800, 20995200, 23587200, 26265600, 28857600, 31536000};

// Leap years of years 0 to year - 1 for a year of 0 or more: year 0 is a
// leap year, then the Gregorian rule.
template <typename N>
N leapYearsBefore(const N &year)
{
    return (year + 3) / 4 - (year + 99) / 100 + (year + 399) / 400;
}

// ---- exact integer path ----

// Reads a field [p, end) of plain decimal digits with an optional "-" (when
// signed) into value; false for anything else or more than maxDigits digits.
bool readWhole(const QChar *p, const QChar *end, int maxDigits, bool isSigned, Int128 &value)
{
    bool negative = false;
    if (isSigned && p < end && *p == QLatin1Char('-')) {
        negative = true;
        ++p;
        if (p == end)
            return false;
    }
    if (end - p > maxDigits)
        return false;
    Int128 v = 0;
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    value = negative ? -v : v;
    return true;
}

// 28 digits keep every intermediate sum far inside 128 bits.
constexpr int kMaxYearDigits = 28;
constexpr int kMaxFieldDigits = 18;

ExtFloat toExtFloat(Int128 v)
{
    return ExtFloat::fromInt128(v);
}

// "YYYY,MM,DD,HH,MM,SS", the form nearly every record date has (a document
// converts one per event and two per span): read at fixed places and summed
// in 64 bits, the same sum as the general way's. False for any other form.
bool canonicalSeconds(const QString &date, long long &total)
{
    constexpr qsizetype kLength = 19;
    if (date.size() != kLength)
        return false;
    const QChar *p = date.constData();
    constexpr std::array<int, 6> starts{0, 5, 8, 11, 14, 17};
    std::array<long long, 6> f{};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int from = starts[i], to = i + 1 < starts.size() ? starts[i + 1] - 1 : int(kLength);
        if (to < kLength && p[to] != QLatin1Char(','))
            return false;
        for (int k = from; k < to; ++k) {
            const char16_t c = p[k].unicode();
            if (c < u'0' || c > u'9')
                return false;
            f[i] = f[i] * 10 + (c - u'0');
        }
    }
    const auto [year, month, day, hour, minute, second] = f;
    if (month > 12)
        return false;
    const bool leapDay = month > 2 && RecordsModule::isLeapYearNumber(year);
    total = year * kSecondsPerYear + (kDaysBeforeMonth[std::size_t(month)] + day) * kSecondsPerDay
          + hour * kSecondsPerHour + minute * kSecondsPerMinute + second + (leapDay ? kSecondsPerDay : 0)
          + leapYearsBefore(year) * kSecondsPerDay;
    return true;
}

} // namespace

bool getSecondsExact(const QString &date, ExtFloat &seconds)
{
    if (long long total = 0; canonicalSeconds(date, total)) {
        seconds = toExtFloat(total);
        return true;
    }
    std::array<Int128, 6> f{};
    const QChar *const begin = date.constData();
    const qsizetype size = date.size();
    qsizetype start = 0;
    for (int i = 0; i < 6 && start <= size; ++i) {
        qsizetype stop = start;
        while (stop < size && begin[stop] != QLatin1Char(','))
            ++stop;
        const int maxDigits = i == 0 ? kMaxYearDigits : i == 1 ? 2 : kMaxFieldDigits;
        if (!readWhole(begin + start, begin + stop, maxDigits, i != 1, f[i]))
            return false;
        start = stop + 1; // past the end when this was the last field: the rest stay 0
    }
    const auto [year, month, day, hour, minute, second] = f;
    if (month > 12)
        return false; // the extended path reports it
    const long long daysBefore = kDaysBeforeMonth[static_cast<std::size_t>(month)];
    Int128 total;
    if (year >= 0) {
        const bool leapDay = month > 2 && RecordsModule::isLeapYearNumber(static_cast<long long>(year % 400));
        total = year * kSecondsPerYear + (daysBefore + day) * kSecondsPerDay + hour * kSecondsPerHour
              + minute * kSecondsPerMinute + second + (leapDay ? kSecondsPerDay : 0)
              + leapYearsBefore(year) * kSecondsPerDay;
    } else {
        total = -((-year - 1) * kSecondsPerYear + (kDaysPerYear - (daysBefore + day)) * kSecondsPerDay
                  + (23 - hour) * kSecondsPerHour + (59 - minute) * kSecondsPerMinute + (59 - second));
    }
    seconds = toExtFloat(total);
    return true;
}

ExtFloat getSecondsExtended(const QString &date)
{
    using DateFields::field;
    const ExtFloat year(field(date, 1));
    const int month = DateFields::fieldValue(date, 2);
    const ExtFloat day(field(date, 3));
    const ExtFloat hour(field(date, 4));
    const ExtFloat minute(field(date, 5));
    const ExtFloat second(field(date, 6));
    if (month < 0 || month > 12)
        throwOutOfBounds(month, kDaysBeforeMonth.size());
    const ExtFloat daysBefore(kDaysBeforeMonth[static_cast<std::size_t>(month)]);
    const ExtFloat secPerDay(kSecondsPerDay);
    if (year >= 0) {
        ExtFloat sum = year * ExtFloat(kSecondsPerYear) + (daysBefore + day) * secPerDay
                     + hour * ExtFloat(kSecondsPerHour) + minute * ExtFloat(kSecondsPerMinute) + second;
        if (RecordsModule::isitleapyear(year) && month > 2)
            sum += secPerDay;
        const ExtFloat leapDays = Ceil(year / ExtFloat(4)) - Ceil(year / ExtFloat(100)) + Ceil(year / ExtFloat(400));
        return sum + leapDays * secPerDay;
    }
    const ExtFloat back = (-year - ExtFloat(1)) * ExtFloat(kSecondsPerYear)
                        + (ExtFloat(kDaysPerYear) - (daysBefore + day)) * secPerDay
                        + (ExtFloat(23) - hour) * ExtFloat(kSecondsPerHour)
                        + (ExtFloat(59) - minute) * ExtFloat(kSecondsPerMinute) + (ExtFloat(59) - second);
    return -back;
}

// Most dates have plain whole fields and years far below 30 digits: those
// take the exact integer way, which is also the faster one by far (documents
// and lists convert every record). Fractions and unusual text take the
// extended-precision way, which reads each field as the number type does.
ExtFloat GetSeconds(const QString &date)
{
    ExtFloat seconds;
    if (getSecondsExact(date, seconds))
        return seconds;
    return getSecondsExtended(date);
}

void initTimeConstants()
{
    tenX = ExtFloat(10);
    secondsPerHour = ExtFloat(kSecondsPerHour);
    secondsPerDay = ExtFloat(kSecondsPerDay);
    secondsPerYear = ExtFloat(kSecondsPerYear);
    secondsper4years = ExtFloat(kSecondsPer4Years);
    secondspermonth = ExtFloat(30 * kSecondsPerDay);
    redim(secondsperconstant, 10);
    redim(secondsperconstantstr, 10);
    const std::array<long long, 6> lengths{kSecondsPerYear, 30 * kSecondsPerDay, kSecondsPerDay, kSecondsPerHour,
                                           kSecondsPerMinute, 1};
    const std::array<const char *, 6> names{"years", "months", "days", "hours", "min.", "sec."};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        secondsperconstant[i + 1] = ExtFloat(lengths[i]);
        secondsperconstantstr[i + 1] = QString::fromLatin1(names[i]);
    }
    RadToDeg = 0.017453292519943295;
    oneXF = ExtFloat(1);
    zeroXF = ExtFloat(0);
}

void resetDateConstants()
{
    sixtyX = ExtFloat(60);
    three = ExtFloat(3);
    y400hold = ExtFloat(400);
    fourX = ExtFloat(4);
    fiftynine = ExtFloat(59);
    twentythree = ExtFloat(23);
    threesixfive = ExtFloat(365);
    redim(daysOfMonths, 12);
    for (std::size_t m = 0; m < kDaysBeforeMonth.size(); ++m)
        daysOfMonths[m] = ExtFloat(kDaysBeforeMonth[m]);
    TLStart.clear();
    TLEnd.clear();
}

QString GetMonthOrDay(int index)
{
    App::theErrorMethod = QStringLiteral("P5");
    if (index == -1)
        return QStringLiteral("00");
    return RecordsModule::addzero(QString::number(static_cast<long long>(index) + 1));
}

QString GetTime(int value)
{
    App::theErrorMethod = QStringLiteral("P9");
    if (value == -1)
        return QStringLiteral("00");
    return RecordsModule::addzero(QString::number(value));
}

namespace {

// A whole number below 10 with a "0" in front, otherwise as it is.
QString twoDigits(const ExtFloat &n)
{
    const QString text = n.ToExtInteger().ToString();
    return n < ExtFloat(10) ? QStringLiteral("0") + text : text;
}

} // namespace

namespace {

std::function<bool(const ExtFloat &)> &secondsToDateFailure()
{
    static std::function<bool(const ExtFloat &)> hook;
    return hook;
}

} // namespace

void setSecondsToDateStringFailureHook(std::function<bool(const ExtFloat &seconds)> hook)
{
    secondsToDateFailure() = std::move(hook);
}

QString SecondsToDateString(const ExtFloat &seconds)
{
    App::theErrorMethod = QStringLiteral("P10");
    if (secondsToDateFailure() && secondsToDateFailure()(seconds)) {
        Dialogs::MsgBox(QStringLiteral("oops!  Lost that click, try again."));
        return QStringLiteral("error");
    }
    const ExtFloat blocks = Floor(seconds / ExtFloat(kSecondsPer4Years));
    const ExtFloat inBlock = seconds - blocks * ExtFloat(kSecondsPer4Years);
    const ExtFloat yearInBlock = Floor(inBlock / ExtFloat(kSecondsPerYear));
    const ExtFloat year = blocks * ExtFloat(4) + yearInBlock;
    const ExtFloat r = inBlock - yearInBlock * ExtFloat(kSecondsPerYear);
    if (r > ExtFloat(kSecondsPerYear))
        Dialogs::MsgBox(QStringLiteral("calc err @ stds") + r.ToString());

    QString text = (year == ExtFloat(0) ? QStringLiteral("0") : year.ToExtInteger().ToString()) + QLatin1Char(',');
    const bool leap = RecordsModule::IsItLeapYear(ExtInteger(DateFields::field(text, 1)));
    const long long leapSeconds = leap ? kSecondsPerDay : 0;

    // The month and the day both come from the whole seconds, so the last
    // fraction of a second of a month still belongs to that month.
    const ExtFloat whole = Floor(r);
    int month = -1;
    for (int m = 0; m < 12; ++m) {
        const long long bound = kMonthEnds[static_cast<std::size_t>(m)] + (m > 0 ? leapSeconds : 0);
        if (whole < ExtFloat(bound)) {
            month = m;
            break;
        }
    }
    if (month < 0) {
        Dialogs::MsgBox(QStringLiteral("oops!  Lost that click, try again."));
        return QStringLiteral("error");
    }
    text += RecordsModule::addzero(QString::number(month)) + QLatin1Char(',');
    const long long firstDay = kDaysBeforeMonth[static_cast<std::size_t>(month) + 1] + (month >= 2 && leap ? 1 : 0);
    const ExtFloat inMonth = whole - ExtFloat(firstDay * kSecondsPerDay);
    const ExtFloat days = Floor(inMonth / ExtFloat(kSecondsPerDay));
    ExtFloat t = inMonth - days * ExtFloat(kSecondsPerDay);
    const ExtFloat hours = Floor(t / ExtFloat(kSecondsPerHour));
    t -= hours * ExtFloat(kSecondsPerHour);
    const ExtFloat minutes = Floor(t / ExtFloat(kSecondsPerMinute));
    t -= minutes * ExtFloat(kSecondsPerMinute);
    return text + twoDigits(days) + QLatin1Char(',') + twoDigits(hours) + QLatin1Char(',') + twoDigits(minutes)
         + QLatin1Char(',') + twoDigits(Floor(t));
}

namespace {

QString twoDigits(long long n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// "hh,mm,ss" of a second of the day.
QString timeOfDay(long long second)
{
    return twoDigits(second / kSecondsPerHour) + u',' + twoDigits(second / kSecondsPerMinute % 60) + u','
         + twoDigits(second % 60);
}

// The record date string of day d (from 0) of a year and a second of that day.
QString dayOfYearText(const ExtInteger &year, bool leap, long long d, long long second)
{
    const auto firstDay = [leap](int m) { return kDaysBeforeMonth[std::size_t(m)] + (m > 2 && leap ? 1 : 0); };
    int month = 12;
    while (month > 1 && firstDay(month) > d)
        --month;
    return year.ToString() + u',' + twoDigits(month) + u',' + twoDigits(d - firstDay(month) + 1) + u','
         + timeOfDay(second);
}

} // namespace

QString DateOfSeconds(const ExtFloat &seconds)
{
    if ((secondsToDateFailure() && secondsToDateFailure()(seconds)) || !seconds.isFinite()) {
        Dialogs::MsgBox(QStringLiteral("oops!  Lost that click, try again."));
        return QStringLiteral("error");
    }
    const ExtInteger whole = Floor(seconds).ToExtInteger();
    if (whole <= 0) {
        // Before year 0 every year has 365 days, counted back from the last
        // second of year -1, whose record seconds are 0.
        const ExtInteger back = -whole;
        const long long inYear = (back % ExtInteger(kSecondsPerYear)).toInt64();
        const ExtInteger year = ExtInteger(-1) - back / ExtInteger(kSecondsPerYear);
        return dayOfYearText(year, false, kDaysPerYear - 1 - inYear / kSecondsPerDay,
                             kSecondsPerDay - 1 - inYear % kSecondsPerDay);
    }
    if (whole < kSecondsPerDay)
        return QStringLiteral("0,01,00,") + timeOfDay(whole.toInt64());
    // From 1 January of year 0: whole cycles of 400 Gregorian years, then
    // the year within the cycle, whose first is a leap year as year 0 is.
    constexpr long long kDaysPer400Years = 146097;
    const ExtInteger sinceYear0 = whole - ExtInteger(kSecondsPerDay);
    const ExtInteger perCycle(kDaysPer400Years * kSecondsPerDay);
    const long long inCycle = (sinceYear0 % perCycle).toInt64();
    const long long day = inCycle / kSecondsPerDay;
    const auto daysBefore = [](long long y) { return y * kDaysPerYear + leapYearsBefore(y); };
    long long y = day * 400 / kDaysPer400Years;
    while (daysBefore(y + 1) <= day)
        ++y;
    while (daysBefore(y) > day)
        --y;
    const ExtInteger year = sinceYear0 / perCycle * ExtInteger(400) + ExtInteger(y);
    return dayOfYearText(year, RecordsModule::isLeapYearNumber(y), day - daysBefore(y), inCycle % kSecondsPerDay);
}

QString getdaysfordate(const QString &date)
{
    const bool leap = RecordsModule::IsItLeapYear(ExtInteger(DateFields::field(date, 1)));
    const int month = DateFields::fieldValue(date, 2);
    long long dayOfYear = DateFields::fieldValue(date, 3);
    // A month beyond 12 counts the whole year before it; none is read past December.
    for (int m = 1; m < month && m <= 12; ++m)
        dayOfYear += at(RecordsModule::DaysInMonth, m) + (m == 2 && leap ? 1 : 0);
    const long long daysLeft = (leap ? 366 : 365) - dayOfYear;
    return QString::number(dayOfYear) + QLatin1Char(',') + QString::number(daysLeft);
}

} // namespace ParametersModule
