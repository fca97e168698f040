// The styled-text engine: cutting style runs at line ends, paragraph
// alignment, line breaking, what comes back when the box is full, and the
// graphics settings it leaves.

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/StyledText.h"
#include "platform/UserCancel.h"
#include "timeline/StyledTextDrawing.h"

#include <gtest/gtest.h>

namespace {

StyleRun run(const QString &text, double size = 12, const Color &colour = RGB(0, 0, 0))
{
    StyleRun r(text);
    r.Size = size;
    r.TextColor = colour;
    return r;
}

StyledText styled(std::initializer_list<StyleRun> runs)
{
    // Runs keep the order of the list, so StyleRunAt(0) is the first one given.
    StyledText t;
    for (const StyleRun &r : runs)
        t.AppendStyleRun(r);
    return t;
}

QStringList texts(const FormattedText &f)
{
    QStringList out;
    for (const FormattedTextRun &r : f.StyleRuns)
        out << r.Text;
    return out;
}

// The rows of the picture that hold any non-white pixel.
std::pair<int, int> inkRows(const Picture &p)
{
    const QImage img = p.toImage();
    // A blank picture gives -1 for both rows, which the drawing test uses to tell that nothing was
    // drawn.
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                if (first < 0)
                    first = y;
                last = y;
                // One inked pixel is enough for a row, so the scan goes on with the next row, and
                // last ends up as the lowest inked one.
                break;
            }
    return {first, last};
}

std::pair<int, int> inkColumns(const Picture &p)
{
    const QImage img = p.toImage();
    // Unlike inkRows, a blank picture gives its own width as the first column. In the alignment
    // test that is 240, too far from any expected left edge to pass by accident.
    int first = img.width(), last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

int lineHeight(double size)
{
    // The small picture is there for its graphics and nothing is drawn on it. The height is cut to
    // a whole number, so the boxes built from it are whole pixels too.
    auto p = Picture::Make(10, 10, 32);
    p->graphics().TextSize = size;
    return int(p->graphics().TextHeight());
}

double widthOf(const QString &text, double size = 12)
{
    auto p = Picture::Make(10, 10, 32);
    p->graphics().TextSize = size;
    return p->graphics().StringWidth(text);
}

} // namespace

TEST(FormattedText, CutsStyleRunsAtLineEnds)
{
    // A line end stays with the piece before it, and text that ends in one leaves an empty piece
    // after it. Both \r\n and a lone \r come out as a single \n, so "ab\r\ncd\ref" gives three
    // pieces and not four.
    struct Case {
        const char *text;
        QStringList pieces;
    } cases[] = {
        {"ab\ncd", {"ab\n", "cd"}},
        {"ab\n", {"ab\n", ""}},
        {"\n", {"\n", ""}},
        {"ab\n\ncd", {"ab\n", "\n", "cd"}},
        {"ab\r\ncd\ref", {"ab\n", "cd\n", "ef"}},
        {"plain", {"plain"}},
    };
    for (const Case &c : cases) {
        // The size 12.7 shows that fractions are cut off: rounding would give 13, and the pieces
        // must say 12.
        StyledText st = styled({run(QString::fromLatin1(c.text), 12.7, RGB(200, 0, 0))});
        const FormattedText f(st);
        EXPECT_EQ(texts(f), c.pieces) << c.text;
        for (const FormattedTextRun &r : f.StyleRuns) {
            EXPECT_EQ(r.TextSize, 12);
            EXPECT_EQ(r.TextColor, RGB(200, 0, 0));
        }
        // Back to a styled text: the same characters in whole sizes, no alignments.
        auto back = f.ToStyledText();
        EXPECT_EQ(back->Text(), c.pieces.join(QString()));
        EXPECT_EQ(back->StyleRunAt(0).Size, 12);
    }
    StyledText empty;
    // A text without runs yields no pieces at all, whereas a lone line end yields two.
    EXPECT_TRUE(FormattedText(empty).StyleRuns.empty());
}

