#pragma once
// The timeline window (the main one and the sub-timelines). RecordsModule::w_timeline
// lists the open ones; a window's index is always its place there. The main
// window hides instead of closing, and a new main window hides at its first
// activation. Bodies are split by concern: _layout (controls and their
// places), _open (the defaults of a new window), _events (window events,
// scroll bars and readouts).
//
// More bodies: _scale (unit, widened ends, scales, tick interval; dateAtOffset
// is the one offset-to-date conversion), _labels, _axis, _axisredo (redoAxis
// spends AxisChanged; AxisparametersReset sets the whole window up when the
// unit or scale moves), _range (records in range), _line (the line view:
// levels packed by SpanPacking, whose tree starts at 64 levels and doubles;
// records read in time order are asked for 16 ahead, RecordPrefetch.h), _setup
// (wake-up, set-up, stretch, resize; a set-up shows the wait cursor over the
// window and both canvases), _menus (one binding table of the 59 item names
// the window answers, and the enabling; a command not built yet answers with
// the result its handler will give: true ends it, false passes it on), _panel
// (the record panel under the mouse, its text, tabit/backit, its own press and
// arrow keys, statistics, the picture command, "Show Legend", Copy,
// alignment), _newrecords (the editors for a new event at the shown readout, a
// clock readout counting only while its placard shows; a new span between the
// tape's ends through tapeEndDate, an end without a date leaving its box),
// _commands (notes, help, the shared scroll-bar item, span sizes, thresholds),
// _clock (pictures, centre and radius, the two angle-to-point conversions, the
// face, the event marks and names), _clockspans (the line view's levels as
// rings, the cycles, the "Level n" items), _views ("Time Line", "Time Circle",
// "Angle Events", the margin sheet, the selection-group emptiers), _pointer
// (press dispatch by modifiers and bands, hit tests, selection, the axis
// readout, the help tag, BlurX/BlurY), _marks (selection shapes in the overlay
// groups Gline and Gcircle, LoadSelections, dumpselections, getangle), _keys
// (Event_KeyDown: space, Tab/Delete/Return, arrows, Ctrl-W peeling the blur
// list, tape readout, panel, then hiding the window), _blur (the blur list
// LBblur), _tape (the tape measure, setuptapeEndpoints, the readout's press,
// "ReSet..." with loadsubtimeline), _clockpointer, _clocktape, _mediarect,
// _filters (event steps, shared redraws, rebuildShownFlags), _spanfilters
// (span steps; new levels grow the span band, PictureToGo, drawbuffer and the
// scroll range), _filtercommands (the Options menu's category items, Link,
// Placement...), _output (Copy, the events and spans parts, Print through
// PrintingModule), _stamps (lists, selection, clearing, stampsRedraw),
// _stampcommands (StampPopup: the Stamp item and Command-click on the panel),
// _background (the record picture), _savedviews (AAAdoview; _saveView_Action
// saves through Wrename). Labels and the tape field are plain QLabel/QLineEdit
// placed like the other controls. Tests share
// tests/timeline/TimelineFixture.h; ParametersModule_hooks.h lets them make
// the seconds-to-date conversions fail.
//
// Line view: a scroll moves where the canvas's paint puts the pictures and
// asks for a paint, never drawing them over the canvas (a stretch would leave
// its old picture). The range test, the packing and each record's x
// (PixelScale) decide on doubles wherever those provably give the
// extended-precision answer. An x is held within +-2^29, so a damaged date far
// outside the window stays off the canvas on its own side, and a span's middle
// and width still fit an int. A rebuild over another range measures only a
// renamed event or a new size (keptEventNames). Closing a sub-timeline
// renumbers the later windows and rebuilds the window list's items "sub n" /
// "OPTION-n". A main window made at start-up or by a reset hides at its first
// activation (AAAAdoNothing); a wake-up with a range and the window menu clear
// that. A control's "visible" is !isHidden(), so a hidden window's controls
// keep their state. prepareformedia and BackgroundpicDicDoFile are no-ops.
//
// Clock view: whole degrees come from the seconds (events) or are snapped when
// a product misses a whole degree by rounding alone (spans), so exact instants
// keep their degree; a span's angle is held on the dial, so a damaged date's
// arc is never longer than a turn. The cycle tables grow with the cycle count;
// a clock with no room for a ring has one empty cycle. "Angle Events" redraws
// the cycle on screen; the margin sheet's ithasbeendone is cleared before each
// showing. A line-view set-up leaves the clock's events stale (clockStale)
// until the clock is first seen ("Time Circle" and the clock canvas's paint
// call drawClockIfStale). "Draw Circles" (App_circles.cpp) builds the clock of
// every window that has a scale.
//
// Pointer: a set-up and a switch of view forget the panel's record and the
// line view's selection, so no command reads a list at a stale position. A
// press that takes nothing selects the stamp under it (stampAt), else is the
// empty press: it ends a line stamp's selection and drags the picture out
// through DragItem (tests set DragItem::setRunHook, so no drag waits for a
// drop). Return tells the event list or span list its row through
// TimelineListLink (found open by class name; none is made). The blur list
// scans only drawn records; its seek-range menu is the window's contextual
// menu on a right-click over the shown list. The Ctrl tape zooms in place at
// the release; tape ends are picture x, converted as (x - marginL) x
// z1SecondsPerPixel through offsetDate, and a tape whose ends give no date
// changes nothing. On the clock, a press is dispatched by modifiers, then by
// its distance and angle (event ring, dial band, span rings of the shown
// cycle); the angled picture's move paints through cmoveBy so the view offset
// never changes; tape lengths are rounded to a billionth (nearBillionth,
// shared with the readouts). The Ctrl-Alt media rectangle is drawn into the
// view's overlay (white wipes it) and stored at the release with the press
// point as its centre.
//
// Filters: every rebuild of the category menus derives the shown flags from
// hiddenEcategories / hiddenScategories; a show step of a category that is not
// hidden adds nothing; a set-up shows everything and resets both filter
// strings to "ALL;"; hiding every span category empties the clock's cycle
// lists; a "fill in" show clears the span band before packing again
// (SpanGaps); the event steps and "draw box" redraw the clock cycle shown. A
// show step draws only the shapes it adds (BandShapes.h); an event step blanks
// the clock with a new picture, so shapes waiting on it are never drawn only
// to be cleared; an event hide step keeps the line and name shapes of the
// events that stay, but still clears the band and draws every remaining name,
// since the hidden names of a dense document cover every column. Print passes
// every span drawn (printedspans) while a category is hidden; a print settings
// window closed without an answer prints nothing. In the clock view the spans
// part is the face with the cycle's rings.
//
// Stamps and views: every stamp is drawn through StyledTextDrawing from its
// own fields. The record picture (_background) reads regular files only, its
// size from the header, decoded straight at the fitted size under a 256 MB
// limit; a size of 0 or a window 20 high or less counts as a picture that
// cannot be opened. A saved view (AAAdoview) replays its filter strings held
// (the line picture, the overlay and the clock are made once, after them) and
// keeps the range undo list; stamp counts are the copies made. "pic on
// timeline" with a span in the panel points the span list at the span's row
// for its next activation (pointSpanList). A copy picture that cannot be made
// leaves the clipboard as it was (copyView). The line view, the stretch and
// "Angle Events" redraw the stamps of their state.
//
// Clock pointer: the dial readout placard is re-centred by a release with
// angled names; the angled picture's spring-back offset is held from the press
// too. A saved view leaves the clock's names in the line view until the clock
// is first seen, as a set-up does.

