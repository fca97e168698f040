// The clock view's spans: each level of the line view's packing becomes a
// ring of coloured sectors, the first level outermost, with the names
// written letter by letter along the ring. Levels that do not fit are
// grouped into cycles of as many levels as fitted; the cycle submenu shows
// one cycle at a time in the same rings.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/ArcShape.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/MenuDispatcher.h"
#include "platform/OvalShape.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double halfTurn = 3.141592653589793;
constexpr double quarterTurn = 1.57079632;
constexpr double degreesPerRadian = 57.29577950560105;

QString joinedCounts(const std::vector<int> &counts, std::size_t from, std::size_t to)
{
    QStringList fields;
    for (std::size_t j = from; j < to; ++j)
        fields << QString::number(counts[j]);
    return fields.join(QLatin1Char(','));
}

// Degrees of an angle; a product that misses a whole degree by rounding
// alone (six days of a 90-day clock giving 23.9999999) is that degree.
double degreesOf(double radians)
{
    const double d = radians * degreesPerRadian;
    const double whole = std::round(d);
    return std::abs(d - whole) < 1e-6 ? whole : d;
}

int ringPitch()
{
    return GraphicsModule::FontSpanSize + 10;
}

} // namespace

// ---- Rings ------------------------------------------------------------------------

namespace {

// The four shapes one drawing of rings reuses.
struct RingShapes {
    std::shared_ptr<ArcShape> arc = std::make_shared<ArcShape>();
    std::shared_ptr<OvalShape> disc = std::make_shared<OvalShape>();
    std::shared_ptr<CurveShape> edge = std::make_shared<CurveShape>();
    std::shared_ptr<StringShape> letter = std::make_shared<StringShape>();
};

// One span's name along its sector, upright on the upper half of the clock
// and reading left to right under the centre on the lower half; letters
// beyond the sector's end are left out.
template <class PointAt>
void drawSpanName(Graphics &g, StringShape &letter, const QString &name, double t1, double t2, int R,
                  PointAt pointAt)
{
    const double w = g.StringWidth(name);
    const int size = GraphicsModule::FontSpanSize;
    const double rU = R - size - 5, rL = R - size + 5;
    const double extent = t2 - t1;
    const double middleDegrees = (t1 * degreesPerRadian + t2 * degreesPerRadian) / 2;
    const double middle = (t1 + t2) / 2;
    const bool fits = (w / rU) / extent < 1;
    auto width = [&](int j) { // letter j (from 1) plus a pixel, whole
        return j <= name.size() ? int(g.StringWidth(name.mid(j - 1, 1)) + 1) : int(g.StringWidth(QString()) + 1);
    };
    const bool upper = (middleDegrees >= 0 && middleDegrees <= 90) || (middleDegrees >= 270 && middleDegrees <= 360);
    if (upper) {
        double a = fits ? middle - (w / rU) / 2 : t1 + 0.5 * width(1) / rU;
        const double limit = fits ? t2 - 0.03490658504444444 : t2 - 0.05235987756666666;
        for (int j = 1; a <= limit && j <= name.size(); ++j) {
            letter.Text = name.mid(j - 1, 1);
            letter.Rotation = a;
            pointAt(a, rU);
            g.DrawObject(letter);
            a += 0.6 * width(j) / rU + 0.6 * width(j + 1) / rU;
        }
        return;
    }
    double a = fits ? middle + (w / rU) / 2 : t2 - 0.0872664626111111;
    const double limit = fits ? t1 + 0.01745329252222222 : t1 + 0.05235987756666666;
    for (int j = 1; a >= limit && j <= name.size(); ++j) {
        letter.Text = name.mid(j - 1, 1);
        letter.Rotation = a + halfTurn;
        pointAt(a, rL);
        g.DrawObject(letter);
        a -= 0.6 * width(j) / rL + 0.6 * width(j + 1) / rL;
    }
}

} // namespace

