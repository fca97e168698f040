// The window's menu commands: binding the items it answers by name, and
// which of them the front timeline window enables, marks and retitles.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/MenuDispatcher.h"
#include "platform/TextArea.h"

#include <array>

namespace {

using Plain = bool (NewTimelineW::*)();
using Indexed = bool (NewTimelineW::*)(int);

// One item the window answers. A command whose handler is not built yet
// answers with the result its handler will give (`takes`: true ends the
// command, false hands it on to the application's handler).
struct Binding {
    const char *name;
    // The field order lets a row for a plain command stop after its handler; a row for an indexed
    // one must put nullptr here first. If both were set, plain would win.
    Plain plain = nullptr;
    Indexed indexed = nullptr;
    bool takes = false;
};

// The names are the keys handed to addMenuHandler, so their uneven capitals have to stay as they
// are. A row with a name alone, such as Mstampsredraw, takes nothing and passes the command on.
const Binding bindings[] = {
    {"cycleSpansLevel", nullptr, &NewTimelineW::_cycleSpansLevel_Action},
    {"editcopy", &NewTimelineW::_editcopy_Action},
    {"eventCategoriesshowaLL", &NewTimelineW::_eventCategoriesshowaLL_Action},
    {"eventCategoriesshowNONE", &NewTimelineW::_eventCategoriesshowNONE_Action},
    {"fileprint", &NewTimelineW::_fileprint_Action},
    {"hideNoCategory", nullptr, &NewTimelineW::_hideNoCategory_Action},
    {"hideNoCategory2", nullptr, &NewTimelineW::_hideNoCategory2_Action},
    {"makeanote", &NewTimelineW::_makeanote_Action},
    {"newevent", &NewTimelineW::_newevent_Action},
    {"newinterval", &NewTimelineW::_newinterval_Action},
    {"shownoCategory", nullptr, &NewTimelineW::_shownoCategory_Action},
    {"shownoCategory2", nullptr, &NewTimelineW::_shownoCategory2_Action},
    {"spanCategoriesplacement", &NewTimelineW::_spanCategoriesplacement_Action},
    {"spanCategoriesshowaLL", &NewTimelineW::_spanCategoriesshowaLL_Action},
    {"spanCategoriesshowNONE", &NewTimelineW::_spanCategoriesshowNONE_Action},
    {"stretchLineX1", nullptr, &NewTimelineW::_stretchLineX1_Action},
    {"tapeMeasureMenuItem", &NewTimelineW::_tapeMeasureMenuItem_Action},
    {"thenotes", nullptr, &NewTimelineW::_thenotes_Action},
    {"timeclockchange", &NewTimelineW::_timeclockchange_Action},
    {"timelinecirclemargins", &NewTimelineW::_timelinecirclemargins_Action},
    {"timeLinedrawbox", &NewTimelineW::_timeLinedrawbox_Action},
    {"timeLineEndPoints", &NewTimelineW::_timeLineEndPoints_Action},
    {"TimeLineMedia", &NewTimelineW::_TimeLineMedia_Action},
    {"Timelinepicture", &NewTimelineW::_Timelinepicture_Action},
    {"TimeLineStats", &NewTimelineW::_TimeLineStats_Action},
    {"windowstimecircle", &NewTimelineW::_windowstimecircle_Action},
    {"windowstimeLine", &NewTimelineW::_windowstimeLine_Action},
    {"windowseventList", nullptr, nullptr, true}, // bound below, to the list windows
    {"windowsspanslist", nullptr, nullptr, true},
    {"checkResizing", &NewTimelineW::_checkResizing_Action},
    {"copypartevent", &NewTimelineW::_copypartevent_Action},
    {"copypartspan", &NewTimelineW::_copypartspan_Action},
    {"showlegendmenuitem", &NewTimelineW::_showlegendmenuitem_Action},
    {"saveView", &NewTimelineW::_saveView_Action},
    {"zorvhelpwindow", &NewTimelineW::_zorvhelpwindow_Action},
    {"wview", nullptr, &NewTimelineW::_wview_Action},
    {"zorVoptionsLink", &NewTimelineW::_zorVoptionsLink_Action},
    {"popUpBoxEditMe", &NewTimelineW::_popUpBoxEditMe_Action},
    {"popUpBoxMoveMe", &NewTimelineW::_popUpBoxMoveMe_Action},
    {"popUpBoxStamp", &NewTimelineW::_popUpBoxStamp_Action},
    {"stampscolor", &NewTimelineW::_stampscolor_Action},
    {"alignmentleft", nullptr, &NewTimelineW::_alignmentleft_Action},
    {"Mstampsredraw"},
    {"Mstampsbox", &NewTimelineW::_Mstampsbox_Action},
    {"stampserase", &NewTimelineW::_stampserase_Action},
    {"stampsreload", &NewTimelineW::_stampsreload_Action},
    {"zorvoptionsaxiscolor", &NewTimelineW::_zorvoptionsaxiscolor_Action},
    {"OptionsHideScrollbar", &NewTimelineW::_OptionsHideScrollbar_Action},
    {"OptionsFonts", &NewTimelineW::_OptionsFonts_Action},
    {"OptionsSpanSizeWindow", &NewTimelineW::_OptionsSpanSizeWindow_Action},
    {"AxisParameters", &NewTimelineW::_AxisParameters_Action},
    {"EditFind", &NewTimelineW::_EditFind_Action},
    {"EditClear", &NewTimelineW::_EditClear_Action},
    {"EditUndo", &NewTimelineW::_EditUndo_Action},
    {"EditRedo", &NewTimelineW::_EditRedo_Action},
    {"OptionsAngleEventsPicSize", &NewTimelineW::_OptionsAngleEventsPicSize_Action},
    {"mediatest", &NewTimelineW::_mediatest_Action},
    {"backgroundTransparency", &NewTimelineW::_backgroundTransparency_Action},
    {"copyCopymediapics", &NewTimelineW::_copyCopymediapics_Action},
};
// Adding or removing a row stops the build until this count is changed too, so a row can't get
// lost unnoticed.
static_assert(std::size(bindings) == 59);

// Takes the accessor function rather than the item, so that lists of accessors can be looped over
// and each item is looked up at the moment it is changed.
void enable(MenuItem *(*item)(), bool on = true)
{
    deref(item()).setEnabled(on);
}

// Visibility is separate from enabling: an item that needs both goes through enable as well, as
// CheckResizing does.
void reveal(MenuItem *(*item)())
{
    deref(item()).setVisible(true);
}

int itemCount(MenuItem *(*submenu)())
{
    return deref(submenu()).Count();
}

} // namespace