#include "platform/Color.h"
#include "platform/ExtFloat.h"
#include "platform/ExtInteger.h"
#include "platform/Geometry.h"
#include "platform/ShapeArena.h"
#include "platform/Window.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class ArcShape;
class Canvas;
class DateInputCC;
class FolderItem;
class CurveShape;
class Graphics;
class Group2D;
class Line;
class ListBox;
class MenuItem;
class PixelScale;
struct SpanPlacing;
class Picture;
struct SpanLevels;
class Placard;
class QLabel;
class QLineEdit;
class RectShape;
class ScrollBar;
class StringShape;
class TextArea;
class stamp;
class windowViewPoint;

namespace TextWidths {
struct Kept;
}

class NewTimelineW : public Window {
public:
    NewTimelineW();
    // Leaves RecordsModule::w_timeline, so that no routine reaches a window
    // that is gone: a sub-timeline's place is removed and the later windows
    // move up; the main window's place is emptied.
    ~NewTimelineW() override;

    // A new main timeline window in place 0 of RecordsModule::w_timeline
    // (the one there is only dropped from the list), hidden until a document
    // or a timeline needs it: it hides itself at its first activation.
    static NewTimelineW *MakeMain();

    // The size the window is laid out at.
    static constexpr int DesignWidth = 654;
    static constexpr int DesignHeight = 314;
    // A place and size stored in a document or a saved view, made to fit
    // the screen; a stored size of 0 is no size, and the window takes its
    // design size.
    void placeStoredFrame(int top, int left, int height, int width);
    // A saved view's window height and width (its "top,left,height,width");
    // the window keeps its place on the screen.
    void applyViewSize(const windowViewPoint &view);

    int index = 0; // position in RecordsModule::w_timeline; 0 for the main window
    bool AAAAdoNothing = false; // hide at the next activation (and clear this), so start-up shows no timeline
    bool clockeventflag = false; // "Angle Events": clock-view event names turned along the radius
    bool z1isALine = true;       // the line view is shown (false: the clock view)


    // ---- Stamps (NewTimelineW_stamps.cpp) ----
    int StampcountL = 0; // stamps of the line view: StampsL[0 .. StampcountL - 1]
    int StampcountC = 0; // stamps of the clock view: StampsC[0 .. StampcountC - 1]
    QString stampSelected; // "L" or "C" and the selected stamp's position; empty when none
    // Ends the selection of a stamp, if there is one.
    void stampDeSelect();
    // Removes every stamp of both views and forgets the selection; the
    // callers redraw.
    void stampsClear();
    // Redraws the overlay of the view shown from its stamps: those made in
    // the view's present state (stretch factor, angled events) only.
    void stampsRedraw();
    // Selects the stamp at position of the line (true) or clock view's list:
    // the black rectangle around it, the record panel hidden.
    void stampSelect(bool lineView, int position);
    // The first stamp of the view's list, made in the view's present state,
    // whose box holds the canvas point; -1 for none.
    int stampAt(bool lineView, int x, int y) const;
    // Place of record in a time-order list (1 .. count); 0 when it is not there.
    static int timeOrderPlace(const std::vector<int> &sorted, int count, int record);
    // Appends a stamp to the list of the line (true) or clock view.
    void stampAdd(bool lineView, std::shared_ptr<stamp> s);
    // Stamps the record panel's visible text onto picture, the current
    // view's overlay (flag has no effect); refuses a box inside another
    // stamp of the view. The caller refreshes the canvas.
    void StampPopup(std::shared_ptr<Picture> &picture, bool flag);
    Color reloadcolor;           // colour of the stamp last reloaded into the panel
    bool Stamps_doErase = false; // "Yes" was pressed in the erase sheet's present showing
    // ---- Panel and stamp commands (NewTimelineW_stampcommands.cpp) ----
    bool _popUpBoxEditMe_Action();
    bool _popUpBoxMoveMe_Action();
    bool _popUpBoxStamp_Action();
    bool _Mstampsbox_Action();
    bool _stampscolor_Action();
    bool _stampsreload_Action();
    bool _stampserase_Action();

    // ---- Record pictures (NewTimelineW_background.cpp) ----
    bool Background_scale_to_rectangle = false; // fit to the view's media rectangle (false: to the window)
    // Shows the first picture of the record with media key ("E12", "S3")
    // behind the view; false when the record has no picture with a path.
    bool BackgroundpicDicDoFile(const QString &key);
    // Opens f as a picture, fits, places and fades it as the view's backdrop.
    void Backgroundaddpic(const FolderItem &f);
    // Wipes the view's backdrop (it stays attached with its mask).
    void backgroundBlank();
    // The end of a Command-Option drag on the line (false) or clock view
    // (true): that view's media rectangle is centred on the press point and
    // as large as the drag's distances, whichever way the drag went.
    void setMediaRectangle(bool clock, int pressX, int pressY, int releaseX, int releaseY);
    // "pic on timeline": record pictures on or off; on shows the panel's
    // record's picture at once.
    bool _mediatest_Action();
    // "Pic on timeline settings...": the transparency and scaling sheet.
    bool _backgroundTransparency_Action();
    // Copy of the view with its record picture underneath.
    bool _copyCopymediapics_Action();
    // "Media": the media viewer on the panel's record.
    bool _TimeLineMedia_Action();
    // Hands the panel's record to the media viewer.
    void prepareformedia();
    // The media key of the panel's event or span at a drawn position;
    // empty for any other panel.
    QString panelMediaKey(int position) const;
    void pointSpanList(int span);

