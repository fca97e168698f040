#include "timeline/WaxisPicker.h"

#include "timeline/NewTimelineW.h"

#include <QPushButton>

WaxisPicker::WaxisPicker(NewTimelineW *timeline) : m_timeline(timeline)
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("Axis Display"));
    setSize(500, 360);
    auto *save = new QPushButton(QStringLiteral("save"));
    placeControl(save, 400, 320, 80, 22);
    connect(save, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

// The label lines "changed" when the style moves between one line and two.
void WaxisPicker::PushButton1_Action()
{
    if (NewTimelineW *w = m_timeline) {
        const bool twoLines = PMTextOptions == 1 || PMTextOptions == 2;
        w->AxisChanged = twoLines != w->AxisTwoLines;
        w->AxisTwoLines = twoLines;
        if (PMTextOptions == 2)
            w->AxisZeroTime = AxisZeroTime;
        w->myaxiscolor = Line1;
        w->mybccolor = Sbc;
        w->myadcolor = sad;
        w->AxisIsByDate = isbyDates;
        if (isbyDates) {
            w->AxisbyDateStart = startbydate;
            w->AxisByDateAdd = addbydate;
        } else {
            w->AxisHashWidth = SaxisWidth;
            w->AxisIsCentered = CBcentered;
        }
        w->AxisTextOption = PMTextOptions;
        w->redoAxis();
    }
    Close();
}
