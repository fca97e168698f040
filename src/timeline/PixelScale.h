#pragma once
// Where an instant falls on a window's line: (seconds - low) × per second,
// rounded half away from zero. Worked out in doubles wherever they
// provably give the same whole pixel as extended precision, which a line
// of a hundred thousand records otherwise pays for in every set-up; in
// extended precision where they might not (an instant within rounding
// error of a half pixel, or out of the doubles' reach).

#include "platform/ExtFloat.h"

class PixelScale {
public:
    PixelScale(const ExtFloat &low, const ExtFloat &perSecond);

    // The whole pixel of seconds, as ((seconds - low) × perSecond).Round().
    double pixel(const ExtFloat &seconds) const { return pixel(seconds, seconds.Approximate()); }
    // The same with seconds already as a double (seconds.Approximate()).
    double pixel(const ExtFloat &seconds, double approximate) const;

private:
    double exactPixel(const ExtFloat &seconds) const;

    ExtFloat m_low;
    ExtFloat m_perSecond;
    double m_lowApprox;
    double m_perSecondApprox;
};