    // ---- Saved views and range undo (NewTimelineW_savedviews.cpp) ----
    // Rebuilds the window from saved view n of RecordsModule::Wviewpoints:
    // size, range, name, margins, axis, category filters and stamps.
    void AAAdoview(int n);
    // The view menu's "Show View in Me": applies the chosen view here (true);
    // other texts go on to the application (false).
    bool _wview_Action(int index);
    bool viewNameNew = false; // the rename dialog gave the window a name no view has
    // "Save Window View": the window's state as a new saved view under its
    // name (renamed first when a view has it); returns false.
    bool _saveView_Action();
    bool _EditUndo_Action();
    // Find... opens the search dialog as a sheet; its Search comes back
    // through SearchDo, which starts the Found window's search
    // (NewTimelineW_find.cpp).
    bool _EditFind_Action();
    void SearchDo();
    bool _EditRedo_Action();
    bool _EditClear_Action();
    // Shows the range and title of the undo entry at UndoRedoStrCount.
    void UndoRedoDo();
    // A zoom's new range: appended after the last entry and made the position.
    void UndoRedoAppend();
    // The undo entry of the present range: start, end and title (without TABs).
    QString undoEntry() const;

    // ---- Category filters (_filters: the steps; _spanfilters: the span
    // steps; _filtercommands: the Options menu's commands and Link) ----
    // p is a category's menu position (0 "No Category", then the names in
    // order), c its number (the item's Tag). Each step edits the shown
    // lists, redraws only its band and the clock, and records itself in
    // w_action_E / w_action_S.
    void MeventsShowAll();
    void MeventsShowNone();
    void MeventsShowCat(int p, int c);
    void MeventsHideCat(int p, int c);
    void MspansShowAll();
    void MspansShowNone();
    void MspansShowCat(int p, int c);
    void MspansHideCat(int p, int c);
    // While set, the filter steps change only the lists, flags and strings
    // (and the span band's shapes, whose packing the lists follow), and a
    // set-up lays the window out without drawing its records:
    // drawHeldSteps() then draws the window once from what they left.
    bool stepsHeld = false;
    // A saved view's filter strings are replayed held; tests clear this to
    // replay them step by step.
    bool viewStepsHeld = true;
    void drawHeldSteps();
    // A filter step in the line view leaves the clock to be drawn when it
    // is first seen.
    bool clockStale = false;
    void drawClockIfStale();
    // The hidden categories by number: the shown flags (by menu position)
    // are rebuilt from them whenever the category menus are rebuilt.
    std::set<int> hiddenEcategories, hiddenScategories;
    void rebuildShownFlags();
    // Records of one kind went (newIndex: each old index's new one, 0 for a
    // deleted one): the list of shown records (ebycat or sbycat), which the
    // list windows read before this window is set up again, drops them and
    // follows the others down.
    void followDeletion(bool spans, const std::vector<int> &newIndex);
    // A category item's number: the whole number its Tag's text starts with
    // (0 when it starts with none).
    static int categoryOfItem(const MenuItem *item);
    bool _eventCategoriesshowaLL_Action();
    bool _eventCategoriesshowNONE_Action();
    bool _hideNoCategory_Action(int index);
    bool _shownoCategory_Action(int index);
    bool _spanCategoriesshowaLL_Action();
    bool _spanCategoriesshowNONE_Action();
    bool _hideNoCategory2_Action(int index);
    bool _shownoCategory2_Action(int index);
    bool _zorVoptionsLink_Action();
    bool _spanCategoriesplacement_Action();

    // Per-event working arrays, kept at least as large as the event arrays.
    std::vector<int> esorted2{0};       // indices of the events to draw, in time order, from 1
    std::vector<int> a1eventpoints{0};  // x of each drawn event in the line view
    std::vector<int> a1eventAngles{0};  // angle of each drawn event in the clock view
    std::vector<int> etoprint{0};       // event index of each drawn event mark
    std::vector<int> ebycat{0};         // events that pass the window's category filter

    // Per-span working arrays, kept at least as large as the span arrays.
    std::vector<int> ssorted2{0};       // indices of the spans to draw, in time order, from 1
    std::vector<int> a1spanpoints1{0};  // x of each drawn span's start in the line view
    std::vector<int> a1spanpoints2{0};  // x of each drawn span's end in the line view
    std::vector<int> a1spanAngle1{0};   // start angle of each drawn span in the clock view
    std::vector<int> a1spanangle2{0};   // end angle of each drawn span in the clock view
    std::vector<int> sbycat{0};         // spans that pass the window's category filter
    std::vector<int> printedspans{0};   // span index of each span drawn in the line view

    // Shown flags per category number (0 = "No Category"), sized with the
    // category tables. char rather than bool so that checked access can hand
    // out a reference to an element.
    std::vector<char> ShownEcategory = std::vector<char>(21);
    std::vector<char> ShownScategory = std::vector<char>(21);

    // Range, scale and axis unit, set up by the window's scale computation;
    // the extent and the statistics text read them.
    bool z1ParametersHaveChanged = false; // the extent moved: rebuild scale and pictures at the next activation
    QString W_tlstart;                    // start of the window's range, a record date string
    QString W_tlend;                      // end of the window's range, a record date string
    ExtFloat z1SecondsPerPixel;           // seconds per pixel of the line view
    ExtFloat z1secondsPerDegree;          // seconds per degree of the clock view (the widened range / 360)
    QString z1LineLabel;                  // the axis unit's letter: Y M D h m s
    QString z1clocklabel;                 // the same letter, read by the clock view
    ExtFloat z1clocksecondsper;           // seconds of one axis unit (year 365 days, month 30 days)
    QString z1Boundarylow;                // the range's start cut back to its unit
    QString z1Boundaryhigh;               // the first instant of the unit after the range's end
    ExtFloat z1TimeLow;                   // seconds of z1Boundarylow: x = marginL
    ExtFloat z1timehigh;                  // seconds of z1Boundaryhigh: x = dummyimagewidth - marginL
    ExtFloat z1CTimeLowstr;               // the same two for the clock view (numbers, despite the names)
    ExtFloat z1ctimehighstr;
    ExtFloat z1pixelsPersecond;           // pixels per second of the line view
    ExtFloat z1PixelsPerMinute, z1PixelsPerhour, z1PixelsPerDay, z1pixelsPermonth, z1pixelsPeryear;
    ExtFloat z1radianspersecond;          // radians per second of the clock view (a turn is the widened range)
    ExtFloat z1secondsPerradian;
    int levelstodraw = 0;                 // levels on which the line view stacked overlapping spans
    int z1lineEndPointsAtNearest = 0;     // axis unit: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second

