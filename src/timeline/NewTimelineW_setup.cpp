// Waking a timeline window with a range, its full rebuild, its activation,
// the stretch of its line view and its resize.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/MenuDispatcher.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/ScrollBar.h"
#include "platform/StringShape.h"
#include "platform/RectShape.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"
#include "platform/WaitCursor.h"
#include "timeline/WSetEndPointsNew.h"

#include <QLabel>
#include <QLineEdit>

using ParametersModule::GetSeconds;

namespace {

void hideAndDisable(QWidget *w)
{
    w->hide();
    w->setEnabled(false);
    w->update();
}

} // namespace

void NewTimelineW::resetUndoList()
{
    UndoRedoStrs.assign(1, undoEntry());
    UndoRedoStrCount = 0;
}

void NewTimelineW::applyNewFileAxisDefaults()
{
    using namespace GraphicsModule;
    AxisHashWidth = AxisHashWidthDefault < 15 ? 30 : AxisHashWidthDefault;
    AxisTextOption = AxisTextOptionsDefault;
    AxisIsCentered = AxisIsCentereddefault;
    if (CountFields(AxisTimeZerodefault, QStringLiteral(",")) > 5)
        AxisZeroTime = AxisTimeZerodefault;
    AxisTwoLines = AxisTextOption != 0;
    if (AxisTextOption == 2)
        AxisZeroTimesecs = GetSeconds(AxisZeroTime);
}

void NewTimelineW::Wakemeup(const QString &start, const QString &end, bool allowNewWindow, const QString &name)
{
    auto *sheet = new WSetEndPointsNew(this);
    sheet->holdsstring1 = start;
    sheet->holdsstring2 = end;
    sheet->editfieldname->setText(name);
    sheet->AllowNewWindow = allowNewWindow;
    sheet->isopened = false;
    if (isnewfile)
        applyNewFileAxisDefaults();
    if (CountFields(W_tlstart, QStringLiteral(",")) < 3 || isnewfile || autotaping) {
        thelow = GetSeconds(start);
        thehigh = GetSeconds(end);
        W_tlstart = start;
        W_tlend = end;
        W_Name = name;
        setTitle(name);
    }
    isnewfile = false;
    if (!autotaping)
        resetUndoList();
    // A window woken with a range is meant to be seen: the hide-once of a
    // main window made at start-up or by a reset no longer applies.
    AAAAdoNothing = false;
    Show();
    if (!resizedone)
        doresize();
    A1doFromSetup = false;
    if (DoNotDoDialog) {
        DoNotDoDialog = false;
        sheet->Close();
        return;
    }
    sheet->isopened = false;
    QPointer<WSetEndPointsNew> guard(sheet);
    sheet->ShowModalWithin(this);
    if (guard && !guard->isClosed())
        guard->Close();
    // Only a changed range or overlap option invalidates the stamps'
    // places: a sheet confirmed unchanged keeps them.
    if (!iscanceled && A1doFromSetup)
        stampsClear();
    if (iscanceled) {
        iscanceled = false;
        return;
    }
    thelow = GetSeconds(W_tlstart);
    thehigh = GetSeconds(W_tlend);
    AAAisSeeded = true;
    if (A1doFromSetup) {
        if (AxisChanged)
            AxisIsByDate = false;
        SetUpTimeline();
        AxisEndPointsChanged = false;
    }
    if (!autotaping)
        resetUndoList();
}

// A document with no records, or all at one instant, has no range a scale
// can be made of: the window is left as it is.
bool NewTimelineW::rangeIsDrawable() const
{
    return CountFields(W_tlstart, QStringLiteral(",")) >= 3 && thehigh > thelow;
}

