/*
 * Tests the record store: how its parallel arrays grow, what a reset clears and keeps, the order
 * of spans by their ends, and the text colour derived from a box colour. Records count from 1, and
 * the arrays are globals shared with the listed timeline windows, so a fixture resets the store
 * around each test. The end order is checked against small tables and then against a slow
 * selection sort written here. Settings outside the document are not reset, so tests that change
 * them put them back themselves.
 */
#include "model/RecordsModule.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

using namespace RecordsModule;

namespace {

// Every test starts from an empty document with no timeline window listed
// and leaves the store that way, whatever it changed.
class RecordsModuleTest : public ::testing::Test {
protected:
    void SetUp() override { emptyStore(); }
    void TearDown() override { emptyStore(); }

    static void emptyStore()
    {
        // The list is cleared before the reset. By the time of TearDown the windows local to a
        // test are already destroyed, and the resizing done by the reset would otherwise follow
        // their pointers.
        w_timeline.assign(1, nullptr);
        resetToEmptyDocument();
    }

    // Spans 1 to ends.size() with the given end seconds.
    static void setSpanEnds(const std::vector<ExtFloat> &ends)
    {
        Scount = static_cast<int>(ends.size());
        // The count is set before this call because an argument of 0 means "size by the count"; an
        // empty list therefore still gets arrays of a defined size.
        SpansRedimension(Scount);
        for (int i = 1; i <= Scount; ++i)
            Sseconds2[i] = ends[i - 1];
    }

    static std::vector<int> slub()
    {
        // A copy of elements 1 to Scount, without the unused element 0 and the spare room above.
        return std::vector<int>(SLUB.begin() + 1, SLUB.begin() + 1 + Scount);
    }
};

// The upper bounds of each family after a growth call, module arrays and the
// per-window arrays of an open window alike.
std::vector<long long> eventBounds(const NewTimelineW &w)
{
    // Thirteen arrays belong to the event family. A test below compares against a list of exactly
    // 13 bounds, so an array added here changes that number too.
    return {ubound(Ecategory), ubound(Ecolor), ubound(Ename), ubound(ESeconds), ubound(Esorted),
            ubound(Estring), ubound(Etext), ubound(E_tz), ubound(w.a1eventpoints), ubound(w.a1eventAngles),
            ubound(w.ebycat), ubound(w.etoprint), ubound(w.esorted2)};
}

std::vector<long long> spanBounds(const NewTimelineW &w)
{
    // GMSG lives in GraphicsModule but is indexed by span, so it has to grow together with the
    // span arrays.
    return {ubound(Scategory), ubound(Scolor), ubound(scolorinv), ubound(SLUB), ubound(Sname),
            ubound(Sseconds1), ubound(Sseconds2), ubound(Ssorted), ubound(Sstring), ubound(Stext),
            ubound(S_tz), ubound(w.a1spanpoints1), ubound(w.a1spanpoints2), ubound(w.a1spanAngle1),
            ubound(w.a1spanangle2), ubound(w.sbycat), ubound(w.printedspans), ubound(w.ssorted2),
            ubound(GraphicsModule::GMSG)};
}

std::vector<long long> eventCategoryBounds(const NewTimelineW &w)
{
    return {ubound(EcategoryColor), ubound(Ecategorys), ubound(w.ShownEcategory)};
}

std::vector<long long> spanCategoryBounds(const NewTimelineW &w)
{
    return {ubound(ScategoryColor), ubound(SCategorys), ubound(w.ShownScategory)};
}

// One call of a growth routine. The count is held by pointer, so the same loop can set and check
// the global that belongs to each family.
struct GrowthCase {
    const char *what;
    std::function<bool(int)> grow;
    int *count;
    std::vector<long long> (*bounds)(const NewTimelineW &);
    const char *errorCode;
    int countBefore;
    int argument;
    long long expected;
};

} // namespace

