#pragma once
// The timeline picture window ("Timeline Pic"): one picture of one timeline
// window as that window last drew its line view, made of five vector part
// pictures (events, axis, spans, start and end titles) placed by the
// direction of time and the side of the events, painted into a canvas that
// two scroll bars move.
//
// The picture is built once from its source window (wakemeup) and then
// drawn only from the window's own copy. RecordsModule::w_LinePics holds
// every picture window of the run by shared pointer, so a closed window
// (position 0 keeps the first one) is still a valid object; closing it
// again does nothing.
//
// Files: _build (wakemeup, getparameters, dopicture), _window (opening,
// placement, composition, paint, scrolling, resize, activation, close),
// _events (drawevents), _axis (drawaxis, dotitles), _spans (drawspans),
// _stagger (doEventsStaggared, textColorChange), _menus (the bar's
// handlers and enabling), _options (the view options), _output (copy,
// save, print and the window commands).
//
// The build copies the source window once: CL_events and CL_spans with times
// from the picture's start, the source's axis ticks asked with drawing off,
// its own end headers (axisHeaderStart...) kept per timeline window, and the
// zero cue read after that request. A span label is fitted by halving its
// length. A range of no length gives plotratio 0; NumberOfSpanLevels is the
// number of fields of psperlevel; a zero cue after a widened strip's end
// stands at the axis end + 2; backgrounds have no frame. Labels are measured
// by LabelWidths. Each part is painted from an image rendered at the canvas's
// device pixel ratio, made again only when the part is a new picture. Small
// objects come from SharedBlock; the leader lines and span bars' lines are one
// LineList per part, and the event labels take the source window's kept names
// (keptEventNames): a picture of 100,000 events and 50,000 spans holds about
// 73 MB (windowMB).
//
// Staggering never clears EventsStaggared; labels are measured in the
// picture's own Efont / efontsize; no labels make a strip 10 high. Copy puts a
// QImage (at most 100 Mpixel, else "no memory for buffer") and the picture's
// SVG on the clipboard; the image is composed from the pixels the canvas keeps
// of each part for the screen (a part not yet shown is drawn into that store
// first; a 16-bit output or a screen scale other than 1 draws every shape
// again). Save as Picture writes SVG (SvgWriter from the parts' shapes, one
// element per shape with shared style classes, each part clipped to its
// rectangle as on screen; Qt SVG's generator only for a part drawn otherwise;
// 72 dpi, declared type "image/svg+xml") through an atomic write, and says
// "could not save the picture." on failure. A picture's stamp from its source
// window never repeats (two pictures in one tick differ). A vector Picture is
// limited by its longest side, not by pixels.

#include "picture/CL_events.h"
#include "picture/CL_spans.h"
#include "picture/LabelWidths.h"
#include "picture/MBNewGraph.h"
#include "picture/wPicText.h"
#include "platform/Color.h"
#include "platform/ExtFloat.h"
#include "platform/Window.h"

#include <QImage>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Canvas;
class Graphics;
class Group2D;
class Label;
class Picture;
class QPainter;
class ScrollBar;
class StringShape;

class NewGraph : public Window {
    Q_OBJECT
public:
    NewGraph();
    ~NewGraph() override;

    // A new picture window with Event_Open run, held the way w_LinePics holds it.
    static std::shared_ptr<NewGraph> Make();

    // ---- Controls -------------------------------------------------------------------
    Canvas *Canvas1 = nullptr;     // the picture area, the window's full size
    Label *StaticText1 = nullptr;  // the records-changed notice
    ScrollBar *SBV = nullptr;      // vertical scrolling, 0..100
    ScrollBar *SBH = nullptr;      // horizontal scrolling, 0..100

    // ---- Source, text window, record changes ---------------------------------------
    int sourcewindow = 0;              // the source window's position in w_timeline
    std::int64_t thepicticks = 0;      // the source window's stamp when it made this picture
    int index = 0;                     // this window's position in w_LinePics
    QString mytitle;                   // the source window's name
    QPointer<wPicText> mytextW;        // the companion text window
    bool my911 = false;                // a record changed after the build
    bool thedummy = false;             // the records-changed warning was shown

    // ---- Range and scale --------------------------------------------------------------
    ExtFloat startseconds;             // the ends of the source window's axis, seconds
    ExtFloat endseconds;
    int sourcelength = 0;              // drawable length of the source's line picture
    double GraphLength = 0;            // length of the picture's time line, pixels
    ExtFloat plotratio;                // pixels per second (0 for a range of no length)
    int Picmargin = 0;                 // the source window's marginL
    int Gpicmargin = 0;                // margin before and after the time line in every part
    int marginLpic = 0;                // the source's marginL; places a zero cue off the range