    // The events the window draws and the room their names take, which the
    // event band's height follows.
    int ecount2 = 0;  // events drawn: entries 1 to ecount2 of esorted2
    int maxename = 0; // last measured width of the widest drawn event name, in pixels

    // Layout values the document's window data carries.
    int Eventheight = 150; // height of the events area of the line view, in pixels
    int cmargin = 20;      // margin around the clock face, in pixels

    // What the document reader sets from a loaded document's window data and
    // axis defaults.
    int marginT = 135;     // top margin of the events area: Eventheight - 15
    int imageMultiply = 1; // stretch factor of the line picture
    // Axis: the unit thresholds (years, months, days, hours, minutes), label
    // style (2 counts from the zero time), centring, least tick spacing in
    // pixels, and the zero time with its seconds.
    int AxisResYear = 4;
    int AxisResMonth = 3;
    int AxisResDay = 36;
    int AxisResHour = 4;
    int AxisResMin = 4;
    int AxisTextOption = 0;
    bool AxisIsCentered = false;
    int AxisHashWidth = 30;
    QString AxisZeroTime;
    ExtFloat AxisZeroTimesecs;
    bool AxisTwoLines = false;  // labels on two lines (axis strip 34 pixels high, else 19)
    bool AxisIsByDate = false;  // marks from AxisbyDateStart every AxisByDateAdd instead of every GMhashfraction units
    QString AxisbyDateStart;    // record date string
    QString AxisByDateAdd;      // a duration in record date string form
    bool AxisChanged = false;   // the axis settings switched between one and two label lines
    int eventplacement = 0;     // y of the event marks' foot: Eventheight - 4 (one label line) or Eventheight

    // ---- Defaults of a new window (set by Event_Open) ----
    int marginL = 30;                  // left and right margin of the line view, pixels
    int marginR = 0;                   // unused right margin (the line view uses marginL on both sides)
    int emarginTop = 15;               // top margin of the events area
    int AngleCircleExtraSpace = 150;   // size setting of the clock view's angled event pictures
    int dummyimagewidth = 0;           // width of the line-view pictures (window width x stretch)
    bool overlapTrue = true;           // spans covering the whole range are drawn last
    int cbufferLeft = 0;               // offset of the clock picture
    int cbuffertop = 0;
    int cycletotal = 1;                // number of clock cycles
    int cyclehold = 0;                 // held cycle
    int cyclenumber = 0;               // cycle shown
    bool cycleflag = false;
    bool circledateflag = false;       // the clock view's date readout box is shown
    bool ShowallFlagEvents = true;     // every event category shown
    bool ShowallFlagSpans = true;      // every span category shown
    QString w_action_E;                // event filter steps of the view: "ALL;" / "NONE;" then +Name / -Name
    QString w_action_S;                // span filter steps of the view
    ExtInteger GMhashfraction;         // axis tick interval in axis units
    Color myaxiscolor;                 // axis line and labels
    Color mybccolor;                   // axis before year 0
    Color myadcolor;                   // axis from year 0 on
    bool iscircle = false;
    bool drawbox_value = false;
    bool showlegend = false;           // the unit legend is wanted by the labels drawn
    bool stampisselected = false;
    bool taping = false;               // a tape measure runs on the line view
    bool ctaping = false;              // a tape measure runs on the clock view
    bool backgroundDoDraw = false;
    bool SpanStartOnNewLine = false;
    bool AAAisSeeded = false;          // the window has had its first range
    ExtFloat thelow;                   // seconds of W_tlstart and W_tlend
    ExtFloat thehigh;
    QString W_Name;                    // the window's name (its title when woken with a range)
    int Lineleft = 0;                  // x of the line pictures on CLine: minus ScrollBar1's value
    int eHeight = 0;                   // y of the line pictures on CLine: minus ScrollBar2's value

    // Off-screen pictures: the composed line and clock views, the clock
    // picture, and the vector pictures of events, spans and axis.
    std::shared_ptr<Picture> drawbuffer;
    std::shared_ptr<Picture> cdrawbuffer;
    std::shared_ptr<Picture> cbuffer;
    std::shared_ptr<Picture> Ebuffer;
    std::shared_ptr<Picture> Sbuffer;
    std::shared_ptr<Picture> Axisbuffer;
    std::shared_ptr<Picture> PictureToGo; // first line-view picture, drawn under drawbuffer
    // Where the band pictures' hundreds of thousands of shapes are made.
    ShapeArena bandShapes;
    // The events' names as measured for the line view, by event number:
    // measured once for the margin and the drawing, and kept from one range
    // to the next while the name and its font stay.
    std::vector<std::shared_ptr<const TextWidths::Kept>> keptEventNames;

    Point ccenter;                     // centre of the clock view
    Rect crect{0, 0, 50, 50};          // the clock face's rectangle

    // Placement of the record picture drawn on each view (x, y, width, height).
    int Background_user_X = 10, Background_User_Y = 10;
    int Background_user_width = 90, Background_user_height = 90;
    int backgroundC_user_X = 10, backgroundC_user_Y = 10;
    int backgroundC_user_width = 90, backgroundC_user_height = 90;
    std::shared_ptr<RectShape> Background_rectshape;
    int background_transparency_value = 0;

    // Shapes made once and reused by selection, tape measure and stamps.
    std::shared_ptr<ArcShape> tapearc;
    std::shared_ptr<RectShape> stampselRect;
    std::shared_ptr<StringShape> GECstr;  // selected event's text, clock view
    std::shared_ptr<RectShape> GECrect;   // selected event's box, clock view
    std::shared_ptr<RectShape> GELrect;   // selected event's box, line view
    std::shared_ptr<StringShape> GELstr;  // selected event's text, line view
    std::shared_ptr<Group2D> Gline;       // selection shapes of the line view
    std::shared_ptr<Group2D> Gcircle;     // selection shapes of the clock view
    std::shared_ptr<RectShape> Grect;     // selected span, line view
    std::shared_ptr<ArcShape> Garc1, Garc2;        // selected span, clock view
    std::shared_ptr<CurveShape> GarcL1, GarcL2;    // selected span's end lines, clock view

    // Arrays a new window has before any of its code runs.
    std::vector<int> printedCspans{0};    // span index of each span drawn in the clock view
    std::vector<int> cycleend = std::vector<int>(11);
    std::vector<int> cyclestart = std::vector<int>(11);
    std::vector<QString> psperclevel = std::vector<QString>(11);
    std::vector<std::shared_ptr<stamp>> StampsL{nullptr};
    std::vector<std::shared_ptr<stamp>> StampsC{nullptr};
    std::vector<QString> UndoRedoStrs{QString()};

