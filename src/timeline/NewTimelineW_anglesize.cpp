// The room the clock view adds for angled event names, set in its sheet.
#include "timeline/NewTimelineW.h"

#include "dialogs/WAngleEventPicSize.h"

bool NewTimelineW::_OptionsAngleEventsPicSize_Action()
{
    QPointer<WAngleEventPicSize> sheet(new WAngleEventPicSize);
    sheet->ShowModalWithin(this);
    // A sheet left open by an interrupted wait must not keep serving.
    if (sheet && !sheet->isClosed())
        sheet->Close();
    return true;
}
