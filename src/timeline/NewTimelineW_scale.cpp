// A timeline window's scale: the axis unit chosen from the length of its
// range, the range widened to whole units, and the conversions between
// instants, line-view x and clock-view angles.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/DateFields.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Arrays.h"
#include "timeline/PixelScale.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using DateFields::field;
using DateFields::fieldValue;

const std::array<const char *, 7> unitLetters{"", "Y", "M", "D", "h", "m", "s"};

QString joined(std::initializer_list<QString> fields)
{
    return QStringList(fields).join(QLatin1Char(','));
}

// In 64 bits: a damaged date's field can stand at the largest 32-bit value.
long long valuePlus1(const QString &f)
{
    return static_cast<long long>(DateFields::value(f)) + 1;
}

QString plus1(const QString &f)
{
    return QString::number(valuePlus1(f));
}

QString twoDigitsPlus1(const QString &f)
{
    return RecordsModule::addzero(plus1(f));
}

// The unit whose thresholds the calendar length d of the range reaches
// first; a length equal to a threshold takes the coarser unit.
int unitOfLength(const QString &d, const NewTimelineW &w)
{
    if (ExtFloat(field(d, 1)).ToDouble() >= w.AxisResYear)
        return 1;
    const long long months = 12LL * fieldValue(d, 1) + fieldValue(d, 2);
    if (months >= 1)
        return months >= w.AxisResMonth ? 2 : 3;
    const long long hours = 24LL * fieldValue(d, 3) + fieldValue(d, 4);
    if (hours >= 24)
        return hours >= w.AxisResDay ? 3 : 4;
    if (fieldValue(d, 4) >= 1)
        return fieldValue(d, 4) >= w.AxisResHour ? 4 : 5;
    if (fieldValue(d, 5) >= 1)
        return fieldValue(d, 5) >= w.AxisResMin ? 5 : 6;
    return 6;
}

QString lowEnd(const QString &s, int unit)
{
    QStringList f;
    for (int i = 1; i <= 6; ++i)
        f << (i <= unit ? field(s, i) : (i <= 3 ? QStringLiteral("01") : QStringLiteral("00")));
    if (unit == 6)
        return s;
    return f.join(QLatin1Char(','));
}

// The first instant of the unit after the end. Years and months start at
// day 01 (a day 00 would count the day before the 1st and leave records of
// the range's last day past the axis end).
QString highEnd(const QString &e, int unit)
{
    const QString Y = field(e, 1), MM = field(e, 2), DD = field(e, 3), hh = field(e, 4), mm = field(e, 5),
                  ss = field(e, 6);
    const QString nextYear = (ExtInteger(Y) + ExtInteger(1)).ToString();
    switch (unit) {
    case 1:
        return joined({nextYear, "01", "01", "00", "00", "00"});
    case 2:
        if (plus1(MM) == QLatin1String("13"))
            return joined({nextYear, "01", "01", "00", "00", "00"});
        return joined({Y, plus1(MM), "01", "00", "00", "00"});
    case 3: {
        const int month = std::clamp(DateFields::value(MM), 1, 12);
        if (valuePlus1(DD) != RecordsModule::DaysInMonth[std::size_t(month)])
            return joined({Y, MM, plus1(DD), "00", "00", "00"});
        if (MM == QLatin1String("12"))
            return joined({nextYear, "01", "01", "00", "00", "00"});
        return joined({Y, plus1(MM), "01", "00", "00", "00"});
    }
    case 4:
        return joined({Y, MM, DD, twoDigitsPlus1(hh), "00", "00"});
    case 5:
        return joined({Y, MM, DD, hh, twoDigitsPlus1(mm), "00"});
    default:
        if (valuePlus1(ss) != 60)
            return joined({Y, MM, DD, hh, mm, twoDigitsPlus1(ss)});
        return joined({Y, MM, DD, hh, twoDigitsPlus1(mm), "00"});
    }
}

ExtFloat secondsOfUnit(int unit)
{
    using namespace ParametersModule;
    switch (unit) {
    case 1: return secondsPerYear;
    case 2: return secondspermonth;
    case 3: return secondsPerDay;
    case 4: return secondsPerHour;
    case 5: return ExtFloat(60);
    default: return ExtFloat(1);
    }
}

} // namespace

