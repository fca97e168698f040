// The "Span Sizes" window: its rows, keys and length texts, the bars and
// labels it draws, presses, scrolling, its menu and commands, and its
// display options sheet.

#include "ListFixture.h"

#include "lists/WSpanCompare.h"
#include "lists/WspcompairDisplay.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/CheckBox.h"
#include "platform/Clipboard.h"
#include "platform/FontList.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/Label.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/PopupMenu.h"
#include "platform/RectShape.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBar.h"
#include "platform/ShapeControl.h"
#include "platform/StringShape.h"

#include <QDate>
#include <QFontMetrics>
#include <QPushButton>

namespace {

using ListTest::Sp;

// Builds the comma-separated date text the records store: dateAfter(40) gives
// "2001,02,10,00,00,00". Month, day and seconds are padded to two digits; seconds are written as
// given, without carrying into minutes.
QString dateAfter(int days, int seconds = 0)
{
    const QDate d = QDate(2001, 1, 1).addDays(days);
    return QStringLiteral("%1,%2,%3,00,00,%4")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

// Each test fills the span arrays, opens the window with open() and then checks its list rows or
// the shapes in its picture. The helpers find a row's bar and labels by drawing order and
// position, so they depend on the window's layout rules.
class SpanSizes : public ListTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // This is static state that outlives a test, so every test starts it over.
        GraphicsModule::fontnames = QString();
    }
    // Hooks and colour depth are static too. Resetting them here rather than in the tests covers a
    // test that leaves early through a failed ASSERT.
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        Picture::setFailureHook(nullptr);
        GraphicsModule::thecolordepth = 32;
        Fixture::TearDown();
    }

    // Spans drawn by the main timeline window, in index order.
    static void drawn(const std::vector<Sp> &spans)
    {
        // setSpans() comes first: the list of drawn spans holds indexes into the arrays it fills.
        setSpans(spans);
        auto &printed = RecordsModule::w_timeline[0]->printedspans;
        // Grown with the span arrays, as the store grows it; element 0 counts the drawn ones.
        printed.assign(spans.size() + 26, 0);
        // For three spans the array becomes 3, 1, 2, 3 followed by 25 zeros. Span indexes start at
        // 1, which is why the numbering skips element 0.
        std::iota(printed.begin() + 1, printed.begin() + 1 + std::ptrdiff_t(spans.size()), 1);
        printed[0] = int(spans.size());
    }
    // Spans named after their lengths in days, all from 2001-01-01.
    static void daySpans(const std::vector<int> &days)
    {
        // The length is part of the name, so the order of names in the list shows the ranking: 10
        // gives "d10", ending 2001-01-11.
        std::vector<Sp> spans;
        for (int d : days)
            spans.push_back({QStringLiteral("d%1").arg(d), dateAfter(0), dateAfter(d)});
        drawn(spans);
    }
    static WSpanCompare &open()
    {
        // While the window is open Instance() hands back the same one, so tests may call open()
        // again and go on using their earlier reference. wakeup() refills it from the current span
        // arrays.
        WSpanCompare *w = WSpanCompare::Instance();
        w->wakeup(0);
        return *w;
    }
    static QStringList names(const WSpanCompare &w) { return column(w, 1); }
    // Column 0 holds the span's index, 1 its name, 2 the sort key and 3 the length text.
    static QStringList column(const WSpanCompare &w, int c)
    {
        QStringList cells;
        for (int r = 0; r < w.ListBox1()->ListCount(); ++r)
            cells << w.ListBox1()->Cell(r, c);
        return cells;
    }
    // Keeps the drawing order. The n-th RectShape belongs to row n only as long as no earlier row
    // has a bar too short to draw, since such a row adds a "<" text and no rectangle.
    template <class S> static std::vector<std::shared_ptr<S>> shapes(const WSpanCompare &w)
    {
        std::vector<std::shared_ptr<S>> found;
        for (const auto &item : w.spancomparpic->Objects().items()) {
            if (auto s = std::dynamic_pointer_cast<S>(item))
                found.push_back(s);
        }
        return found;
    }
    // The labels of the row whose bar or marker is the n-th.
    static std::vector<std::shared_ptr<StringShape>> labelsOfRow(const WSpanCompare &w, int row)
    {
        std::vector<std::shared_ptr<StringShape>> found;
        // At text size 12 a row is 18 high with a gap of 2, so the baseline of row 1 is 20 + 9 + 6
        // = 35. The sizes are read from the window, so this also works after a change of text
        // size. Halves are exact in a double, which lets the loop compare with ==.
        const double baseline = row * (w.recordheight + 2) + w.recordheight / 2 + w.textheight / 2.0;
        for (const auto &s : shapes<StringShape>(w)) {
            if (s->Text != QLatin1String("<") && s->Y == baseline)
                found.push_back(s);
        }
        return found;
    }
    // Measures at size 12, the window's size after opening; the result does not hold for other
    // sizes. Font and size are set on every call because the buffer is shared, and it is created
    // here only if nothing has done so yet.
    static int labelWidth(const QString &text)
    {
        if (!GraphicsModule::TextBuffer)
            GraphicsModule::TextBuffer = Picture::Make(20, 300, 2);
        Graphics &g = GraphicsModule::TextBuffer->graphics();
        g.TextFont = QString();
        g.TextSize = 12;
        return int(g.StringWidth(text));
    }
};

