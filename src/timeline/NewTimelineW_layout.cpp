// The window's settings and its 29 controls, made in a fixed order at fixed
// places; the window's handlers afterwards place, fill, show and hide them.
#include "timeline/NewTimelineW.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Line.h"
#include "platform/ListBox.h"
#include "platform/Placard.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"
#include "timeline/windowViewPoint.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Plain text in the system font at a pixel size.
QLabel *makeLabel(const QString &text, int size, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Graphics::makeFont(QString(), size));
    l->setAlignment(align);
    return l;
}

// Left and top are in the window's coordinates, not the placard's: the legend stands at 174, 14,
// so a line at 187, 34 lies 13 right of and 20 below its corner.
struct LabelRow {
    const char *text;
    int left, top, width, height;
    bool centred;
};

// The unit legend's lines: what the letters after a number of years stand for.
const LabelRow legendRows[] = {
    {" c = centuries  (100c = 100 centuries = 10,000", 187, 34, 280, 13, false},
    {"m = millennium  (100m = 100 millennium = 100,000 ", 188, 51, 300, 13, false},
    {" M = million  (1.5M = 1.5 million years = 1,500,000  ", 186, 67, 300, 13, false},
    {" T = 10 million  (1.5T = 15 million years = 15,000,000", 187, 83, 300, 13, false},
    {" H = 100 million  (1.5H = 150 million years = 150,000,000 ", 187, 99, 300, 13, false},
    {" B = billion  (1.5B = 1.5 billion years = 1,500,000,000", 187, 114, 300, 13, false},
    {"X = 10 billion  (1.5X = 15 billion years = 15,000,000,000", 189, 128, 300, 13, false},
    {"Legend (Red digits on Axis = BC)", 189, 19, 300, 13, true},
};

// Passes presses on a label to a handler (the label alone would hand them
// to its placard).
class PressFilter : public QObject {
public:
    // The filter is a child of the object passed as parent, so Qt deletes it together with the
    // widget it watches.
    PressFilter(QObject *parent, std::function<bool(int, int)> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Other events, the second press of a double click among them, go on to the widget
        // untouched. The check also makes the cast below valid.
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        // The position is relative to the watched widget. Returning true ends the event here;
        // false lets the widget have it as well.
        return m_handler(p.x(), p.y());
    }

private:
    std::function<bool(int, int)> m_handler;
};

// Returns the pointer in its own type, so a control can be made, put away and stored in one
// expression. A child hidden explicitly stays hidden when Qt shows its window, so a handler has to
// show and enable it.
template <class W> W *hiddenAndDisabled(W *w)
{
    w->hide();
    w->setEnabled(false);
    return w;
}

} // namespace

void NewTimelineW::Layout()
{
    setTitle(QStringLiteral("Main Timeline"));
    setSize(DesignWidth, DesignHeight);
    setMinimumContentSize(100, 100);
    setMaximumContentSize(3000, 3000);
    setFrame(FrameDocument);
    setResizable(true);
}

void NewTimelineW::placeStoredFrame(int top, int left, int height, int width)
{
    // A height or width of 0 is replaced by the design size, each on its own: 0 and 900 give the
    // design height and a width of 900. This method takes height before width, but placeWindow
    // takes width first.
    placeWindow(*this, top, left, true, width == 0 ? DesignWidth : width, height == 0 ? DesignHeight : height);
}

// Only the size comes from the view: with dimensions 10,20,400,900 the window becomes 400 high and
// 900 wide and keeps its present top and left. A field that reads as 0 falls back to the design
// size.
void NewTimelineW::applyViewSize(const windowViewPoint &view)
{
    const QString comma = QStringLiteral(",");
    placeStoredFrame(Top(), Left(), Int32(Val(NthField(view.dimensions, comma, 3))),
                     Int32(Val(NthField(view.dimensions, comma, 4))));
}

