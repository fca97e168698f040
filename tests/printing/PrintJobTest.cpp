// The print job: the picture scaled and placed, and the blocks of text
// laid out around it and over the pages, read from the recording printer.

#include "PrintingFixture.h"

#include "platform/StyledTextPrinter.h"

namespace {

using namespace PrintingModule;

// Checks where placePicture puts the picture and which blocks printTextPages asks the printer for.
// The layout takes its input from PrintingModule's global values, so a test calls storePage first,
// sets the margins, columns and placement it needs, and then runs the job into a RecordingPrinter.
// That printer appends to a shared PrintLog, and the expectations are read from its entries in
// printing order. A log outlives one job, so tests that run several clear it in between. The last
// test drives StyledTextPrinter directly, without the page loop.
class PrintJob : public PrintingFixture {};

TEST_F(PrintJob, PicturesAreScaledToTheShareOfThePageAndPlaced)
{
    // The magnification limits both width and height, and the tighter limit sets the scale. For
    // 1000x200 on 576x756 at 0.99 the width is 570 (570.24, cut) and the height 114; centred, that
    // leaves x = (576 - 570) / 2 = 3 and y = (756 - 114) / 2 = 321. For 200x1000 the height is the
    // limit: 748, which gives a width of 149.
    struct Case {
        int pageW, pageH;
        double magnification;
        int h, v, picW, picH;
        PlacedPicture expected;
    } const cases[] = {
        {576, 756, 0.99, 1, 1, 1000, 200, {3, 321, 570, 114}},
        {576, 756, 0.99, 2, 2, 1000, 200, {6, 642, 570, 114}},
        {576, 756, 0.99, 1, 1, 200, 1000, {213, 4, 149, 748}},
        {576, 756, 0.99, 0, 0, 100, 50, {0, 0, 570, 285}},
        {2400, 3150, 0.99, 0, 0, 1000, 200, {0, 0, 2376, 475}},
        {2000, 1000, 0.5, 1, 2, 1000, 1000, {750, 500, 500, 500}},
        {2000, 1000, 0.5, 0, 0, 1000, 500, {0, 0, 1000, 500}}, // a height at the limit is kept
        {576, 756, 1.0, 1, 1, 576, 756, {0, 0, 576, 756}},
        {576, 756, 0.99, 7, -1, 1000, 200, {0, 0, 570, 114}}, // unknown placements: left, top
        {576, 756, 0.99, 1, 1, 0, 200, {0, 0, 0, 0}},         // nothing to scale: not drawn
        {576, 756, 0.99, 1, 1, 200, -3, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        pmagnification = c.magnification;
        phPlacement = c.h;
        PVplacement = c.v;
        const PlacedPicture p = placePicture(c.picW, c.picH, c.pageW, c.pageH);
        // Compared as vectors, so that a failure prints all four numbers together.
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.width, p.height}),
                  std::vector<int>({c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.picW << "x" << c.picH << " on " << c.pageW << "x" << c.pageH;
    }
}

// The blocks a layout prints first, from a text long enough to fill them.
struct Layout {
    const char *name;
    int dpi;
    float margins;
    bool two, same, wrap;
    int h, v;
    PlacedPicture picture;
    // At 300 dpi the page is 2400 x 3150 dots and a margin of 0.5 is 150. One column is 2400 - 2 *
    // 150 = 2100 wide. Two columns keep half an inch between them, (2100 - 150) / 2 = 975 each, so
    // the second starts at 150 + 975 + 150 = 1275. At 72 dpi with margins of 1 the same gap is 36:
    // (432 - 36) / 2 = 198.
    std::vector<std::array<int, 4>> blocks; // x, y, height, width
    int firstTextPage;                       // the page the first block is on
};

TEST_F(PrintJob, TextBlocksFollowTheColumnsMarginsAndPicture)
{
    const PlacedPicture topLeft{0, 0, 1200, 600}, topRight{1200, 0, 1200, 600}, centred{0, 1275, 1200, 600};
    // Beside a wrapped picture at top left the first block starts a quarter inch right of it, at
    // 1275, and ends at its lower edge: 600 - 150 = 450 high. The next takes the full width from
    // 600 down to the margin, 3150 - 150 - 600 = 2400. With two columns, column 1 lies wholly
    // under the picture's width, so it starts below it. A centred picture leaves 1275 - 150 = 1125
    // above and 3000 - 1875 = 1125 below.
    const Layout layouts[] = {
        {"new page, one column", 300, 0.5f, false, false, false, 1, 1, topLeft,
         {{150, 150, 3000, 2100}, {150, 150, 3000, 2100}}, 2},
        {"new page, two columns", 300, 0.5f, true, false, false, 1, 1, topLeft,
         {{150, 150, 3000, 975}, {1275, 150, 3000, 975}, {150, 150, 3000, 975}}, 2},
        {"72 dpi, margins 1, two columns", 72, 1.0f, true, false, false, 1, 1, {0, 0, 100, 100},
         {{72, 72, 684, 198}, {306, 72, 684, 198}}, 2},
        {"margins 0", 72, 0.0f, false, false, false, 1, 1, {0, 0, 100, 100}, {{0, 0, 756, 576}}, 2},
        {"same page, wrap, top left", 300, 0.5f, false, true, true, 0, 0, topLeft,
         {{1275, 150, 450, 975}, {150, 600, 2400, 2100}, {150, 150, 3000, 2100}}, 1},
        {"same page, wrap, top right", 300, 0.5f, false, true, true, 2, 0, topRight,
         {{150, 150, 450, 1050}, {150, 600, 2400, 2100}}, 1},
        {"same page, centred, no wrap", 300, 0.5f, false, true, false, 0, 1, centred,
         {{150, 150, 1125, 2100}, {150, 1875, 1125, 2100}}, 1},
        {"same page, wrap, top left, two columns", 300, 0.5f, true, true, true, 0, 0, topLeft,
         {{150, 600, 2400, 975}, {1275, 150, 450, 975}, {1275, 600, 2400, 975}, {150, 150, 3000, 975}}, 1},
        {"wrap around a centred picture: next page", 300, 0.5f, false, true, true, 1, 0, topLeft,
         {{150, 150, 3000, 2100}}, 2},
    };
    for (const Layout &l : layouts) {
        // Must come before the printer is built: the fixture starts the page size at 0, and the
        // printer gets it at construction.
        storePage(l.dpi);
        pmargins = l.margins;
        ptwocolumns = l.two;
        psamepage = l.same;
        pwrap = l.wrap;
        phPlacement = l.h;
        PVplacement = l.v;
        auto shared = std::make_shared<PrintLog>();
        RecordingPrinter g(thePageWidth, thePageHeight, l.dpi, shared);
        // 2000 lines at 40 points run over many pages, so the text does not end before the listed
        // blocks are printed.
        printTextPages(g, *linesBuffer(2000, 40), l.picture);
        std::vector<std::array<int, 4>> seen;
        // Pages count from 1, the picture's page; text that starts after one NextPage entry is
        // therefore on page 2.
        int pageOfFirst = 0, page = 1;
        for (const PrintLogEntry &e : shared->entries) {
            if (e.kind == PrintLogEntry::Kind::NextPage) {
                ++page;
            } else if (seen.size() < l.blocks.size()) {
                if (seen.empty())
                    pageOfFirst = page;
                seen.push_back({int(e.x), int(e.y), int(e.height), int(e.width)});
            }
        }
        EXPECT_EQ(seen, l.blocks) << l.name;
        EXPECT_EQ(pageOfFirst, l.firstTextPage) << l.name;
    }
}

TEST_F(PrintJob, NoEmptyPageFollowsTheText)
{
    storePage(300);
    pmargins = 0.5f;
    auto log = std::make_shared<PrintLog>();
    RecordingPrinter g(thePageWidth, thePageHeight, 300, log);
    psamepage = true;
    PVplacement = 0;
    printTextPages(g, *linesBuffer(3), {0, 0, 1200, 600});
    EXPECT_EQ(log->pages(), 1) << "a short text ends in the picture page's blocks";

    log->entries.clear();
    psamepage = false;
    ptwocolumns = true;
    printTextPages(g, *linesBuffer(3), {0, 0, 1200, 600});
    EXPECT_EQ(log->pages(), 2);
    const auto b = log->of(PrintLogEntry::Kind::Block);
    // The second column still asks for a block after the text has ended, so the log holds two
    // entries.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].text, QStringLiteral("line 1\nline 2\nline 3"));
    EXPECT_TRUE(b[1].text.isEmpty()) << "column 2 prints nothing";

    // Exactly a page's worth: the page loop stops without a further page.
    log->entries.clear();
    ptwocolumns = false;
    // This long text only measures how many lines fit: the first block's line breaks plus one. A
    // buffer of just that many lines then fills the page to its end, where a loop that noticed the
    // end too late would add an empty page.
    printTextPages(g, *linesBuffer(500), {0, 0, 1200, 600});
    const int lines = int(log->of(PrintLogEntry::Kind::Block)[0].text.count(QChar('\n'))) + 1;
    log->entries.clear();
    printTextPages(g, *linesBuffer(lines), {0, 0, 1200, 600});
    EXPECT_EQ(log->pages(), 2);
}

// A page that cannot hold a line still takes one, cut; a page with no
// room at all ends the job instead of printing empty pages for ever.
TEST_F(PrintJob, EveryPageTakesALineOrTheJobEnds)
{
    storePage(72);
    auto log = std::make_shared<PrintLog>();
    RecordingPrinter g(thePageWidth, thePageHeight, 72, log);
    pmargins = 1.0f;
    // Changed after the printer was built, because the layout reads the global page size. A
    // 20-point line is higher than the 8 dots left, so five lines take five pages after the
    // picture's: 6 in all.
    thePageHeight = 80; // a 72-dot margin leaves 8 dots a page
    printTextPages(g, *linesBuffer(5, 20), {0, 0, 10, 10});
    EXPECT_EQ(log->pages(), 6) << "one cut line a page";

    log->entries.clear();
    // 100 - 2 * 72 is below zero, so no line is ever taken and the text cannot reach its end; the
    // loop needs this second reason to stop.
    thePageWidth = 100; // narrower than both margins: no width at all
    printTextPages(g, *linesBuffer(5, 20), {0, 0, 10, 10});
    EXPECT_EQ(log->pages(), 2) << "nothing fits: the job stops after its first text page";
}

TEST_F(PrintJob, AChangedWidthLaysOutOnlyTheRestOfTheParagraph)
{
    storePage(72);
    auto log = std::make_shared<PrintLog>();
    RecordingPrinter g(thePageWidth, thePageHeight, 72, log);
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(10);
    doc.setDefaultFont(font);
    doc.setPlainText(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh"));
    // At 10 pixels a character of this font is about 6 wide: two words with their space take 54,
    // three take 84, so a width of 70 breaks after the second.
    StyledTextPrinter text(doc, g, 70); // two words a line
    text.DrawBlock(0, 0, 15);           // one line
    // The new width applies from the first word not yet printed. Laying out the whole paragraph
    // again would move the line breaks, and words would be repeated or lost.
    text.setWidth(400);
    text.DrawBlock(0, 100, 100);
    EXPECT_TRUE(text.Eof());
    const auto b = log->of(PrintLogEntry::Kind::Block);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].text.trimmed(), QStringLiteral("aaaa bbbb"));
    EXPECT_EQ(b[1].text, QStringLiteral("cccc dddd eeee ffff gggg hhhh")) << "the rest on one wide line";
    EXPECT_EQ(b[1].width, 400);
    EXPECT_FALSE(text.DrawBlock(0, 0, 100)) << "nothing left";
    // A fresh printer with all its text still to print, so the false comes from the negative
    // height and not from the end of the text.
    EXPECT_FALSE(StyledTextPrinter(doc, g, 100).DrawBlock(0, 0, -1)) << "a negative block prints nothing";
}

} // namespace