TEST_F(RecordsModuleTest, GrowthSetsEveryArrayOfTheFamilyToTheTableBound)
{
    // An argument of -1 gives the starting bound, 50 for records and 20 for categories. 0 takes
    // the count, and any other value stands for itself. The last two add spare room, 25 for
    // records and 10 for categories: count 50 gives 75, argument 60 gives 85, and -5 gives 20.
    const std::vector<GrowthCase> cases = {
        {"events reset", EventsRedimension, &Ecount, eventBounds, "R5", 200, -1, 50},
        {"events by count", EventsRedimension, &Ecount, eventBounds, "R5", 50, 0, 75},
        {"events by empty count", EventsRedimension, &Ecount, eventBounds, "R5", 0, 0, 25},
        {"events for a load", EventsRedimension, &Ecount, eventBounds, "R5", 0, 60, 85},
        {"events negative", EventsRedimension, &Ecount, eventBounds, "R5", 0, -5, 20},
        {"spans reset", SpansRedimension, &Scount, spanBounds, "R8", 80, -1, 50},
        {"spans by count", SpansRedimension, &Scount, spanBounds, "R8", 10, 0, 35},
        {"spans for a load", SpansRedimension, &Scount, spanBounds, "R8", 0, 100, 125},
        {"event categories reset", EventCategoriesRedimension, &ECategoryCount, eventCategoryBounds, "R4", 30, -1, 20},
        {"event categories by count", EventCategoriesRedimension, &ECategoryCount, eventCategoryBounds, "R4", 20, 0, 30},
        {"event categories negative", EventCategoriesRedimension, &ECategoryCount, eventCategoryBounds, "R4", 0, -3, 7},
        {"span categories reset", SpanCategoriesRedimension, &ScategoryCount, spanCategoryBounds, "R7", 25, -1, 20},
        {"span categories by count", SpanCategoriesRedimension, &ScategoryCount, spanCategoryBounds, "R7", 4, 0, 14},
        {"span categories for a load", SpanCategoriesRedimension, &ScategoryCount, spanCategoryBounds, "R7", 0, 21, 31},
    };
    for (const GrowthCase &c : cases) {
        SCOPED_TRACE(c.what);
        NewTimelineW main;
        // The window has to be listed before the first growth, or its own arrays would keep the
        // size they were created with.
        w_timeline.assign(1, &main);
        // Start far from the expected bound so that both growing and shrinking show.
        c.grow(300);
        *c.count = c.countBefore;
        // The growth to 300 has already left the same code here, so it is cleared to show that the
        // call under test sets it.
        App::theErrorMethod.clear();

        EXPECT_TRUE(c.grow(c.argument));

        // Compares the bounds as one list filled with a single value, so an array that was left
        // out shows up by its position.
        EXPECT_EQ(c.bounds(main), std::vector<long long>(c.bounds(main).size(), c.expected));
        EXPECT_EQ(App::theErrorMethod, c.errorCode);
        EXPECT_EQ(*c.count, c.countBefore) << "growth never changes the count";
        *c.count = 0;
    }
}

TEST_F(RecordsModuleTest, SpanTextColumnsAndLevelListsKeepTheirSecondBound)
{
    Scount = 10;
    SpansRedimension(0);
    // The count of 10 plus 25 gives 35, so the rows checked below are the last ones just added;
    // each must already have its inner elements.
    ASSERT_EQ(ubound(Sstring), 35);
    Sstring[35][2] = "2024,01,01,00,00,00";
    GraphicsModule::GMSG[35][1] = 7;
    EXPECT_EQ(Sstring[35].size(), 3u);
    EXPECT_EQ(GraphicsModule::GMSG[35].size(), 2u);
}

