// The spans part: every span as a bar (two end ticks and a line on each
// side of its label) or a box on its level, level 1 next to the axis, its
// name shortened to fit the bar. Time runs across (flat) or down the
// picture (up and down), each drawn in its own frame.

#include "picture/NewGraph.h"

#include "picture/PictureParts.h"
#include "picture/SharedBlock.h"
#include "platform/Arrays.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/LineList.h"

#include <cmath>

using namespace PictureParts;

// The bars' lines, each with its label after it, or the boxes, made in blocks.
struct NewGraph::SpanBlocks {
    LineList &lines;
    SharedBlock<RectShape> boxes;
};

namespace {

struct Segment {
    int x = 0, y = 0, x2 = 0, y2 = 0;
};

// Where one span's pieces go in the spans picture.
struct SpanGeometry {
    int boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    Segment startTick, endTick, firstLine, secondLine;
    int labelX = 0, labelY = 0;
    double labelRotation = 0;
};

// What one span measures, made before its geometry.
struct SpanMeasures {
    int L = 0;             // bar length
    int M = 0;             // bar middle
    int W = 0;             // width of the fitted label
    int T = 0;             // tick height: one line of span text
    bool labelled = false; // the fitted label is not empty
};

// A bar's length; a bar under 4 pixels has no room for a label.
int barLength(const CL_spans &s)
{
    return Int32(std::abs(s.px2s - s.px1s));
}
constexpr int labelRoom = 4;

// A line from a bar end toward the label, never shorter than 2 pixels.
int lineEnd(int from, double to, int inward)
{
    const int end = Int32(to);
    return std::abs(from - end) < 2 ? from + 2 * inward : end;
}

} // namespace

void NewGraph::drawspans()
{
    const LabelWidths widths(sfont, float(sfontsize));
    std::shared_ptr<Picture> scratch = Picture::Make(400, 30, 16);
    Graphics &measure = deref(scratch.get()).graphics();
    measure.TextFont = sfont;
    measure.TextSize = float(sfontsize);
    // The tick height is the same for every span: measured once a run.
    const int T = Int32(measure.StringHeight(QStringLiteral("Good Dog"), 300));

    gsmargin = smargin;
    const int h = slevelheight = Int32(sfontsize + 3);
    const int N = NumberOfSpanLevels;
    sheight = h * N + gsmargin + N + 6;
    const int E = partLength(GraphLength, Gpicmargin);
    const bool flat = timearrow == 2;
    if (flat)
        spanpic = Picture::Make(EventsStaggared ? deref(eventpic.get()).Width() : E, sheight, 0);
    else
        spanpic = Picture::Make(sheight, E, 0);
    Picture &pic = deref(spanpic.get());
    sgroup = std::make_shared<Group2D>();
    pic.setObjects(sgroup);

    const int O = Int32(GraphLength + Gpicmargin);
    std::size_t roomy = 0; // bars with room for a label, and so for a fourth line
    for (std::size_t i = 1; i < NGspan.size(); ++i) {
        CL_spans &s = *NGspan[i];
        const double p1 = (s.seconds1 * plotratio).ToDouble(), p2 = (s.seconds2 * plotratio).ToDouble();
        if (timearrow == 0) {
            s.px1s = O - p1;
            s.px2s = O - p2;
        } else {
            s.px1s = std::round(p1) + Gpicmargin;
            s.px2s = std::round(p2) + Gpicmargin;
        }
        if (barLength(s) >= labelRoom)
            ++roomy;
    }
    pic.Objects().Append(background(pic, spanscolor));

    const QString comma = QStringLiteral(",");
    const std::size_t count = NGspan.empty() ? 0 : NGspan.size() - 1;
    // A bar's lines are kept as their ends alone: four shapes of their own
    // for each of 100,000 spans were most of a picture's memory.
    auto bars = std::make_shared<LineList>();
    if (sdrawbox) {
        pic.Objects().reserve(int(1 + 2 * count));
    } else if (count > 0) {
        bars->reserve(3 * count + roomy, count);
        pic.Objects().Append(bars);
    }
    SpanBlocks blocks{*bars, SharedBlock<RectShape>(sdrawbox ? count : 0)};
    std::size_t next = 1;
    int r = Int32(h / 2.0 + 6);
    for (int k = 1; k <= NumberOfSpanLevels; ++k) {
        for (int j = 1; j <= Int32(Val(NthField(spansperlevel, comma, k))); ++j)
            drawSpan(deref(at(NGspan, long(next++)).get()), r, widths, T, blocks);
        r += h + 1;
    }
}