// ---- Rows -------------------------------------------------------------------------------

TEST_F(SpanSizes, EachRowHoldsTheSpanItsPaddedKeyAndItsLengthText)
{
    // An empty key means that only the key's length of 30 is checked, not its digits.
    struct Case {
        QString start, end, key, text;
    };
    const QString zeros30(30, u'0');
    // Days are what remains after whole years: 2001-01-01 to 2002-03-01 is one year plus 31 + 28 =
    // 59 days, and the leap case is 31 + 29 + 4 = 64. Years get a thousands separator, as in
    // 1,234. One day is 86400 seconds, five digits behind 25 zeros.
    const std::vector<Case> cases = {
        {dateAfter(0), dateAfter(0), zeros30, QStringLiteral("0y, 0d, 00:00:00")},
        {QStringLiteral("2001,01,10,00,00,00"), QStringLiteral("2001,02,10,00,00,00"), QString(), QStringLiteral("0y, 31d, 00:00:00")},
        {QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2002,03,01,00,00,00"), QString(), QStringLiteral("1y, 59d, 00:00:00")},
        // The leap-year test reads the years figure: 4 years count February as 29 days.
        {QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2004,03,05,00,00,00"), QString(), QStringLiteral("4y, 64d, 00:00:00")},
        {QStringLiteral("766,01,01,00,00,00"), QStringLiteral("2000,01,01,00,00,00"), QString(), QStringLiteral("1,234y, 0d, 00:00:00")},
        {QStringLiteral("1877,01,01,00,00,00"), QStringLiteral("2000,01,01,00,00,00"), QString(), QStringLiteral("123y, 0d, 00:00:00")},
        {QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,01,02,00,00,00"), QString(25, u'0') + QStringLiteral("86400"),
         QStringLiteral("0y, 1d, 00:00:00")},
        {QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,01,01,03,04,05"), QString(), QStringLiteral("0y, 0d, 03:04:05")},
    };
    std::vector<Sp> spans;
    for (std::size_t i = 0; i < cases.size(); ++i)
        spans.push_back({QStringLiteral("s%1").arg(i + 1), cases[i].start, cases[i].end});
    drawn(spans);
    WSpanCompare &w = open();
    ASSERT_EQ(w.ListBox1()->ListCount(), int(cases.size()));
    for (int r = 0; r < w.ListBox1()->ListCount(); ++r) {
        // Rows are ranked by length, so the row number does not tell which case it shows. Column 0
        // does, counting from 1.
        const int span = w.ListBox1()->Cell(r, 0).toInt();
        const Case &c = cases[std::size_t(span - 1)];
        SCOPED_TRACE(w.ListBox1()->Cell(r, 1).toStdString());
        EXPECT_EQ(w.ListBox1()->Cell(r, 1), QStringLiteral("s%1").arg(span));
        // With one fixed width, keys of lengths from zero up sort as text in the same order as
        // numbers.
        EXPECT_EQ(w.ListBox1()->Cell(r, 2).size(), 30);
        if (!c.key.isEmpty()) {
            EXPECT_EQ(w.ListBox1()->Cell(r, 2), c.key);
        }
        EXPECT_EQ(w.ListBox1()->Cell(r, 3), c.text);
    }
    EXPECT_EQ(w.Title(), QStringLiteral("Span Sizes for ") + RecordsModule::w_timeline[0]->Title());
}

// The rows are built on several threads: a span the arrays do not hold
// fails on a worker, and the failure must reach the caller (and from there
// the error window) instead of ending the program.
TEST_F(SpanSizes, ASpanBeyondTheArraysFailsOnTheCallerNotTheWorker)
{
    // Thousands of rows give the worker threads something to share.
    daySpans(std::vector<int>(3000, 1));
    auto &printed = RecordsModule::w_timeline[0]->printedspans;
    // Element 3000 is the last drawn span. Its index becomes 1,048,576, far past the arrays, while
    // the 2,999 entries before it stay valid.
    printed[3000] = 1 << 20;
    EXPECT_THROW(open(), OutOfBoundsException);
}

TEST_F(SpanSizes, RowsRankLongestFirstAndReverseSortTwiceRestoresTheOrder)
{
    daySpans({10, 30, 20});
    WSpanCompare &w = open();
    EXPECT_EQ(names(w), QStringList({"d30", "d20", "d10"}));
    // 30 days of 86,400 seconds each.
    EXPECT_EQ(w.longestspan, ExtFloat(2592000));
    EXPECT_EQ(w.textheight, 12);
    EXPECT_EQ(w.textcolor, RGB(255, 0, 255));
    EXPECT_EQ(w.rectcolor, RGB(0, 255, 0));

    w._SPreversesort_Action();
    EXPECT_EQ(names(w), QStringList({"d10", "d20", "d30"}));
    EXPECT_EQ(w.longestspan, ExtFloat(2592000)) << "the scale stays the longest span's";
    w._SPreversesort_Action();
    EXPECT_EQ(names(w), QStringList({"d30", "d20", "d10"}));

    // A new opening starts longest first again and lists every span.
    w._SPreversesort_Action();
    // The arguments are font, text size, text colour, bar colour and whether the two chosen
    // colours replace the record colours. The next opening resets the size to 12 and the order,
    // but not that last choice.
    w.redrawString(QString(), 16, RGB(1, 2, 3), RGB(4, 5, 6), true);
    open();
    EXPECT_EQ(names(w), QStringList({"d30", "d20", "d10"}));
    EXPECT_EQ(w.textheight, 12);
    EXPECT_TRUE(w.DoNotUseRecColor) << "the choice of colours survives a refill";
}

TEST_F(SpanSizes, FractionsAndNegativeLengthsRankBySizeAndANegativeOneDrawsAsNone)
{
    drawn({{QStringLiteral("minus1"), dateAfter(1), dateAfter(0)},
           {QStringLiteral("fourtenths"), dateAfter(0), dateAfter(0)},
           {QStringLiteral("five"), dateAfter(0), dateAfter(5)},
           {QStringLiteral("minus10"), dateAfter(10), dateAfter(0)},
           {QStringLiteral("sixtenths"), dateAfter(0), dateAfter(0)}});
    // The date texts hold whole seconds, so the fractions go straight into the seconds array,
    // giving spans 2 and 5 lengths of 0.4 and 0.6. This has to happen before open(), which builds
    // the rows. Rounded to whole seconds the two would no longer differ by their fractions alone.
    RecordsModule::Sseconds2[2] += ExtFloat(0.4);
    RecordsModule::Sseconds2[5] += ExtFloat(0.6);
    WSpanCompare &w = open();
    // The order follows the signed value: minus one day ranks above minus ten days, and both come
    // after the fractions.
    EXPECT_EQ(names(w), QStringList({"five", "sixtenths", "fourtenths", "minus1", "minus10"}));
    // The sign takes one of the 30 places, leaving 24 zeros before the five digits.
    EXPECT_EQ(w.ListBox1()->Cell(3, 2), QStringLiteral("-") + QString(24, u'0') + QStringLiteral("86400"));
    EXPECT_EQ(w.ListBox1()->Cell(3, 3), QStringLiteral("-0y, 1d, 00:00:00"));
    // The negative rows show the "<" of a bar too short to draw.
    int markers = 0;
    for (const auto &s : shapes<StringShape>(w))
        markers += s->Text == QLatin1String("<") ? 1 : 0;
    EXPECT_EQ(markers, 4) << "both fractions round to no bar, both negatives draw as none";
    // Five days fill the whole width, so 0.6 of a second comes to far less than half a pixel and
    // gets no rectangle.
    EXPECT_EQ(shapes<RectShape>(w).size(), 1u);
}

TEST_F(SpanSizes, NothingToScaleOpensEmptyAndTheCommandsDoNothing)
{
    // No spans, a negative one alone, and lengths of zero: in none of them is there a length above
    // zero to scale the bars by, so no picture is made although the list still has its rows.
    const std::vector<std::vector<Sp>> cases = {
        {},
        {{QStringLiteral("backwards"), dateAfter(3), dateAfter(0)}},
        {{QStringLiteral("instant"), dateAfter(2), dateAfter(2)}, {QStringLiteral("other"), dateAfter(4), dateAfter(4)}},
    };
    for (const auto &spans : cases) {
        SCOPED_TRACE(spans.size());
        drawn(spans);
        WSpanCompare &w = open();
        EXPECT_EQ(w.ListBox1()->ListCount(), int(spans.size()));
        EXPECT_EQ(w.spancomparpic, nullptr);
        EXPECT_TRUE(w.ScrollBar1()->isHidden());
        {
            Clipboard c;
            // A known text goes onto the clipboard first, so that a copy which wrote or emptied
            // anything would be noticed.
            c.setText(QStringLiteral("kept"));
            c.Close();
        }
        // Without a picture there is no row to hit, so the press is refused and selects nothing.
        // The record info command below then has no span to show.
        EXPECT_FALSE(w.Canvas1_MouseDown(10, 5));
        EXPECT_FALSE(w.recordisselected);
        w._EditCopy_Action();
        EXPECT_EQ(Clipboard().Text(), QStringLiteral("kept"));
        EXPECT_FALSE(Clipboard().HasPicture());
        w._SPRecordInfo_Action();
        EXPECT_TRUE(w.Placard1()->isHidden());
        w._SPreversesort_Action();
        w.Canvas1()->grab(); // paints without a picture
        w.Close();
    }
}

// ---- The picture ------------------------------------------------------------------------

TEST_F(SpanSizes, BarsStackTwentyPixelsApartAtSizeTwelveAndScrollBeyondSixteenRows)
{
    daySpans({30, 20, 10});
    WSpanCompare &w = open();
    const int width = w.Canvas1()->width();
    // This height decides when scrolling starts: 16 rows of 20 pixels need 320 and fit, 17 need
    // 340 and do not.
    ASSERT_EQ(w.Canvas1()->height(), 324);
    // The bar is 6 pixels higher than the text size, here 12 + 6. The other tests see the same
    // rule with 10 and 16, 14 and 20, 8 and 14.
    EXPECT_EQ(w.recordheight, 18);
    const auto bars = shapes<RectShape>(w);
    ASSERT_EQ(bars.size(), 3u);
    // Shapes are placed by their centre: 9 is half of the bar's height of 18, and each further row
    // adds 18 plus the gap of 2.
    EXPECT_EQ(bars[0]->Y, 9);
    EXPECT_EQ(bars[1]->Y, 29);
    EXPECT_EQ(bars[2]->Y, 49);
    EXPECT_EQ(bars[0]->Width, width - 10) << "the longest span fills the canvas less 10";
    EXPECT_EQ(bars[0]->X, (width - 10) / 2 + 5);
    // 20 of 30 days take two thirds of the usable width, rounded to the nearest pixel.
    EXPECT_EQ(bars[1]->Width, std::lround((width - 10) * 2 / 3.0));
    EXPECT_EQ(bars[0]->Height, 18);
    for (int row = 0; row < 3; ++row) {
        ASSERT_FALSE(labelsOfRow(w, row).empty()) << row;
        EXPECT_EQ(labelsOfRow(w, row)[0]->Y, 15 + 20 * row);
    }
    // The picture holds all rows, each with its gap: 3 times 20.
    EXPECT_EQ(w.spancomparpic->Height(), 60);
    EXPECT_EQ(w.spancomparpic->Width(), width);

    struct Case {
        int rows;
        bool scrolls;
    };
    for (const Case c : {Case{16, false}, Case{17, true}}) {
        std::vector<int> days(std::size_t(c.rows));
        std::iota(days.begin(), days.end(), 1);
        daySpans(days);
        open();
        EXPECT_EQ(!w.ScrollBar1()->isHidden(), c.scrolls) << c.rows;
        EXPECT_EQ(w.ScrollBar1()->isEnabled(), c.scrolls) << c.rows;
        if (c.scrolls) {
            // The scroll range is the part that does not fit: 17 times 20 is 340, less the canvas
            // height of 324. One step moves by one row.
            EXPECT_EQ(w.ScrollBar1()->Maximum(), 16);
            EXPECT_EQ(w.ScrollBar1()->LineStep(), 20);
            EXPECT_EQ(w.ScrollBar1()->PageStep(), 20);
        }
    }
}

TEST_F(SpanSizes, LabelsGoInsideTheBarSplitAboutItsEndBesideItOrCentred)
{
    // 383 days is the longest: a day is a pixel at the canvas width of 393.
    const QString longName(60, u'W');
    // With 393 - 10 = 383 usable pixels and 383 days as the longest span, a length in days is also
    // the bar's width in pixels. The figures below rest on that.
    drawn({{QStringLiteral("A"), dateAfter(0), dateAfter(383)},
           {QStringLiteral("B"), dateAfter(0), dateAfter(40)},
           {QStringLiteral("C"), dateAfter(0), dateAfter(3)},
           {longName, dateAfter(0), dateAfter(1)},
           {QStringLiteral("E"), dateAfter(0), dateAfter(0)}});
    WSpanCompare &w = open();
    const int width = w.Canvas1()->width();
    ASSERT_EQ(width, 393);
    ASSERT_EQ(shapes<RectShape>(w)[1]->Width, 40);

    // The xs are the centres of the labels, in the order in which they are drawn.
    struct Case {
        int row;
        QStringList texts;
        std::vector<double> xs;
    };
    // The divisions are whole-number ones, as in the window: a label in a 40-pixel bar is centred
    // at 40 / 2 + 5 = 25, and the one beside it halfway between bar and canvas edge, at (40 + 393)
    // / 2 = 216.
    const std::vector<Case> cases = {
        {0, {"A: 1y, 18d, 00:00:00"}, {383 / 2 + 5}},           // inside
        {1, {"B", "0y, 40d, 00:00:00"}, {40 / 2 + 5, (40 + 393) / 2}}, // split
        {2, {"C: 0y, 3d, 00:00:00"}, {(3 + 393) / 2}},          // beside
        {3, {longName + ": 0y, 1d, 00:00:00"}, {393 / 2}},      // too wide beside: centred
        {4, {"E: 0y, 0d, 00:00:00"}, {393 / 2}},                // no bar: centred
    };
    for (const Case &c : cases) {
        const auto labels = labelsOfRow(w, c.row);
        ASSERT_EQ(labels.size(), std::size_t(c.texts.size())) << c.row;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(labels[k]->Text, c.texts[qsizetype(k)]) << c.row;
            EXPECT_EQ(labels[k]->X, c.xs[k]) << c.row;
            EXPECT_EQ(labels[k]->FillColor, RecordsModule::scolorinv[1]);
        }
    }
    // The bar too short to draw shows "<" at the left in the bar colour.
    const auto marker = shapes<StringShape>(w);
    // Only the row of length zero has a marker; one day still makes a bar of one pixel. The check
    // for end() must come before the iterator is used.
    const auto found = std::find_if(marker.begin(), marker.end(), [](const auto &s) { return s->Text == QLatin1String("<"); });
    ASSERT_NE(found, marker.end());
    EXPECT_EQ((*found)->X, 3);
    EXPECT_EQ((*found)->Y, 4 * 20 + 9);
    EXPECT_EQ((*found)->TextSize, 9);
}

TEST_F(SpanSizes, ALabelGoesInsideOnlyWhenItIsMoreThanFourPixelsNarrowerThanItsBar)
{
    // The longest span (383 px) beside a bar of exactly the label's width + 4 or + 5 pixels.
    const int labelDays = labelWidth(QStringLiteral("d150: 0y, 150d, 00:00:00"));
    // The tested bar must stay shorter than 383 days, or it would become the longest and a day
    // would no longer be a pixel.
    ASSERT_LT(labelDays + 5, 383);
    ASSERT_GE(labelDays + 4, 100) << "three-digit day counts keep the label's width";
    for (int extra : {4, 5}) {
        const int days = labelDays + extra;
        ASSERT_EQ(labelWidth(QStringLiteral("d%1: 0y, %1d, 00:00:00").arg(days)), labelDays);
        drawn({{QStringLiteral("long"), dateAfter(0), dateAfter(383)},
               {QStringLiteral("d%1").arg(days), dateAfter(0), dateAfter(days)}});
        WSpanCompare &w = open();
        const auto labels = labelsOfRow(w, 1);
        ASSERT_FALSE(labels.empty());
        // Inside means one single label centred on the bar. A split label gives two texts, and one
        // beside the bar has another centre, so neither is mistaken for it.
        const bool inside = labels.size() == 1 && labels[0]->X == days / 2 + 5;
        EXPECT_EQ(inside, extra == 5) << extra;
    }
}

TEST_F(SpanSizes, RecordColoursOrTheTwoChosenColoursPaintTheRows)
{
    daySpans({20, 10});
    // Span 1 is the 20-day one and therefore row 0. Its bar takes Scolor and its labels take
    // scolorinv.
    RecordsModule::Scolor[1] = RGB(200, 10, 10);
    RecordsModule::scolorinv[1] = RGB(55, 245, 245);
    WSpanCompare &w = open();
    EXPECT_EQ(shapes<RectShape>(w)[0]->FillColor, RGB(200, 10, 10));
    EXPECT_EQ(labelsOfRow(w, 0)[0]->FillColor, RGB(55, 245, 245));
    // With the last argument true, the first colour goes to the labels and the second to the bars,
    // whatever the record's own colours are.
    w.redrawString(QString(), 10, RGB(1, 2, 3), RGB(4, 5, 6), true);
    EXPECT_EQ(w.recordheight, 16);
    EXPECT_EQ(shapes<RectShape>(w)[0]->FillColor, RGB(4, 5, 6));
    EXPECT_EQ(labelsOfRow(w, 0)[0]->FillColor, RGB(1, 2, 3));
}

TEST_F(SpanSizes, APaintDrawsTheRowsScrolledIntoView)
{
    std::vector<int> days(60);
    std::iota(days.begin(), days.end(), 1);
    daySpans(days); // row r is span 60 - r
    // Every bar is black but that of span 35, which is row 25, so a single pixel tells which row
    // was painted there.
    for (int s = 1; s <= 60; ++s)
        RecordsModule::Scolor[std::size_t(s)] = RGB(0, 0, 0);
    RecordsModule::Scolor[60 - 25] = RGB(250, 0, 0);
    WSpanCompare &w = open();
    w.ScrollBar1()->setValue(25 * 20); // row 25 at the top
    EXPECT_EQ(w.yOffset, 500);
    const QImage shown = w.Canvas1()->grab().toImage();
    // Both points lie two pixels below the top of a row: y = 2 in the first visible row, y = 22 in
    // the next one, 20 pixels further down.
    EXPECT_EQ(QColor(shown.pixel(100, 2)), QColor(250, 0, 0)) << "row 25 at the top";
    EXPECT_EQ(QColor(shown.pixel(100, 22)), QColor(0, 0, 0)) << "row 26 under it";
}

// ---- Presses ----------------------------------------------------------------------------

TEST_F(SpanSizes, APressSelectsTheRowUnderItAndAPressBelowTheLastRowChangesNothing)
{
    std::vector<int> days(20);
    std::iota(days.begin(), days.end(), 1);
    daySpans(days);
    WSpanCompare &w = open();
    struct Case {
        int offset, y, row;
    };
    // A new row begins where y + offset + 1 reaches a multiple of 20, so 18 still belongs to row 0
    // and 19 to row 1. The offset 76 is the end of the scroll range, 400 - 324. A negative y
    // counts back from the scrolled top: 40 - 25 lies in row 0.
    for (const Case c : {Case{0, 0, 0}, Case{0, 18, 0}, Case{0, 19, 1}, Case{0, 38, 1}, Case{0, 39, 2},
                         Case{40, 0, 2}, Case{40, -25, 0}, Case{76, 0, 3}}) {
        w.ScrollBar1()->setValue(c.offset);
        EXPECT_EQ(w.rowAt(c.y), c.row) << c.offset << " " << c.y;
    }
    w.ScrollBar1()->setValue(40);
    w.Canvas1_MouseDown(300, 0);
    EXPECT_TRUE(w.recordisselected);
    EXPECT_EQ(w.selectedrec, 2);
    // selectedrec is the row in the list, selectedRecord the index of the span shown there; the
    // two differ as the list is ranked.
    EXPECT_EQ(w.selectedRecord, w.ListBox1()->Cell(2, 0).toInt());
    EXPECT_EQ(w.spancomparpic->Objects().items().back(), w.selrec) << "the frame is drawn over everything";
    // The frame is placed in picture coordinates, so scrolling does not enter into it: 2 times 20
    // plus 9. It spans the full usable width, however short the bar is.
    EXPECT_EQ(w.selrec->Y, 49);
    EXPECT_EQ(w.selrec->Width, w.Canvas1()->width() - 10);
    EXPECT_EQ(w.selrec->X, w.Canvas1()->width() / 2);

    w.Canvas1_MouseDown(5, 200); // row 12
    EXPECT_EQ(w.selectedrec, 12);
    // Selecting another row must move the one frame, not leave the old one in the picture.
    int frames = 0;
    for (const auto &item : w.spancomparpic->Objects().items())
        frames += item == w.selrec ? 1 : 0;
    EXPECT_EQ(frames, 1);

    w.ScrollBar1()->setValue(0);
    // Twenty rows end at 400, so 403 hits none. The earlier selection stays as it was.
    EXPECT_FALSE(w.Canvas1_MouseDown(5, 20 * 20 + 3)) << "below the last row";
    EXPECT_TRUE(w.recordisselected);
    EXPECT_EQ(w.selectedrec, 12);

    // A press on the row already selected ends the selection and takes the frame out of the
    // picture.
    w.Canvas1_MouseDown(5, 12 * 20 + 5);
    EXPECT_FALSE(w.recordisselected);
    EXPECT_NE(w.spancomparpic->Objects().items().back(), w.selrec);
}

// ---- Menu and commands ------------------------------------------------------------------

TEST_F(SpanSizes, TheOptionsMenuShowsWhileTheWindowIsActiveAndEnablesBySelection)
{
    daySpans({20, 10});
    WSpanCompare &w = open();
    EXPECT_TRUE(MSpansCompair()->Visible());
    EXPECT_FALSE(TimelineOptions()->Visible());
    EXPECT_FALSE(ListsMenu()->Visible());
    // The enabled states are worked out in this call, so it is repeated after the press before
    // they are read again.
    w.runEnableMenuItems();
    EXPECT_TRUE(SPOptionsdisplay()->Enabled());
    EXPECT_TRUE(SPreversesort()->Enabled());
    EXPECT_TRUE(EditCopy()->Enabled());
    EXPECT_FALSE(SPRemoveRecord()->Enabled());
    EXPECT_FALSE(SPRecordInfo()->Enabled());
    w.Canvas1_MouseDown(5, 5);
    w.runEnableMenuItems();
    EXPECT_TRUE(SPRemoveRecord()->Enabled());
    EXPECT_TRUE(SPRecordInfo()->Enabled());
    w.Event_Deactivate();
    EXPECT_FALSE(MSpansCompair()->Visible());
    w.Event_Activate();
    EXPECT_TRUE(MSpansCompair()->Visible());
}

TEST_F(SpanSizes, ItsOwnItemWinsAShortcutItSharesWithTheApplication)
{
    daySpans({20, 10});
    WSpanCompare &w = open();
    const bool speaks = GraphicsModule::canitspeek;
    // Speech is switched on so that the application's item can compete for the shortcut. Its check
    // mark must stay unchanged while the window's own sort order flips. The static flag is put
    // back right after the dispatch.
    GraphicsModule::canitspeek = true;
    const bool speech = Musespeech()->Checked();
    EXPECT_TRUE(MenuDispatcher::dispatchShortcut(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_S)));
    GraphicsModule::canitspeek = speaks;
    EXPECT_FALSE(w.hightolow) << "Cmd+Option+S is reverse sort here";
    EXPECT_EQ(Musespeech()->Checked(), speech);
}

TEST_F(SpanSizes, ARebuildEndsTheSelectionAndRemoveRecordTakesOnlyTheSelectedRow)
{
    daySpans({10, 30, 20});
    WSpanCompare &w = open();
    w.Canvas1_MouseDown(5, 5);
    w._SPRecordInfo_Action();
    // Sorting rebuilds the rows, and a selection kept by row number would then point at another
    // span. The selection and the info box therefore end with it.
    w._SPreversesort_Action();
    EXPECT_FALSE(w.recordisselected);
    EXPECT_TRUE(w.Placard1()->isHidden());
    w._SPRemoveRecord_Action();
    EXPECT_EQ(w.ListBox1()->ListCount(), 3) << "no selection, nothing removed";

    // A second reversal puts the longest span back on top, so the press at y = 5 picks d30.
    w._SPreversesort_Action();
    w.Canvas1_MouseDown(5, 5); // the longest
    w._SPRemoveRecord_Action();
    EXPECT_EQ(names(w), QStringList({"d20", "d10"}));
    EXPECT_EQ(shapes<RectShape>(w)[0]->Width, w.Canvas1()->width() - 10) << "the rest is scaled anew";
    EXPECT_FALSE(w.recordisselected);
    // Removing takes the row out of this window only. The timeline's list of drawn spans is
    // untouched, so a refill finds all three again.
    open();
    EXPECT_EQ(w.ListBox1()->ListCount(), 3) << "the next opening lists the span again";
}

TEST_F(SpanSizes, TheKeyWClosesTheWindowAndNoKeyCountsAsHandled)
{
    daySpans({10});
    for (const char *key : {"x", "w", "W"}) {
        // The window is opened inside the loop because the key before may have closed it. The
        // reference is not used after the key press, since the window may be gone by then.
        WSpanCompare &w = open();
        EXPECT_FALSE(w.Event_KeyDown(QString::fromLatin1(key)));
        EXPECT_EQ(WSpanCompare::Find() == nullptr, QByteArray(key).toLower() == "w") << key;
    }
}

TEST_F(SpanSizes, CopyPutsEveryRowWithoutTheFrameAtTheProgramsColourDepth)
{
    daySpans({30, 20, 10, 5});
    struct Case {
        int depth;
        QImage::Format format;
    };
    for (const Case c : {Case{32, QImage::Format_RGB32}, Case{16, QImage::Format_RGB16}, Case{8, QImage::Format_Indexed8}}) {
        GraphicsModule::thecolordepth = c.depth;
        WSpanCompare &w = open();
        // y = 70 falls into row 3, the 5-day span. Its bar covers about a sixth of the width,
        // leaving the right side of the row white except for the frame.
        w.Canvas1_MouseDown(5, 70); // the last row: the shortest bar
        // Cleared first, so that the text checked below must come from this copy.
        App::theErrorWindow.clear();
        w._EditCopy_Action();
        EXPECT_EQ(App::theErrorWindow, QStringLiteral("7h"));
        const QImage copy = Clipboard().Picture();
        ASSERT_FALSE(copy.isNull()) << c.depth;
        EXPECT_EQ(copy.format(), c.format);
        // Four rows of 20 pixels; the copy has the height of the whole picture, not of the canvas.
        EXPECT_EQ(copy.size(), QSize(w.Canvas1()->width(), 80));
        // Where the frame's right edge runs, far right of the short bar.
        const int x = w.Canvas1()->width() - 7;
        EXPECT_EQ(QColor(copy.pixel(x, 70)), QColor(Qt::white)) << c.depth;
        EXPECT_EQ(w.spancomparpic->Objects().items().back(), w.selrec) << "the window keeps its frame";
        // The same point is not white in the window's own picture, which shows that the white
        // found in the copy means a missing frame and not a badly chosen point.
        EXPECT_NE(w.spancomparpic->toImage().pixelColor(x, 70), QColor(Qt::white));
    }
}

TEST_F(SpanSizes, ACopyTooLargeOrWithoutMemoryIsRefusedAndTheClipboardKept)
{
    std::vector<int> days(1700); // 34,000 pixels high
    std::iota(days.begin(), days.end(), 1);
    daySpans(days);
    WSpanCompare &w = open();
    auto keep = [] {
        Clipboard c;
        c.setText(QStringLiteral("kept"));
        c.Close();
    };
    keep();
    // The refusal must come before anything is written, so the text put there earlier is still on
    // the clipboard.
    w._EditCopy_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("no memory for buffer"));
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("kept"));

    // The second refusal gives the same message, so the first one is cleared to keep it from
    // passing for the second.
    ScriptedDialogs::clear();
    daySpans({10, 20});
    open();
    // Set only after open(), so the window's own picture is already made. From here on, making a
    // picture fails for every depth other than 0. TearDown() removes the hook.
    Picture::setFailureHook([](int, int, int depth) { return depth != 0; });
    w._EditCopy_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("no memory for buffer"));
    EXPECT_FALSE(Clipboard().HasPicture());
}