void NewTimelineW::wdrawclockspans(std::shared_ptr<Picture> &picture, const std::vector<int> &spans,
                                   const QString &counts, int levels)
{
    using namespace RecordsModule;
    App::theErrorMethod = QStringLiteral("G7");
    RingShapes s;
    GraphicsModule::aArc = s.arc;
    GraphicsModule::acircle = s.disc;
    GraphicsModule::aLine = s.edge;
    GraphicsModule::aStr = s.letter;
    s.edge->Border = 50;
    s.edge->BorderWidth = 1;
    s.edge->X = ccenter.x;
    s.edge->Y = ccenter.y;
    s.disc->Border = 0;
    s.disc->BorderColor = RGB(255, 255, 255);
    s.disc->Fill = 100;
    s.disc->FillColor = RGB(255, 255, 255);
    s.disc->X = ccenter.x;
    s.disc->Y = ccenter.y;
    s.arc->Fill = 100;
    s.arc->Border = 50;
    s.arc->BorderWidth = 1;
    s.arc->X = ccenter.x;
    s.arc->Y = ccenter.y;
    s.letter->TextFont = GraphicsModule::fontnames;
    s.letter->TextSize = GraphicsModule::FontSpanSize;
    s.letter->Fill = 100;
    s.letter->Bold = true;
    Graphics &g = deref(picture.get()).graphics();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::FontSpanSize;
    auto disc = [&](int radius) {
        // A ring too small for the canvas clears nothing.
        if (radius <= 0)
            return;
        s.disc->Width = s.disc->Height = 2 * radius;
        g.DrawObject(*s.disc);
    };
    auto pointAt = [this](double angle, double radius) { RadiansRadiusToScreenpoint(angle, radius); };
    auto placeAt = [this, &s](double angle, double radius) {
        RadiansRadiusToScreenpoint(angle, radius);
        s.letter->X = GraphicsModule::pp.x;
        s.letter->Y = GraphicsModule::pp.y;
    };
    // A damaged date can lie inside the range in seconds yet countless turns
    // past the dial, whose turn comes from the range's date texts: it is
    // held on the dial, where its angle in degrees fits an int.
    auto theta = [this](const ExtFloat &t) {
        const double angle = ((t - z1CTimeLowstr) * z1radianspersecond).ToDouble();
        return std::isnan(angle) ? 0.0 : std::clamp(angle, 0.0, 2 * halfTurn);
    };
    const std::vector<int> perLevel = levelCounts(counts);
    int drawn = 0;
    int p = 0;
    for (int L = 1; L <= levels; ++L) {
        const int c = L <= int(perLevel.size()) ? perLevel[std::size_t(L - 1)] : 0;
        const int R = cradius - 20 - (L - 1) * ringPitch();
        disc(R);
        if (R < 60)
            break;
        ++drawn;
        s.arc->Width = s.arc->Height = 2 * R;
        for (int k = p + 1; k <= p + c; ++k) {
            const int span = at(spans, k);
            // Cut where the dial's turn ends (the axis's whole units), not
            // at the window's range inside it; a cut end gets no edge.
            const ExtFloat &start = at(Sseconds1, span), &end = at(Sseconds2, span);
            const bool cutStart = start < z1CTimeLowstr, cutEnd = z1ctimehighstr < end;
            const double t1 = cutStart ? 0.001 : theta(start);
            const double t2 = end < z1ctimehighstr ? theta(end) : 6.282185307179586;
            at(a1spanAngle1, k) = int(std::floor(degreesOf(t1)));
            at(a1spanangle2, k) = int(std::ceil(degreesOf(t2)));
            const Color inverse = at(scolorinv, span);
            GraphicsModule::cinvert = inverse;
            s.arc->FillColor = at(Scolor, span);
            s.arc->BorderColor = inverse;
            s.arc->StartAngle = t1 - quarterTurn;
            s.arc->ArcAngle = t2 - t1;
            g.DrawObject(*s.arc);
            s.edge->BorderColor = inverse;
            for (const auto &[edgeAngle, cut] : {std::pair{t1, cutStart}, std::pair{t2, cutEnd}}) {
                if (cut)
                    continue;
                pointAt(edgeAngle, R);
                s.edge->X2 = GraphicsModule::pp.x;
                s.edge->Y2 = GraphicsModule::pp.y;
                g.DrawObject(*s.edge);
            }
            s.letter->FillColor = inverse;
            drawSpanName(g, *s.letter, at(Sname, span), t1, t2, R, placeAt);
        }
        p += c;
    }
    GraphicsModule::GMcyclesDrawn = drawn;
    disc(cradius - 20 - drawn * ringPitch());
}