// The handlers keep a bare pointer to this window, so they must not be called once it is gone.
void NewTimelineW::AddMenuHandlers()
{
    for (const Binding &b : bindings) {
        const QString name = QString::fromLatin1(b.name);
        // The explicit std::function type tells addMenuHandler whether the command carries an item
        // index. The handler pointer is copied into the lambda, which therefore doesn't depend on
        // the loop's reference.
        if (b.plain)
            addMenuHandler(name, std::function<bool()>([this, h = b.plain] { return (this->*h)(); }));
        else if (b.indexed)
            addMenuHandler(name, std::function<bool(int)>([this, h = b.indexed](int i) { return (this->*h)(i); }));
        else
            addMenuHandler(name, std::function<bool()>([takes = b.takes] { return takes; }));
    }
    // The event and span lists of the records this window shows.
    addMenuHandler(QStringLiteral("windowseventList"), std::function<bool()>([this] {
                       Window3::Instance()->showFor(index);
                       return true;
                   }));
    // Both list names already have a row in the table, so these two bindings have to follow the
    // loop. index is read through the window when the command runs, not when it is bound. The
    // _windowseventList_Action and _windowsspanslist_Action methods do the same work, so a change
    // belongs in both places.
    addMenuHandler(QStringLiteral("windowsspanslist"), std::function<bool()>([this] {
                       SpanList::Instance()->showFor(index);
                       return true;
                   }));
}

