// The category filters of a timeline window: the event steps, what the span
// steps share with them, and the shown flags rebuilt from the categories
// each window keeps hidden. A step never recomposes the window: it edits
// the lists of shown records, redraws the band it concerns and the clock,
// and records itself in the view filter string.
#include "timeline/NewTimelineW.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"
#include "platform/TextHelpers.h"
#include "timeline/BandShapes.h"

#include <algorithm>

namespace {

using TextChars::TAB;

QString itemText(MenuItem *item)
{
    return deref(item).Text();
}

// Flags by menu position from the numbers hidden; the items of positions
// 0 .. count carry the numbers.
void flagsFromHidden(std::vector<char> &flags, int count, MenuItem *(*item)(int), const std::set<int> &hidden)
{
    flags.assign(std::size_t(count) + 1, 1);
    for (int p = 0; p <= count; ++p) {
        if (MenuItem *it = item(p))
            flags[std::size_t(p)] = hidden.count(NewTimelineW::categoryOfItem(it)) == 0;
    }
}

// Every category number: those the document names and those the records
// in range carry.
std::set<int> everyCategory(int count, const std::vector<int> &inRange, int n, const std::vector<int> &category)
{
    std::set<int> all;
    for (int c = 0; c <= count; ++c)
        all.insert(c);
    for (int i = 1; i <= n; ++i)
        all.insert(at(category, at(inRange, i)));
    return all;
}

// The clock blanked for drawing it again: a new white picture rather than
// a clear of the old one, which would first draw every shape still waiting
// on it (the whole clock, when it was never shown) only to wipe it out.
void blankClock(std::shared_ptr<Picture> &clock)
{
    Picture &old = deref(clock.get());
    auto blank = Picture::Make(old.Width(), old.Height(), old.Depth(), old.PixelRatio());
    if (!blank) {
        old.graphics().ClearRect(0, 0, old.Width(), old.Height());
        return;
    }
    blank->setTransparent(old.Transparent());
    blank->deferShapes();
    clock = std::move(blank);
}

// The shapes of band when they are what drawing the events of list
// (1 .. list(0)) made: a line and a name for each, in list order, with
// points holding their places; null when the band holds anything else.
const std::vector<std::shared_ptr<Object2D>> *eventBandPairs(const Picture *band, const std::vector<int> &list,
                                                             const std::vector<int> &points)
{
    if (!band || list.empty() || points.empty() || points[0] != list[0] || int(points.size()) <= list[0])
        return nullptr;
    const auto &shapes = band->Objects().items();
    if (shapes.size() != 2 * std::size_t(list[0]))
        return nullptr;
    for (std::size_t i = 0; i < shapes.size(); i += 2) {
        const bool line = dynamic_cast<const CurveShape *>(shapes[i].get()) != nullptr;
        if (!line || !dynamic_cast<const StringShape *>(shapes[i + 1].get()))
            return nullptr;
    }
    return &shapes;
}

// The shapes kept by a hide step become the window's event band, with
// what drawing them anew would leave behind: their count in a1eventpoints,
// the measuring font of the names and the last line and name made.
void keepEventShapes(NewTimelineW &w, const std::vector<std::shared_ptr<Object2D>> &shapes, int count)
{
    App::theErrorMethod = QStringLiteral("G8");
    Group2D &band = deref(w.Ebuffer.get()).Objects();
    for (const auto &shape : shapes)
        band.Append(shape);
    w.a1eventpoints[0] = count;
    Graphics &g = deref(GraphicsModule::TextBuffer.get()).graphics();
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::fontEventsize;
    if (count > 0) {
        GraphicsModule::aLine = std::static_pointer_cast<CurveShape>(shapes[shapes.size() - 2]);
        GraphicsModule::aStr = std::static_pointer_cast<StringShape>(shapes.back());
    }
}

} // namespace

int NewTimelineW::categoryOfItem(const MenuItem *item)
{
    return Int32(Val(deref(item).Tag().toString()));
}

void NewTimelineW::followDeletion(bool spans, const std::vector<int> &newIndex)
{
    std::vector<int> &shown = spans ? sbycat : ebycat;
    if (shown.empty())
        return;
    const int count = std::clamp(shown[0], 0, int(shown.size()) - 1);
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        const int r = shown[std::size_t(i)];
        const int to = r >= 1 && r < int(newIndex.size()) ? newIndex[std::size_t(r)] : 0;
        if (to > 0)
            shown[std::size_t(++kept)] = to;
    }
    std::fill(shown.begin() + kept + 1, shown.begin() + count + 1, 0);
    shown[0] = kept;
}

void NewTimelineW::rebuildShownFlags()
{
    using namespace RecordsModule;
    flagsFromHidden(ShownEcategory, AAEmcount, showNoCategory, hiddenEcategories);
    flagsFromHidden(ShownScategory, AASmcount, showNoCategory2, hiddenScategories);
}

// ---- Redrawing shared by the steps -------------------------------------------------

