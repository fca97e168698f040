#include "model/ParametersModule_angle.h"

#include "platform/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ParametersModule {

int PtToAngle(int centreX, int centreY, int x, int y)
{
    const double dx = static_cast<double>(x) - centreX;
    const double dy = static_cast<double>(centreY) - y; // positive above the centre
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0)
        return 0;
    // Rounding can push the quotient a hair past 1 for far-off points.
    double a = std::asin(std::clamp(dx / r, -1.0, 1.0));
    if (dy < 0)
        a = std::numbers::pi - a;
    else if (dx < 0)
        a += 2 * std::numbers::pi;
    return Int32(std::floor(a * 180 / std::numbers::pi));
}

} // namespace ParametersModule