TEST_F(SpanSizes, RecordInfoShowsTheSpanBelowItsBarOrAboveItNearTheBottom)
{
    std::vector<int> days(16);
    std::iota(days.begin(), days.end(), 1);
    daySpans(days);
    WSpanCompare &w = open();
    w.Canvas1_MouseDown(5, 5);
    w._SPRecordInfo_Action();
    EXPECT_FALSE(w.Placard1()->isHidden());
    const int height = w.Placard1()->height();
    EXPECT_GE(w.StaticText1()->height(), 3 * QFontMetrics(w.StaticText1()->font()).lineSpacing()) << "three whole lines";
    // The box starts at y = 18, the bottom edge of the first bar, and is as wide as the canvas.
    EXPECT_EQ(w.Placard1()->geometry(), QRect(0, 18, w.Canvas1()->width(), height)) << "under the bar";
    EXPECT_EQ(w.StaticText1()->Text(),
              QStringLiteral("d16\n") + RecordsModule::makedatestring(dateAfter(0), true, true) + u'\n'
                  + RecordsModule::makedatestring(dateAfter(16), true, true));

    w.Canvas1_MouseDown(5, 15 * 20 + 5); // the last row: bottom edge at 318
    EXPECT_TRUE(w.Placard1()->isHidden()) << "a press hides the box";
    w._SPRecordInfo_Action();
    // The last bar covers 300 to 318 of 324 pixels, leaving 6 below it. The box therefore ends
    // where the bar begins.
    EXPECT_EQ(w.Placard1()->y(), 300 - height) << "over the bar";

    // The box keeps its place on the picture while it scrolls.
    daySpans(std::vector<int>(30, 1));
    // Thirty rows need 600 pixels, so the window can scroll.
    open();
    w.Canvas1_MouseDown(5, 5);
    w._SPRecordInfo_Action();
    w.ScrollBar1()->setValue(10);
    // The box began at 18 and moves up by the 10 pixels scrolled, staying at its bar.
    EXPECT_EQ(w.Placard1()->y(), 18 - 10);
}

