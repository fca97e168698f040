// The span steps of the category filter. Spans shown again go on new levels
// below the drawn ones or into the gaps of the drawn levels, as the window's
// placement option says; the band grows when new levels need the room.
#include "timeline/NewTimelineW.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "timeline/BandShapes.h"
#include "timeline/SpanGaps.h"

#include <algorithm>
#include <numeric>

namespace {

using TextChars::TAB;

// The entry a span step records: sign, placement letter, name, TAB.
QString spanEntry(QChar sign, bool startOnNewLine, MenuItem *item)
{
    return sign + QLatin1String(startOnNewLine ? "T" : "F") + deref(item).Text() + TAB;
}

std::set<int> everySpanCategory(const std::vector<int> &inRange, int n)
{
    std::set<int> all;
    for (int c = 0; c <= RecordsModule::ScategoryCount; ++c)
        all.insert(c);
    for (int i = 1; i <= n; ++i)
        all.insert(at(RecordsModule::Scategory, at(inRange, i)));
    return all;
}

} // namespace

void NewTimelineW::redrawClockSpans()
{
    redrawClock(true);
}

void NewTimelineW::growSpanBand()
{
    const int needed = (levelstodraw + 1 + 2) * levelPitch();
    if (!PictureToGo || !drawbuffer)
        return;
    Picture &oldBand = deref(Sbuffer.get());
    if (needed <= oldBand.Height())
        return;
    const int width = oldBand.Width();
    const int whole = Eventheight + axisheight + needed;
    auto band = Picture::Make(width, needed, 0);
    auto composed = stepsHeld ? nullptr : Picture::Make(width, whole, GraphicsModule::thecolordepth, devicePixelRatioF());
    if (!band || (!stepsHeld && (!composed || !growOverlay(whole)))) {
        // The new levels stay cut off at the old height.
        Dialogs::MsgBox(QStringLiteral("Not enough memory to create picture"));
        return;
    }
    for (const auto &shape : oldBand.Objects().items())
        band->Objects().Append(shape);
    Sbuffer = band;
    spanheight = needed;
    if (stepsHeld)
        return;
    composed->graphics().DrawPicture(deref(PictureToGo.get()), 0, 0);
    composed->setTransparent(1);
    PictureToGo = composed;
    ScrollBar2->setMaximum(PictureToGo->Height() - CLine->height());
}

bool NewTimelineW::growOverlay(int height)
{
    Picture &old = deref(drawbuffer.get());
    if (old.Height() == height)
        return true;
    auto overlay = Picture::Make(old.Width(), height, GraphicsModule::thecolordepth, old.PixelRatio());
    if (!overlay)
        return false;
    // The overlay's pixels (stamps) come along; its selection group is
    // attached again rather than drawn in.
    old.setObjects(std::make_shared<Group2D>());
    overlay->graphics().DrawPicture(old, 0, 0);
    overlay->setTransparent(1);
    overlay->graphics().TextSize = 10;
    overlay->setObjects(Gline);
    drawbuffer = overlay;
    return true;
}

// ---- The four steps ----------------------------------------------------------------

void NewTimelineW::MspansShowAll()
{
    std::fill(ShownScategory.begin(), ShownScategory.end(), 1);
    App::theErrorWindow = QStringLiteral("7o");
    hiddenScategories.clear();
    Sbuffer = emptyBand(Sbuffer);
    clearBand(eventplacement + axisheight, *Sbuffer);
    psperlevel.clear();
    WdrawSpans(Sbuffer, ssorted2, scount2, 0, 0);
    growSpanBand();
    psperlevelhold.clear();
    redrawClockSpans();
    ShowallFlagSpans = true;
    sbycat.assign(ssorted2.begin(), ssorted2.begin() + scount2 + 1);
    sbycat[0] = scount2;
    putSpanBandBack();
    w_action_S = QStringLiteral("ALL;");
    redrawShownCanvas();
    panelFollowsDrawnLists();
}

void NewTimelineW::MspansShowNone()
{
    App::theErrorWindow = QStringLiteral("7p");
    Sbuffer = emptyBand(Sbuffer);
    clearBand(eventplacement + axisheight, *Sbuffer);
    ShowallFlagSpans = false;
    std::fill(ShownScategory.begin(), ShownScategory.end(), 0);
    hiddenScategories = everySpanCategory(ssorted2, scount2);
    sbycat[0] = 0;
    psperlevel.clear();
    psperlevelSize = 0;
    printedspans[0] = 0;
    cycleflag = false;
    redrawClockSpans();
    // The clock's cycle lists go too, so a press on the blank rings
    // selects nothing.
    getthecycles();
    putSpanBandBack();
    w_action_S = QStringLiteral("NONE;");
    redrawShownCanvas();
    panelFollowsDrawnLists();
}

