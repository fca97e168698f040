#include "model/RecordsModule_zones.h"

#include "model/DateFields.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/ExtInteger.h"
#include "platform/TextHelpers.h"

#include <array>
#include <cmath>

namespace RecordsModule {

namespace {

// A zone's hours including the daylight hour, in the zone's own precision.
float hoursOf(const ZORVtimezone &z)
{
    return z.zone + (z.dst ? 1.0f : 0.0f);
}

// A field with at least two digits; the common ones written directly.
void appendTwoDigits(QString &text, long long n)
{
    if (n >= 0 && n <= 99) {
        text += QChar(u'0' + char16_t(n / 10));
        text += QChar(u'0' + char16_t(n % 10));
    } else {
        text += Format(static_cast<double>(n), QStringLiteral("00"));
    }
}

// Written into one text: the lists shift a date for every row.
QString writeFields(const DateFields::Parts &d)
{
    QString text = d.year.ToString();
    text.reserve(text.size() + 16);
    for (const long long field : {d.month, d.day, d.hour, d.minute, d.second}) {
        text += u',';
        appendTwoDigits(text, field);
    }
    return text;
}

long long monthLength(long long month, const ExtInteger &year)
{
    if (month == 2 && IsItLeapYear(year))
        return 29;
    return at(DaysInMonth, month);
}

void shiftBackward(DateFields::Parts &d, long long whole, long long half)
{
    d.minute -= half;
    d.hour -= whole;
    if (d.minute < 0) {
        d.minute += 60;
        d.hour -= 1;
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (d.hour < 0) {
            d.hour += 24;
            d.day -= 1;
        }
    }
    if (d.day < 1) {
        if (d.month == 1) {
            d.day += 31;
            d.month = 12;
            d.year -= 1;
        } else {
            d.month -= 1;
            d.day += monthLength(d.month, d.year);
        }
    }
}

void shiftForward(DateFields::Parts &d, long long whole, long long half)
{
    d.minute += half;
    d.hour += whole;
    if (d.minute > 59) {
        d.minute -= 60;
        d.hour += 1;
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (d.hour > 23) {
            d.hour -= 24;
            d.day += 1;
        }
    }
    const long long length = monthLength(d.month, d.year);
    if (d.day > length) {
        d.day -= length;
        d.month += 1;
        if (d.month == 13) {
            d.month = 1;
            d.year += 1;
        }
    }
}

} // namespace

ExtFloat TZ_getOffset(const std::shared_ptr<ZORVtimezone> &a, const std::shared_ptr<ZORVtimezone> &b)
{
    if (!a || !b)
        return ExtFloat(0);
    float offset = hoursOf(*a) - hoursOf(*b);
    const bool aAtDateLine = a->zone <= -12.0f;
    const bool bAtDateLine = b->zone <= -12.0f;
    if (bAtDateLine && !aAtDateLine)
        offset -= 24.0f;
    else if (aAtDateLine && !bAtDateLine)
        offset += 24.0f;
    return ExtFloat(static_cast<double>(offset));
}

QString TZ_shiftDate(const QString &date, float hours)
{
    if (hours == 0.0f)
        return date;
    // The hours are split by their text, as the user would read them: the
    // whole part, and a half hour when the digits after the point read 5.
    const QString text = Str(static_cast<double>(hours));
    const long long whole = std::llabs(static_cast<long long>(Int32(Val(NthField(text, QStringLiteral("."), 1)))));
    const long long half = Val(NthField(text, QStringLiteral("."), 2)) == 5 ? 30 : 0;

    DateFields::Parts d = DateFields::parts(date);
    if (hours < 0.0f)
        shiftBackward(d, whole, half);
    else
        shiftForward(d, whole, half);
    return writeFields(d);
}

} // namespace RecordsModule
