// Window events of a timeline window, its scroll bars and its readouts.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Line.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/ScrollBar.h"
#include "platform/TextHelpers.h"

#include <QLabel>

namespace {

// The application's bar is gone only while the program shuts down; windows
// that close or lose the front then have no items to hide.
bool menusExist()
{
    return MenuDispatcher::appMenuBar() != nullptr;
}

// The Edit menu's timeline items, which only a front timeline window shows.
void hideEditTimelineItems()
{
    if (!menusExist())
        return;
    for (MenuItem *(*item)() : {TimeLineEndPoints, partcopy, Editsep1, CheckResizing, sep4, EditPopUpBox, EditStamps})
        deref(item()).setVisible(false);
}

// The window list's items after "main": one per sub-timeline window, "sub n"
// with the command key "OPTION-n" below 10, so that item n shows window n.
void rebuildWindowListItems()
{
    using RecordsModule::w_timeline;
    const int n = deref(ZORVtimelines()).Count();
    for (int k = n - 1; k >= 1; --k) {
        if (MenuItem *item = ZORVwShow(k))
            item->Close();
    }
    for (int i = 1; i <= int(ubound(w_timeline)); ++i) {
        if (w_timeline[std::size_t(i)])
            w_timeline[std::size_t(i)]->index = i;
        RecordsModule::AREmcat = new MenuGroups::ZORVwShow;
        RecordsModule::AREmcat->setText(QStringLiteral("sub ") + QString::number(i));
        if (i < 10)
            RecordsModule::AREmcat->setCommandKey(QStringLiteral("OPTION-") + QString::number(i));
    }
}

} // namespace

// ---- Scroll bars -------------------------------------------------------------

void NewTimelineW::drawLinePicturesInto(Graphics &g)
{
    if (PictureToGo)
        g.DrawPicture(*PictureToGo, Lineleft, eHeight);
    if (drawbuffer)
        g.DrawPicture(*drawbuffer, Lineleft, eHeight);
}

void NewTimelineW::CLine_Paint(Graphics &g)
{
    checkScaleSoon(); // pictures of another pixel ratio are made again
    drawLinePicturesInto(g);
}

// A scroll only moves where the canvas's paint puts the pictures: drawn
// over the canvas at once, they would be the pictures of that moment, and
// a stretch clamps the bar before it makes its new picture.
void NewTimelineW::ScrollBar2_ValueChanged()
{
    App::theErrorWindow = QStringLiteral("7z");
    eHeight = -ScrollBar2->Value();
    CLine->Refresh();
    update();
}

void NewTimelineW::ScrollBar1_ValueChanged()
{
    Lineleft = -ScrollBar1->Value();
    CLine->Refresh();
}

// ---- Readouts ------------------------------------------------------------------

bool NewTimelineW::theLegend_MouseDown(int index, int, int)
{
    Placard *p = at(theLegend, index);
    p->hide();
    p->setEnabled(false);
    p->update();
    return false;
}

void NewTimelineW::hideLineReadout()
{
    lineforplot->hide();
    lineforplot->setEnabled(false);
    lineforplot->update();
    PlacardLineplot->hide();
    PlacardLineplot->setEnabled(false);
}

bool NewTimelineW::PlacardLineplot_MouseDown(int, int)
{
    hideLineReadout();
    return true;
}

bool NewTimelineW::Stlineplot_MouseDown(int, int)
{
    hideLineReadout();
    return true;
}

bool NewTimelineW::placardCirclePlot_MouseDown(int, int)
{
    linecircleplot->hide();
    linecircleplot->setEnabled(false);
    placardCirclePlot->hide();
    placardCirclePlot->setEnabled(false);
    linecircleplot->update();
    placardCirclePlot->update();
    return true;
}

void NewTimelineW::showSizeReadout(bool show)
{
    Placard *p = at(theLegend, 1);
    p->setVisible(show);
    p->setEnabled(show);
}

// ---- Window events ---------------------------------------------------------------

void NewTimelineW::Event_Moved()
{
    if (App::isstacked)
        App::isstacked = false;
}

void NewTimelineW::Event_Resizing()
{
    if (Width() < 200) {
        setWidth(200);
        update();
    }
    if (Height() < 200) {
        setHeight(200);
        update();
    }
    STpixels->setText(QString::number(Width()));
    STinches->setText(Str(double(Width()) / 72));
}

bool NewTimelineW::Event_CancelClose(bool appQuitting)
{
    if (!appQuitting && index == 0) {
        Hide();
        return true;
    }
    return false;
}

bool NewTimelineW::Event_Close()
{
    auto &list = RecordsModule::w_timeline;
    if (index > 0 && index <= int(ubound(list)) && list[std::size_t(index)] == this) {
        list.erase(list.begin() + index);
        rebuildWindowListItems();
    }
    hideEditTimelineItems();
    return false;
}

void NewTimelineW::Event_Deactivate()
{
    if (menusExist() && deref(Musespeech()).Checked())
        GraphicsModule::stopspeakingit();
    hideEditTimelineItems();
}