TEST(FormattedText, PiecesTakeTheAlignmentOfTheParagraphTheirRunBeginsIn)
{
    // Paragraphs "ab\n" (0..3) centred and "cd\nef" right; the second run
    // begins at 3, the boundary, which belongs to the earlier paragraph.
    StyledText st = styled({run("ab\n"), run("cd\nef"), run("gh")});
    // The runs join to "ab\ncd\nefgh", so the paragraphs are "ab\n", "cd\n" and "efgh", and they
    // get the alignments 2, 3 and 1.
    st.setParagraphAlignment(0, 2);
    st.setParagraphAlignment(1, 3);
    st.setParagraphAlignment(2, 1);
    const FormattedText f(st);
    ASSERT_EQ(texts(f), (QStringList{"ab\n", "", "cd\n", "ef", "gh"}));
    // The alignment is looked up once for a run and given to all its pieces. The second run begins
    // at 3, still counted as the first paragraph, so both "cd\n" and "ef" get 2 and the 3 is never
    // used. "gh" begins at 8, inside the third paragraph, and gets 1.
    const int expected[] = {2, 2, 2, 2, 1};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(f.StyleRuns[i].Alignment, expected[i]) << i;
    // A copy is deep.
    FormattedText copy = f.MakeCopy();
    copy.StyleRuns[0].Text = QStringLiteral("x");
    EXPECT_EQ(f.StyleRuns[0].Text, QStringLiteral("ab\n"));
}

TEST(StyledTextDrawing, WrapsTheRunAtTheEdgeAtSpacesAndKeepsAWordTooWide)
{
    // "aa bb " fits, "aa bb cc " does not: the line keeps "aa bb ".
    const int width = int(widthOf(QStringLiteral("aa bb cc ")));
    StyledText st = styled({run("aa bb cc dd")});
    FormattedText f(st);
    // PrepareLine takes what it places out of the formatted text, so f afterwards holds just what
    // the next line starts with.
    DrawnLine line = StyledTextDrawing::PrepareLine(f, width);
    ASSERT_EQ(line.Sections.size(), 1u);
    EXPECT_EQ(line.Sections[0].SectionText, QStringLiteral("aa bb "));
    EXPECT_EQ(texts(f), QStringList{"cc dd"});

    // A word wider than the box: one empty section, nothing consumed.
    StyledText wide = styled({run("abcdefghijkl mn")});
    FormattedText g(wide);
    line = StyledTextDrawing::PrepareLine(g, 5);
    ASSERT_EQ(line.Sections.size(), 1u);
    EXPECT_EQ(line.Sections[0].SectionText, QString());
    // The line has a height although it has no text. That separates a word too wide for the box
    // from a line of no height, on which the drawing stops.
    EXPECT_GT(line.LineTextHeight(), 0);
    EXPECT_EQ(texts(g), QStringList{"abcdefghijkl mn"});
}

TEST(StyledTextDrawing, DrawsTheLinesThatFitAndReturnsTheRest)
{
    const int h = lineHeight(12);
    struct Case {
        const char *text;
        int width;
        int height;
        bool whole;      // everything drawn: no rest
        const char *rest;
        int linesInked;  // lines with ink, from the top
    } cases[] = {
        {"one\ntwo\nthree\nfour", 200, 2 * h, false, "three\nfour", 2},
        {"one\ntwo", 200, 2 * h, true, "", 2},
        {"one\ntwo\n", 200, 2 * h, false, "", 2},   // the empty last line does not fit: an empty rest
        {"one\ntwo", 200, h / 2, false, "one\ntwo", 0},
        {"wide", 0, 3 * h, false, "wide", 0},        // no width: nothing drawn
    };
    for (const Case &c : cases) {
        // The picture is six lines high and the tallest box is three, so a line drawn below its
        // box would still land on the picture and push the last inked row too far down.
        auto pic = Picture::Make(220, 6 * h, 32);
        StyledText st = styled({run(QString::fromLatin1(c.text))});
        auto rest = StyledTextDrawing::DrawStyledText(pic->graphics(), st, 5, 0, c.width, c.height);
        pic->graphics().end();
        // A null result means that everything was drawn. An empty text is a different answer: for
        // "one\ntwo\n" in two lines the empty third line is left over, so callers have to test the
        // pointer and not the text.
        EXPECT_EQ(rest == nullptr, c.whole) << c.text;
        if (rest) {
            EXPECT_EQ(rest->Text(), QString::fromLatin1(c.rest)) << c.text;
        }
        const auto [first, last] = inkRows(*pic);
        if (c.linesInked == 0)
            EXPECT_EQ(first, -1) << c.text;
        else {
            EXPECT_GE(first, 0) << c.text;
            // With two lines the last inked row must lie below h and above 2 * h, so it belongs to
            // the second line and not to a neighbour.
            EXPECT_GT(last, (c.linesInked - 1) * h) << c.text;
            EXPECT_LT(last, c.linesInked * h) << c.text;
        }
    }
}