TEST_F(RecordsModuleTest, GrowthKeepsValuesBelowTheBoundAndGivesNewOnesTheirDefaults)
{
    // 50 is the last element after a reset, right at the edge of what the growth to 80 + 25 = 105
    // has to carry over.
    Ename[50] = "kept";
    Ecolor[50] = RGB(1, 2, 3);
    Ename[30] = "kept too";
    EventsRedimension(80);
    EXPECT_EQ(Ename[50], "kept");
    EXPECT_EQ(Ecolor[50], RGB(1, 2, 3));
    EXPECT_EQ(Ename[105], "");
    EXPECT_EQ(Ecolor[105], RGB(0, 0, 0)) << "a new colour element is black, not an invalid colour";
    EXPECT_EQ(E_tz[105], nullptr);

    // This call shrinks the arrays to 10 + 25 = 35: element 30 survives, while element 50 is cut
    // off.
    EventsRedimension(10);
    EXPECT_EQ(ubound(Ename), 35);
    EXPECT_EQ(Ename[30], "kept too");

    SpanCategoriesRedimension(40);
    EXPECT_EQ(ScategoryColor[50], RGB(0, 0, 0));
}

TEST_F(RecordsModuleTest, GrowthTouchesOnlyTheListedTimelineWindows)
{
    NewTimelineW main, sub, closed;
    // The null entry in the middle must be skipped without ending the walk, so that the window
    // after it is still resized.
    w_timeline = {&main, nullptr, &sub};
    EventsRedimension(100);
    SpanCategoriesRedimension(15);
    for (NewTimelineW *w : {&main, &sub}) {
        EXPECT_EQ(eventBounds(*w), std::vector<long long>(13, 125));
        EXPECT_EQ(ubound(w->ShownScategory), 25);
        EXPECT_EQ(ubound(w->ShownEcategory), 20) << "only the span category routine ran";
    }
    EXPECT_EQ(ubound(closed.esorted2), 0) << "as a new window has it";
}

TEST_F(RecordsModuleTest, GrowthBelowElementZeroFailsBeforeResizingAnything)
{
    // -26 + 25 and -11 + 10 both give a bound of -1, one below an array that holds only element 0.
    // The bounds checked afterwards are those the reset left, so nothing was resized before the
    // exception.
    EXPECT_THROW(EventsRedimension(-26), OutOfBoundsException);
    EXPECT_THROW(SpanCategoriesRedimension(-11), OutOfBoundsException);
    EXPECT_EQ(ubound(Ename), 50);
    EXPECT_EQ(ubound(SCategorys), 20);
    // The bound follows a large argument without overflowing.
    EXPECT_TRUE(EventCategoriesRedimension(1000));
    EXPECT_EQ(ubound(Ecategorys), 1010);
}