// Makes each control, places it and registers it under a name. The handlers are bound only at the
// end, because binding uses the controls and also runs their opening handlers.
void NewTimelineW::CreateControls()
{
    CLine = new Canvas;
    placeControl(CLine, 0, 0, 200, 50);
    registerControl(QStringLiteral("CLine"), CLine);
    Ccircle = new Canvas;
    placeControl(Ccircle, 0, 0, 50, 200);
    registerControl(QStringLiteral("Ccircle"), Ccircle);

    linecircleplot = new Line;
    linecircleplot->hide();
    placeControl(linecircleplot, 533, 74, 101, 1);
    // The ends are given in window coordinates. The line is 101 wide because both end points, 533
    // and 633, belong to it.
    linecircleplot->setEnds(533, 74, 633, 74);
    registerControl(QStringLiteral("linecircleplot"), linecircleplot);

    // The record panel: closeRecordPanel hides it, and while it is shown the window's keys step
    // through records or move and size it.
    EditField1 = hiddenAndDisabled(new TextArea);
    EditField1->setTextSize(10);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab steps to another record in Event_KeyDown, so the panel must not take it as text.
    EditField1->setAcceptTabs(false);
    // The panel is disabled whenever it only lets presses through to the
    // window; its text stays as readable as when it takes them.
    QPalette readable = EditField1->palette();
    // Text and background are both copied from the active colours; with only one of them, a
    // disabled panel would still look partly greyed.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    EditField1->setPalette(readable);
    placeControl(EditField1, 106, 180, 200, 80);
    registerControl(QStringLiteral("EditField1"), EditField1);

    ScrollBar2 = new ScrollBar;
    // A first range only: DoLine sets the maximum to the drawn picture's height less the canvas's.
    ScrollBar2->setMaximum(100);
    ScrollBar2->setLineStep(1);
    ScrollBar2->setPageStep(20);
    placeControl(ScrollBar2, 643, 9, 10, 285);
    registerControl(QStringLiteral("ScrollBar2"), ScrollBar2);
    // Starts out of use because showline shows and enables this bar only when imageMultiply is not
    // 1.
    ScrollBar1 = hiddenAndDisabled(new ScrollBar);
    ScrollBar1->setMaximum(100);
    ScrollBar1->setLineStep(30);
    ScrollBar1->setPageStep(60);
    placeControl(ScrollBar1, 4, 296, 619, 16);
    registerControl(QStringLiteral("ScrollBar1"), ScrollBar1);

    // The field that belongs to the tape: when closeOneLayer hides it, the tape line is erased in
    // the line view, or ctaping is cleared in the circle view.
    EditField2 = hiddenAndDisabled(new QLineEdit);
    EditField2->setFont(Graphics::makeFont(QString(), 10));
    placeControl(EditField2, 387, 178, 80, 17);
    registerControl(QStringLiteral("EditField2"), EditField2);

    createLegend();
    createReadouts();

    // The first layer Command-W takes down. It is a plain list, one column and no heading.
    LBblur = hiddenAndDisabled(new ListBox);
    LBblur->setColumnCount(1);
    LBblur->setHasHeading(false);
    placeControl(LBblur, 749, 216, 162, 100);
    registerControl(QStringLiteral("LBblur"), LBblur);

    // Has to stay last: it loops over theLegend and reaches into controls made by createLegend and
    // createReadouts, which would be empty or unset any earlier.
    bindControlEvents();
}

