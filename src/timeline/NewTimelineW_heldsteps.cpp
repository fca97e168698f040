// Filter steps replayed on the window's state: a saved view's set-up lays
// the window out without drawing its records, its steps change the lists,
// flags and strings, and the window is drawn once from what they left: the
// same pictures the steps give one by one, without drawing the names and
// the clock again at every step.
#include "timeline/NewTimelineW.h"

#include "model/GraphicsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"

// The line picture composed as the set-up composes it (end labels, events,
// axis, spans) from the bands the steps left; the clock drawn afresh from
// the same lists, as a set-up draws it.
void NewTimelineW::drawHeldSteps()
{
    stepsHeld = false;
    if (!rangeIsDrawable() || !PictureToGo || !Ebuffer || !Axisbuffer || !Sbuffer)
        return;
    Ebuffer = emptyBand(Ebuffer);
    a1eventpoints[0] = 0;
    Wdrawevents(Ebuffer, etoprint);
    // At the height the span steps left the band.
    const int whole = Eventheight + axisheight + spanheight;
    auto composed = Picture::Make(PictureToGo->Width(), whole, PictureToGo->Depth(), PictureToGo->PixelRatio());
    if (!composed || !growOverlay(whole)) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return;
    }
    composed->setTransparent(1);
    drawEndLabels(composed);
    Graphics &g = composed->graphics();
    g.DrawPicture(*Ebuffer, 0, 0);
    g.DrawPicture(*Axisbuffer, 0, eventplacement);
    g.DrawPicture(*Sbuffer, 0, eventplacement + axisheight);
    const bool grown = whole != PictureToGo->Height();
    PictureToGo = std::move(composed);
    if (grown)
        ScrollBar2->setMaximum(PictureToGo->Height() - CLine->height());
    // As after a set-up: in the line view the clock's names wait until
    // the clock is first seen.
    if (GraphicsModule::DoTheCircle)
        DoCircle(!z1isALine);
    redrawShownCanvas();
}