void NewTimelineW::SetUpTimeline()
{
    App::debugdo(index);
    App::theErrorWindow = QStringLiteral("4z");
    // A large document takes a while: the wait cursor says so, and the
    // pointers come back however the set-up ends (taping ends here, so
    // the tape's cursor does not come back).
    const WaitCursor wait{{this, Qt::ArrowCursor}, {CLine, Qt::ArrowCursor}, {Ccircle, Qt::PointingHandCursor}};
    taping = ctaping = false;
    EditField2->hide();
    if (Title() == QStringLiteral("main: ") + App::fname && !ParametersModule::TLStart.isEmpty()) {
        W_tlstart = ParametersModule::TLStart;
        W_tlend = ParametersModule::TLEnd;
        thelow = GetSeconds(W_tlstart);
        thehigh = GetSeconds(W_tlend);
    }
    if (!rangeIsDrawable())
        return;
    GetParameters();
    FindEventsToDraw();
    FindSpansToDraw();
    for (QWidget *readout : std::initializer_list<QWidget *>{PlacardLineplot, lineforplot, placardCirclePlot,
                                                             linecircleplot, EditField1})
        hideAndDisable(readout);
    // The lists were made anew: the panel's record and its mark go with it.
    closeRecordPanel();
    LinkedSandE = false;
    if (MenuDispatcher::appMenuBar())
        deref(ZORVOptionsLink()).setChecked(false);
    for (int i = 0; i <= RecordsModule::AREmcount && i < int(ShownEcategory.size()); ++i)
        ShownEcategory[std::size_t(i)] = true;
    for (int i = 0; i <= RecordsModule::ARSmcount && i < int(ShownScategory.size()); ++i)
        ShownScategory[std::size_t(i)] = true;
    // Everything is shown again, and the filter strings say so: a view
    // saved now replays only what is on screen.
    hiddenEcategories.clear();
    hiddenScategories.clear();
    w_action_E = w_action_S = QStringLiteral("ALL;");
    ShowallFlagEvents = true;
    if (stepsHeld) {
        DoLine(false); // the events are drawn once, when the steps are done
    } else {
        DoLine();
        // In the line view the clock's hundred thousand names wait until
        // the clock is first seen.
        if (GraphicsModule::DoTheCircle)
            DoCircle(!z1isALine);
        if (z1isALine)
            CLine->Refresh();
        else
            Ccircle->Refresh();
    }
    ShowallFlagSpans = true;
    z1ParametersHaveChanged = false;
}

void NewTimelineW::Event_Activate()
{
    const bool menus = MenuDispatcher::appMenuBar() != nullptr;
    if (menus) {
        RecordsModule::EraseCategoryListMenu();
        deref(ZORVMedia()).setVisible(false);
        RecordsModule::UpdateCategoryListMenu();
        for (MenuItem *(*item)() : {TimelineOptions, TimeLineEndPoints, partcopy, Editsep1, CheckResizing, sep4,
                                    EditPopUpBox, EditStamps})
            deref(item()).setVisible(true);
        for (MenuItem *(*item)() : {DatabaseMenu, RecordOptions, MSpansCompair, ListsMenu})
            deref(item()).setVisible(false);
    }
    if (AAAAdoNothing) {
        AAAAdoNothing = false;
        Hide();
        return;
    }
    App::theErrorWindow = QStringLiteral("4a");
    unsetCursor();
    if (menus)
        deref(TimeLinedrawbox()).setText(drawbox_value ? QStringLiteral("no box") : QStringLiteral("draw box"));
    ctaping = taping = false;
    GELstr->TextFont = GraphicsModule::fontnames;
    GELstr->TextSize = GraphicsModule::fontEventsize;
    GELrect->Height = GraphicsModule::fontEventsize + 4;
    const int W = Width(), H = Height();
    CLine->resize(W, H - 23);
    Ccircle->resize(W, H);
    if (dummyimagewidth < CLine->width())
        dummyimagewidth = CLine->width();
    if (z1isALine) {
        ScrollBar1->setPageStep(int(W - double(W) / 3));
        ScrollBar1->setMaximum(dummyimagewidth - W);
    }
    if (!AAAisSeeded && index == 0) {
        W_tlstart = ParametersModule::TLStart;
        W_tlend = ParametersModule::TLEnd;
        thelow = GetSeconds(W_tlstart);
        thehigh = GetSeconds(W_tlend);
        AAAisSeeded = true;
    }
    if (z1ParametersHaveChanged) {
        dummyimagewidth = CLine->width();
        SetUpTimeline();
    }
    // The one cycle submenu describes the window in front.
    if (menus)
        fillcycles();
    ScrollBar2->setGeometry(W - 10, Eventheight, ScrollBar2->width(), H - Eventheight - 18);
    if (GraphicsModule::TextBuffer) {
        GraphicsModule::TextBuffer->graphics().TextFont = GraphicsModule::fontnames;
        GraphicsModule::TextBuffer->graphics().TextSize = 9;
    }
    update();
}

bool NewTimelineW::_stretchLineX1_Action(int itemIndex)
{
    if (imageMultiply != itemIndex + 1) {
        stampDeSelect();
        stretchline(itemIndex + 1);
        CLine->Refresh();
    }
    unsetCursor();
    return false;
}