TEST(StyledTextDrawing, PlacesLinesByTheirAlignment)
{
    const double w = widthOf(QStringLiteral("MMMM"));
    struct Case {
        int alignment;
        double expectedLeft;
    } cases[] = {{0, 10}, {1, 10}, {2, 10 + (200 - w) / 2}, {3, 10 + 200 - w}};
    for (const Case &c : cases) {
        auto pic = Picture::Make(240, 40, 32);
        StyledText st = styled({run("MMMM")});
        st.setParagraphAlignment(0, c.alignment);
        EXPECT_EQ(StyledTextDrawing::DrawStyledText(pic->graphics(), st, 10, 0, 200, 40), nullptr);
        pic->graphics().end();
        // The ink of a letter need not start exactly where its measured width does, hence the
        // tolerance of three pixels.
        EXPECT_NEAR(inkColumns(*pic).first, c.expectedLeft, 3) << c.alignment;
    }
}

TEST(StyledTextDrawing, RestoresTheGraphicsSettings)
{
    auto pic = Picture::Make(100, 100, 32);
    Graphics &g = pic->graphics();
    // These settings differ from the run's font, size, colour and bold below, so anything the
    // drawing failed to put back would show. Bold and Underline are not set here and must come
    // back as off.
    g.TextFont = QStringLiteral("Serif");
    g.TextSize = 9;
    g.ForeColor = RGB(1, 2, 3);
    g.Italic = true;
    // Both ways out are covered: a drawing that finishes, and one that stops at once because two
    // pixels cannot hold a line of size 20.
    for (int height : {100, 2}) { // fits, does not fit
        StyledText st = styled({run("one two", 20, RGB(255, 0, 0))});
        st.StyleRunAt(0).Bold = true;
        st.StyleRunAt(0).Font = QStringLiteral("Sans");
        StyledTextDrawing::DrawStyledText(g, st, 0, 0, 100, height);
        EXPECT_EQ(g.TextFont, QStringLiteral("Serif"));
        EXPECT_EQ(g.TextSize, 9);
        EXPECT_EQ(g.ForeColor, RGB(1, 2, 3));
        EXPECT_FALSE(g.Bold);
        EXPECT_TRUE(g.Italic);
        EXPECT_FALSE(g.Underline);
    }
}

// A line of no height (no measuring picture) or a cancel would never move
// down the box: the drawing stops and hands the text back.
TEST(StyledTextDrawing, StopsOnALineOfNoHeightOrACancel)
{
    auto pic = Picture::Make(100, 100, 32);
    struct Case {
        const char *what;
        std::function<void()> arrange;
    } cases[] = {
        {"no measuring picture", [] { Picture::setFailureHook([](int w, int h, int) { return w == 128 && h == 128; }); }},
        {"cancelled", [] { setUserCancelHook([] { return true; }); }},
    };
    for (const Case &c : cases) {
        c.arrange();
        StyledText st = styled({run("one\ntwo")});
        auto rest = StyledTextDrawing::DrawStyledText(pic->graphics(), st, 0, 0, 100, 100);
        // Both hooks are global and are cleared before the checks, because a failing ASSERT leaves
        // the test at once.
        Picture::setFailureHook(nullptr);
        setUserCancelHook(nullptr);
        ASSERT_NE(rest, nullptr) << c.what;
        // The whole text comes back, so a caller can try again without losing a line.
        EXPECT_EQ(rest->Text(), QStringLiteral("one\ntwo")) << c.what;
    }
}
