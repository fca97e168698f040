#include "model/RecordsModule.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ZORVtimezone.h"
#include "picture/NewGraph.h"
#include "platform/Arrays.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace RecordsModule {

namespace {

// The new upper bound for growth argument n: the initial size for -1, the
// count plus the step for 0, n plus the step for anything else. Computed wide
// so that a huge count cannot overflow; a bound below 0 would take element 0
// away from arrays that every reader indexes from 0, so it is refused before
// anything is resized.
long long grownUpperBound(int n, int count, int step, int initial)
{
    long long u = 0;
    if (n == -1)
        u = initial;
    else if (n == 0)
        u = static_cast<long long>(count) + step;
    else
        u = static_cast<long long>(n) + step;
    if (u < 0)
        throw OutOfBoundsException(QStringLiteral("array growth to upper bound %1").arg(u));
    return u;
}

// Colour arrays take black, not an invalid colour, in their new elements.
void redimColors(std::vector<Color> &v, long long u)
{
    v.resize(static_cast<std::size_t>(u + 1), RGB(0, 0, 0));
}

template <typename... Arrays>
void redimEach(long long u, Arrays &...arrays)
{
    (redim(arrays, u), ...);
}

// Runs a resize, turning an allocation failure into the platform's failure
// kind so that it reaches the unhandled-exception handler like the others.
template <typename Fn>
bool growing(Fn resize)
{
    try {
        resize();
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryException(QStringLiteral("not enough memory to grow the record arrays"));
    }
    return true;
}

// Every open timeline window, read as the loop runs; closed places are skipped.
template <typename Fn>
void forEachTimelineWindow(Fn fn)
{
    for (long long i = 0; i <= ubound(w_timeline); ++i) {
        if (NewTimelineW *w = w_timeline[static_cast<std::size_t>(i)])
            fn(*w);
    }
}

} // namespace

bool EventsRedimension(int n)
{
    App::theErrorMethod = QStringLiteral("R5");
    const long long u = grownUpperBound(n, Ecount, 25, 50);
    return growing([u] {
        redim(Ecategory, u);
        redimColors(Ecolor, u);
        redimEach(u, Ename, ESeconds, Esorted, Estring, Etext, E_tz);
        forEachTimelineWindow([u](NewTimelineW &w) {
            redimEach(u, w.a1eventpoints, w.a1eventAngles, w.ebycat, w.etoprint, w.esorted2);
        });
    });
}

bool SpansRedimension(int n)
{
    App::theErrorMethod = QStringLiteral("R8");
    const long long u = grownUpperBound(n, Scount, 25, 50);
    return growing([u] {
        redim(Scategory, u);
        redimColors(Scolor, u);
        redimColors(scolorinv, u);
        redimEach(u, SLUB, Sname, Sseconds1, Sseconds2, Ssorted, Sstring, Stext, S_tz);
        forEachTimelineWindow([u](NewTimelineW &w) {
            redimEach(u, w.a1spanpoints1, w.a1spanpoints2, w.a1spanAngle1, w.a1spanangle2, w.sbycat,
                      w.printedspans, w.ssorted2);
        });
        redim(GraphicsModule::GMSG, u);
    });
}

bool EventCategoriesRedimension(int n)
{
    App::theErrorMethod = QStringLiteral("R4");
    const long long u = grownUpperBound(n, ECategoryCount, 10, 20);
    return growing([u] {
        redimColors(EcategoryColor, u);
        redim(Ecategorys, u);
        forEachTimelineWindow([u](NewTimelineW &w) { redim(w.ShownEcategory, u); });
    });
}

bool SpanCategoriesRedimension(int n)
{
    App::theErrorMethod = QStringLiteral("R7");
    const long long u = grownUpperBound(n, ScategoryCount, 10, 20);
    return growing([u] {
        redimColors(ScategoryColor, u);
        redim(SCategorys, u);
        forEachTimelineWindow([u](NewTimelineW &w) { redim(w.ShownScategory, u); });
    });
}

int latestEndingSpan()
{
    if (Scount < 1)
        return 0;
    int latest = Scount;
    const ExtFloat *latestEnd = &at(Sseconds2, latest);
    for (int i = Scount - 1; i >= 1; --i) {
        if (Sseconds2[i] > *latestEnd) {
            latest = i;
            latestEnd = &Sseconds2[i];
        }
    }
    return latest;
}

namespace {

// Ends compare as numbers; a NaN end (no writer makes one) counts as later
// than every number and equal to other NaNs, so the order stays defined.
bool endBefore(const ExtFloat &a, const ExtFloat &b)
{
    const bool aNaN = !(a == a);
    const bool bNaN = !(b == b);
    if (aNaN || bNaN)
        return !aNaN && bNaN;
    return a < b;
}

// The spans 1 to n grouped by equal ends, groups in ascending order of end:
// the spans of group g are spans[groupStart[g] .. groupStart[g + 1] - 1].
// Sorting by the double nearest each end first keeps the costly exact
// comparisons to the runs of spans whose ends round to the same double;
// rounding never reverses two ends, so the runs are the only places to look.
void groupSpansByEnd(int n, std::vector<int> &spans, std::vector<int> &groupStart)
{
    struct Key {
        double approx;
        int span;
        bool operator<(const Key &o) const { return approx < o.approx || (approx == o.approx && span < o.span); }
    };
    std::vector<Key> keys(static_cast<std::size_t>(n));
    for (int s = 1; s <= n; ++s) {
        double d = Sseconds2[s].ToDouble();
        if (std::isnan(d))
            d = std::numeric_limits<double>::infinity();
        keys[s - 1] = {d + 0.0, s}; // + 0.0 makes -0 and 0 one key
    }
    std::sort(keys.begin(), keys.end());

    spans.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        spans[k] = keys[k].span;
    auto end = [](int span) -> const ExtFloat & { return Sseconds2[span]; };
    for (int a = 0; a < n;) {
        int b = a + 1;
        while (b < n && keys[b].approx == keys[a].approx)
            ++b;
        const bool allEqual = std::all_of(spans.begin() + a + 1, spans.begin() + b,
                                          [&](int s) { return end(s) == end(spans[a]); });
        if (!allEqual)
            std::sort(spans.begin() + a, spans.begin() + b, [&](int x, int y) { return endBefore(end(x), end(y)); });
        a = b;
    }

    groupStart.assign(1, 0);
    for (int k = 1; k < n; ++k) {
        if (keys[k].approx != keys[k - 1].approx || endBefore(end(spans[k - 1]), end(spans[k])))
            groupStart.push_back(k);
    }
    groupStart.push_back(n);
}

} // namespace