void NewTimelineW::stretchline(int factor)
{
    App::theErrorWindow = QStringLiteral("4%1");
    imageMultiply = factor == 0 ? 1 : factor;
    dummyimagewidth = CLine->width() * imageMultiply;
    if (PictureToGo)
        ScrollBar2->setMaximum(PictureToGo->Height() - CLine->height());
    ScrollBar1->setMaximum(dummyimagewidth - Width());
    ScrollBar1->setPageStep(int(Width() - double(Width()) / 3));
    ScrollBar1->setVisible(factor != 1);
    ScrollBar1->setEnabled(factor != 1);
    // A window not drawn yet (no records, no range) has no line picture and
    // memory is not what it lacks: its first drawing is made at this width.
    if (!PictureToGo && !rangeIsDrawable())
        return;
    if (!Ebuffer || !Sbuffer || !PictureToGo || !drawbuffer) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return;
    }
    const bool circles = GraphicsModule::DoTheCircle;
    GraphicsModule::DoTheCircle = false;
    SetUpTimeline();
    GraphicsModule::DoTheCircle = circles;
    ScrollBar1->setValue(int(double(Xforstretch) * imageMultiply - CLine->width() / 2.0
                             + double(marginL) * imageMultiply));
    stampsRedraw(); // the stamps made at this stretch
}

void NewTimelineW::Event_Resized()
{
    doresize();
    resizedone = true;
    showSizeReadout(false);
    stampsClear();
    dumpselections();
    stampisselected = false;
}

// The pictures were made at the old screen's pixel ratio: made again at
// the new one, as after a resize.
void NewTimelineW::Event_ScaleChanged()
{
    Event_Resized();
}

void NewTimelineW::doresize()
{
    const int W = Width(), H = Height();
    ScrollBar1->setGeometry(0, H - 16, W - 13, 16);
    ScrollBar2->setGeometry(W - 10, Eventheight, ScrollBar2->width(), H - Eventheight - 18);
    CLine->resize(W, H - 23);
    Ccircle->resize(W, H);
    if (double(W - 2 * marginL) / 3 < AxisHashWidth)
        AxisHashWidth = int(double(W - 2 * marginL) / 3);
    App::theErrorWindow = QStringLiteral("7g");
    imageMultiply = 1;
    clockeventflag = false;
    z1ParametersHaveChanged = true;
    dummyimagewidth = CLine->width();
    ScrollBar1->setMaximum(CLine->width() - W);
    ScrollBar1->setPageStep(int(W - double(W) / 3));
    for (Canvas *c : {CLine, Ccircle}) {
        if (c->Backdrop()) {
            c->Backdrop()->graphics().ClearRect(0, 0, c->width(), c->height());
            c->Refresh();
        }
    }
    // Pictures of the new size; one that cannot be made (a window of no
    // size, no memory) leaves the old one until the next build.
    const int depth = GraphicsModule::thecolordepth;
    auto remake = [depth, this](std::shared_ptr<Picture> &picture, int w, int h) {
        if (auto made = Picture::Make(w, h, depth, devicePixelRatioF())) {
            made->setTransparent(1);
            picture = std::move(made);
        }
    };
    remake(PictureToGo, CLine->width(), spanheight + Eventheight);
    remake(cbuffer, W, H);
    remake(cdrawbuffer, W, H);
    cbufferLeft = cbuffertop = 0;
    if (GraphicsModule::wtimelineisnewfile) {
        GraphicsModule::wtimelineisnewfile = false;
        return;
    }
    SetUpTimeline();
    if (z1isALine && PictureToGo) {
        const bool wide = CLine->width() < PictureToGo->Width();
        const bool tall = CLine->height() < PictureToGo->Height();
        ScrollBar1->setVisible(wide);
        ScrollBar1->setEnabled(wide);
        ScrollBar2->setVisible(tall);
        ScrollBar2->setEnabled(tall);
    }
}

bool NewTimelineW::_checkResizing_Action()
{
    MenuItem &item = deref(CheckResizing());
    if (item.Checked()) {
        showSizeReadout(false);
        item.setChecked(false);
    } else {
        STpixels->setText(QString::number(Width()));
        STinches->setText(Str(double(Width()) / 72));
        showSizeReadout(true);
        item.setChecked(true);
    }
    return false;
}