// ---- Display options --------------------------------------------------------------------

class SpanSizeOptions : public SpanSizes {
protected:
    // Opens the sheet from the window, hands it to act, then cancels it if
    // it is still open.
    void withSheet(WSpanCompare &w, const std::function<void(WspcompairDisplay &)> &act)
    {
        // The hook receives the modal window, so act runs while the command below is still under
        // way. It has to be set before that command and is removed after it, as it refers to this
        // one sheet.
        Window::setModalHook([act](Window *modal) {
            auto *sheet = dynamic_cast<WspcompairDisplay *>(modal);
            // A failed ASSERT leaves only this lambda, not the test, but it does keep act from
            // getting a null sheet.
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->owner(), WSpanCompare::Find());
            act(*sheet);
            if (!sheet->isClosed())
                sheet->PushButton2_Action();
        });
        EXPECT_FALSE(w._SPOptionsdisplay_Action());
        Window::setModalHook(nullptr);
    }
};

TEST_F(SpanSizeOptions, TheSheetStartsFromTheWindowsSettings)
{
    const QStringList &families = FontList::Families();
    // A family whose name is not all capitals is needed; otherwise the upper-case name passed
    // below would equal the listed one and show nothing about letter case.
    const auto mixed = std::find_if(families.begin(), families.end(), [](const QString &f) { return f != f.toUpper(); });
    ASSERT_NE(mixed, families.end());
    daySpans({10});
    WSpanCompare &w = open();
    w.redrawString(mixed->toUpper(), 14, RGB(10, 20, 30), RGB(40, 50, 60), false);
    withSheet(w, [&](WspcompairDisplay &s) {
        EXPECT_EQ(s.fontmenuSp->Text(), *mixed) << "matched without regard to letter case";
        EXPECT_EQ(s.fontSizemenuSp->ListCount(), 6);
        EXPECT_EQ(s.fontSizemenuSp->Text(), QStringLiteral("14"));
        EXPECT_EQ(s.Rectangle1->FillColor(), QColor(10, 20, 30));
        EXPECT_EQ(s.Rectangle2->FillColor(), QColor(40, 50, 60));
        // The box says the opposite of DoNotUseRecColor, which was set to false above.
        EXPECT_TRUE(s.CheckBox1->Value()) << "record colours in use";
    });
    // Neither this font nor the size 11 is in the menus, so both stand at -1. OK must then leave
    // the window's values alone instead of reading a row that does not exist.
    w.redrawString(QStringLiteral("no such font"), 11, RGB(0, 0, 0), RGB(0, 0, 0), true);
    withSheet(w, [&](WspcompairDisplay &s) {
        EXPECT_EQ(s.fontmenuSp->ListIndex(), -1);
        EXPECT_EQ(s.fontSizemenuSp->ListIndex(), -1);
        EXPECT_FALSE(s.CheckBox1->Value());
        s.PushButton1_Action();
    });
    EXPECT_EQ(w.textheight, 11) << "OK without a size row keeps the window's size";
    EXPECT_EQ(w.textfont, QStringLiteral("no such font"));
}