TEST_F(RecordsModuleTest, ResetLeavesAnEmptyDocumentWithOldValuesBeyondTheCounts)
{
    // A document of 100 events, 60 spans, categories, notes, media and views.
    Ecount = 100;
    EventsRedimension(Ecount);
    for (int i = 1; i <= Ecount; ++i) {
        Ename[i] = QStringLiteral("event %1").arg(i);
        // A reversed order leaves no zero among the elements, so the zeros counted after the reset
        // must come from it.
        Esorted[i] = Ecount + 1 - i;
    }
    Scount = 60;
    SpansRedimension(Scount);
    Ssorted[0] = 17;
    Ssorted[5] = 4;
    ECategoryCount = 25;
    EventCategoriesRedimension(ECategoryCount);
    Ecategorys[0] = "renamed";
    EcategoryColor[0] = RGB(1, 1, 1);
    ScategoryCount = 3;
    MediaDic.SetValue("E12", "01,00,00,00;p\tpic.png");
    getfileinfodic.SetValue("E12ppic.png", "/tmp/pic.png");
    MediaCount = 1;
    D_update.SetValue("3", 3);
    D_updateString = "0,3";
    dbRecDic.SetValue("42", 42);
    DatabaseEcount = 7;
    icalGlobalisImporting = true;
    redim(notenames, 2);
    redim(filenotes, 2);
    notenames[0] = "mine";
    auto oldView = std::make_shared<windowViewPoint>();
    Wviewpoints = {oldView, std::make_shared<windowViewPoint>(), std::make_shared<windowViewPoint>()};
    wviewpointscount = 3;
    AAEmcount = 4;
    NameTextLength = 30;

    resetToEmptyDocument();

    EXPECT_EQ(Ecount, 0);
    EXPECT_EQ(Scount, 0);
    EXPECT_EQ(ECategoryCount, 0);
    EXPECT_EQ(ScategoryCount, 0);
    EXPECT_EQ(ubound(Ename), 50);
    EXPECT_EQ(ubound(Sname), 50);
    EXPECT_EQ(ubound(Ecategorys), 20);
    EXPECT_EQ(ubound(SCategorys), 20);
    // The names were filled up to 100 and the arrays shrink to 50 without being emptied. Code must
    // therefore go by the counts and not take an element's content as a sign that a record exists.
    EXPECT_EQ(Ename[50], "event 50") << "elements above the count are not cleared";
    // In contrast to the names, the order lists are set to zero from element 1 on.
    EXPECT_EQ(std::count(Esorted.begin() + 1, Esorted.end(), 0), 50);
    EXPECT_EQ(Ssorted[5], 0);
    EXPECT_EQ(Ssorted[0], 17) << "the latest-ending span survives the reset";
    EXPECT_EQ(Ecategorys[0], "No Category");
    EXPECT_EQ(SCategorys[0], "No Category");
    EXPECT_EQ(EcategoryColor[0], RGB(95, 95, 95));
    EXPECT_EQ(ScategoryColor[0], RGB(95, 95, 95));
    EXPECT_EQ(notenames, std::vector<QString>{"where they go"});
    EXPECT_EQ(filenotes, std::vector<QString>{"the notes go in pop up boxes"});
    // Counts cannot be negative, so a sum of 0 means that each of the four dictionaries is empty.
    EXPECT_EQ(MediaDic.Count() + getfileinfodic.Count() + D_update.Count() + dbRecDic.Count(), 0);
    EXPECT_EQ(MediaCount, 0);
    EXPECT_EQ(D_updateString, "0");
    EXPECT_EQ(DatabaseEcount, 0);
    EXPECT_FALSE(icalGlobalisImporting);
    EXPECT_EQ(AAEmcount, 0);
    EXPECT_EQ(ubound(Wviewpoints), 0);
    EXPECT_EQ(wviewpointscount, 0);
    EXPECT_EQ(NameTextLength, 30) << "settings are kept";
    // The reset keeps this value, so without this line the 30 would reach the tests that run
    // later.
    NameTextLength = 18;
}

TEST_F(RecordsModuleTest, LatestEndingSpanTakesTheHighestIndexAmongEqualEnds)
{
    struct Case {
        std::vector<double> ends;
        int expected;
    };
    // Among equal ends the higher index wins, as with 3 in 10, 30, 30, 20. The negative ends make
    // sure that the search does not start from a maximum of 0, and no spans give 0.
    const std::vector<Case> cases = {
        {{}, 0},
        {{4}, 1},
        {{30, 10, 20}, 1},
        {{10, 30, 30, 20}, 3},
        {{5, 5, 5}, 3},
        {{-20, -10, -30}, 2},
    };
    for (const Case &c : cases) {
        std::vector<ExtFloat> ends(c.ends.begin(), c.ends.end());
        setSpanEnds(ends);
        EXPECT_EQ(latestEndingSpan(), c.expected) << ::testing::PrintToString(c.ends);
    }
}