// The order is that of a selection sort over a working list W (W[i] = i at
// first) that at each position i takes the first entry of W[i..n] with the
// smallest end and swaps it with W[i]; among equal ends the swaps decide, so
// the order is not by index (ends 5, 5, 3 give 3, 2, 1). That order is kept
// but built in O(n log n). The sort takes the groups of equal ends in
// ascending order. While a group is taken, its spans never move: the entry a
// swap displaces from position i always has a later end (were it of the
// group, it would have been the first one at i). So each group is taken in
// the ascending order of its spans' positions at the start of the group, and
// each swap only moves a later group's span to the position just vacated.
void S_findLeastUpperBounds()
{
    App::theErrorMethod = QStringLiteral("R10");
    const int n = std::max(Scount, 0);
    at(SLUB, std::max(n, 1));  // SLUB[1] is written even without spans
    at(Sseconds2, n);          // a count beyond the arrays fails before anything is written

    if (n == 0) {
        SLUB[1] = 0;
        return;
    }

    std::vector<int> spans, groupStart;
    groupSpansByEnd(n, spans, groupStart);

    std::vector<int> W(static_cast<std::size_t>(n) + 1);        // span at each position
    std::vector<int> position(static_cast<std::size_t>(n) + 1); // position of each span
    for (int p = 1; p <= n; ++p)
        W[p] = position[p] = p;

    int i = 1;
    std::vector<int> positions;
    for (std::size_t g = 0; g + 1 < groupStart.size(); ++g) {
        positions.clear();
        for (int k = groupStart[g]; k < groupStart[g + 1]; ++k)
            positions.push_back(position[spans[k]]);
        std::sort(positions.begin(), positions.end());
        for (const int f : positions) {
            const int chosen = W[f];
            if (f != i) {
                const int displaced = W[i];
                W[f] = displaced;
                position[displaced] = f;
                W[i] = chosen;
            }
            SLUB[i++] = chosen;
        }
    }
}

// One component of the readable text colour: inverted outside its mid-grey
// band, shifted inside it (inverting a mid-grey gives the same grey). The
// shift wraps around 256 in both directions, so any shift gives 0..255.
int invertComponent(int x, int low, int high, int shift)
{
    if (low <= x && x <= high) {
        const long long v = (static_cast<long long>(x) + shift) % 256;
        return static_cast<int>(v < 0 ? v + 256 : v);
    }
    return 255 - x;
}

Color getinvertcolor(const Color &c)
{
    using namespace GraphicsModule;
    return RGB(invertComponent(c.red(), cinvertlowR, cinverthighR, CinvertRED),
               invertComponent(c.green(), cinvertlowG, cinverthighG, CinvertGreen),
               invertComponent(c.blue(), cinvertlowB, cinverthighB, CinvertBlue));
}

void resetToEmptyDocument()
{
    ++documentGeneration;
    dbRecDic.Clear();
    icalGlobalisImporting = false;
    DatabaseEcount = 0;
    DatabaseScount = 0;
    D_update.Clear();
    D_updateString = QStringLiteral("0");
    EventsRedimension(-1);
    SpansRedimension(-1);
    MediaDic.Clear();
    getfileinfodic.Clear();
    MediaCount = 0;
    EventCategoriesRedimension(-1);
    SpanCategoriesRedimension(-1);
    // Ssorted[0] keeps its value: it is read only while there are spans.
    std::fill(Esorted.begin() + 1, Esorted.end(), 0);
    std::fill(Ssorted.begin() + 1, Ssorted.end(), 0);
    GraphicsModule::resetScratchObjects();
    EcategoryColor[0] = RGB(95, 95, 95);
    ScategoryColor[0] = RGB(95, 95, 95);
    ECategoryCount = 0;
    ScategoryCount = 0;
    Ecount = 0;
    Scount = 0;
    redim(filenotes, 0);
    redim(notenames, 0);
    filenotes[0] = QStringLiteral("the notes go in pop up boxes");
    notenames[0] = QStringLiteral("where they go");
    SCategorys[0] = QStringLiteral("No Category");
    Ecategorys[0] = QStringLiteral("No Category");
    AAEmcount = 0;
    AASmcount = 0;
    AREmcount = 0;
    ARSmcount = 0;
    // Element 0 stays until the first view of the new document replaces it.
    redim(Wviewpoints, 0);
    wviewpointscount = 0;
}

} // namespace RecordsModule
