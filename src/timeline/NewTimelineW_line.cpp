// The line view: event band, axis band and span band composed into one
// picture, with the records' positions kept for the hit tests.
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "app/Menu.h"
#include "media/WshowMedia.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Dialogs.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/RectShape.h"
#include "platform/ScrollBar.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"
#include "platform/TextWidths.h"
#include "timeline/PixelScale.h"
#include "timeline/RecordPrefetch.h"
#include "timeline/SpanPacking.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

Graphics &measuring()
{
    return deref(GraphicsModule::TextBuffer.get()).graphics();
}

} // namespace

std::shared_ptr<CurveShape> NewTimelineW::lineShape(double x1, double y1, double x2, double y2, const Color &color)
{
    auto l = bandShapes.make<CurveShape>();
    l->X = x1;
    l->Y = y1;
    l->X2 = x2;
    l->Y2 = y2;
    l->BorderColor = color;
    GraphicsModule::aLine = l;
    return l;
}

namespace {

// The longest beginning of name at most room pixels wide (widths grow
// with the length, so a halving search finds it).
QString fitted(const QString &name, double room)
{
    Graphics &g = measuring();
    int lo = 0, hi = int(name.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (g.StringWidth(name.left(mid)) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return name.left(lo);
}

} // namespace

int NewTimelineW::levelPitch()
{
    return GraphicsModule::FontSpanSize + 3;
}

int NewTimelineW::FindCbufferSize()
{
    return cbufferSizeFor(packSpanLevels(ssorted2, scount2).levelCount);
}

int NewTimelineW::cbufferSizeFor(int levels)
{
    App::theErrorWindow = QStringLiteral("4v");
    const int h = (levels + 2) * levelPitch();
    if (Ccircle->height() - Eventheight + 30 < h)
        return h;
    return Ccircle->height();
}

void NewTimelineW::DoLine(bool withEvents)
{
    // Packed once: for the band's height and for the drawing.
    const SpanLevels packed = packSpanLevels(ssorted2, scount2);
    spanheight = cbufferSizeFor(packed.levelCount);
    if (!RecordsModule::Emarginslocked)
        maxename = widestEventName();
    Eventheight = maxename + emarginTop + 25;
    axisheight = AxisTwoLines ? 34 : 19;
    eventplacement = AxisTwoLines ? Eventheight : Eventheight - 4;
    const int depth = GraphicsModule::thecolordepth;
    Axisbuffer = Picture::Make(dummyimagewidth, axisheight, 0);
    Ebuffer = Picture::Make(dummyimagewidth, Eventheight, 0);
    Sbuffer = Picture::Make(dummyimagewidth, spanheight, 0);
    PictureToGo = Picture::Make(dummyimagewidth, spanheight + Eventheight + axisheight, depth, devicePixelRatioF());
    drawbuffer = Picture::Make(dummyimagewidth, spanheight + Eventheight + axisheight, depth, devicePixelRatioF());
    if (!Axisbuffer || !Ebuffer || !Sbuffer || !PictureToGo || !drawbuffer) {
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return;
    }
    PictureToGo->setTransparent(1);
    spanplacement = eventplacement + axisheight;
    ScrollBar2->setValue(0);
    ScrollBar2->setMaximum(PictureToGo->Height() - CLine->height());
    ScrollBar2->show();
    ScrollBar2->setEnabled(true);
    drawbuffer->setTransparent(1);
    drawbuffer->graphics().TextSize = 10;
    drawbuffer->setObjects(Gline);
    eHeight = 0;
    Wgethashinterval();
    WdrawAxis(Axisbuffer, PictureToGo, true);
    a1eventpoints[0] = 0;
    etoprint.assign(esorted2.begin(), esorted2.begin() + ecount2 + 1);
    sbycat.assign(ssorted2.begin(), ssorted2.begin() + scount2 + 1);
    if (withEvents)
        Wdrawevents(Ebuffer, esorted2);
    PictureToGo->graphics().DrawPicture(*Ebuffer, 0, 0);
    ebycat.assign(esorted2.begin(), esorted2.begin() + ecount2 + 1);
    psperlevel.clear();
    drawPackedSpans(Sbuffer, ssorted2, scount2, 0, 0, &packed);
    PictureToGo->graphics().DrawPicture(*Axisbuffer, 0, eventplacement);
    PictureToGo->graphics().DrawPicture(*Sbuffer, 0, spanplacement);
    Lineleft = 0;
    eHeight = 0;
}

const TextWidths::KeptText &NewTimelineW::keptEventName(int e)
{
    const QString &name = at(RecordsModule::Ename, e);
    if (keptEventNames.size() <= std::size_t(e))
        keptEventNames.resize(std::max(RecordsModule::Ename.size(), std::size_t(e) + 1));
    TextWidths::KeptText &kept = keptEventNames[std::size_t(e)];
    const QString &font = GraphicsModule::fontnames;
    const double size = GraphicsModule::fontEventsize;
    if (!TextWidths::isFor(kept, font, size, false, false, name))
        kept = TextWidths::keep(font, size, false, false, name);
    return kept;
}

int NewTimelineW::widestEventName()
{
    // The measuring picture is left in the names' font, as the margin's
    // own measuring leaves it.
    Graphics &g = measuring();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::fontEventsize;
    if (g.Bold || g.Italic || g.Underline)
        return RecordsModule::findmaxEname(index); // measured in a style the names are not drawn in
    int widest = 0;
    for (int i = 1; i <= ecount2; ++i) {
        prefetchAhead(esorted2, std::size_t(i), RecordsModule::Ename, keptEventNames);
        prefetchNameAhead(esorted2, std::size_t(i), RecordsModule::Ename);
        widest = std::max(widest, int(std::floor(TextWidths::width(keptEventName(at(esorted2, i))))));
    }
    return widest;
}

void NewTimelineW::Wdrawevents(std::shared_ptr<Picture> &targetpic, const std::vector<int> &eventorder)
{
    using namespace RecordsModule;
    App::theErrorMethod = QStringLiteral("G8");
    Group2D &shapes = deref(targetpic.get()).Objects();
    Graphics &g = measuring();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::fontEventsize;
    const int n = at(eventorder, 0);
    const int lift = int(std::floor(g.TextHeight() / 2)) - 2;
    int k = at(a1eventpoints, 0);
    shapes.reserve(shapes.Count() + 2 * n); // a mark and a name each
    const PixelScale scale = lineScale();
    for (int i = 1; i <= n; ++i) {
        const int e = at(eventorder, i);
        prefetchAhead(eventorder, std::size_t(i), ESeconds, Ename, Ecolor);
        prefetchNameAhead(eventorder, std::size_t(i), Ename);
        const ExtFloat &seconds = at(ESeconds, e);
        const int x = xOfSeconds(seconds, seconds.Approximate(), scale);
        ++k;
        at(a1eventpoints, k) = x;
        shapes.Append(lineShape(x, Eventheight - 23, x, Eventheight, at(Ecolor, e)));
        auto name = bandShapes.make<StringShape>();
        name->Rotation = -1.57079632;
        name->Border = 0;
        name->TextSize = GraphicsModule::fontEventsize;
        name->TextFont = GraphicsModule::fontnames;
        name->FillColor = Ecolor[std::size_t(e)];
        name->Text = Ename[std::size_t(e)];
        name->useKept(keptEventName(e));
        name->X = x + lift;
        name->Y = Eventheight - 26 - int(name->measuredWidth() / 2);
        GraphicsModule::aStr = name;
        shapes.Append(name);
    }
    a1eventpoints[0] = k;
}

// What every span of one drawing is placed by: the narrowest room a
// shortened name is given, the line's scale, and where spans are cut
// (shownLow, shownHigh), also as doubles.
struct SpanPlacing {
    double narrowest;
    PixelScale scale;
    ExtFloat low;
    ExtFloat high;
    double lowApprox;
    double highApprox;
};

void NewTimelineW::WdrawSpans(std::shared_ptr<Picture> &targetpic, const std::vector<int> &spanorder,
                              int spancount, int startlevel, int startentry)
{
    drawPackedSpans(targetpic, spanorder, spancount, startlevel, startentry, nullptr);
}

// packed, when given, is the packing of these spans, made already.
void NewTimelineW::drawPackedSpans(std::shared_ptr<Picture> &targetpic, const std::vector<int> &spanorder,
                                   int spancount, int startlevel, int startentry, const SpanLevels *given)
{
    App::theErrorMethod = QStringLiteral("G9");
    Graphics &g = measuring();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::FontSpanSize;
    // The count always matches what is drawn, also when nothing is.
    at(printedspans, 0) = startentry;
    if (spancount <= 0) {
        if (psperlevel.isEmpty())
            psperlevelSize = 0; // nothing drawn at all
        return;
    }
    SpanLevels own;
    const SpanLevels &packed = given ? *given : (own = packSpanLevels(spanorder, spancount));
    std::vector<std::vector<int>> byLevel(std::size_t(packed.levelCount));
    for (int k = 1; k <= spancount; ++k)
        byLevel[std::size_t(packed.level[std::size_t(k)])].push_back(spanorder[std::size_t(k)]);
    Group2D &shapes = deref(targetpic.get()).Objects();
    shapes.reserve(shapes.Count() + 5 * spancount); // at most five shapes each
    const ExtFloat low = shownLow(), high = shownHigh();
    const SpanPlacing placing{g.StringWidth(QStringLiteral("W")), lineScale(), low, high, low.Approximate(),
                              high.Approximate()};
    int n = startentry;
    QStringList counts;
    for (int L = 0; L < packed.levelCount; ++L) {
        const int y = levelPitch() * (startlevel + L) + 6;
        const std::vector<int> &level = byLevel[std::size_t(L)];
        for (std::size_t k = 0; k < level.size(); ++k) {
            prefetchAhead(level, k, RecordsModule::Sseconds1, RecordsModule::Sseconds2, RecordsModule::Sname,
                          RecordsModule::Scolor, RecordsModule::scolorinv);
            placeSpan(shapes, level[k], y, ++n, placing);
        }
        counts << QString::number(byLevel[std::size_t(L)].size());
    }
    psperlevel += counts.join(QLatin1Char(','));
    psperlevelSize = int(psperlevel.split(QLatin1Char(',')).indexOf(QString()));
    if (psperlevelSize < 0)
        psperlevelSize = int(psperlevel.split(QLatin1Char(',')).size());
    levelstodraw = startlevel + packed.levelCount - 1;
}

// One span as entry n on the level whose centre line is y: a box with its
// name, or a line with end ticks and its name on white. A name that leaves
// no mark (blank) and a box of no width are not kept: most spans of a long
// range are too short for either, and they would only cost drawing time.
// A name is shortened only into room at least narrowest wide ("W").
void NewTimelineW::placeSpan(Group2D &shapes, int s, int y, int n, const SpanPlacing &placing)
{
    using namespace RecordsModule;
    const double narrowest = placing.narrowest;
    const PixelScale &scale = placing.scale;
    // Cut where the axis ends, not at the window's own range inside it,
    // where the span would seem to begin or end on a date it does not. A
    // cut end runs to the edge with no tick.
    const ExtFloat &start = at(Sseconds1, s), &end = at(Sseconds2, s);
    const double startApprox = start.Approximate(), endApprox = end.Approximate();
    const bool cutStart = lessBy(startApprox, placing.lowApprox, start, placing.low);
    const bool cutEnd = lessBy(placing.highApprox, endApprox, placing.high, end);
    const int x1 = cutStart ? xOfSeconds(placing.low, placing.lowApprox, scale) : xOfSeconds(start, startApprox, scale);
    const int x2 = cutEnd ? xOfSeconds(placing.high, placing.highApprox, scale) : xOfSeconds(end, endApprox, scale);
    const int xm = (x1 + x2) / 2;
    const int w = x2 - x1;
    Graphics &g = measuring();
    QString label = QStringLiteral(" ");
    bool empty = true;
    if (w >= 4) {
        const QString &name = at(Sname, s);
        if (g.StringWidth(name) <= w - 4) {
            label = name;
            empty = false;
        } else if (!(w - 4 < narrowest)) {
            label = fitted(name, w - 4);
            empty = false;
        }
    }
    at(printedspans, n) = s;
    at(a1spanpoints1, n) = x1;
    at(a1spanpoints2, n) = x2;
    printedspans[0] = n;
    GraphicsModule::cinvert = at(scolorinv, s);
    const Color colour = at(Scolor, s);
    // The name and its box are made only when drawn: most spans of a long
    // range have neither.
    auto text = [&](const Color &fill) {
        auto t = bandShapes.make<StringShape>();
        t->Text = label;
        t->TextFont = GraphicsModule::fontnames;
        t->TextSize = GraphicsModule::FontSpanSize;
        t->X = xm;
        t->Y = y + 4;
        t->FillColor = fill;
        GraphicsModule::aStr = t;
        return t;
    };
    auto box = [&](double width, const Color &fill) {
        auto b = bandShapes.make<RectShape>();
        b->X = xm;
        b->Y = y;
        b->Width = width;
        b->Height = GraphicsModule::FontSpanSize + 2;
        b->FillColor = fill;
        b->Border = 0;
        GraphicsModule::arect = b;
        return b;
    };
    const bool marked = std::any_of(label.cbegin(), label.cend(), [](QChar c) { return c != u' '; });
    if (drawbox_value) {
        if (w != 0)
            shapes.Append(box(w, colour));
        if (marked)
            shapes.Append(text(GraphicsModule::cinvert));
        if (!cutStart)
            shapes.Append(lineShape(x1, y - 5, x1, y + 5, GraphicsModule::cinvert));
        if (!cutEnd)
            shapes.Append(lineShape(x2, y - 5, x2, y + 5, GraphicsModule::cinvert));
        return;
    }
    const double boxWidth = empty ? 0 : g.StringWidth(label);
    if (!cutStart)
        shapes.Append(lineShape(x1, y - 5, x1, y + 5, colour));
    shapes.Append(lineShape(x1, y, x2, y, colour));
    if (boxWidth != 0)
        shapes.Append(box(boxWidth, RGB(255, 255, 255)));
    if (marked)
        shapes.Append(text(colour));
    if (!cutEnd)
        shapes.Append(lineShape(x2, y - 5, x2, y + 5, colour));
}

bool NewTimelineW::_timeLinedrawbox_Action()
{
    App::theErrorWindow = QStringLiteral("7!");
    MenuItem &item = deref(TimeLinedrawbox());
    drawbox_value = item.Text().compare(QStringLiteral("draw box"), Qt::CaseInsensitive) == 0;
    item.setText(drawbox_value ? QStringLiteral("no box") : QStringLiteral("draw box"));
    // A window not drawn yet (no records, no range) has no line picture:
    // the mode waits for its first drawing.
    if (!PictureToGo)
        return false;
    // The levels are counted afresh for what is drawn now: a count kept
    // from an earlier drawing would no longer match the drawn spans.
    psperlevel.clear();
    const int width = deref(Sbuffer.get()).Width(), height = Sbuffer->Height();
    Sbuffer = Picture::Make(width, height, 0);
    Picture &whole = deref(PictureToGo.get());
    const int top = eventplacement + axisheight;
    whole.graphics().ClearRect(0, top, whole.Width(), whole.Height());
    // Only the shown spans: those of hidden categories stay hidden.
    const std::vector<int> shown = ShowallFlagSpans ? ssorted2 : printedspans;
    const int count = ShowallFlagSpans ? scount2 : at(printedspans, 0);
    WdrawSpans(Sbuffer, shown, count, 0, 0);
    // The clock's rings and cycles follow the new packing.
    redrawClockSpans();
    deref(Sbuffer.get()).setTransparent(1);
    whole.graphics().DrawPicture(*Sbuffer, 0, top);
    panelFollowsDrawnLists(); // the spans were packed anew
    drawLinePicturesInto(CLine->Graphics());
    return false;
}

void NewTimelineW::showline()
{
    App::theErrorWindow = QStringLiteral("4s");
    if (z1isALine)
        return;
    if (EditField1->isVisible()) {
        EditField1->hide();
        LinkedSandE = false;
        if (MenuItem *link = ZORVOptionsLink())
            link->setChecked(false);
        GraphicsModule::mediamapclose();
        DUMPSELECTIONS_C();
    }
    forgetPanelRecord(); // its position names nothing in the line's lists
    if (EditField2->isVisible()) {
        EditField2->hide();
        EditField2->setEnabled(false);
        ctaping = false;
    }
    ScrollBar1->setVisible(imageMultiply != 1);
    ScrollBar1->setEnabled(imageMultiply != 1);
    ScrollBar2->show();
    ScrollBar2->setEnabled(true);
    iscircle = false;
    z1isALine = true;
    Ccircle->setEnabled(false);
    Ccircle->hide();
    CLine->setEnabled(true);
    CLine->show();
    if (drawbuffer)
        stampsRedraw(); // refreshes the canvas
    else
        CLine->Refresh();
}