void NewTimelineW::redrawShownCanvas()
{
    if (stepsHeld)
        return;
    deref(z1isALine ? CLine : Ccircle).Refresh();
}

// A window never composed (no range yet) has no line picture: its lists
// and strings still follow the steps. Held steps leave the pictures to
// their one drawing.
void NewTimelineW::putEventBandBack()
{
    if (!PictureToGo || stepsHeld)
        return;
    Graphics &g = PictureToGo->graphics();
    g.DrawPicture(deref(Ebuffer.get()), 0, 0);
    g.DrawPicture(deref(Axisbuffer.get()), 0, eventplacement);
}

void NewTimelineW::putSpanBandBack()
{
    if (PictureToGo && !stepsHeld)
        PictureToGo->graphics().DrawPicture(deref(Sbuffer.get()), 0, eventplacement + axisheight);
}

void NewTimelineW::clearBand(int top, const Picture &band)
{
    if (!PictureToGo || stepsHeld)
        return;
    PictureToGo->graphics().ClearRect(0, top, band.Width(), band.Height());
}

// Drawn through the axis drawing (into a scratch band), which measures the
// labels in the axis font as the set-up does, not in whatever font the
// measuring picture last held.
void NewTimelineW::drawEndLabels(std::shared_ptr<Picture> &picture)
{
    if (auto scratch = emptyBand(Axisbuffer))
        WdrawAxis(scratch, picture, true);
}

// The event and axis rows of the line picture composed again as the set-up
// composes them: end labels, events, axis.
void NewTimelineW::redrawEventRows()
{
    if (PictureToGo && !stepsHeld) {
        PictureToGo->graphics().ClearRect(0, 0, PictureToGo->Width(), eventplacement + axisheight);
        drawEndLabels(PictureToGo);
        putEventBandBack();
    }
    redrawShownCanvas();
}

// The axis band's rows composed again in the set-up's order: what of the
// end labels and the event lines reaches into them, then the axis (the
// names stay above them).
void NewTimelineW::redrawAxisRows()
{
    Picture &whole = deref(PictureToGo.get());
    const int width = whole.Width(), top = eventplacement, rows = axisheight;
    auto labels = Picture::Make(width, top + rows, whole.Depth(), whole.PixelRatio());
    auto lines = Picture::Make(width, top + rows, 0);
    if (!labels || !lines) {
        redrawEventRows();
        return;
    }
    labels->setTransparent(1);
    drawEndLabels(labels);
    for (const auto &shape : deref(Ebuffer.get()).Objects().items()) {
        if (dynamic_cast<const CurveShape *>(shape.get()))
            lines->Objects().Append(shape);
    }
    Graphics &g = whole.graphics();
    g.ClearRect(0, top, width, rows);
    g.DrawPicture(*labels, 0, top, width, rows, 0, top, width, rows);
    g.DrawPicture(*lines, 0, top, width, rows, 0, top, width, rows);
    g.DrawPicture(*Axisbuffer, 0, top);
}

// The clock drawn again in the set-up's order (face, events, rings) on a
// blank picture, so it shows what a set-up with these lists shows. When
// the levels changed, the rings are those of every level (as many as fit)
// and the cycles are counted again from them. While the line view is
// shown, the clock is drawn when it is first seen; its cycles (which the
// rings that fit decide) are counted at once, from rings drawn on a
// picture no one sees.
void NewTimelineW::redrawClock(bool levelsChanged)
{
    if (!GraphicsModule::DoTheCircle || !cbuffer || stepsHeld)
        return;
    if (z1isALine) {
        clockStale = true;
        if (levelsChanged) {
            std::shared_ptr<Picture> scratch = cbuffer;
            blankClock(scratch);
            wdrawclockspans(scratch, printedspans, psperlevel, psperlevelSize);
            getthecycles();
        }
        return;
    }
    clockStale = false;
    blankClock(cbuffer);
    if (!levelsChanged) {
        drawClockContents();
        return;
    }
    Wdrawclock(cbuffer);
    Wdrawclockevents(cbuffer);
    wdrawclockspans(cbuffer, printedspans, psperlevel, psperlevelSize);
    getthecycles();
}

void NewTimelineW::drawClockIfStale()
{
    if (!clockStale || !cbuffer)
        return;
    clockStale = false;
    blankClock(cbuffer);
    drawClockContents();
}

std::shared_ptr<Picture> NewTimelineW::emptyBand(const std::shared_ptr<Picture> &band)
{
    const Picture &old = deref(band.get());
    return Picture::Make(old.Width(), old.Height(), 0);
}

void NewTimelineW::drawShownRings(std::shared_ptr<Picture> &picture)
{
    if (cycleflag && cyclenumber > 1 && cyclenumber <= int(ubound(psperclevel))) {
        const QString counts = psperclevel[std::size_t(cyclenumber)];
        wdrawclockspans(picture, printedCspans, counts, int(levelCounts(counts).size()));
    } else {
        wdrawclockspans(picture, printedspans, psperlevel, psperlevelSize);
    }
}