// The unit legend (theLegend 0) with its eight lines, and the window-size
// readout (theLegend 1) with its five labels.
void NewTimelineW::createLegend()
{
    auto *legend = hiddenAndDisabled(new Placard);
    placeControl(legend, 174, 14, 330, 135);
    // The order of the two push_back calls fixes the numbers: the legend is 0 and the size readout
    // 1, matching the registered indexes and the number theLegend_MouseDown receives.
    theLegend.push_back(legend);
    registerControl(QStringLiteral("theLegend"), legend, 0);
    for (const LabelRow &row : legendRows) {
        QLabel *l = makeLabel(QString::fromUtf8(row.text), 10,
                              row.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        legend->addControl(l, row.left, row.top, row.width, row.height);
        // The index is read before the label is added, so it is the label's own place: 0 for the
        // first row, 7 for the centred heading, which comes last in the table.
        registerControl(QStringLiteral("StaticText1"), l, int(StaticText1.size()));
        StaticText1.push_back(l);
    }

    auto *size = hiddenAndDisabled(new Placard);
    placeControl(size, 0, 0, 170, 112);
    theLegend.push_back(size);
    registerControl(QStringLiteral("thelegend"), size, 1);
    // The three captions have fixed places, 0 inches, 1 pixels, 2 the heading, whatever order they
    // are made in. The vector is sized first because they are assigned by index. The two values
    // are separate members, so they can change without touching the captions.
    St1.resize(3);
    St1[0] = makeLabel(QStringLiteral("inches:"), 12);
    size->addControl(St1[0], 11, 67, 50, 18);
    St1[1] = makeLabel(QStringLiteral("pixels:"), 12);
    size->addControl(St1[1], 11, 39, 50, 20);
    STpixels = makeLabel(QStringLiteral("Label:"), 12);
    size->addControl(STpixels, 62, 39, 60, 20);
    STinches = makeLabel(QStringLiteral("Label:"), 12);
    size->addControl(STinches, 63, 67, 60, 18);
    St1[2] = makeLabel(QStringLiteral("window size (width):"), 12);
    size->addControl(St1[2], 11, 8, 146, 23);
    registerControl(QStringLiteral("St1"), St1[0], 0);
    registerControl(QStringLiteral("st1"), St1[1], 1);
    registerControl(QStringLiteral("st1"), St1[2], 2);
    registerControl(QStringLiteral("STpixels"), STpixels);
    registerControl(QStringLiteral("STinches"), STinches);
}

// The stamp routines' scratch area and the two plot readouts with their
// pointer lines.
void NewTimelineW::createReadouts()
{
    // Without frame or scroll bars the whole 80 by 22 area is left to the text. The text size is
    // the same 10 as the record panel's.
    efdup = hiddenAndDisabled(new TextArea);
    efdup->setTextSize(10);
    efdup->setFrameStyle(QFrame::NoFrame);
    efdup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efdup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeControl(efdup, 361, 218, 80, 22);
    registerControl(QStringLiteral("efdup"), efdup);

    PlacardLineplot = hiddenAndDisabled(new Placard);
    placeControl(PlacardLineplot, 479, 153, 170, 16);
    registerControl(QStringLiteral("PlacardLineplot"), PlacardLineplot);
    Stlineplot = makeLabel(QStringLiteral("Label:"), 10, Qt::AlignCenter);
    // The label sits one pixel inside its placard, 480, 154 against 479, 153, and is two pixels
    // narrower, so a rim of the placard stays visible. The circle's readout below is inset in the
    // same way.
    PlacardLineplot->addControl(Stlineplot, 480, 154, 168, 12);
    registerControl(QStringLiteral("Stlineplot"), Stlineplot);

    lineforplot = new Line;
    lineforplot->hide();
    lineforplot->BorderColor = RGB(0, 255, 0);
    placeControl(lineforplot, 495, 218, 101, 1);
    lineforplot->setEnds(495, 218, 595, 218);
    registerControl(QStringLiteral("lineforplot"), lineforplot);

    placardCirclePlot = hiddenAndDisabled(new Placard);
    placeControl(placardCirclePlot, 524, 51, 100, 50);
    registerControl(QStringLiteral("placardCirclePlot"), placardCirclePlot);
    stcircleplot = makeLabel(QStringLiteral("Label:"), 10, Qt::AlignCenter);
    // This readout is 48 pixels high, so a long text can wrap onto further lines instead of being
    // cut at 98 pixels.
    stcircleplot->setWordWrap(true);
    placardCirclePlot->addControl(stcircleplot, 525, 52, 98, 48);
    registerControl(QStringLiteral("stcircleplot"), stcircleplot);
}

// Joins the controls to the window's methods. The lambdas hold the bare window pointer, so the
// window must live as long as its controls can still call them.
void NewTimelineW::bindControlEvents()
{
    CLine->Paint = [this](Graphics &g) { CLine_Paint(g); };
    Ccircle->Paint = [this](Graphics &g) { Ccircle_Paint(g); };
    ScrollBar2->ValueChanged = [this] { ScrollBar2_ValueChanged(); };
    ScrollBar1->ValueChanged = [this] { ScrollBar1_ValueChanged(); };
    // The index is captured by value: each placard keeps its own number after the loop variable is
    // gone.
    for (int i = 0; i < int(theLegend.size()); ++i)
        theLegend[i]->MouseDown = [this, i](int x, int y) { return theLegend_MouseDown(i, x, y); };
    PlacardLineplot->MouseDown = [this](int x, int y) { return PlacardLineplot_MouseDown(x, y); };
    // A QLabel has no handler to assign, so an event filter catches its presses. taken starts
    // false, so the press goes on to the label unless the handler ran to its end and returned
    // true.
    Stlineplot->installEventFilter(new PressFilter(Stlineplot, [this](int x, int y) {
        bool taken = false;
        Application::guarded([&] { taken = Stlineplot_MouseDown(x, y); });
        return taken;
    }));
    placardCirclePlot->MouseDown = [this](int x, int y) { return placardCirclePlot_MouseDown(x, y); };
    CLine->MouseDown = [this](int x, int y) { return CLine_MouseDown(x, y); };
    CLine->MouseMove = [this](int x, int y) { CLine_MouseMove(x, y); };
    CLine->MouseDrag = [this](int x, int y) { CLine_MouseDrag(x, y); };
    CLine->MouseUp = [this](int x, int y) { CLine_MouseUp(x, y); };
    CLine->MouseEnter = [this] { CLine_MouseEnter(); };
    Ccircle->MouseDown = [this](int x, int y) { return Ccircle_MouseDown(x, y); };
    Ccircle->MouseDrag = [this](int x, int y) { Ccircle_MouseDrag(x, y); };
    Ccircle->MouseUp = [this](int x, int y) { Ccircle_MouseUp(x, y); };
    Ccircle->MouseEnter = [this] { Ccircle_MouseEnter(); };
    // The tape field is a plain QLineEdit and needs the same filter. A press its handler does not
    // take still reaches the field, which can then place its cursor.
    EditField2->installEventFilter(new PressFilter(EditField2, [this](int x, int y) {
        bool taken = false;
        Application::guarded([&] { taken = EditField2_MouseDown(x, y); });
        return taken;
    }));
    EditField1->MouseDown = [this](int x, int y) { return EditField1_MouseDown(x, y); };
    EditField1->MouseUp = [this](int x, int y) { EditField1_MouseUp(x, y); };
    EditField1->KeyDown = [this](const QString &key) { return EditField1_KeyDown(key); };
    // The position of the double click is dropped; the handler is called without it.
    LBblur->DoubleClick = [this](int, int) { LBblur_DoubleClick(); };
    // The opening handlers run after all bindings, so whatever they set off in a control already
    // finds its handler in place.
    CLine_Open();
    Ccircle_Open();
    EditField1_Open();
    LBblur_Open();
    EditField2_Open();
}
