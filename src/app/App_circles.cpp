// "Draw Circles": whether timeline windows also build their clock view.
#include "app/App.h"

#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "timeline/NewTimelineW.h"

// Turned on, every open window builds its clock from its last set-up (a
// window that was never set up has no scale to build one from); turned
// off, windows showing their clock go back to their line.
bool App::_FileDrawCircles_Action()
{
    using GraphicsModule::DoTheCircle;
    DoTheCircle = !DoTheCircle;
    deref(FileDrawCircles()).setText(DoTheCircle ? QStringLiteral("Draw Circles: Yes")
                                                 : QStringLiteral("Draw Circles: No"));
    for (NewTimelineW *w : RecordsModule::w_timeline) {
        if (!w)
            continue;
        if (DoTheCircle && !w->z1clocksecondsper.isZero())
            w->DoCircle();
        else if (!DoTheCircle && !w->z1isALine)
            w->showline();
    }
    return false;
}