// Brings the menu bar in line with this window's present state. Many branches only switch items on
// and have no counterpart that switches them off, so an item passed over here keeps the state it
// had before the call.
void NewTimelineW::Event_EnableMenuItems()
{
    for (MenuItem *(*item)() : {copyCopymediapics, backgroundTransparency})
        enable(item);
    deref(mediatest()).setChecked(backgroundDoDraw);
    for (MenuItem *(*item)() : {mediatest, OptionsFonts, OptionsAngleEventsPicSize, OptionsHideScrollbar, AxisParameters})
        enable(item);
    MenuItem &showView = deref(WindowViewShowView());
    // The Shift key is sampled while this method runs, so it has to be down at that moment for the
    // item to be offered.
    if (Keyboard::AsyncShiftKey()) {
        showView.setEnabled(true);
        showView.setText(QStringLiteral("Show View in Me"));
    } else {
        showView.setEnabled(false);
    }
    // isHidden tells whether the field itself was hidden, not whether it can be seen on screen.
    // The result decides the link, pop-up box and media items below.
    const bool panel = !EditField1->isHidden();
    enable(ZORVOptionsLink, panel && mytype == QLatin1String("S"));
    enable(EditFind);
    // Undo, redo and clear walk the window's list of ranges.
    const int top = int(ubound(UndoRedoStrs));
    if (iscircle || top < 1) {
        for (MenuItem *(*item)() : {EditRedo, EditUndo, EditClear})
            enable(item, false);
    } else {
        // UndoRedoStrCount is the position in the list. With top at 3, position 0 allows only
        // redo, 1 and 2 allow both, and 3 allows only undo.
        enable(EditRedo, UndoRedoStrCount < top);
        enable(EditUndo, UndoRedoStrCount >= 1);
        enable(EditClear);
    }
    enable(OptionsSpanSizeWindow);
    reveal(TimeLineEndPoints);
    enable(Wviewpoint);
    enable(SaveView);
    reveal(partcopy);
    enable(copypartevent);
    enable(copypartspan);
    for (MenuItem *(*item)() : {Editsep1, CheckResizing, sep4, EditPopUpBox, EditStamps})
        reveal(item);
    // The stamp items follow the selection both ways: without a selected stamp they are switched
    // off, not just left alone.
    for (MenuItem *(*item)() : {Mstampsbox, Stampserase, Stampscolor, Stampsreload})
        enable(item, stampisselected);
    if (panel) {
        enable(EditPopUpBox);
        enable(PopUpBoxalignment);
        // The two marks come from one flag, so exactly one of edit and move is checked.
        deref(PopUpBoxEditMe()).setChecked(POPuPisEdit);
        deref(PopUpBoxMoveMe()).setChecked(!POPuPisEdit);
    } else {
        enable(EditPopUpBox, false);
    }
    enable(ZORVHelpWindow);
    MenuItem &legend = deref(ShowLegendmenuitem());
    // The legend item disappears altogether when there is no legend to show, and is enabled only
    // while visible.
    legend.setVisible(showlegend);
    if (showlegend)
        legend.setEnabled(true);
    enable(CheckResizing);
    App::theErrorWindow = QStringLiteral("7b");
    for (MenuItem *(*item)() : {windowsTimeLine, TimeLineEndPoints, WindowsEventList, WindowsSpansList})
        enable(item);
    enable(windowsTimeCircle, GraphicsModule::DoTheCircle);
    for (MenuItem *(*item)() : {TimeLinestats, EditCopy, FilePrint, Comments, makeanote, usenote})
        enable(item);
    enable(TimeLineMedia, panel && (mytype == QLatin1String("E") || mytype == QLatin1String("S")));
    // The bound is the last index, so the loop includes it, and an empty list of notes runs no
    // pass. There has to be a menu item for each entry of filenotes.
    for (int i = 0; i <= int(ubound(RecordsModule::filenotes)); ++i)
        deref(thenotes(i)).setEnabled(true);
    for (MenuItem *(*item)() : {TimeLineEventCategories, newinterval, newevent})
        enable(item);
    // clockeventflag is the flag that makes the clock view write its event names along the rays;
    // the tape measure is off while it is set.
    enable(TapeMeasureMenuItem, !clockeventflag);
    enableCategoryItems();
    if (z1isALine)
        enableLineViewItems();
    else
        enableClockViewItems();
}