    // ---- Controls, in creation order ----
    Canvas *CLine = nullptr;              // line view
    Canvas *Ccircle = nullptr;            // clock view
    Line *linecircleplot = nullptr;       // pointer line of the clock-view readout
    TextArea *EditField1 = nullptr;       // record panel
    ScrollBar *ScrollBar2 = nullptr;      // vertical, line view
    ScrollBar *ScrollBar1 = nullptr;      // horizontal, line view (while stretched)
    QLineEdit *EditField2 = nullptr;      // tape-measure readout
    std::vector<Placard *> theLegend;     // 0 unit legend, 1 window-size readout
    std::vector<QLabel *> StaticText1;    // lines of the unit legend
    std::vector<QLabel *> St1;            // 0 "inches:", 1 "pixels:", 2 "window size (width):"
    QLabel *STpixels = nullptr;
    QLabel *STinches = nullptr;
    TextArea *efdup = nullptr;            // scratch text area of the stamp routines
    Placard *PlacardLineplot = nullptr;   // line-view readout
    QLabel *Stlineplot = nullptr;
    Line *lineforplot = nullptr;          // pointer line of the line-view readout (green)
    Placard *placardCirclePlot = nullptr; // clock-view readout
    QLabel *stcircleplot = nullptr;
    ListBox *LBblur = nullptr;            // records near the pointer

    // ---- Scale and axis ----
    // The axis unit, the widened ends and the scales of both views, from
    // the range W_tlstart..W_tlend. A picture no wider than both margins
    // leaves the scale as it was.
    void GetParameters();
    // GMhashfraction: the fewest axis units that span AxisHashWidth pixels.
    void Wgethashinterval();
    // The date offsetSeconds after z1Boundarylow, before it when negative,
    // at any distance (the conversion every readout, tape, zoom and new span
    // uses): the date whose record seconds lie that far from the start's, to
    // the whole second at or before. The offset is rounded to the
    // nanosecond first, so a whole-second product never reads ":59".
    QString dateAtOffset(const ExtFloat &offsetSeconds) const;
    // The same, false (date untouched) when the offset gives no date.
    bool offsetDate(const ExtFloat &offsetSeconds, QString &date) const;
    // The date at x on the line view's pictures.
    QString dateAtX(double x) const;
    // x of the instant on the line view's pictures.
    int xOfSeconds(const ExtFloat &seconds) const;
    // The same on the line's scale made once for many instants, seconds
    // also given as a double (seconds.Approximate()).
    PixelScale lineScale() const;
    int xOfSeconds(const ExtFloat &seconds, double approximate, const PixelScale &scale) const;
    // Where a span is cut: the ends of the axis, which runs over whole units
    // around the range (or the range's, where a damaged date leaves it wider).
    ExtFloat shownLow() const;
    ExtFloat shownHigh() const;
    // Label and colour of the tick at date, at most maxWidth pixels wide.
    void AxisDoStringshape(QString &label, Color &color, const QString &date, int maxWidth);
    // The first tick of a centred axis.
    QString getcentered();
    // Display text of an axis end header.
    QString AxisLabelFormat(const QString &date) const;
    // Start and end headers (and the zero-time note) at the picture's edges.
    void AxisDrawEndLabels(std::shared_ptr<Picture> &picture);
    // The end labels this window's axis drew last, and their time-zero
    // notes; a picture of this window takes them.
    QString axisHeaderStart, axisHeaderStartTime, axisHeaderEnd, axisHeaderEndTime;
    // Signed distance of the instant from AxisZeroTime: "5.5 h", "-45 s".
    QString axisgetTemporalDistance(const QString &date, const ExtFloat &seconds);
    // The axis: shapes in axisPicture and headers in windowPicture when
    // draw, else only the module's mark lists for a picture window.
    void WdrawAxis(std::shared_ptr<Picture> &axisPicture, std::shared_ptr<Picture> &windowPicture, bool draw);

    // ---- Records in range, the line view, wake-up and set-up ----
    int scount2 = 0;              // spans drawn: entries 1 to scount2 of ssorted2
    int spanheight = 0;           // height of the span band
    int axisheight = 19;          // height of the axis band: 19, or 34 with two label lines
    int spanplacement = 0;        // y of the span band in PictureToGo
    QString psperlevel;           // spans per level of the last span drawing, "3,2,1"
    int psperlevelSize = 0;       // number of levels in psperlevel
    QString psperlevelhold;       // a copy kept by the span category commands
    bool isnewfile = false;       // a new document: Wakemeup applies the axis defaults and the range
    bool autotaping = false;      // Wakemeup applies the range and leaves the undo list alone
    bool DoNotDoDialog = false;   // wake without the settings sheet (one-shot)
    bool iscanceled = false;      // the sheet ended without a new range here (one-shot)
    bool A1doFromSetup = false;   // the sheet changed the range or the overlap option
    bool AxisEndPointsChanged = false;
    bool resizedone = false;      // the window has had a resize
    bool LinkedSandE = false;     // the record panel follows the selection
    int UndoRedoStrCount = 0;     // the entry of UndoRedoStrs shown now
    int Xforstretch = 0;          // x of the last press at stretch 1, less marginL

    void FindEventsToDraw();
    void FindSpansToDraw();
    // Height of the span band: the levels the spans in range need, plus two.
    int FindCbufferSize();
    // withEvents false lays the line picture out with its event list but
    // draws no event (a saved view's steps draw them once they are done).
    void DoLine(bool withEvents = true);
    void Wdrawevents(std::shared_ptr<Picture> &targetpic, const std::vector<int> &eventorder);
    void WdrawSpans(std::shared_ptr<Picture> &targetpic, const std::vector<int> &spanorder, int spancount,
                    int startlevel, int startentry);
    void showline();
    bool _timeLinedrawbox_Action();
    void Wakemeup(const QString &start, const QString &end, bool allowNewWindow, const QString &name);
    void SetUpTimeline();
    // Options > "Fonts...": the settings window on its "Graphics" page.
    bool _OptionsFonts_Action();
    bool _stretchLineX1_Action(int itemIndex);
    void stretchline(int factor);
    void doresize();
    bool _checkResizing_Action();
    void Event_Resized() override;
    void Event_ScaleChanged() override;
    static int levelPitch();