TEST_F(RecordsModuleTest, EndOrderFollowsTheEndsWithTheSwapsDecidingTies)
{
    struct Case {
        std::vector<double> ends;
        std::vector<int> expected;
    };
    // Ties do not follow the index. For 5, 5, 3 span 3 comes first and swaps places with span 1,
    // which now stands behind span 2; the result is 3, 2, 1.
    const std::vector<Case> cases = {
        {{7}, {1}},
        {{30, 10, 20}, {2, 3, 1}},
        {{5, 5, 3}, {3, 2, 1}},
        {{5, 3, 5}, {2, 1, 3}},
        {{2, 2, 2, 1}, {4, 2, 3, 1}},
        {{1, 2, 3}, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        std::vector<ExtFloat> ends(c.ends.begin(), c.ends.end());
        setSpanEnds(ends);
        App::theErrorMethod.clear();
        S_findLeastUpperBounds();
        EXPECT_EQ(slub(), c.expected) << ::testing::PrintToString(c.ends);
        EXPECT_EQ(App::theErrorMethod, "R10");
    }
}

TEST_F(RecordsModuleTest, EndOrderWithoutSpansWritesOnlyAZeroAtOne)
{
    // Marks are placed around element 1, so the test shows that with a count of 0 just that one
    // element is written.
    SLUB[1] = 9;
    SLUB[2] = 8;
    SLUB[0] = 7;
    S_findLeastUpperBounds();
    EXPECT_EQ(SLUB[1], 0);
    EXPECT_EQ(SLUB[2], 8);
    EXPECT_EQ(SLUB[0], 7);
}

TEST_F(RecordsModuleTest, EndOrderTellsEndsApartBeyondDoublePrecision)
{
    // 10^25 and 10^25 + 1 are one double but two record seconds.
    const ExtFloat big(QStringLiteral("10000000000000000000000000"));
    // 10^25 needs 84 binary digits and a double has 53, so a comparison through doubles would see
    // four equal ends and give 1, 2, 3, 4.
    setSpanEnds({big + ExtFloat(1), big, big + ExtFloat(1), big});
    S_findLeastUpperBounds();
    EXPECT_EQ(slub(), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(RecordsModuleTest, EndOrderPutsAnEndThatIsNoNumberLast)
{
    // Such a value compares as neither less nor greater, which breaks the ordering a standard sort
    // relies on. It has to be ranked explicitly after the numbers; two of them count as a tie and
    // follow the swap rule, here 3 before 1.
    const ExtFloat noNumber = ExtFloat(0) / ExtFloat(0);
    setSpanEnds({noNumber, 1, noNumber, 0});
    S_findLeastUpperBounds();
    EXPECT_EQ(slub(), (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(RecordsModuleTest, EndOrderWithACountBeyondTheArraysFailsBeforeWriting)
{
    setSpanEnds({3, 1, 2});
    S_findLeastUpperBounds();
    // The arrays end at 3 + 25 = 28, so a count of 29 would read one element too far. The
    // exception must come before SLUB is touched, as the check of the old order below shows.
    Scount = ubound(Sseconds2) + 1; // as from a stale or damaged count
    EXPECT_THROW(S_findLeastUpperBounds(), OutOfBoundsException);
    // The count is put back first because slub() reads as many elements as it says.
    Scount = 3;
    EXPECT_EQ(slub(), (std::vector<int>{2, 3, 1}));
}

namespace {

// The end order as a plain selection sort over a working list: the rule the
// fast rebuild must reproduce exactly, ties included.
std::vector<int> selectionSortEndOrder(const std::vector<ExtFloat> &ends)
{
    const int n = static_cast<int>(ends.size());
    auto end = [&](int span) { return ends[span - 1]; };
    // The result has two elements more than there are spans, so the write to element 1 stays
    // inside it even without spans.
    std::vector<int> W(std::max(n, 50) + 1), out(n + 2);
    for (int i = 1; i <= n; ++i)
        W[i] = i;
    out[1] = W[1];
    for (int i = 1; i <= n - 1; ++i) {
        int f = i;
        for (int j = i + 1; j <= n; ++j) {
            // The strict comparison keeps the first of several equal ends in the working list,
            // which is not always the one with the lowest index after earlier swaps.
            if (end(W[j]) < end(out[i])) {
                out[i] = W[j];
                f = j;
            }
        }
        // The entry displaced from place i moves to where the chosen span stood. For 5, 3, 5 span
        // 2 is chosen and span 1 takes its place, giving 2, 1, 3. The next candidate is read after
        // this move, so it may be the span just moved.
        W[f] = W[i];
        out[i + 1] = W[i + 1];
    }
    return std::vector<int>(out.begin() + 1, out.begin() + 1 + n);
}

} // namespace

TEST_F(RecordsModuleTest, EndOrderMatchesTheSelectionSortOnRandomEndsWithManyTies)
{
    std::mt19937 random(20240611);
    struct Shape {
        int spans;
        int distinctEnds;
    };
    // Few distinct ends among many spans make long runs of ties, where a faster method is most
    // likely to differ. The last shape has few ties, and the smallest ends are negative.
    for (const Shape shape : {Shape{60, 3}, Shape{200, 10}, Shape{500, 2}, Shape{777, 40}, Shape{300, 300}}) {
        for (int round = 0; round < 4; ++round) {
            std::uniform_int_distribution<int> pick(0, shape.distinctEnds - 1);
            std::vector<ExtFloat> ends;
            for (int i = 0; i < shape.spans; ++i)
                ends.emplace_back(pick(random) * 86400.0 - 1e6);
            setSpanEnds(ends);
            S_findLeastUpperBounds();
            ASSERT_EQ(slub(), selectionSortEndOrder(ends))
                << shape.spans << " spans, " << shape.distinctEnds << " distinct ends, round " << round;
        }
    }
}

TEST_F(RecordsModuleTest, InversionInvertsOutsideTheBandAndShiftsInside)
{
    struct Case {
        const char *what;
        Color box;
        Color text;
    };
    // A component outside 102 to 153 becomes 255 minus itself. Inside, that would give nearly the
    // same colour, 127 for 128, so 85 is added instead: 128 becomes 213. Each component is decided
    // alone, as the last case shows.
    const std::vector<Case> cases = {
        {"black", RGB(0, 0, 0), RGB(255, 255, 255)},
        {"white", RGB(255, 255, 255), RGB(0, 0, 0)},
        {"mid grey", RGB(128, 128, 128), RGB(213, 213, 213)},
        {"dark grey", RGB(95, 95, 95), RGB(160, 160, 160)},
        {"band ends count as inside", RGB(102, 153, 101), RGB(187, 238, 154)},
        {"just outside the band", RGB(154, 101, 0), RGB(101, 154, 255)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getinvertcolor(c.box), c.text) << c.what;
}

TEST_F(RecordsModuleTest, InversionUsesEachComponentsOwnBandAndShift)
{
    using namespace GraphicsModule;
    // The shift takes effect at once: 128 + 10 = 138 for blue, while red and green still add 85.
    CinvertBlue = 10;
    EXPECT_EQ(getinvertcolor(RGB(128, 128, 128)), RGB(213, 213, 138));

    cinvertpercentG = 100;
    // The percentage only counts once the bands are worked out again. With 100 green's band takes
    // in 10, giving 10 + 85 = 95, while red and blue still invert to 245.
    setInvertBands();
    EXPECT_EQ(getinvertcolor(RGB(10, 10, 10)), RGB(245, 95, 245)) << "green's band now covers 0..255";

    // These settings are not part of the store that the fixture resets. They are put back here,
    // and the bands are computed again to match.
    CinvertBlue = 85;
    cinvertpercentG = 20;
    setInvertBands();
}

TEST_F(RecordsModuleTest, InversionStaysInRangeWhateverTheShift)
{
    using namespace GraphicsModule;
    struct Case {
        int shift;
        int x;
        int expected;
    };
    // The sum wraps modulo 256: 255 + 153 = 408 gives 152. The largest int is one below a multiple
    // of 256 and so acts like -1, turning 128 into 127; adding it to 128 directly would overflow
    // an int.
    const std::vector<Case> cases = {
        {-200, 110, 166},   // 110 - 200 = -90 wraps to 166
        {-255, 102, 103},
        {255, 153, 152},
        {-256, 120, 120},
        {std::numeric_limits<int>::min(), 128, 128},  // -2^31 is a multiple of 256
        {std::numeric_limits<int>::max(), 128, 127},
    };
    for (const Case &c : cases) {
        CinvertRED = c.shift;
        const Color text = getinvertcolor(RGB(c.x, 0, 0));
        EXPECT_TRUE(text.isValid());
        EXPECT_EQ(text.red(), c.expected) << "shift " << c.shift << " on " << c.x;
    }
    // Restores the shift of 85 that the other inversion tests count on.
    CinvertRED = 85;
}