TEST_F(SpanSizeOptions, EachOKRedrawsAndLeavesTheSheetOpenUntilCancel)
{
    daySpans({20, 10});
    WSpanCompare &w = open();
    withSheet(w, [&](WspcompairDisplay &s) {
        // Row 4 of the size menu is 14 and row 0 is 8, which makes the bars 20 and 14 high.
        s.fontSizemenuSp->setListIndex(4);
        s.CheckBox1->setValue(false);
        s.PushButton1_Action();
        EXPECT_EQ(w.textheight, 14);
        EXPECT_EQ(w.recordheight, 20);
        EXPECT_TRUE(w.DoNotUseRecColor);
        EXPECT_FALSE(s.isClosed());
        s.fontSizemenuSp->setListIndex(0);
        s.PushButton1_Action();
        EXPECT_EQ(w.recordheight, 14);
        EXPECT_EQ(shapes<RectShape>(w)[0]->Height, 14);
        s.PushButton2_Action();
        EXPECT_TRUE(s.isClosed());
    });
    EXPECT_EQ(w.textheight, 8) << "cancel undoes nothing";
}

TEST_F(SpanSizeOptions, AColourPickedChangesOnlyTheSwatchUntilOK)
{
    daySpans({10});
    WSpanCompare &w = open();
    withSheet(w, [&](WspcompairDisplay &s) {
        // The answer is queued before the press that opens the colour dialog. After a cancel the
        // swatch keeps the text colour it started with.
        ScriptedDialogs::answerCancel();
        s.Rectangle1_MouseDown(1, 1);
        EXPECT_EQ(s.Rectangle1->FillColor(), QColor(255, 0, 255));
        ScriptedDialogs::answerColor(RGB(9, 8, 7));
        s.Rectangle2_MouseDown(1, 1);
        EXPECT_EQ(s.Rectangle2->FillColor(), QColor(9, 8, 7));
        // The window still has its old bar colour here; the pick reaches it only through the OK
        // button.
        EXPECT_EQ(w.rectcolor, RGB(0, 255, 0));
        s.PushButton1_Action();
        EXPECT_EQ(w.rectcolor, RGB(9, 8, 7));
    });
}

} // namespace
