// Presses on the clock canvas: which gesture a press begins (by the
// modifier keys, then by the press's distance and angle from the dial's
// centre), the event and span hit tests, the selection of a record, the
// dial date readout, and the move of the angled clock picture.
//
// The handlers get canvas points; the clock picture is drawn shifted by the
// view offset (cbufferLeft, cbuffertop), so a canvas point is a picture
// point less that offset, and every distance and angle is taken in the
// picture.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_angle.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_digits.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/Line.h"
#include "platform/Placard.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr int eventRingWidth = 20; // the event marks' ring, outside the rim
constexpr int dialBandWidth = 15;  // the readout band, just inside the rim
constexpr int ringsInset = 20;     // the outermost span ring begins this far inside the rim

int ringWidth()
{
    return GraphicsModule::FontSpanSize + 10;
}

// "2001 AD", "Jan/25", "18:00:00" for "2001,01,25,18,00,00": long years
// grouped by three, years before the era as "44 BC".
QString dialReadoutText(const QString &date)
{
    const QString comma = QStringLiteral(",");
    QString year = RecordsModule::CommatheNumber(RecordsModule::ExpToFixed(NthField(date, comma, 1)));
    year = year.startsWith(QLatin1Char('-')) ? year.mid(1) + QStringLiteral(" BC") : year + QStringLiteral(" AD");
    const QString day = at(RecordsModule::monthstr, int(Val(NthField(date, comma, 2)))) + QLatin1Char('/') +
                        NthField(date, comma, 3);
    const QString time = NthField(date, comma, 4) + QLatin1Char(':') + NthField(date, comma, 5) + QLatin1Char(':') +
                         NthField(date, comma, 6);
    return QStringList{year, day, time}.join(QLatin1Char('\n'));
}

void showAndEnable(QWidget *w)
{
    w->show();
    w->setEnabled(true);
    w->update();
}

} // namespace

void NewTimelineW::Ccircle_Open()
{
    Ccircle->setMouseCursor(Qt::PointingHandCursor);
    Ccircle->setToolTip(QStringList{QStringLiteral("Click inside Axis for Axis date."),
                                    QStringLiteral("Ctrl + Alt drag to set media rectangle:"),
                                    QStringLiteral("(see Help General for more info on Media).")}
                            .join(QLatin1Char('\r')));
}

int NewTimelineW::clockAngleAt(int x, int y) const
{
    return ParametersModule::PtToAngle(int(ccenter.x), int(ccenter.y), x + cbufferLeft, y + cbuffertop);
}

int NewTimelineW::clockDistanceAt(int x, int y) const
{
    return Int32(std::hypot(x + cbufferLeft - ccenter.x, y + cbuffertop - ccenter.y));
}

bool NewTimelineW::Ccircle_MouseDown(int x, int y)
{
    App::theErrorWindow = QStringLiteral("461");
    if (Keyboard::CommandKey() && Keyboard::OptionKey()) {
        startMediaRectangle(true, x, y);
        return true;
    }
    if (clockeventflag && Keyboard::CommandKey()) {
        startAngledMove(x, y);
        return true;
    }
    if (insideShownPanel(x, y))
        return false;
    if (ctaping)
        return startClockTape(x, y);
    ShouldiDrag = true;
    const int d = clockDistanceAt(x, y);
    const int a = clockAngleAt(x, y);
    const int r = cradius;
    if (r < d && d < r + eventRingWidth) {
        if (const int k = clockEventAt(a)) {
            selectClockEvent(k);
            return true;
        }
        return emptyPress(2, x, y);
    }
    if (r - dialBandWidth < d && d < r)
        return clockDialReadout(a, d);
    int ring = 0;
    if (const int n = clockSpanAt(d, a, ring)) {
        selectClockSpan(n, ring);
        return true;
    }
    return emptyPress(2, x, y);
}

int NewTimelineW::clockEventAt(int a) const
{
    const int count = std::min(at(a1eventpoints, 0), int(a1eventAngles.size()) - 1);
    const int *angles = a1eventAngles.data();
    for (int k = 1; k <= count; ++k)
        if (angles[k] - 2 <= a && a <= angles[k] + 2)
            return k;
    return 0;
}

int NewTimelineW::clockSpanAt(int d, int a, int &ring) const
{
    const std::vector<int> counts = levelCounts(at(psperclevel, cyclenumber));
    const int S = ringWidth();
    const int outer = cradius - ringsInset;
    const int drawn = int(std::min({a1spanAngle1.size(), a1spanangle2.size(), printedCspans.size()})) - 1;
    int first = 1;
    for (int j = 1; j <= int(counts.size()); ++j) {
        const int count = counts[std::size_t(j - 1)];
        if (outer - j * S < d && d < outer - (j - 1) * S) {
            const int last = std::min(first + count - 1, drawn);
            for (int n = first; n <= last; ++n)
                if (a1spanAngle1[std::size_t(n)] <= a && a <= a1spanangle2[std::size_t(n)]) {
                    ring = j;
                    return n;
                }
            return 0;
        }
        first += count;
    }
    return 0;
}

