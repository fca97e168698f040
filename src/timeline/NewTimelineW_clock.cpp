// The clock view: one turn of a dial covers the window's range (widened to
// whole axis units), starting at twelve o'clock and running clockwise. Its
// pictures and geometry, the face and the events.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/ArcShape.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Dialogs.h"
#include "platform/OvalShape.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const Color clockWhite = RGB(255, 255, 255);

// A value that misses a whole number by rounding alone is that number.
double wholeIfNear(double v)
{
    const double whole = std::round(v);
    return std::abs(v - whole) < 1e-9 * std::max(1.0, std::abs(v)) ? whole : v;
}

int halfOf(int length)
{
    return length / 2;
}

} // namespace

ExtFloat NewTimelineW::nearBillionth(const ExtFloat &v)
{
    // Past 2^74 a value holds no billionths: multiplied up, its own last
    // digits would be rounded away.
    static const ExtFloat noBillionths = ExtFloat::fromInt128(__int128(1) << 74);
    if (!(Abs(v) < noBillionths))
        return v;
    const ExtFloat billion(1e9);
    return (v * billion).Round() / billion;
}

// ---- Pictures and geometry -------------------------------------------------

bool NewTimelineW::circlebuffermaker()
{
    const int W = Ccircle->width(), H = Ccircle->height();
    const int E = AngleCircleExtraSpace;
    const int d = int(std::lround(std::abs(H - W) / 2.0));
    int left = 0, top = 0, width = Width(), height = Height();
    if (clockeventflag) {
        // Room for the angled names on every side of the square the
        // canvas centres.
        const int slack = E < d ? 0 : E - d;
        left = W <= H ? E : slack;
        top = W <= H ? slack : E;
        width = 2 * left + W;
        height = 2 * top + H;
    }
    const int depth = GraphicsModule::thecolordepth;
    // At the screen's resolution, as every picture the window shows.
    auto picture = Picture::Make(width, height, depth, devicePixelRatioF());
    auto overlay = Picture::Make(width, height, depth, devicePixelRatioF());
    if (!picture || !overlay)
        return false;
    picture->setTransparent(1);
    // The clock is drawn when it is first seen (or read): a window in the
    // line view never pays for its hundreds of thousands of shapes.
    picture->deferShapes();
    overlay->setTransparent(1);
    overlay->setObjects(Gcircle);
    cbuffer = std::move(picture);
    cdrawbuffer = std::move(overlay);
    cbufferLeft = std::clamp(left, 0, std::max(0, width - W));
    cbuffertop = std::clamp(top, 0, std::max(0, height - H));
    ccenter = Point(halfOf(width), halfOf(height));
    return true;
}

void NewTimelineW::DoCircle(bool withEvents)
{
    if (!circlebuffermaker()) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return;
    }
    ccenter = Point(halfOf(cbuffer->Width()), halfOf(cbuffer->Height()));
    const int W = Ccircle->width(), H = Ccircle->height();
    const int shorter = H < W ? H : W;
    cradius = halfOf(shorter) - cmargin;
    if (cradius < 90) {
        // The margin the window keeps (and saves) from now on.
        cmargin = 20;
        cradius = halfOf(shorter) - cmargin;
    }
    Wdrawclock(cbuffer);
    if (withEvents)
        Wdrawclockevents(cbuffer);
    clockStale = !withEvents;
    psperlevelhold.clear();
    wdrawclockspans(cbuffer, printedspans, psperlevel, psperlevelSize);
    getthecycles();
}

void NewTimelineW::DegreeRadiusToScreenPoint(int degrees, int radius)
{
    App::theErrorWindow = QStringLiteral("4u");
    const double a = (90 - degrees) * ParametersModule::RadToDeg;
    GraphicsModule::pp = Point(ccenter.x + int(std::lround(radius * std::cos(a))),
                               ccenter.y - int(std::lround(radius * std::sin(a))));
}

void NewTimelineW::RadiansRadiusToScreenpoint(double angle, double radius)
{
    App::theErrorWindow = QStringLiteral("4w");
    const double a = 1.57079632 - angle;
    GraphicsModule::pp = Point(ccenter.x + int(std::lround(radius * std::cos(a))),
                               ccenter.y - int(std::lround(radius * std::sin(a))));
}