    // ---- The clock view (_clock: geometry, face, events; _clockspans: rings
    // and cycles; _views: the view switches and clock options) ----
    int cradius = 0;             // radius of the clock face, in pixels
    bool ithasbeendone = false;  // the margin dialog was closed with OK: rebuild the window
    int tapestart1 = 0;          // where the tape starts: line x in picture pixels (at least marginL), clock degrees
    int tapeend = 0;             // line: x where it ends; clock: its extent in whole degrees clockwise
    int theYoffsetcursor = 0;    // y of the tape line in the line overlay
    // Sizes and makes cbuffer and cdrawbuffer, the view offset and ccenter;
    // false (and the old pictures kept) when a picture cannot be made.
    bool circlebuffermaker();
    // Builds the clock view: pictures, centre and radius, face, events,
    // rings and cycles.
    // withEvents false leaves the events to be drawn when the clock is
    // first seen (the window shows the line view).
    void DoCircle(bool withEvents = true);
    // The clock picture's point at an angle (whole degrees, or radians)
    // clockwise from twelve o'clock and a radius, left in GraphicsModule::pp.
    void DegreeRadiusToScreenPoint(int degrees, int radius);
    void RadiansRadiusToScreenpoint(double angle, double radius);
    void Ccircle_Paint(Graphics &g);
    // The face: ring, ticks every 30 degrees and the elapsed time at each.
    void Wdrawclock(std::shared_ptr<Picture> &picture);
    // The face's text for units axis units of time (unit as
    // z1lineEndPointsAtNearest): "7.5", "30.0", long year counts as "123c".
    static QString clockLabelText(const ExtFloat &units, int unit);
    // The value rounded to a billionth: a product of seconds that should be
    // whole but came out a hair below in 104 bits is whole again (a value
    // too large to hold billionths is left as it is).
    static ExtFloat nearBillionth(const ExtFloat &v);
    // The events of etoprint as radial marks with their names; fills a1eventAngles.
    void Wdrawclockevents(std::shared_ptr<Picture> &picture);
    // The first `levels` levels of spans (grouped by the level counts
    // "3,1,2") as rings; fills the angle arrays and GraphicsModule::GMcyclesDrawn.
    void wdrawclockspans(std::shared_ptr<Picture> &picture, const std::vector<int> &spans, const QString &counts,
                         int levels);
    // The span cycles after the whole packing was drawn; shows the first.
    void getthecycles();
    // The items "Level 1" ... of the cycle submenu for cycletotal.
    void fillcycles();
    bool _cycleSpansLevel_Action(int itemIndex);
    bool _windowstimecircle_Action();
    bool _windowstimeLine_Action();
    bool _timeclockchange_Action();
    bool _timelinecirclemargins_Action();
    // The sheet for AngleCircleExtraSpace; waits for it, then true.
    bool _OptionsAngleEventsPicSize_Action();
    // Empty the selection shapes of the line or the clock view.
    void DUMPSELECTIONS_L();
    void DUMPSELECTIONS_C();

    // ---- Menu commands and enabling, the record panel under the mouse ----
    bool a1ismoveme = false;    // the press that started the drag moves the panel (false: resizes it)
    std::int64_t thepicticks = 0; // Ticks of this window's last picture command; its picture window keeps it

    // Binds the window's menu items by name (made once, with the window).
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    // Presses the panel and the canvases leave to the window: the
    // information strip, and moving or sizing the record panel.
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool _Timelinepicture_Action();
    void closeHiddenPictures();
    bool _TimeLineStats_Action();
    // The statistics on show name the document again (after Save As).
    void renameStatistics();
    bool _showlegendmenuitem_Action();
    bool _editcopy_Action();
    // The view's pictures on the clipboard (the record picture underneath
    // when asked), without the selection marks.
    void copyView(bool withRecordPicture);
    // Copy and print of the window's pictures (_output).
    bool _copypartevent_Action();
    bool _copypartspan_Action();
    bool _fileprint_Action();
    bool _alignmentleft_Action(int index);

    // ---- Small window commands (_commands) ----
    // "make a note": the notes window for a new note.
    bool _makeanote_Action();
    // A "use note" item: note index (0-based) in the record panel.
    bool _thenotes_Action(int index);
    // The notes were renumbered (newIndexOf[old], -1 for a deleted note): a
    // note in the panel keeps pointing at itself.
    void panelNoteRenumbered(const std::vector<int> &newIndexOf);
    bool _zorvhelpwindow_Action();
    // Hides or shows this window's vertical scroll bar by the shared item's
    // text, and retitles the item.
    bool _OptionsHideScrollbar_Action();
    bool _OptionsSpanSizeWindow_Action();
    // The unit threshold sheet; its "set" comes back through AxisparametersReset.
    bool _AxisParameters_Action();
    int wtimelinetop = 0, wtimelineleft = 0; // place saved by "Stack Them", restored by "UnStack"

    // ---- Axis redo, reset and options (_axisredo) ----
    // Draws the axis again with the window's axis settings; when the label
    // lines changed (AxisChanged, cleared here) the bands below it move and
    // the pictures are made at the new height.
    void redoAxis();
    // New unit thresholds; a unit or scale they change sets the whole window
    // up again, else only the axis is redone.
    void AxisparametersReset(int years, int months, int days, int hours, int minutes);
    // "Axis Display...": the axis picker with this window's axis settings.
    bool _zorvoptionsaxiscolor_Action();

    // ---- Pointer, selection and the record panel (_pointer: presses, hit
    // tests, axis readout; _marks: selection shapes; _panel: panel text,
    // stepping and the panel's own handlers) ----
    QString mytype;                 // what the panel shows: "E", "S", "N" note, "I" statistics, "R" stamp text
    int myRecord = 0;               // drawn position of the record in the panel
    int tabrecord = 0;              // drawn position stepping starts from
    int panelRecord = 0;            // event or span index of the panel's record: found again when the drawn lists change
    int chosenSpan = 0;             // span index of the span last marked in either view
    int thenoteindex = 0;           // note ("N", -1 once deleted) or stamp ("R") shown in the panel
    bool recordisselectedL = false; // the last band press on the line view hit a record
    bool ShouldiDrag = false;       // the press being handled may still drag the picture out
    bool POPuPisEdit = false;       // the panel is in edit mode (else move mode)
    int BlurX = 0, BlurY = 0;       // the pointer's last move over the line canvas
    QString a1HoldString;           // date of the last axis readout, a record date string