    // ---- Events part ------------------------------------------------------------------
    std::vector<std::shared_ptr<CL_events>> NGevent{nullptr}; // labels from 1
    QString Efont;                     // font of the event labels
    double efontsize = 0;              // their size
    int emaxstringlength = 1;          // width of the widest event label
    int eMargin = 0;                   // free depth beyond the widest label
    int elineLength = 0;               // leader line length
    int gelinelength = 0;              // leader line length in use
    int eheight = 0;                   // depth of the events part
    double linewidths = 0;             // pen width of the leader lines
    std::shared_ptr<Group2D> egroup;   // the labels of the events part
    std::shared_ptr<Picture> eventpic; // the events part
    Color eventscolor;                 // its background

    // ---- Spans part -------------------------------------------------------------------
    std::vector<std::shared_ptr<CL_spans>> NGspan{nullptr}; // bars from 1
    QString spansperlevel;             // spans on each level, "3,2"
    int NumberOfSpanLevels = 0;        // number of fields of spansperlevel
    QString sfont;                     // font of the span labels
    double sfontsize = 0;              // their size
    int smargin = 0;                   // margin across the levels
    int gsmargin = 0;                  // margin in use
    int slevelheight = 0;              // height of one level
    int sheight = 0;                   // depth of the spans part
    std::shared_ptr<Group2D> sgroup;   // the spans part's shapes
    std::shared_ptr<Picture> spanpic;  // the spans part
    Color spanscolor;                  // its background
    bool sdrawbox = false;             // spans drawn as boxes

    // ---- Axis part --------------------------------------------------------------------
    std::vector<int> AxisPoints{0};                            // tick positions in source pixels
    std::vector<std::shared_ptr<StringShape>> AxisTextT{nullptr}; // upper labels
    std::vector<std::shared_ptr<StringShape>> AxisTextB{nullptr}; // lower labels
    bool AxisTwoRows = false;          // labels in two rows
    bool AxisIsTime = false;           // the lower row counts time from a zero
    QString axisfont;                  // font of the axis labels and titles
    Color myaxiscolor;                 // axis lines, ticks and zero cue
    int trianglecue = 0;               // the zero: -1 before the range, 0 within, 1 after
    int trianglepoint = 0;             // the zero's x in source pixels, less 3
    std::shared_ptr<Group2D> Axisgroup; // the axis labels
    int axisheight = 0;                // depth of the axis part
    std::shared_ptr<Picture> AxisPic;  // the axis part
    Color axiscolor;                   // background of the axis and titles

    // ---- Titles -----------------------------------------------------------------------
    QString AxisHeader1, AxisheaderT1; // start title and its time note
    QString AxisHeader2, AxisHeaderT2; // end title and its time note
    Color labelcolor;                  // colour of the title texts
    std::shared_ptr<Picture> picstart; // the start title
    std::shared_ptr<Picture> picend;   // the end title

    // ---- Composition and scrolling ----------------------------------------------------
    int timearrow = 0;                 // 0 time goes up, 1 down, 2 flat
    bool eventsLeft = false;           // events left of (below) the axis
    int eventT = 0, eventL = 0;
    int axisT = 0, axisL = 0;
    int spanT = 0, spanL = 0;
    int title1T = 0, title1L = 0;
    int title2T = 0, title2L = 0;
    int picheight = 0, picwidth = 0;   // size of the composed picture
    int picleft = 0, pictop = 0;       // where the composed picture is painted (0 or less)
    double sbvscale = 0, sbhscale = 0; // picture pixels per scroll bar unit

    // ---- View options -----------------------------------------------------------------
    bool ngdisplaytime = false;        // dates show their time of day
    bool EventsStaggared = false;      // the event labels are staggered in rows
    bool staggarevents2 = false;       // the "Low" staggering rule
    bool drawEventBoxes = false;       // staggered labels framed by boxes
    int Hspacing = 0;                  // gap between staggered labels on a row
    int Vspacing = 0;                  // gap between staggered rows

    // ---- Build ------------------------------------------------------------------------
    void wakemeup(int source, std::int64_t ticks, int position);
    void getparameters();
    void dopicture();

    // ---- Parts ------------------------------------------------------------------------
    void drawevents();
    void drawaxis();
    void dotitles();
    void drawspans();