// A move of the angled picture shows it displaced while the button is held.
void NewTimelineW::paintClockPictures(Graphics &g)
{
    const int left = int(cmoveBy.x) - cbufferLeft, top = int(cmoveBy.y) - cbuffertop;
    if (cbuffer)
        g.DrawPicture(*cbuffer, left, top);
    if (cdrawbuffer)
        g.DrawPicture(*cdrawbuffer, left, top);
}

void NewTimelineW::Ccircle_Paint(Graphics &g)
{
    checkScaleSoon(); // pictures of another pixel ratio are made again
    drawClockIfStale(); // the clock is being seen
    paintClockPictures(g);
    if (ctaping && tapearc)
        g.DrawObject(*tapearc, 0, 0);
    if (EditField1->isVisible())
        EditField1->setVisible(true);
}

// ---- The face ------------------------------------------------------------------

QString NewTimelineW::clockLabelText(const ExtFloat &units, int unit)
{
    const bool years = unit == 1;
    QString t = nearBillionth(units).ToString();
    if (years && t.size() > 4)
        t = ExtFloat(t).Round().ToString();
    const QString A = NthField(t, QStringLiteral("."), 1);
    const QString F = NthField(t, QStringLiteral("."), 2);
    if (years && A.size() > 4) {
        // Long year counts shortened by a letter: c hundreds of years (the
        // first three digits of five), m thousands, M millions, T tens of
        // millions, H hundreds of millions, B billions, X tens of billions.
        struct Short {
            double divisor;
            const char *pattern;
            const char *letter;
        };
        static const Short byDigits[] = {{1e6, "##.##", "M"},  {1e7, "##.##", "T"},  {1e8, "##.##", "H"},
                                         {1e9, "##.##", "B"},  {1e10, "##.##", "X"}, {1e10, "###.##", "X"}};
        const auto digits = A.size();
        if (digits == 5)
            return A.left(3) + QLatin1Char('c');
        if (digits == 6)
            return A.left(3) + QLatin1Char('m');
        if (digits <= 12) {
            const Short &s = byDigits[digits - 7];
            return Format(Val(A) / s.divisor, QString::fromLatin1(s.pattern)) + QLatin1String(s.letter);
        }
        return t;
    }
    return A + QLatin1Char('.') + (F.isEmpty() ? QStringLiteral("0") : F.left(2));
}

void NewTimelineW::Wdrawclock(std::shared_ptr<Picture> &picture)
{
    App::theErrorMethod = QStringLiteral("G5");
    Picture &pic = deref(picture.get());
    Graphics &g = pic.graphics();
    g.TextFont = GraphicsModule::fontaxis;
    g.TextSize = 10;
    const int r = cradius;
    auto disc = std::make_shared<OvalShape>();
    disc->Fill = 100;
    disc->FillColor = clockWhite;
    disc->Border = 100;
    disc->BorderColor = myaxiscolor;
    disc->X = ccenter.x;
    disc->Y = ccenter.y;
    disc->Width = disc->Height = 2 * r;
    GraphicsModule::acircle = disc;
    g.DrawObject(*disc);
    auto tick = std::make_shared<CurveShape>();
    tick->Border = 100;
    tick->BorderColor = myaxiscolor;
    GraphicsModule::aLine = tick;
    auto text = std::make_shared<StringShape>();
    text->TextFont = GraphicsModule::fontaxis;
    text->TextSize = 10;
    GraphicsModule::aStr = text;
    const double h = g.TextHeight();
    Point top; // inner end of the long tick at twelve o'clock
    for (int theta = 0; theta <= 360; theta += 30) {
        DegreeRadiusToScreenPoint(theta, theta == 0 ? r - 19 : r - 4);
        GraphicsModule::p1 = GraphicsModule::pp;
        DegreeRadiusToScreenPoint(theta, r);
        GraphicsModule::p2 = GraphicsModule::pp;
        if (theta < 360) {
            tick->FillColor = GraphicsModule::AxisColor;
            tick->X = GraphicsModule::p1.x;
            tick->Y = GraphicsModule::p1.y;
            tick->X2 = GraphicsModule::p2.x;
            tick->Y2 = GraphicsModule::p2.y;
            g.DrawObject(*tick);
            if (theta == 0)
                top = GraphicsModule::p1;
        }
        const QString label = clockLabelText(ExtFloat(theta) * z1secondsPerDegree / z1clocksecondsper,
                                             z1lineEndPointsAtNearest);
        const int w2 = int(g.StringWidth(label) / 2);
        text->Rotation = 0;
        text->Text = label;
        if (theta == 0) {
            // Only the unit right of the long tick: "0 D".
            text->Text = QStringLiteral("0 ") + z1clocklabel;
            text->X = top.x + w2 + 3;
            text->Y = top.y - 3;
        } else if (theta == 360) {
            // The range's length, ending just left of the long tick.
            text->X = top.x - w2 - 3;
            text->Y = top.y - 3;
        } else if (theta <= 90 || theta >= 270) {
            DegreeRadiusToScreenPoint(theta, int(r - h - 3));
            text->X = GraphicsModule::pp.x;
            text->Y = GraphicsModule::pp.y;
            text->Rotation = theta * 0.0174532925199433;
        } else {
            // The lower half reads upright: turned a further half turn.
            DegreeRadiusToScreenPoint(theta, r - int(h / 2));
            text->X = GraphicsModule::pp.x;
            text->Y = GraphicsModule::pp.y;
            text->Rotation = (theta + 180) * 0.0174532925199433;
        }
        g.DrawObject(*text);
    }
    // The inner circle hides what of the labels reaches inside the ring.
    disc->Width = disc->Height = 2 * r - 38;
    if (disc->Width > 0)
        g.DrawObject(*disc);
}

