#include "timeline/PixelScale.h"

#include <cmath>

PixelScale::PixelScale(const ExtFloat &low, const ExtFloat &perSecond)
    : m_low(low), m_perSecond(perSecond), m_lowApprox(low.Approximate()), m_perSecondApprox(perSecond.Approximate())
{
}

double PixelScale::exactPixel(const ExtFloat &seconds) const
{
    return ((seconds - m_low) * m_perSecond).Round().ToDouble();
}

double PixelScale::pixel(const ExtFloat &seconds, double approximate) const
{
    const double x = (approximate - m_lowApprox) * m_perSecondApprox;
    // Each conversion to a double is off by at most two units in the last
    // place (one if it rounds to nearest), the subtraction and the product
    // by one more each: eight units of each magnitude involved bound the
    // error with room to spare. Only a half pixel within that bound can
    // round differently.
    constexpr double unit = 0x1p-53;
    const double error =
        8 * unit * (std::fabs(m_perSecondApprox) * (std::fabs(approximate) + std::fabs(m_lowApprox)) + std::fabs(x));
    if (!std::isfinite(x) || !std::isfinite(error) || std::fabs(x) > 1e9 ||
        !(std::fabs(x - std::floor(x) - 0.5) > error))
        return exactPixel(seconds);
    return std::round(x);
}
