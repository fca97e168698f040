// The selection marks laid over the line and clock views. They are shapes
// of the views' overlay groups, so marking, dropping and restoring a mark
// only refreshes the canvas; no picture is drawn again.
#include "timeline/NewTimelineW.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/ArcShape.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"

#include <cmath>
#include <numbers>

namespace {

// The clock view also subtracts this quarter turn from its angles: they count clockwise from
// twelve o'clock, while cosine and sine start at three o'clock.
constexpr double kNameTurn = 1.57079632; // the rotation of the line view's event names

// Width of an event name as the views draw it, whole pixels.
int nameWidth(const QString &name)
{
    // The buffer is made once and then shared, and only its text metrics are used here. Its font
    // and size are set on each call because StringWidth measures with whatever the buffer holds at
    // that moment.
    if (!GraphicsModule::TextBuffer)
        GraphicsModule::TextBuffer = Picture::Make(300, 20, 32);
    Graphics &g = deref(GraphicsModule::TextBuffer.get()).graphics();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::fontEventsize;
    return int(g.StringWidth(name));
}

void attach(const std::shared_ptr<Picture> &picture, const std::shared_ptr<Group2D> &group, Canvas *canvas)
{
    // A view without a picture yet still gets its group filled; the group is then just not handed
    // over. The canvas has no such check and must exist.
    if (picture)
        picture->setObjects(group);
    canvas->Refresh();
}

// The clock view's span mark: the end lines, then the outer and inner arcs.
void appendSpanRing(NewTimelineW &w)
{
    w.Gcircle->Append(w.GarcL2);
    w.Gcircle->Append(w.GarcL1);
    w.Gcircle->Append(w.Garc1);
    w.Gcircle->Append(w.Garc2);
}

} // namespace

// White text on a black box for a black event, else the inverse colour on
// the event's own colour.
void NewTimelineW::styleEventName(StringShape &text, RectShape &box, int e)
{
    const Color c = at(RecordsModule::Ecolor, e);
    const bool black = c == RGB(0, 0, 0);
    text.FillColor = black ? RGB(255, 255, 255) : RecordsModule::getinvertcolor(c);
    box.FillColor = black ? RGB(0, 0, 0) : c;
}

// n is a position among the printed events, not a record number. etoprint turns it into the record
// index for name and colour, while the point arrays take n itself.
void NewTimelineW::GLineEventSelect(int n)
{
    const int e = at(etoprint, n);
    const int x = at(a1eventpoints, n);
    GELstr->Text = at(RecordsModule::Ename, e);
    GELstr->TextFont = GraphicsModule::fontnames;
    GELstr->TextSize = GraphicsModule::fontEventsize;
    const int w = nameWidth(GELstr->Text);
    GELstr->X = x + 4;
    GELstr->Y = eventplacement - w / 2.0 - 22;
    GELrect->Width = w + 10;
    styleEventName(*GELstr, *GELrect, e);
    GELrect->X = x + 2;
    // Box and text share one centre: for a name 60 wide the text lies at 30 + 22 = 52 above
    // eventplacement, and the box, 70 wide, at 35 + 17 = 52. Changing the padding of 10 means
    // changing the 17 as well.
    GELrect->Y = eventplacement - GELrect->Width / 2 - 17;
    // After the quarter turn the box's Width runs up the screen, which is why the widths enter Y
    // above and not X.
    GELstr->Rotation = GELrect->Rotation = -kNameTurn;
    DUMPSELECTIONS_L();
    // The box goes in before the text so that it lies behind the name.
    Gline->Append(GELrect);
    Gline->Append(GELstr);
    attach(drawbuffer, Gline, CLine);
}

void NewTimelineW::GLinespanselect(int n, int level)
{
    // Stored in the window rather than in a local, so the chosen span's record index outlasts this
    // call.
    chosenSpan = at(printedspans, n);
    const int x1 = at(a1spanpoints1, n);
    const int x2 = at(a1spanpoints2, n);
    Grect->X = (x1 + x2) / 2.0;
    // level counts from 1. With a span font size of 12, level 1 lies 6 below spanplacement and
    // level 3 lies 2 * 15 + 6 = 36 below it.
    Grect->Y = (GraphicsModule::FontSpanSize + 3) * (level - 1) + spanplacement + 6;
    // X is the middle of the shape, so ends at 100 and 140 give centre 120 and width 40. A span
    // whose ends fall on the same pixel still gets a width of 1, to stay visible.
    Grect->Width = x2 == x1 ? 1 : x2 - x1;
    Grect->BorderColor = at(RecordsModule::scolorinv, chosenSpan);
    DUMPSELECTIONS_L();
    Gline->Append(Grect);
    attach(drawbuffer, Gline, CLine);
}