void NewTimelineW::GetParameters()
{
    App::theErrorMethod = QStringLiteral("P1");
    const QString d = RecordsModule::SubtractDates(W_tlend, W_tlstart);
    const int unit = unitOfLength(d, *this);
    z1lineEndPointsAtNearest = unit;
    z1LineLabel = z1clocklabel = QString::fromLatin1(unitLetters[std::size_t(unit)]);
    z1clocksecondsper = secondsOfUnit(unit);
    z1Boundarylow = lowEnd(W_tlstart, unit);
    z1Boundaryhigh = highEnd(W_tlend, unit);
    z1timehigh = ParametersModule::GetSeconds(z1Boundaryhigh);
    z1TimeLow = ParametersModule::GetSeconds(z1Boundarylow);
    z1ctimehighstr = ParametersModule::GetSeconds(z1Boundaryhigh);
    z1CTimeLowstr = ParametersModule::GetSeconds(z1Boundarylow);
    App::theErrorMethod = QStringLiteral("P7");
    // A picture no wider than both margins has no room for a scale: the
    // last one stays rather than dividing by nothing.
    const int W = dummyimagewidth - 2 * marginL;
    if (W < 1)
        return;
    z1pixelsPersecond = ExtFloat(double(W)) / (z1timehigh - z1TimeLow);
    z1SecondsPerPixel = ExtFloat(1) / z1pixelsPersecond;
    z1PixelsPerMinute = z1pixelsPersecond * ExtFloat(60.0);
    z1PixelsPerhour = z1pixelsPersecond * ExtFloat(3600.0);
    z1PixelsPerDay = z1pixelsPersecond * ExtFloat(86400.0);
    z1pixelsPermonth = z1pixelsPersecond * ExtFloat(2592000.0);
    z1pixelsPeryear = z1pixelsPersecond * ExtFloat(31536000.0);
    z1radianspersecond = (ExtFloat(2) * ExtFloat(std::numbers::pi)) / (z1ctimehighstr - z1CTimeLowstr);
    z1secondsPerradian = ExtFloat(1) / z1radianspersecond;
    z1secondsPerDegree = ExtFloat(1) / (z1radianspersecond * (ExtFloat(180) / ExtFloat(std::numbers::pi)));
}

void NewTimelineW::Wgethashinterval()
{
    App::theErrorMethod = QStringLiteral("G3");
    const std::array<const ExtFloat *, 7> perUnit{&z1pixelsPersecond, &z1pixelsPeryear, &z1pixelsPermonth,
                                                  &z1PixelsPerDay,    &z1PixelsPerhour, &z1PixelsPerMinute,
                                                  &z1pixelsPersecond};
    const ExtFloat &p = *perUnit[std::size_t(std::clamp(z1lineEndPointsAtNearest, 0, 6))];
    // A tick width below 1 would ask for no room at all.
    const int width = std::max(1, AxisHashWidth);
    GMhashfraction = ExtInteger(1);
    if (p.ToDouble() < width && p > ExtFloat(0))
        GMhashfraction = (ExtFloat(width) / p).Ceil().ToExtInteger();
}

// The date whose own record seconds put it offsetSeconds from the start,
// as the ticks and records are placed: read back from the sum of seconds,
// whatever the distance and on either side of the start.
QString NewTimelineW::dateAtOffset(const ExtFloat &offsetSeconds) const
{
    return ParametersModule::DateOfSeconds(ParametersModule::GetSeconds(z1Boundarylow) + nearBillionth(offsetSeconds));
}

bool NewTimelineW::offsetDate(const ExtFloat &offsetSeconds, QString &date) const
{
    const QString d = dateAtOffset(offsetSeconds);
    if (d == QLatin1String("error"))
        return false;
    date = d;
    return true;
}

QString NewTimelineW::dateAtX(double x) const
{
    return dateAtOffset(ExtFloat(x - marginL) * z1SecondsPerPixel);
}

PixelScale NewTimelineW::lineScale() const
{
    return PixelScale(z1TimeLow, z1pixelsPersecond);
}

int NewTimelineW::xOfSeconds(const ExtFloat &seconds) const
{
    return xOfSeconds(seconds, seconds.Approximate(), lineScale());
}

int NewTimelineW::xOfSeconds(const ExtFloat &seconds, double approximate, const PixelScale &scale) const
{
    // A damaged date can lie any distance outside the window: it stays on
    // its own side, far off the canvas, where the sum or difference of two
    // places (a span's middle and width), with a mark's offsets added,
    // still fits an int.
    constexpr double farthest = 1 << 29;
    const double x = scale.pixel(seconds, approximate) + marginL;
    if (std::isnan(x))
        return -int(farthest);
    return int(std::clamp(x, -farthest, farthest));
}

ExtFloat NewTimelineW::shownLow() const
{
    return thelow < z1TimeLow ? thelow : z1TimeLow;
}

ExtFloat NewTimelineW::shownHigh() const
{
    return z1timehigh < thehigh ? thehigh : z1timehigh;
}