// ---- Event steps -------------------------------------------------------------------

void NewTimelineW::MeventsShowAll()
{
    App::theErrorWindow = QStringLiteral("7i");
    etoprint.assign(esorted2.begin(), esorted2.begin() + ecount2 + 1);
    etoprint[0] = ecount2;
    std::fill(ShownEcategory.begin(), ShownEcategory.end(), 1);
    hiddenEcategories.clear();
    ShowallFlagEvents = true;
    w_action_E = QStringLiteral("ALL;");
    a1eventpoints[0] = 0;
    if (stepsHeld)
        return;
    Ebuffer = emptyBand(Ebuffer);
    Wdrawevents(Ebuffer, esorted2);
    redrawClock();
    redrawEventRows();
    panelFollowsDrawnLists();
}

void NewTimelineW::MeventsShowNone()
{
    App::theErrorWindow = QStringLiteral("7j");
    a1eventpoints[0] = 0;
    std::fill(ShownEcategory.begin(), ShownEcategory.end(), 0);
    hiddenEcategories = everyCategory(RecordsModule::ECategoryCount, esorted2, ecount2, RecordsModule::Ecategory);
    ShowallFlagEvents = false;
    etoprint[0] = 0;
    w_action_E = QStringLiteral("NONE;");
    panelFollowsDrawnLists();
    if (stepsHeld)
        return;
    Ebuffer = emptyBand(Ebuffer);
    redrawClock(); // its face and spans, without events
    redrawEventRows();
    update();
}

void NewTimelineW::MeventsHideCat(int p, int c)
{
    App::theErrorWindow = QStringLiteral("4L");
    // The band as drawn holds a line and a name for each listed event, and
    // a1eventpoints its place: the events that stay keep theirs rather than
    // having them made and measured again.
    const std::vector<std::shared_ptr<Object2D>> *drawn
        = stepsHeld ? nullptr : eventBandPairs(Ebuffer.get(), etoprint, a1eventpoints);
    std::vector<std::shared_ptr<Object2D>> keptShapes;
    // One stable pass: the events that stay keep their order.
    const int n = at(etoprint, 0);
    int kept = 0;
    for (int k = 1; k <= n; ++k) {
        const int e = etoprint[std::size_t(k)];
        if (at(RecordsModule::Ecategory, e) == c)
            continue;
        etoprint[std::size_t(++kept)] = e;
        if (drawn) {
            a1eventpoints[std::size_t(kept)] = a1eventpoints[std::size_t(k)];
            keptShapes.push_back((*drawn)[std::size_t(2 * k - 2)]);
            keptShapes.push_back((*drawn)[std::size_t(2 * k - 1)]);
        }
    }
    etoprint[0] = kept;
    a1eventpoints[0] = 0;
    at(ShownEcategory, p) = 0;
    hiddenEcategories.insert(c);
    ShowallFlagEvents = false;
    w_action_E += QLatin1Char('-') + itemText(hideNoCategory(p)) + TAB;
    if (stepsHeld)
        return;
    Ebuffer = emptyBand(Ebuffer);
    if (drawn)
        keepEventShapes(*this, keptShapes, kept);
    else
        Wdrawevents(Ebuffer, etoprint);
    redrawClock();
    redrawEventRows();
    panelFollowsDrawnLists();
}

void NewTimelineW::MeventsShowCat(int p, int c)
{
    App::theErrorWindow = QStringLiteral("7L");
    ebycat[0] = 0;
    // A category already shown is not added twice: its events are listed.
    if (hiddenEcategories.erase(c) > 0) {
        for (int i = 1; i <= ecount2; ++i) {
            const int e = esorted2[std::size_t(i)];
            if (at(RecordsModule::Ecategory, e) != c)
                continue;
            at(ebycat, ++ebycat[0]) = e;
            at(etoprint, ++etoprint[0]) = e;
        }
    }
    at(ShownEcategory, p) = 1;
    ShowallFlagEvents = std::all_of(ShownEcategory.begin(), ShownEcategory.end(), [](char f) { return f != 0; });
    w_action_E += QLatin1Char('+') + itemText(showNoCategory(p)) + TAB;
    if (ebycat[0] == 0 || stepsHeld)
        return;
    const int drawn = deref(Ebuffer.get()).Objects().Count();
    Wdrawevents(Ebuffer, ebycat);
    redrawClock();
    // The names shown already are on the picture: only the new ones go over
    // them (drawn again, their edges would darken); the axis rows their
    // lines reach are composed again, with the axis over the lines.
    if (PictureToGo) {
        const auto added = shapesAddedSince(*Ebuffer, drawn);
        PictureToGo->graphics().DrawPicture(added ? *added : *Ebuffer, 0, 0);
        redrawAxisRows();
    }
    redrawShownCanvas();
    panelFollowsDrawnLists();
}