void NewTimelineW::GcircleEventselect(int n)
{
    const int e = at(etoprint, n);
    const int a = at(a1eventAngles, n);
    const double m = a * std::numbers::pi / 180;
    const double t = m - kNameTurn;
    const int size = GraphicsModule::fontEventsize;
    GECstr->Text = at(RecordsModule::Ename, e);
    GECstr->TextFont = GraphicsModule::fontnames;
    GECstr->TextSize = size;
    const int w = nameWidth(GECstr->Text);
    styleEventName(*GELstr, *GELrect, e);
    // Names on the right and left halves are laid out as mirror images, so that they read outwards
    // on the right and inwards on the left without standing on their heads.
    const bool rightHalf = 0 <= a && a <= 180;
    if (clockeventflag) {
        GECrect->Height = size + 6;
        GECrect->Width = w + 8;
        // Half the name's width is added because the shape is placed by its middle: the near end
        // then stays 13 outside the circle for short and long names alike.
        const double d = cradius + 13 + w / 2.0;
        // The result arrives in the shared GraphicsModule::pp, so the box must take its values
        // before the next call overwrites them.
        RadiansRadiusToScreenpoint(m, d + 3);
        GECrect->X = GraphicsModule::pp.x;
        GECrect->Y = GraphicsModule::pp.y;
        RadiansRadiusToScreenpoint(m, d);
        const Point p = GraphicsModule::pp;
        const double sign = rightHalf ? 1 : -1;
        // The turn stays within a quarter either way: an event at 90 degrees and one at 270 both
        // come out level.
        GECstr->Rotation = m - (rightHalf ? 1.5707963267948966 : 4.71238898038469);
        // Moves the text half its size across its own reading direction, towards the foot of the
        // letters. At 90 and at 270 degrees that is straight down, 6 pixels for size 12.
        GECstr->X = p.x + sign * std::cos(m) * size / 2.0;
        GECstr->Y = p.y + sign * std::sin(m) * size / 2.0;
        GECrect->Rotation = GECstr->Rotation;
    } else {
        GECrect->Height = size + 4;
        GECrect->Width = w + 6;
        GECstr->Rotation = GECrect->Rotation = 0;
        const double r = cradius + 10;
        const double s = std::sin(t);
        const double c = std::cos(t);
        if (rightHalf) {
            GECstr->X = r * c + ccenter.x + 2 * s + w / 2.0;
            // The name drops slightly on its way round, from 0 at the top to 9 pixels at 180
            // degrees; the left half mirrors this with 360 - a.
            GECstr->Y = s * r + ccenter.y + a / 20.0;
            GECrect->X = GECstr->X + 2;
        } else {
            GECstr->X = r * c + ccenter.x + s - w / 2.0;
            GECstr->Y = s * r + ccenter.y + (360 - a) / 20.0;
            GECrect->X = GECstr->X - 2;
        }
        GECrect->Y = GECstr->Y - size / 2.0;
    }
    styleEventName(*GECstr, *GECrect, e);
    DUMPSELECTIONS_C();
    Gcircle->Append(GECrect);
    Gcircle->Append(GECstr);
    attach(cdrawbuffer, Gcircle, Ccircle);
}

void NewTimelineW::GcircleSpanselect(int n, int level)
{
    chosenSpan = at(printedCspans, n);
    const int ring = GraphicsModule::FontSpanSize + 10;
    // Neighbouring levels share an edge. With cradius 200 and font size 12 a ring is 22 deep:
    // level 1 runs from 180 in to 158, level 2 from 158 to 136.
    const double outer = cradius - 20 - (level - 1) * ring;
    const double inner = outer - ring;
    const double start = at(a1spanAngle1, n) * std::numbers::pi / 180 - kNameTurn;
    // The sweep keeps its sign, so the second angle has to be the larger one for a clockwise arc:
    // 30 to 75 gives 45 degrees.
    const double sweep = (at(a1spanangle2, n) - at(a1spanAngle1, n)) * std::numbers::pi / 180;
    const Color colour = at(RecordsModule::scolorinv, chosenSpan);
    for (const auto &[arc, radius] : {std::pair{Garc1, outer}, std::pair{Garc2, inner}}) {
        arc->StartAngle = start;
        arc->ArcAngle = sweep;
        arc->BorderColor = colour;
        arc->X = ccenter.x;
        arc->Y = ccenter.y;
        arc->Width = arc->Height = 2 * radius;
    }
    // The end lines join the two arcs at their ends, from the outer radius to the inner, GarcL1 at
    // the start and GarcL2 at the end.
    for (const auto &[line, angle] : {std::pair{GarcL1, start}, std::pair{GarcL2, start + sweep}}) {
        line->X = outer * std::cos(angle) + ccenter.x;
        line->Y = outer * std::sin(angle) + ccenter.y;
        line->X2 = inner * std::cos(angle) + ccenter.x;
        line->Y2 = inner * std::sin(angle) + ccenter.y;
        line->BorderColor = colour;
    }
    DUMPSELECTIONS_C();
    appendSpanRing(*this);
    attach(cdrawbuffer, Gcircle, Ccircle);
}

// Puts the last mark back from the shapes as the select methods left them; nothing is measured or
// placed again. It doesn't drop marks first, so a group that still holds its mark would receive
// the shapes twice.
void NewTimelineW::LoadSelections()
{
    const bool event = mytype.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    const bool span = mytype.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    if (!event && !span)
        return;
    if (z1isALine) {
        if (event) {
            Gline->Append(GELrect);
            Gline->Append(GELstr);
        } else {
            Gline->Append(Grect);
        }
        attach(drawbuffer, Gline, CLine);
        return;
    }
    if (event) {
        Gcircle->Append(GECrect);
        Gcircle->Append(GECstr);
    } else {
        appendSpanRing(*this);
    }
    attach(cdrawbuffer, Gcircle, Ccircle);
}

void NewTimelineW::dumpselections()
{
    DUMPSELECTIONS_L();
    DUMPSELECTIONS_C();
}

// Clockwise from twelve o'clock, in [0, 2 pi); dy counts upwards. The
// centre itself has no direction and gives 0.
double NewTimelineW::getangle(double dx, double dy)
{
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0)
        return 0;
    const double x = std::asin(dx / r);
    // This test must come before the one on dx, since it serves both lower quadrants: (1, -1)
    // gives 135 degrees and (-1, -1) gives 225. Only the upper left is then left for the full
    // turn: (-1, 1) gives -45 + 360 = 315.
    if (dy < 0)
        return std::numbers::pi - x;
    if (dx < 0)
        return x + 2 * std::numbers::pi;
    return x;
}
