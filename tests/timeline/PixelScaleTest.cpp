// The line's pixel of an instant, worked out in doubles where that is safe,
// against the extended-precision rounding it stands for.

#include "platform/ExtFloat.h"
#include "timeline/PixelScale.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

double exactPixel(const ExtFloat &seconds, const ExtFloat &low, const ExtFloat &perSecond)
{
    return ((seconds - low) * perSecond).Round().ToDouble();
}

} // namespace

// Scales as windows have them (5,000 years on 594 pixels, a second a
// pixel, billions of years), instants at random and on or next to a half
// pixel: a billionth of a second away from a half pixel is below what a
// double holds of a year 2000 instant, so only the extended numbers
// round it right.
TEST(PixelScale, GivesTheExtendedPrecisionPixel)
{
    const ExtFloat year2000 = ExtFloat(QStringLiteral("63082281600"));
    struct Case {
        ExtFloat low, perSecond;
    };
    const std::vector<Case> cases = {
        {ExtFloat(0), ExtFloat(594) / ExtFloat(QStringLiteral("157784630400"))},
        {year2000, ExtFloat(1)},
        {year2000, ExtFloat(2)},
        {-year2000, ExtFloat(600) / year2000},
        {ExtFloat(QStringLiteral("31557600000000000000")), ExtFloat(600) / ExtFloat(QStringLiteral("10000000000000000000"))},
    };
    std::mt19937 random(65);
    std::uniform_real_distribution<double> pixel(-50, 700);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Case &k = cases[c];
        const PixelScale scale(k.low, k.perSecond);
        const ExtFloat secondsPerPixel = ExtFloat(1) / k.perSecond;
        std::vector<ExtFloat> instants;
        for (int i = 0; i < 2000; ++i)
            instants.push_back(k.low + ExtFloat(pixel(random)) * secondsPerPixel);
        for (int p : {0, 1, 7, 300, -3}) {
            const ExtFloat half = k.low + (ExtFloat(p) + ExtFloat(0.5)) * secondsPerPixel;
            for (const char *nudge : {"0", "0.000000001", "-0.000000001"})
                instants.push_back(half + ExtFloat(QString::fromLatin1(nudge)));
        }
        for (const ExtFloat &s : instants)
            ASSERT_EQ(scale.pixel(s), exactPixel(s, k.low, k.perSecond))
                << "case " << c << " at " << s.ToString().toStdString();
    }
}

// Numbers a double cannot tell apart are ordered by their own values.
TEST(PixelScale, LessByOrdersWhatDoublesCannot)
{
    const ExtFloat a = ExtFloat::fromInt128(__int128(1) << 60), b = a + ExtFloat(1);
    const ExtFloat nan = ExtFloat(0) / ExtFloat(0);
    ASSERT_EQ(a.ToDouble(), b.ToDouble());
    struct Case {
        ExtFloat x, y;
        bool less;
    };
    for (const Case &c : std::vector<Case>{{a, b, true}, {b, a, false}, {a, a, false}, {ExtFloat(1), ExtFloat(2), true},
                                          {ExtFloat(2), ExtFloat(1), false}, {nan, a, false}, {a, nan, false}}) {
        EXPECT_EQ(lessBy(c.x.ToDouble(), c.y.ToDouble(), c.x, c.y), c.less) << c.x.ToString().toStdString();
    }
}