    bool CLine_MouseDown(int x, int y);
    void CLine_MouseMove(int x, int y);
    void CLine_Open();
    // Drawn position of the event mark under picture x, 0 for none.
    int lineEventAt(int pictureX) const;
    // Drawn position of the span under canvas y and picture x, its level in
    // level; 0 for none.
    int lineSpanAt(int y, int pictureX, int &level) const;
    // The axis readout at canvas x; false when x gives no date.
    bool lineAxisReadout(int x);
    void filleditfieldevents(int n);
    void filleditfieldspans(int n);
    // The drawn lists changed under the panel (a filter step, a cycle
    // switch): its event or span is found again by its record index and
    // marked at its new place; one no longer drawn closes the panel. Every
    // path that rebuilds or compacts the drawn lists calls this.
    void panelFollowsDrawnLists();
    // The panel closed as Command-W closes it, and its record forgotten.
    void closeRecordPanel();
    void tabit();
    void backit();
    // Tab or Delete held in a media window: the timeline window whose record
    // it shows steps to its next or previous record, when that window is visible.
    static void stepFromMediaWindow();
    void GLineEventSelect(int n);
    void GLinespanselect(int n, int level);
    void GcircleEventselect(int n);
    void GcircleSpanselect(int n, int level);
    void LoadSelections();
    void dumpselections();
    static double getangle(double dx, double dy);
    void EditField1_Open();
    bool EditField1_MouseDown(int x, int y);
    void EditField1_MouseUp(int x, int y);
    bool EditField1_KeyDown(const QString &key);

    // ---- Keys, records near the pointer, the picture drag-out (_keys,
    // _blur; the empty press and dragit in _pointer) ----
    bool blurIsSpan = false; // the blur list holds spans (else events)
    bool Event_KeyDown(const QString &key) override;
    void Blurdo();
    void LBblur_Open();
    void LBblur_DoubleClick();
    bool LBblur_ConstructContextualMenu(MenuItem *base, int x, int y);
    bool LBblur_ContextualMenuAction(MenuItem *hitItem);
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem *hitItem) override;
    // Drags a picture of the line (mode 1) or clock view out of the window
    // from the 30 x 30 square at (x, y); returns when the drag has ended.
    void dragit(int mode, int x, int y);

    // ---- The tape measure and "ReSet..." (_tape) ----
    ExtFloat tapedate1;              // canvas x of the tape's start times z1SecondsPerPixel
    bool istheendoftimeline = false; // the tape was dragged past the drawing's right end
    int theYoffset = 0;              // top of the tape readout EditField2
    bool edit1wasvisible = false;    // the record panel showed when the tape was armed
    bool _tapeMeasureMenuItem_Action();
    void CLine_MouseDrag(int x, int y);
    void CLine_MouseUp(int x, int y);
    void CLine_MouseEnter();
    // The tape's ends as a range for Wakemeup under "sub: " and the name;
    // false (nothing woken) when an end gives no date.
    bool setuptapeEndpoints(bool allowNewWindow);
    void EditField2_Open();
    bool EditField2_MouseDown(int x, int y);
    bool _timeLineEndPoints_Action();
    // Offers the span's range and name in the window settings sheet.
    void loadsubtimeline(int spanIndex);
    // The date under the tape's start or end in the view shown; the clock
    // view's end offset is rounded to whole seconds when roundClockEnd.
    // False (date untouched) when that end gives no date.
    bool tapeEndDate(bool atEnd, QString &date, bool roundClockEnd = false) const;

    // ---- New records at the readouts (_newrecords) ----
    // "EventRecord": the event editor for a new event, dated at the readout
    // of the view shown when there is one; false.
    bool _newevent_Action();
    // "SpanRecord": the span editor for a new span between the shown tape's
    // ends, or with empty dates when no tape shows; false.
    bool _newinterval_Action();
    // A record date string into a date-input box: year and era, month, day
    // (a month or day of 0 selects the first row), time.
    static void filldatebox(DateInputCC &box, const QString &s);

    // ---- Pointer on the clock view (_clockpointer: press dispatch, hit
    // tests, selection, dial readout and the angled picture's move;
    // _clocktape: its tape measure; _mediarect: both views' media
    // rectangle gesture) ----
    int holdx = 0, holdy = 0;      // canvas point of the press of a media rectangle or a picture move
    bool isaanglecirclemove = false;             // the angled clock picture follows the pointer
    int cbufferleftHold = 0, cbuffertopHold = 0; // the view offset the moved picture springs back to
    Point cmoveBy;                 // how far the moved picture is shown from its view offset while held
    int circledatex1 = 0, circledatey1 = 0; // canvas point of the dial readout's press on its own radius
    int circledatex2 = 0, circledatey2 = 0; // canvas point 10 pixels from the dial's centre at that angle
    QString circledatestring;      // the dial readout's instant, a record date string
    double tapestartarc = 0;       // the clock tape's start in radians clockwise from twelve o'clock
    void Ccircle_Open();
    bool Ccircle_MouseDown(int x, int y);
    void Ccircle_MouseDrag(int x, int y);
    void Ccircle_MouseUp(int x, int y);
    void Ccircle_MouseEnter();
    // Drawn position of the first event marked within 2 degrees of angle a
    // (no wrap at twelve o'clock); 0 for none.
    int clockEventAt(int a) const;
    // Drawn position of the first span of the shown cycle whose sector holds
    // distance d and angle a, its ring (1 outermost) in ring; 0 for none.
    int clockSpanAt(int d, int a, int &ring) const;
    // The dial readout at angle a and distance d of a press; false (nothing
    // shown) when the angle gives no date.
    bool clockDialReadout(int a, int d);
    // The counts of a level list "3,1,2", up to its first empty field.
    static std::vector<int> levelCounts(const QString &counts);

    // ---- Scroll bars and readouts ----
    void ScrollBar2_ValueChanged();
    void ScrollBar1_ValueChanged();
    bool theLegend_MouseDown(int index, int x, int y);
    bool PlacardLineplot_MouseDown(int x, int y);
    bool Stlineplot_MouseDown(int x, int y);
    bool placardCirclePlot_MouseDown(int x, int y);
    // The line canvas paints the two line pictures at (Lineleft, eHeight).
    void CLine_Paint(Graphics &g);

    // The reset's fresh main window: blank composed pictures carrying the
    // selection groups, the line canvas shown, the clock canvas and the
    // plot readouts hidden and disabled.
    void showLineViewOnly();

    // Shows or hides the window-size readout (theLegend(1)).
    void showSizeReadout(bool show);

    // Window events (public so that tests raise them as the system would).
    void Event_Moved() override;
    void Event_Resizing() override;
    bool Event_CancelClose(bool appQuitting) override;
    // A sub-timeline window leaves the list and the window menu is rebuilt;
    // every window hides the Edit menu's timeline items.
    bool Event_Close() override;
    void Event_Deactivate() override;
    void Event_Activate() override;