    // ---- Window -----------------------------------------------------------------------
    void dowindow();
    void setpics();
    void Canvas1_Open();
    void Canvas1_Paint(Graphics &g);
    bool StaticText1_MouseDown(int x, int y);
    void SBV_ValueChanged();
    void SBH_ValueChanged();
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Resized() override;
    bool Event_Close() override;

    // The warning shown once when the records changed under the picture.
    static QString recordsChangedWarning();
    // Warns once (warned) while changed, and shows the notice exactly while changed.
    static void recordsChangedNotice(Window &w, Label &notice, bool changed, bool &warned, const QString &warning);

    // ---- Staggered labels and label colours ------------------------------------------------
    void doEventsStaggared();
    void textColorChange(bool events, bool spans, bool recordColors, const Color &color);

    // ---- Menus ------------------------------------------------------------------------
    // One accessor per entry of the bar, looked up at every call.
#define ZORV_NEWGRAPH_ITEM(name) \
    MenuItem *name() const { return pictureBarItem(*this, QStringLiteral(#name)); }
    ZORV_MBNEWGRAPH_ITEMS(ZORV_NEWGRAPH_ITEM)
    ZORV_NEWGRAPH_ITEM(UntitledMenu9)
#undef ZORV_NEWGRAPH_ITEM
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;

    // View options; only the stagger commands and the two dialogs return true.
    bool _TimeGoesup_Action();
    bool _TimeGoesdown_Action();
    bool _TimeGoesflat_Action();
    bool _EventsgoLeft_Action();
    bool _EventsgoRight_Action();
    bool _drawBoxspans_Action();
    bool _backgroundcoloraxis_Action();
    bool _backgroundcolorevents_Action();
    bool _backgroundcolorspans_Action();
    bool _optionsdisplaytime_Action();
    bool _OptionsEventStaggerText_Action();
    bool _OptionsBoxEvents_Action();
    bool _OptionsStaggerEventText2_Action();
    bool _Optionsspacing_Action();
    bool _Optionstextcolor_Action();

    // Output and window commands; all return false.
    bool _editcopy_Action();
    bool _zorVwindowscloseMe_Action();
    bool _zoRVwindowsSourceTimeline_Action();
    bool _filesaveasPicture_Action();
    bool _zoRVwindowsText_Action();
    bool _textdescriptions_Action();
    bool _fileprint_Action();
    bool _zorvhelpHelp_Action();

    // The composed picture, picwidth x picheight, as the canvas shows it
    // unscrolled: pixels (null when they cannot be made) and SVG.
    // With fromCanvas the parts come from the pixels the canvas holds of them.
    QImage outputImage(bool fromCanvas = false) const;
    QByteArray outputSVG() const;
    // The largest output picture in pixels.
    static constexpr qint64 maxOutputPixels = 100'000'000;
    // The text window, made anew (hidden) when the user closed it.
    wPicText &textWindow();
    // The text window, made anew (hidden) and listed when the user closed it.
    wPicText &listedTextWindow();

private:
    // One part picture rendered to pixels for painting, kept until the part
    // is drawn anew (then its picture is another object).
    struct PartCache {
        std::shared_ptr<Picture> source;
        qreal ratio = 0;
        QImage image;
    };
    const QImage &cachedPart(PartCache &cache, const std::shared_ptr<Picture> &part, qreal ratio);
    void scrollBarFits(ScrollBar *bar, bool fits, double &scale, int excess);
    void takeSourceState(int source);
    void takeSourceRecords(int source);
    void takeSourceAxis(int source);
    void removeFromPictureList();
    void drawStaggeredRows(const std::vector<std::vector<int>> &rows, int rightmost, const LabelWidths &widths,
                           const Graphics &measure);
    // Time direction or event side: the plain labels, every part anew.
    bool rebuildUnstaggered(int direction, bool left);
    // A stagger command: the mode and boxes given, then the rows anew.
    bool restagger(bool low, bool boxes);
    // The five parts and where each stands in the composed picture.
    std::array<std::pair<const std::shared_ptr<Picture> *, QPoint>, 5> partsInPlace() const;
    // Draws the five parts at their places, unscrolled; with fromCanvas, a
    // part the canvas holds current pixels of at scale 1 is drawn from them.
    void paintOutput(QPainter &painter, bool fromCanvas = false) const;
    // Lists the text window with or without record texts and shows it.
    void showTextListing(bool withTexts);
    // One span on the level r from the edge its levels count from.
    struct SpanBlocks;
    void drawSpan(CL_spans &s, int r, const LabelWidths &widths, int T, SpanBlocks &blocks);

    std::array<PartCache, 5> m_partCache;
};
