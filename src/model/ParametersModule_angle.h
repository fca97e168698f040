#pragma once
// The clock angle of a point around a centre, for the circle view's pointer.

namespace ParametersModule {

// Whole degrees clockwise from twelve o'clock (straight above the centre) of
// the point (x, y) around (centreX, centreY), in screen coordinates with y
// growing downwards: 0 above, 90 right, 180 below, 270 left; always 0 to
// 359. The centre itself has no direction and gives 0.
int PtToAngle(int centreX, int centreY, int x, int y);

} // namespace ParametersModule