// ---- Cycles ---------------------------------------------------------------------

// Reading stops at the first empty field, as a list ending in "," has no
// further level.
std::vector<int> NewTimelineW::levelCounts(const QString &counts)
{
    std::vector<int> out;
    if (counts.isEmpty())
        return out;
    for (const QString &field : counts.split(QLatin1Char(','))) {
        if (field.isEmpty())
            break;
        out.push_back(field.toInt());
    }
    return out;
}

void NewTimelineW::getthecycles()
{
    cyclehold = 0;
    cyclenumber = 1;
    const int G = GraphicsModule::GMcyclesDrawn;
    const std::vector<int> counts = levelCounts(psperlevel);
    if (scount2 == 0 || G <= 0 || counts.empty()) {
        // One empty cycle: no spans, or no ring fits this clock.
        cycletotal = 1;
        cycleflag = false;
        redim(cyclestart, 1);
        redim(cycleend, 1);
        redim(psperclevel, 1);
        psperclevel[1].clear();
        cyclestart[1] = cycleend[1] = 0;
        printedCspans.assign(1, 0);
        fillcycles();
        return;
    }
    cycletotal = int((counts.size() + std::size_t(G) - 1) / std::size_t(G));
    cycleflag = cycletotal >= 2;
    // The tables grow with the number of cycles, however many there are.
    redim(psperclevel, cycletotal);
    redim(cyclestart, cycletotal);
    redim(cycleend, cycletotal);
    int P = 1;
    for (int k = 1; k <= cycletotal; ++k) {
        const std::size_t from = std::size_t((k - 1) * G);
        const std::size_t to = std::min(counts.size(), std::size_t(k * G));
        psperclevel[std::size_t(k)] = joinedCounts(counts, from, to);
        cyclestart[std::size_t(k)] = P;
        for (std::size_t j = from; j < to; ++j)
            P += counts[j];
        cycleend[std::size_t(k)] = P - 1;
    }
    const int n = cycleend[1] - cyclestart[1] + 1;
    redim(printedCspans, n);
    printedCspans[0] = n;
    for (int k = 1; k <= n; ++k)
        printedCspans[std::size_t(k)] = at(printedspans, k);
    fillcycles();
}

void NewTimelineW::fillcycles()
{
    if (!MenuDispatcher::appMenuBar())
        return;
    MenuItem &submenu = deref(TimeLineCycleSpans());
    for (int k = submenu.Count() - 1; k >= 1; --k) {
        if (MenuItem *item = CycleSpansLevel(k))
            item->Close();
    }
    for (int i = 2; i <= cycletotal; ++i) {
        RecordsModule::AASmcat = new MenuGroups::CycleSpansLevel;
        MenuItem &item = deref(CycleSpansLevel(i - 1));
        item.setText(QStringLiteral("Level ") + QString::number(i - 1));
        if (i < 10)
            item.setCommandKey(QString::number(i - 1));
    }
}

bool NewTimelineW::_cycleSpansLevel_Action(int itemIndex)
{
    if (itemIndex == cyclehold)
        return false;
    DUMPSELECTIONS_C();
    cyclenumber = itemIndex + 1;
    cyclehold = itemIndex;
    const int first = at(cyclestart, cyclenumber), last = at(cycleend, cyclenumber);
    const int n = last - first + 1;
    redim(printedCspans, n);
    printedCspans[0] = n;
    for (int k = 1; k <= n; ++k)
        printedCspans[std::size_t(k)] = at(printedspans, first + k - 1);
    const QString &counts = psperclevel[std::size_t(cyclenumber)];
    wdrawclockspans(cbuffer, printedCspans, counts, int(levelCounts(counts).size()));
    panelFollowsDrawnLists();
    paintClockPictures(Ccircle->Graphics());
    return false;
}
