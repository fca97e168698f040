#include "model/RecordsModule_zones.h"

#include "model/DateFields.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/ExtInteger.h"
#include "platform/TextHelpers.h"

#include <cmath>

namespace RecordsModule {

namespace {

// A zone's hours including the daylight hour, in the zone's own precision.
float hoursOf(const ZORVtimezone &z)
{
    return z.zone + (z.dst ? 1.0f : 0.0f);
}

// The fields of a record date string as the shift works on them: the year
// exact, the rest read like every other date routine reads them (saturated
// 32-bit values) and held wider so that a carry cannot overflow.
struct ShiftedDate {
    ExtInteger year;
    long long month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

ShiftedDate readFields(const QString &date)
{
    ShiftedDate d;
    d.year = ExtInteger(DateFields::field(date, 1));
    d.month = DateFields::fieldValue(date, 2);
    d.day = DateFields::fieldValue(date, 3);
    d.hour = DateFields::fieldValue(date, 4);
    d.minute = DateFields::fieldValue(date, 5);
    d.second = DateFields::fieldValue(date, 6);
    return d;
}

QString two(long long n)
{
    return Format(static_cast<double>(n), QStringLiteral("00"));
}

QString writeFields(const ShiftedDate &d)
{
    const QChar c = QLatin1Char(',');
    return d.year.ToString() + c + two(d.month) + c + two(d.day) + c + two(d.hour) + c + two(d.minute) + c
         + two(d.second);
}

long long monthLength(long long month, const ExtInteger &year)
{
    if (month == 2 && IsItLeapYear(year))
        return 29;
    return at(DaysInMonth, month);
}

void shiftBackward(ShiftedDate &d, long long whole, long long half)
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

void shiftForward(ShiftedDate &d, long long whole, long long half)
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

    ShiftedDate d = readFields(date);
    if (hours < 0.0f)
        shiftBackward(d, whole, half);
    else
        shiftForward(d, whole, half);
    return writeFields(d);
}

} // namespace RecordsModule