namespace {

SpanGeometry flatGeometry(const CL_spans &s, const SpanMeasures &m, double R, int h, double F, bool eventsLeft)
{
    SpanGeometry g;
    const int x1 = Int32(s.px1s), x2 = Int32(s.px2s), y = Int32(R);
    g.boxX = m.M, g.boxY = y, g.boxWidth = m.L, g.boxHeight = h;
    const int above = Int32(R - m.T / 2.0), below = Int32(R + m.T / 2.0);
    const int from = eventsLeft ? below : above, to = eventsLeft ? above : below;
    g.startTick = {x1, from, x1, to};
    g.endTick = {x2, from, x2, to};
    const double gap = (m.L - m.W) / 2.0;
    if (!m.labelled) {
        g.firstLine = {x1, y, x2, y};
    } else {
        g.firstLine = {x1, y, lineEnd(x1, s.px1s - 2 + gap, 1), y};
        g.secondLine = {x2, y, lineEnd(x2, s.px2s + 2 - gap, -1), y};
    }
    g.labelX = Int32(s.px1s + m.L / 2.0);
    g.labelY = Int32(R + F / 2);
    g.labelRotation = 0;
    return g;
}

// Time runs along y; the level is the column line X. Down, a is above b;
// up, below it.
SpanGeometry verticalGeometry(const CL_spans &s, const SpanMeasures &m, double X, int h, double F, bool eventsLeft,
                              bool down)
{
    SpanGeometry g;
    const double a = s.px1s, b = s.px2s;
    const int x = Int32(X), ya = Int32(a), yb = Int32(b);
    g.boxX = x, g.boxY = down ? m.M : Int32(a - m.L / 2.0), g.boxWidth = h, g.boxHeight = m.L;
    const int left = Int32(X - m.T / 2.0), right = Int32(X + m.T / 2.0);
    const int from = eventsLeft ? left : right, to = eventsLeft ? right : left;
    g.startTick = {from, ya, to, ya};
    g.endTick = {from, yb, to, yb};
    const double gap = (m.L - m.W) / 2.0;
    const int dir = down ? 1 : -1; // along time
    if (!m.labelled) {
        g.firstLine = {x, ya, x, yb};
    } else {
        g.firstLine = {x, ya, x, lineEnd(ya, down ? a - 2 + gap : a + 2 - gap, dir)};
        g.secondLine = {x, yb, x, lineEnd(yb, down ? b + 2 - gap : b - 2 + gap, -dir)};
    }
    g.labelX = down ? Int32(X - F / 2 + 1) : Int32(X + F / 2 - 1);
    g.labelY = down ? Int32(a + m.L / 2.0 - 1) : Int32(a - m.L / 2.0 - 1);
    g.labelRotation = down ? quarterTurn : -quarterTurn;
    return g;
}

} // namespace

void NewGraph::drawSpan(CL_spans &s, int r, const LabelWidths &widths, int T, SpanBlocks &blocks)
{
    StringShape &label = deref(s.name.get());
    SpanMeasures m;
    m.L = barLength(s);
    m.M = Int32(s.px2s - m.L / 2.0);
    // Fitted from what the last drawing left, so a label never grows back.
    label.Text = m.L < labelRoom ? QString() : widths.fitted(label.Text, m.L - labelRoom);
    m.W = Int32(widths.of(label.Text));
    m.T = T;
    m.labelled = label.Text.size() >= 1;

    Picture &pic = *spanpic;
    SpanGeometry g;
    if (timearrow == 2)
        g = flatGeometry(s, m, eventsLeft ? pic.Height() - r : r, slevelheight, sfontsize, eventsLeft);
    else
        g = verticalGeometry(s, m, eventsLeft ? r : pic.Width() - r, slevelheight, sfontsize, eventsLeft,
                             timearrow == 1);

    const Color labelColor = label.FillColor;
    Group2D &objects = pic.Objects();
    if (sdrawbox) {
        auto box = blocks.boxes.make();
        box->Height = g.boxHeight;
        box->Width = g.boxWidth;
        box->X = g.boxX;
        box->Y = g.boxY;
        box->FillColor = s.invertcolor;
        box->BorderWidth = 1;
        box->Border = 100;
        box->BorderColor = labelColor;
        objects.Append(box);
    } else {
        auto add = [&](const Segment &l) { blocks.lines.addLine(l.x, l.y, l.x2, l.y2, labelColor); };
        // A cut end runs to the edge of the axis unmarked: the span goes on beyond it.
        if (!s.cutStart)
            add(g.startTick);
        if (!s.cutEnd)
            add(g.endTick);
        add(g.firstLine);
        if (m.labelled)
            add(g.secondLine);
    }
    label.X = g.labelX;
    label.Y = g.labelY;
    label.Rotation = g.labelRotation;
    if (sdrawbox)
        objects.Append(s.name);
    else
        blocks.lines.addShape(s.name);
}