// ---- Events ---------------------------------------------------------------------

void NewTimelineW::Wdrawclockevents(std::shared_ptr<Picture> &picture)
{
    using namespace RecordsModule;
    App::theErrorMethod = QStringLiteral("G6");
    const int n = at(etoprint, 0);
    auto text = std::make_shared<StringShape>();
    auto mark = std::make_shared<CurveShape>();
    GraphicsModule::aStr = text;
    GraphicsModule::aLine = mark;
    mark->Border = 50;
    text->TextSize = GraphicsModule::fontEventsize;
    text->TextFont = GraphicsModule::fontnames;
    Picture &pic = deref(picture.get());
    Graphics &g = pic.graphics();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::fontEventsize;
    const double h = g.TextHeight();
    // The offsets from the range's start fit a double; the angles and
    // degrees are worked out from them there, a clock's worth of events
    // at a time.
    const double radiansPerSecond = z1radianspersecond.ToDouble();
    const double secondsPerDegree = z1secondsPerDegree.ToDouble();
    for (int i = 1; i <= n; ++i) {
        const int e = at(etoprint, i);
        const double since = (at(ESeconds, e) - z1CTimeLowstr).ToDouble();
        const double a = since * radiansPerSecond;
        // Degrees straight from the seconds, so an event exactly on a whole
        // degree keeps it. A clock of many turns can put a far event past
        // what an int holds: it stays at the end, out of every press's reach.
        const int d = Int32(wholeIfNear(since / secondsPerDegree));
        at(a1eventAngles, i) = d;
        // As RadiansRadiusToScreenpoint places it, the turn worked out once.
        const double towards = 1.57079632 - a, across = std::cos(towards), up = std::sin(towards);
        const auto onRay = [&](double radius) {
            return Point(ccenter.x + int(std::lround(radius * across)), ccenter.y - int(std::lround(radius * up)));
        };
        const Point M = onRay(cradius);
        mark->X = M.x;
        mark->Y = M.y;
        const Point E = onRay(cradius + 10);
        mark->X2 = E.x;
        mark->Y2 = E.y;
        mark->BorderColor = at(Ecolor, e);
        g.DrawObject(*mark);
        text->FillColor = Ecolor[std::size_t(e)];
        text->Text = at(Ename, e);
        // The name as the line view measured it: the waiting copy draws
        // it without measuring it again.
        text->useKept(keptEventName(e));
        const int w = int(g.StringWidth(text->Text));
        GraphicsModule::p2 = E;
        if (clockeventflag) {
            // Along the ray from 2 pixels beyond the mark, centred across
            // it; the left half is turned to read towards the centre.
            const Point Q = onRay(cradius + 12 + w / 2.0);
            GraphicsModule::pp = Q;
            const double side = d >= 0 && d <= 180 ? 1 : -1;
            text->Rotation = side > 0 ? a - 1.57079632 : a - 4.712388981;
            text->X = Q.x + side * std::cos(a) * h / 2;
            text->Y = Q.y + side * std::sin(a) * h / 2;
        } else if (d <= 180) {
            text->X = E.x + 2 * std::sin(a) + w / 2.0;
            text->Y = E.y + d / 20.0;
        } else {
            text->X = E.x + std::sin(a) - w / 2.0;
            text->Y = E.y + (360 - d) / 20.0;
        }
        g.DrawObject(*text);
    }
}