void NewTimelineW::MspansHideCat(int p, int c)
{
    App::theErrorWindow = QStringLiteral("4Lz45");
    const int n = at(printedspans, 0);
    int kept = 0;
    for (int k = 1; k <= n; ++k) {
        const int s = printedspans[std::size_t(k)];
        if (at(RecordsModule::Scategory, s) != c)
            printedspans[std::size_t(++kept)] = s;
    }
    printedspans[0] = kept;
    sbycat.assign(printedspans.begin(), printedspans.begin() + kept + 1);
    at(ShownScategory, p) = 0;
    hiddenScategories.insert(c);
    ShowallFlagSpans = false;
    psperlevel.clear();
    Sbuffer = emptyBand(Sbuffer);
    clearBand(eventplacement + axisheight, *Sbuffer);
    WdrawSpans(Sbuffer, sbycat, kept, 0, 0);
    psperlevelhold = psperlevel;
    redrawClockSpans();
    putSpanBandBack();
    w_action_S += spanEntry(QLatin1Char('-'), SpanStartOnNewLine, hideNoCategory2(p));
    redrawShownCanvas();
    panelFollowsDrawnLists();
}

void NewTimelineW::MspansShowCat(int p, int c)
{
    using namespace RecordsModule;
    App::theErrorWindow = QStringLiteral("7m");
    at(ShownScategory, p) = 1;
    ShowallFlagSpans = std::all_of(ShownScategory.begin(), ShownScategory.end(), [](char f) { return f != 0; });
    // A category already shown is not drawn twice.
    const bool wasHidden = hiddenScategories.erase(c) > 0;
    const std::vector<int> levels = levelCounts(psperlevel);
    int startlevel = 0, startentry = 0;
    if (SpanStartOnNewLine) {
        startlevel = int(levels.size());
        startentry = std::accumulate(levels.begin(), levels.end(), 0);
        // A hide step left sbycat as long as what it kept, which can be
        // shorter than the category shown now.
        sbycat.assign(1, 0);
        for (int i = 1; wasHidden && i <= scount2; ++i) {
            const int s = ssorted2[std::size_t(i)];
            if (at(Scategory, s) == c)
                sbycat.push_back(s);
        }
        sbycat[0] = int(sbycat.size()) - 1;
    } else {
        sbycat.assign(printedspans.begin(), printedspans.begin() + at(printedspans, 0) + 1);
        psperlevel.clear();
        if (wasHidden)
            fillInSpans(c);
    }
    if (sbycat[0] > 0) {
        if (!psperlevel.isEmpty())
            psperlevel += QLatin1Char(',');
        if (!SpanStartOnNewLine) {
            // Every shown span is drawn again from the first level: the old
            // drawing goes, or a span that moved would show twice.
            Sbuffer = emptyBand(Sbuffer);
            clearBand(eventplacement + axisheight, *Sbuffer);
        }
        const int drawn = deref(Sbuffer.get()).Objects().Count();
        WdrawSpans(Sbuffer, sbycat, sbycat[0], startlevel, startentry);
        growSpanBand();
        psperlevelhold = psperlevel;
        redrawClockSpans();
        // The levels drawn already are on the picture: only the new spans go on.
        if (PictureToGo && !stepsHeld) {
            const auto added = shapesAddedSince(*Sbuffer, drawn);
            PictureToGo->graphics().DrawPicture(added ? *added : *Sbuffer, 0, eventplacement + axisheight);
        }
    }
    w_action_S += spanEntry(QLatin1Char('+'), SpanStartOnNewLine, showNoCategory2(p));
    redrawShownCanvas();
    panelFollowsDrawnLists();
}

void NewTimelineW::fillInSpans(int c)
{
    std::vector<int> candidates{0};
    for (int i = 1; i <= scount2; ++i) {
        const int s = ssorted2[std::size_t(i)];
        if (at(RecordsModule::Scategory, s) == c)
            candidates.push_back(s);
    }
    candidates[0] = int(candidates.size()) - 1;
    placeInGaps(sbycat, candidates, thelow, thehigh);
}
