// The tape measure of the clock view: an arc just outside the rim from the
// pressed angle clockwise to the pointer, and its length in axis units in
// EditField2, which rides the rim at the arc's end. The tape stays armed
// from release to release; unlike the line's it never zooms by itself.
#include "timeline/NewTimelineW.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "platform/ArcShape.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/TextArea.h"

#include <QLineEdit>

namespace {

// The arc shape's angles start at three o'clock, the clock's at twelve.
constexpr double kTapeTurn = 1.5707963267948966;

} // namespace

// The press removes a tape still shown and starts a new one of no extent.
bool NewTimelineW::startClockTape(int x, int y)
{
    EditField2->setFont(Graphics::makeFont(GraphicsModule::fontaxis, 10));
    if (!EditField2->isHidden()) {
        EditField2->hide();
        ctaping = false;
        Ccircle->Refresh();
    }
    ctaping = true;
    ArcShape &arc = deref(tapearc.get());
    arc.X = ccenter.x - cbufferLeft;
    arc.Y = ccenter.y - cbuffertop;
    arc.Width = arc.Height = 2 * cradius + 6;
    tapestart1 = clockAngleAt(x, y);
    tapestartarc = getangle(x + cbufferLeft - ccenter.x, ccenter.y - (y + cbuffertop));
    arc.StartAngle = tapestartarc - kTapeTurn;
    arc.ArcAngle = 0;
    tapeend = 0;
    placeClockTapeField(tapestart1);
    showTapeLength(QStringLiteral("0"));
    EditField2->show();
    return true;
}

void NewTimelineW::placeClockTapeField(int degrees)
{
    DegreeRadiusToScreenPoint(degrees, cradius);
    EditField2->move(int(GraphicsModule::pp.x) - cbufferLeft, int(GraphicsModule::pp.y) - cbuffertop);
}

// Whole degrees count: the tape cannot cross twelve o'clock, and a pointer
// less than a degree past the start leaves the arc as it was.
void NewTimelineW::dragClockTape(int x, int y)
{
    const int e = clockAngleAt(x, y);
    placeClockTapeField(e);
    tapeend = e - tapestart1;
    if (tapeend <= 0) {
        showTapeLength(QStringLiteral("0"));
        placeClockTapeField(tapestart1);
        return;
    }
    const ExtFloat length = ExtFloat(tapeend) * z1secondsPerDegree /
                            at(ParametersModule::secondsperconstant, z1lineEndPointsAtNearest);
    showTapeLength(nearBillionth(length).ToString());
    const double sweep = getangle(x + cbufferLeft - ccenter.x, ccenter.y - (y + cbuffertop)) - tapestartarc;
    deref(tapearc.get()).ArcAngle = sweep > 0 ? sweep : 0;
    Ccircle->Refresh();
}

void NewTimelineW::finishClockTape()
{
    if (edit1wasvisible)
        EditField1->show();
}