// Events and spans are handled apart, and a kind without categories has its items left untouched.
void NewTimelineW::enableCategoryItems()
{
    using namespace RecordsModule;
    if (ECategoryCount > 0) {
        for (MenuItem *(*item)() : {EventCategoriesEditList, EventCategoriesshowNONE, EventCategorieshide,
                                    EventCategoriesshow})
            enable(item);
        // The length of the show submenu drives the loop, so the hide items and ShownEcategory
        // must reach at least as far. For each category just one of the pair is enabled: a shown
        // one can be hidden, a hidden one shown.
        for (int i = 0; i < itemCount(EventCategoriesshow); ++i) {
            const bool shown = at(ShownEcategory, i);
            deref(hideNoCategory(i)).setEnabled(shown);
            deref(showNoCategory(i)).setEnabled(!shown);
        }
        enable(EventCategoriesshowALL);
    }
    if (ScategoryCount > 0) {
        for (MenuItem *(*item)() : {SpanCategoriesEditList, SpanCategoriesPlacement, SpanCategoriesshowNONE,
                                    SpanCategorieshide})
            enable(item);
        for (int i = 0; i < itemCount(SpanCategoriesshow); ++i)
            deref(hideNoCategory2(i)).setEnabled(at(ShownScategory, i));
        // While all spans are shown there is nothing to bring back, so the show commands are not
        // enabled.
        if (!ShowallFlagSpans) {
            enable(SpanCategoriesshowALL);
            enable(SpanCategoriesshow);
            // AASmcount is used as a last index, hence the inclusive bound. Unlike the event loop,
            // this one only enables the items of hidden categories and doesn't disable the others.
            for (int i = 0; i <= AASmcount; ++i) {
                if (!at(ShownScategory, i))
                    deref(showNoCategory2(i)).setEnabled(true);
            }
        }
    }
}

// The stretch items stay below the widest picture the drawing may make. A
// picture is built from the line picture, which a window not drawn yet
// lacks.
void NewTimelineW::enableLineViewItems()
{
    enable(ZORVOptionsaxiscolor);
    enable(TimeLinePicture, PictureToGo != nullptr);
    for (int i = 0; i <= 4; ++i) {
        MenuItem &item = deref(StretchLineX1(i));
        // Item i stands for a stretch of i + 1 times. A canvas 1000 wide leaves 1 to 4 times
        // enabled, while 5 times would make 5000 and is refused.
        item.setEnabled((i + 1) * CLine->width() <= 4091);
        item.setChecked(false);
    }
    // The loop has cleared all the marks, so this leaves exactly one. imageMultiply counts from 1
    // and must stay within 1 to 5 to match an item.
    deref(StretchLineX1(imageMultiply - 1)).setChecked(true);
    enable(TimeLineCycleSpans, false);
    enable(TimeLineStretch);
    enable(TimeLinedrawbox);
    enable(Timeclockchange, false);
    // One menu item serves both views under two titles, so each view's method has to set its own
    // text.
    deref(TimeLinecirclemargins()).setText(QStringLiteral("event margins..."));
    enable(TimeLinecirclemargins);
}

// The counterpart of enableLineViewItems: what one view enables the other must switch off
// explicitly, or the item would stay live after a change of view. An item added to one method
// usually needs its opposite here.
void NewTimelineW::enableClockViewItems()
{
    enable(ZORVOptionsaxiscolor, false);
    enable(TimeLinePicture, false);
    for (int i = 0; i <= 4; ++i)
        deref(StretchLineX1(i)).setEnabled(false);
    // Without cycleflag the cycle items and their marks are left as they are.
    if (cycleflag) {
        for (int i = 0; i < itemCount(TimeLineCycleSpans); ++i)
            deref(CycleSpansLevel(i)).setChecked(false);
        enable(TimeLineCycleSpans);
        // cyclenumber counts from 1 while the items count from 0. The lookup may give no item, in
        // which case no level is marked, the loop above having cleared them all.
        if (MenuItem *level = CycleSpansLevel(cyclenumber - 1))
            level->setChecked(true);
    }
    enable(TimeLinedrawbox, false);
    enable(TimeLineStretch, false);
    enable(Timeclockchange);
    deref(TimeLinecirclemargins()).setText(QStringLiteral("circle margins..."));
    enable(TimeLinecirclemargins);
}