void NewTimelineW::selectClockEvent(int k)
{
    const int e = at(etoprint, k);
    filleditfieldevents(k);
    showRecordPanel();
    speakRecord(at(RecordsModule::Ename, e), QStringLiteral(", "), at(RecordsModule::Etext, e));
    panelShows(true, k);
    GcircleEventselect(k);
    clearRecordPicture(QStringLiteral("E") + QString::number(e));
    ShouldiDrag = false;
    mediaWindowsFollow();
}

void NewTimelineW::selectClockSpan(int n, int ring)
{
    const int s = at(printedCspans, n);
    filleditfieldspans(n);
    const bool wasVisible = !EditField1->isHidden();
    showRecordPanel();
    speakRecord(at(RecordsModule::Sname, s), QStringLiteral(", "), at(RecordsModule::Stext, s));
    clearRecordPicture(QStringLiteral("S") + QString::number(s));
    endLinkForOtherSpan(wasVisible, n);
    panelShows(false, n);
    GcircleSpanselect(n, ring);
    ShouldiDrag = false;
    mediaWindowsFollow();
}

// ---- The dial readout -------------------------------------------------------------

// The line runs from the press, on its own radius, to 10 pixels from the
// centre; the placard with the date sits on the centre.
bool NewTimelineW::clockDialReadout(int a, int d)
{
    DegreeRadiusToScreenPoint(a, d);
    circledatex1 = int(GraphicsModule::pp.x) - cbufferLeft;
    circledatey1 = int(GraphicsModule::pp.y) - cbuffertop;
    DegreeRadiusToScreenPoint(a, 10);
    circledatex2 = int(GraphicsModule::pp.x) - cbufferLeft;
    circledatey2 = int(GraphicsModule::pp.y) - cbuffertop;
    linecircleplot->setEnds(circledatex1, circledatey1, circledatex2, circledatey2);
    QString date;
    if (!offsetDate(ExtFloat(a) * z1secondsPerDegree, date))
        return false;
    circledatestring = date;
    stcircleplot->setText(dialReadoutText(date));
    placeDialPlacard();
    showAndEnable(linecircleplot);
    showAndEnable(placardCirclePlot);
    update();
    ShouldiDrag = false;
    return true;
}

Point NewTimelineW::placeDialPlacard()
{
    const QPoint before = placardCirclePlot->pos();
    const int top = Int32((ccenter.y - cbuffertop) - placardCirclePlot->height() / 2.0);
    const int left = Int32((ccenter.x - cbufferLeft) - placardCirclePlot->width() / 2.0);
    placardCirclePlot->move(left, top);
    return Point(left - before.x(), top - before.y());
}

void NewTimelineW::centreDialReadout()
{
    const Point by = placeDialPlacard();
    const int dx = int(by.x), dy = int(by.y);
    Line &line = *linecircleplot;
    line.setEnds(line.X1() + dx, line.Y1() + dy, line.X2() + dx, line.Y2() + dy);
}

// ---- Drag and release ---------------------------------------------------------------

// The tape and the media rectangle follow the state and keys of the moment,
// not the gesture the press began; a picture move excludes both.
void NewTimelineW::Ccircle_MouseDrag(int x, int y)
{
    App::theErrorWindow = QStringLiteral("7C2");
    if (clockeventflag && isaanglecirclemove) {
        dragAngledMove(x, y);
        return;
    }
    if (ctaping)
        dragClockTape(x, y);
    if (Keyboard::CommandKey() && Keyboard::OptionKey())
        dragMediaRectangle(true, x, y);
}

void NewTimelineW::Ccircle_MouseUp(int x, int y)
{
    App::theErrorWindow = QStringLiteral("7C3");
    if (clockeventflag && isaanglecirclemove) {
        endAngledMove();
        return;
    }
    if (ctaping)
        finishClockTape();
    Ccircle->setMouseCursor(Qt::PointingHandCursor);
    resetOverlayPens();
    if (clockeventflag && !placardCirclePlot->isHidden())
        centreDialReadout();
    if (Keyboard::CommandKey() && Keyboard::OptionKey())
        endMediaRectangle(true, x, y);
    update();
}

// ---- The angled picture's move ------------------------------------------------------

// The offset to spring back to is taken at the press as well, so a click
// without a drag leaves the view where it is.
void NewTimelineW::startAngledMove(int x, int y)
{
    Ccircle->setMouseCursor(Qt::OpenHandCursor);
    holdx = x;
    holdy = y;
    cbufferleftHold = cbufferLeft;
    cbuffertopHold = cbuffertop;
    isaanglecirclemove = true;
}

// The picture is shown moved with the pointer while the view offset itself
// stays as it was.
void NewTimelineW::dragAngledMove(int x, int y)
{
    cbufferleftHold = cbufferLeft;
    cbuffertopHold = cbuffertop;
    cmoveBy = Point(x - holdx, y - holdy);
    Ccircle->Refresh();
}

void NewTimelineW::endAngledMove()
{
    Ccircle->setMouseCursor(Qt::PointingHandCursor);
    cbufferLeft = cbufferleftHold;
    cbuffertop = cbuffertopHold;
    cmoveBy = Point();
    Ccircle->Refresh();
    isaanglecirclemove = false;
}
