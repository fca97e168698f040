// The axis drawn again without rebuilding the window: after the axis
// picker's save, after new unit thresholds, and the picker itself.

#include "timeline/NewTimelineW.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/PopupMenu.h"
#include "platform/ScrollBar.h"
#include "platform/Slider.h"
#include "timeline/WaxisPicker.h"
#include "timeline/stamp.h"

#include <algorithm>

namespace {

// How far stamps below the events move when the axis gains or loses its
// second label line.
constexpr int stampShift = 16;

} // namespace

// The bands below the axis keep their drawing; only their place follows a
// change of the axis height. AxisChanged is spent here, so a later redo
// (new thresholds) moves nothing again.
void NewTimelineW::redoAxis()
{
    if (!PictureToGo || !Ebuffer || !Sbuffer)
        return; // the line view was never drawn
    const bool changed = AxisChanged;
    const int newHeight = AxisTwoLines ? 34 : 19;
    const int height = changed ? newHeight : axisheight;
    std::shared_ptr<Picture> axis = Picture::Make(dummyimagewidth, height, 0);
    std::shared_ptr<Picture> whole = PictureToGo, overlay = drawbuffer;
    if (changed) {
        const int depth = GraphicsModule::thecolordepth;
        whole = Picture::Make(dummyimagewidth, spanheight + Eventheight + height, depth, devicePixelRatioF());
        overlay = Picture::Make(dummyimagewidth, spanheight + Eventheight + height, depth, devicePixelRatioF());
    }
    if (!axis || !whole || !overlay) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return;
    }
    PictureToGo->graphics().ClearRect(0, 0, PictureToGo->Width(), eventplacement + axisheight);
    Axisbuffer = axis;
    if (changed) {
        eventplacement = AxisTwoLines ? Eventheight : Eventheight - 4;
        axisheight = height;
        PictureToGo = whole;
        PictureToGo->setTransparent(1);
        drawbuffer = overlay;
        drawbuffer->setTransparent(1);
        drawbuffer->graphics().TextSize = 10;
        drawbuffer->setObjects(Gline);
        spanplacement = eventplacement + axisheight;
        ScrollBar2->setMaximum(std::max(0, PictureToGo->Height() - CLine->height()));
    }
    if (AxisTextOption == 2)
        AxisZeroTimesecs = ParametersModule::GetSeconds(AxisZeroTime);
    Wgethashinterval();
    WdrawAxis(Axisbuffer, PictureToGo, true);
    Graphics &g = PictureToGo->graphics();
    g.DrawPicture(*Ebuffer, 0, 0);
    g.DrawPicture(*Axisbuffer, 0, eventplacement);
    if (changed) {
        g.DrawPicture(*Sbuffer, 0, eventplacement + axisheight);
        AxisChanged = false;
        if (StampcountL > 0) {
            const int shift = AxisTwoLines ? stampShift : -stampShift;
            for (const std::shared_ptr<stamp> &s : StampsL) {
                if (s && s->box.top > Eventheight) {
                    s->box.top += shift;
                    s->box.bottom += shift;
                }
            }
            stampsRedraw();
        }
    }
    if (z1isALine)
        CLine->Refresh();
}

// Events and spans are placed on the scale: a scale the new thresholds
// change needs them drawn again, not only the axis.
void NewTimelineW::AxisparametersReset(int years, int months, int days, int hours, int minutes)
{
    AxisResYear = years;
    AxisResMonth = months;
    AxisResDay = days;
    AxisResHour = hours;
    AxisResMin = minutes;
    const int unit = z1lineEndPointsAtNearest;
    const QString low = z1Boundarylow, high = z1Boundaryhigh;
    const ExtFloat secondsPerPixel = z1SecondsPerPixel;
    GetParameters();
    if (unit != z1lineEndPointsAtNearest || low != z1Boundarylow || high != z1Boundaryhigh ||
        secondsPerPixel != z1SecondsPerPixel)
        SetUpTimeline();
    else
        redoAxis();
}

// The picker gets the selected record's dates ("NIL" with none selected;
// nothing for a stamp), the scale and the axis settings; setting its slider
// and label option runs their handlers as a user's change would.
bool NewTimelineW::_zorvoptionsaxiscolor_Action()
{
    using namespace RecordsModule;
    WaxisPicker *picker = Window::Make<WaxisPicker>(this);
    if (recordisselectedL) {
        if (mytype == QLatin1String("E")) {
            picker->time1 = at(Estring, at(etoprint, myRecord));
            picker->time2 = QStringLiteral("NIL");
        } else if (mytype == QLatin1String("S")) {
            const int s = at(printedspans, myRecord);
            picker->time1 = at(Sstring, s)[1];
            picker->time2 = Sstring[std::size_t(s)][2];
        }
    } else {
        picker->time1 = picker->time2 = QStringLiteral("NIL");
    }
    picker->isbyDates = AxisIsByDate;
    picker->startbydate = AxisbyDateStart;
    picker->addbydate = AxisByDateAdd;
    picker->LineLength = deref(Axisbuffer.get()).Width() - 2 * marginL;
    picker->endpointatnearest = z1lineEndPointsAtNearest;
    picker->ByNumbersStartStr = z1Boundarylow;
    picker->SecPerpix = z1SecondsPerPixel;
    picker->CBcentered->setValue(AxisIsCentered);
    picker->starttime = z1Boundarylow;
    picker->endtime = z1Boundaryhigh;
    picker->Line1->BorderColor = myaxiscolor;
    picker->Sbc->setTextColor(mybccolor);
    picker->sad->setTextColor(myadcolor);
    picker->SaxisWidth->setValue(AxisHashWidth);
    picker->PMTextOptions->setListIndex(AxisTextOption);
    picker->AxisZeroTime = AxisZeroTime;
    picker->ShowModalWithin(this);
    return false;
}
