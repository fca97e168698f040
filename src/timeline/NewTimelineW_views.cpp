// Switching a timeline window between its line view and its clock view (both
// are built by every set-up, so a switch only swaps canvases and controls),
// the clock's "Angle Events" option and the margin sheet.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "media/WshowMedia.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Group2D.h"
#include "platform/Line.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "timeline/Window7.h"

#include <QLineEdit>
#include <QPointer>

namespace {

void hideDisableRefresh(QWidget *w)
{
    w->hide();
    w->setEnabled(false);
    w->update();
}

// A record picture shown behind a view is wiped (over the line canvas's
// size) when the view is left.
void clearBackdrop(Canvas *canvas, const Canvas *sizeOf)
{
    if (const auto backdrop = canvas->Backdrop()) {
        backdrop->graphics().ClearRect(0, 0, sizeOf->width(), sizeOf->height());
        canvas->Refresh();
    }
}

} // namespace

void NewTimelineW::DUMPSELECTIONS_L()
{
    deref(Gline.get()).Clear();
    if (drawbuffer)
        drawbuffer->setObjects(Gline);
    CLine->Refresh();
}

void NewTimelineW::DUMPSELECTIONS_C()
{
    deref(Gcircle.get()).Clear();
    if (cdrawbuffer)
        cdrawbuffer->setObjects(Gcircle);
    Ccircle->Refresh();
}

// The record panel closes with the view it showed a record of: the link to
// the span ends and the media windows put away what they showed.
void NewTimelineW::leaveLineView()
{
    hideDisableRefresh(PlacardLineplot);
    hideDisableRefresh(lineforplot);
    stampDeSelect();
    ScrollBar1->hide();
    ScrollBar1->setEnabled(false);
    clearBackdrop(CLine, CLine);
    ScrollBar2->hide();
    ScrollBar2->setEnabled(false);
    if (EditField1->isVisible()) {
        EditField1->hide();
        if (MenuDispatcher::appMenuBar())
            deref(ZORVOptionsLink()).setChecked(false);
        LinkedSandE = false;
        GraphicsModule::mediamapclose();
        DUMPSELECTIONS_L();
    }
    forgetPanelRecord(); // its position names nothing in the clock's lists
    if (EditField2->isVisible()) {
        EditField2->hide();
        EditField2->setEnabled(false);
        eraseTapeLine();
    }
}

bool NewTimelineW::_windowstimecircle_Action()
{
    App::theErrorWindow = QStringLiteral("7r");
    if (z1isALine)
        leaveLineView();
    iscircle = true;
    z1isALine = false;
    drawClockIfStale();
    CLine->setEnabled(false);
    CLine->hide();
    Ccircle->setEnabled(true);
    Ccircle->show();
    Ccircle->Refresh();
    return false;
}

bool NewTimelineW::_windowstimeLine_Action()
{
    if (!z1isALine) {
        stampDeSelect();
        hideDisableRefresh(placardCirclePlot);
        hideDisableRefresh(linecircleplot);
        clearBackdrop(Ccircle, CLine);
    }
    showline();
    return false;
}

// Redraws the clock picture for the current name setting. The rings show
// the cycle on screen, so the cycle tables, the menu's mark and the angles
// the pointer reads keep matching what is drawn.
void NewTimelineW::drawClockContents()
{
    Wdrawclock(cbuffer);
    Wdrawclockevents(cbuffer);
    drawShownRings(cbuffer);
}

bool NewTimelineW::_timeclockchange_Action()
{
    App::theErrorWindow = QStringLiteral("7q");
    clockeventflag = !clockeventflag;
    if (EditField2->isVisible()) {
        EditField2->hide();
        EditField2->setEnabled(false);
        ctaping = false;
    }
    if (!circlebuffermaker()) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return false;
    }
    clockStale = false;
    drawClockContents();
    stampDeSelect();
    stampsRedraw(); // the stamps made under this setting
    paintClockPictures(Ccircle->Graphics());
    if (EditField1->isVisible()) {
        EditField1->hide();
        EditField1->show();
    }
    Ccircle->Refresh();
    update();
    return false;
}

bool NewTimelineW::_timelinecirclemargins_Action()
{
    // An answer is only ever this dialog's: closing it other than by OK or
    // Cancel must not reuse the last one.
    ithasbeendone = false;
    QPointer<Window7> dialog(new Window7);
    dialog->forwhichwindow = index;
    dialog->ShowModalWithin(this);
    if (dialog && !dialog->isClosed())
        dialog->Close();
    if (ithasbeendone) {
        clockeventflag = false;
        cbufferLeft = cbuffertop = 0;
        SetUpTimeline();
    }
    return false;
}
