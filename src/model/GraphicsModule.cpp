#include "model/GraphicsModule.h"

#include "platform/ExtInteger.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace GraphicsModule {

QString packColor(const Color &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

namespace {

// One field of a colour text: its leading decimal number with the fraction
// dropped, limited to 0..255 (a damaged document may hold anything here).
int colorField(const QStringList &fields, int i)
{
    if (i >= fields.size())
        return 0;
    const ExtInteger v(fields.at(i));
    if (v < 0)
        return 0;
    if (v > 255)
        return 255;
    return static_cast<int>(v.toInt64());
}

// A double as Int32 with the fraction dropped, saturating at the ends of the
// range: band percentages come from documents and may be anything.
int truncToInt32(double d)
{
    if (std::isnan(d))
        return 0;
    const double t = std::trunc(d);
    if (t <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (t >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

} // namespace

Color UnpackColor(const QString &t)
{
    const QStringList fields = t.split(QLatin1Char(','));
    return RGB(colorField(fields, 0), colorField(fields, 1), colorField(fields, 2));
}

// Each step in double precision, the result truncated as the settings have
// always been: 30 percent gives 165, where rounding would give 166.
int invertBandLow(int percent)
{
    const double half = (percent / 200.0) * 255.0;
    return truncToInt32(127.5 - half);
}

int invertBandHigh(int percent)
{
    const double half = (percent / 200.0) * 255.0;
    return truncToInt32(half + 127.5);
}

void setInvertBands()
{
    cinvertlowR = invertBandLow(cinvertpercentR);
    cinverthighR = invertBandHigh(cinvertpercentR);
    cinvertlowG = invertBandLow(cinvertpercentG);
    cinverthighG = invertBandHigh(cinvertpercentG);
    cinvertlowB = invertBandLow(cinvertpercentb);
    cinverthighB = invertBandHigh(cinvertpercentb);
}

void resetScratchObjects()
{
    pp = Point(0, 0);
    p1 = Point(0, 0);
    p2 = Point(0, 0);
    GMcrect = Rect(0, 0, 50, 50);
}

} // namespace GraphicsModule