protected:
    void Event_Open() override;

private:
    // The panel at (left, top) showing the file's name (with the window's
    // title when titled) and the window's statistics.
    void showStatistics(int left, int top, bool titled);
    bool m_statisticsTitled = false; // the statistics on show name the window too
    void enableCategoryItems();
    void enableLineViewItems();
    void enableClockViewItems();
    void Layout();
    void CreateControls();
    void createReadouts();
    void createLegend();
    void bindControlEvents();
    void paintClockPictures(Graphics &g);
    void drawClockContents();
    // The rings of the cycle shown on the clock.
    void drawShownRings(std::shared_ptr<Picture> &picture);
    // The set-up's layout and lists without its drawing of the records.
    // Drawing as the set-up draws: the end labels, the event and axis rows
    // of PictureToGo, the axis rows alone, the clock.
    void drawEndLabels(std::shared_ptr<Picture> &picture);
    void redrawEventRows();
    void redrawAxisRows();
    void redrawClock(bool levelsChanged = false);
    // The filter steps' redrawing: the shown canvas refreshed, a band put
    // back into PictureToGo, a band cleared there, a band's empty twin.
    void redrawShownCanvas();
    void putEventBandBack();
    void putSpanBandBack();
    void clearBand(int top, const Picture &band);
    static std::shared_ptr<Picture> emptyBand(const std::shared_ptr<Picture> &band);
    // The span band, PictureToGo and drawbuffer made taller when the levels
    // drawn need more room than the span band has (held steps grow only the
    // band: the line picture is composed once, at the height they leave).
    void growSpanBand();
    // drawbuffer at height rows, its pixels (stamps) kept and its selection
    // group attached again; false when there is no memory for it.
    bool growOverlay(int height);
    // After a span step: the clock's rings and cycles from the level list.
    void redrawClockSpans();
    // The place of span n among the spans of sbycat for "fill in".
    void fillInSpans(int c);
    // Picture of width x height built by draw and put on the clipboard
    // (cropped below its drawing when asked), without the selection marks;
    // a picture that cannot be made leaves the clipboard as it was.
    void copyBuilt(int width, int height, bool crop, const std::function<void(std::shared_ptr<Picture> &)> &draw,
                   double ratio = 1);
    void leaveLineView();
    void drawLinePicturesInto(Graphics &g);
    void hideLineReadout();
    void makeSelectionShapes();
    // A press that took nothing on the line (mode 1) or clock view (2).
    bool emptyPress(int mode, int x, int y);
    void placeBlurList(int top);
    // Moves (or with Shift sizes) the record panel by the arrow held down;
    // false when no arrow is.
    bool nudgePanel();
    void openPanelRecord();
    // The panel now shows the event (else the span) at drawn position p of
    // the view shown.
    void panelShows(bool event, int p);
    // The drawn position of the panel's record in the view shown; 0 when it
    // is not drawn there.
    int drawnPlaceOfPanelRecord() const;
    // The selection mark of the panel's record at drawn position p.
    void markPanelRecord(int p);
    // No record in the panel: its kind, positions and the line view's
    // selection are forgotten, so no command reads a drawn list at a place
    // that no longer names it.
    void forgetPanelRecord();
    void closeOneLayer();
    void eraseTapeLine();
    bool m_blurMenu = false; // the contextual menu shown is the blur list's
    void armTape();
    // Strictly inside the visible record panel.
    bool insideShownPanel(int x, int y) const;
    void selectClockEvent(int k);
    void selectClockSpan(int n, int ring);
    // A span replacing another record in the shown panel ends the link.
    void endLinkForOtherSpan(bool panelWasVisible, int n);
    // The clock picture's angle and distance of a canvas point.
    int clockAngleAt(int x, int y) const;
    int clockDistanceAt(int x, int y) const;
    // Centres the readout's placard on the dial as the canvas shows it;
    // answers how far it moved.
    Point placeDialPlacard();
    // The placard back at the dial's centre, its line moved along.
    void centreDialReadout();
    void startAngledMove(int x, int y);
    void dragAngledMove(int x, int y);
    void endAngledMove();
    bool startClockTape(int x, int y);
    void dragClockTape(int x, int y);
    void finishClockTape();
    // Puts the tape's length field on the rim at the angle.
    void placeClockTapeField(int degrees);
    // The tape's length cut to three decimals with the axis unit, and the
    // field as wide as it.
    void showTapeLength(const QString &number);
    // Pens of both overlays back to 1 by 1 after a press's release.
    void resetOverlayPens();
    void startMediaRectangle(bool clock, int x, int y);
    void dragMediaRectangle(bool clock, int x, int y);
    void endMediaRectangle(bool clock, int x, int y);
    // Starts the line tape at canvas x; false when x lies right of the drawing.
    bool startLineTape(int x);
    void dragLineTape(int x);
    void finishLineTape();
    // The date at picture x of the line view; false when there is none.
    bool tapeDate(int pictureX, QString &date) const;
    void step(bool forward);
    void selectLineEvent(int m);
    void selectLineSpan(int n, int level);
    void showRecordPanel();
    void clearRecordPicture(const QString &key);
    void speakRecord(const QString &name, const QString &separator, const QString &text);
    void mediaWindowsFollow();
    void styleEventName(StringShape &text, RectShape &box, int e);
    void setAxisDefaults();
    void makePlaceholderPictures();
    void placeSpan(Group2D &shapes, int s, int y, int n, const SpanPlacing &placing);
    // Event e's name measured in the line view's font (see keptEventNames).
    const std::shared_ptr<const TextWidths::Kept> &keptEventName(int e);
    // The width of the widest name of the events drawn, as
    // RecordsModule::findmaxEname gives it, measured once for the drawing.
    int widestEventName();
    // The span band's height for that many levels.
    int cbufferSizeFor(int levels);
    // WdrawSpans with the spans already packed into levels.
    void drawPackedSpans(std::shared_ptr<Picture> &targetpic, const std::vector<int> &spanorder, int spancount,
                         int startlevel, int startentry, const SpanLevels *packed);
    void resetUndoList();
    void applyNewFileAxisDefaults();
    bool rangeIsDrawable() const;
    // A new straight line shape (kept in GraphicsModule::aLine).
    std::shared_ptr<CurveShape> lineShape(double x1, double y1, double x2, double y2, const Color &color);
    // A new text shape in the axis font.
    static std::shared_ptr<StringShape> axisText(const QString &text, double size, const Color &color, double x,
                                                 double y, double rotation = 0);
};
