// The axis, titles and spans parts, drawn from properties set by the test.

#include "PictureFixture.h"

#include "platform/Arrays.h"
#include "platform/TextHelpers.h"

#include <tuple>

namespace {

using namespace RecordsModule;

// A quarter turn in radians. Labels on an upright axis turn by -q when time runs up (timearrow 0)
// and by q when it runs down (1); along a level axis (2) they stay at 0.
constexpr double q = 1.570796326794897;

class PictureDrawing : public PictureFixture {
protected:
    // One tick at source pixel 100 with upper and lower labels of size 9.
    static void oneTick(NewGraph &g)
    {
        // The lists count from 1: slot 0 is a filler, so the tick and its two labels sit at index
        // 1 in all three.
        g.AxisPoints = {0, 100};
        g.AxisTextT = {nullptr, std::make_shared<StringShape>()};
        g.AxisTextB = {nullptr, std::make_shared<StringShape>()};
        g.AxisTextT[1]->TextSize = g.AxisTextB[1]->TextSize = 9;
        g.AxisTextT[1]->Text = QStringLiteral("2001");
        g.AxisTextB[1]->Text = QStringLiteral("5 s");
    }
};

TEST_F(PictureDrawing, AxisStripLinesTicksAndLabelsByDirectionAndRows)
{
    struct Case {
        int timearrow;
        bool twoRows, eventsLeft;
        QSize size;
        std::vector<QLineF> lines; // axis lines then ticks
        std::vector<QPointF> labels;
        double rotation;
    };
    const Case cases[] = {
        {2, true, false, {660, 31},
         {{30, 0, 630, 0}, {30, 30, 630, 30}, {100, 0, 100, 3}, {100, 30, 100, 27}}, {{100, 13}, {100, 26}}, 0},
        {0, true, false, {31, 660},
         {{0, 30, 0, 630}, {30, 30, 30, 630}, {0, 560, 3, 560}, {30, 560, 27, 560}}, {{12, 560}, {24, 560}}, -q},
        {1, true, false, {31, 660},
         {{0, 30, 0, 630}, {30, 30, 30, 630}, {30, 100, 27, 100}, {1, 100, 4, 100}}, {{17, 100}, {5, 100}}, q},
        {2, false, false, {660, 19}, {{30, 4, 630, 4}, {100, 1, 100, 7}}, {{100, 16}}, 0},
        {2, false, true, {660, 19}, {{30, 15, 630, 15}, {100, 18, 100, 12}}, {{100, 10}}, 0},
        {0, false, true, {19, 660}, {{4, 30, 4, 630}, {1, 560, 7, 560}}, {{15, 560}}, -q},
        {1, false, false, {19, 660}, {{15, 30, 15, 630}, {18, 100, 12, 100}}, {{3, 100}}, q},
    };
    for (const Case &c : cases) {
        auto g = blankPicture();
        oneTick(*g);
        g->timearrow = c.timearrow;
        g->AxisTwoRows = c.twoRows;
        g->eventsLeft = c.eventsLeft;
        g->drawaxis();
        const QString name = QStringLiteral("direction %1, rows %2, events left %3")
                                 .arg(c.timearrow).arg(c.twoRows ? 2 : 1).arg(c.eventsLeft);
        EXPECT_EQ(QSize(g->AxisPic->Width(), g->AxisPic->Height()), c.size) << name.toStdString();
        std::vector<QLineF> lines;
        for (const auto &l : shapesIn<CurveShape>(g->AxisPic->Objects()))
            lines.push_back(lineOf(*l));
        EXPECT_EQ(lines, c.lines) << name.toStdString();
        std::vector<QPointF> labels;
        for (const auto &s : shapesIn<StringShape>(*g->Axisgroup)) {
            labels.push_back(posOf(*s));
            EXPECT_DOUBLE_EQ(s->Rotation, c.rotation) << name.toStdString();
        }
        EXPECT_EQ(labels, c.labels) << name.toStdString() << ": a one-row strip draws no lower labels";
    }
}

TEST_F(PictureDrawing, ZeroCueMarksTheZeroOrStandsBeyondTheAxisEnd)
{
    struct Case {
        int timearrow, cue;
        bool staggeredWide;
        QPointF place;
        double rotation;
    };
    // trianglecue 0 puts the cue at the zero, here pixel 200, or 660 - 200 = 460 when time runs
    // up. -1 and 1 put it two pixels outside the axis: 30 - 2 = 28 before the start, 630 + 2 = 632
    // past the end.
    const Case cases[] = {
        {2, 0, false, {200, 31}, 0},
        {2, -1, false, {28, 31}, -q},
        {2, 1, false, {632, 25}, q},
        {2, 1, true, {632, 25}, q}, // a widened strip: still at the axis end
        {0, 0, false, {31, 460}, -q},
        {1, 1, false, {7, 632}, -3.141592653589793},
    };
    for (const Case &c : cases) {
        auto g = blankPicture();
        g->AxisTwoRows = g->AxisIsTime = true;
        g->timearrow = c.timearrow;
        g->trianglecue = c.cue;
        g->trianglepoint = 200;
        g->EventsStaggared = c.staggeredWide;
        // Wider than the 660 of a plain strip. Only the staggered case is to take this width up,
        // and its cue must still stand at 632.
        g->eventpic = Picture::Make(900, 40, 0);
        g->drawaxis();
        auto cues = shapesIn<FigureShape>(g->AxisPic->Objects());
        ASSERT_EQ(cues.size(), 1u);
        EXPECT_EQ(posOf(*cues[0]), c.place) << c.timearrow << " " << c.cue;
        EXPECT_DOUBLE_EQ(cues[0]->Rotation, c.rotation);
        EXPECT_EQ(g->AxisPic->Objects().items().back(), cues[0]) << "drawn over everything";
    }
    auto g = blankPicture();
    // A cue at the zero is asked for, but AxisIsTime is left as blankPicture() sets it, so there
    // is no time zero to mark.
    g->trianglecue = 0;
    g->drawaxis();
    EXPECT_TRUE(shapesIn<FigureShape>(g->AxisPic->Objects()).empty()) << "labels that are not times: no cue";
}

TEST_F(PictureDrawing, TheCueAtZeroHasItsTipAtTheZero)
{
    auto g = blankPicture();
    g->AxisTwoRows = g->AxisIsTime = true;
    g->timearrow = 2;
    g->trianglepoint = 200;
    g->drawaxis();
    // Painted, the cue covers (200,31), (205,31), (203,26) and not beside it.
    const QImage image = g->AxisPic->toImage();
    // In the middle of pixel row 28, at y 28.5, the triangle reaches from x 201.5 to 204, so pixel
    // 203 with its middle at 203.5 is inside. Pixel 208 lies right of the base, which ends at 205.
    EXPECT_EQ(QColor(image.pixel(203, 28)), g->myaxiscolor);
    EXPECT_NE(QColor(image.pixel(208, 28)), g->myaxiscolor);
}

TEST_F(PictureDrawing, TitlesAreStripsAcrossThePictureWithTheirNotesWhenTimed)
{
    auto g = blankPicture();
    g->AxisHeader1 = QStringLiteral("start");
    g->AxisheaderT1 = QStringLiteral("(T=0 @ x) ");
    g->AxisHeader2 = QStringLiteral("end");
    g->eventpic = Picture::Make(500, 660, 0);
    g->AxisPic = Picture::Make(31, 660, 0);
    g->spanpic = Picture::Make(169, 660, 0);
    g->picwidth = 700;
    g->picheight = 660;
    g->AxisIsTime = true;
    g->dotitles();
    // With the note the strip holds two lines, with baselines at 10 and 20, and is 23 high; the
    // header alone takes 12. Both texts are centred at 700 / 2 = 350.
    EXPECT_EQ(QSize(g->picstart->Width(), g->picstart->Height()), QSize(700, 23));
    auto texts = shapesIn<StringShape>(g->picstart->Objects());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(posOf(*texts[0]), QPointF(350, 10));
    EXPECT_EQ(posOf(*texts[1]), QPointF(350, 20));
    EXPECT_EQ(texts[1]->Text, "(T=0 @ x) ");

    g->AxisIsTime = false;
    g->dotitles();
    EXPECT_EQ(g->picend->Height(), 12);
    EXPECT_EQ(shapesIn<StringShape>(g->picstart->Objects()).size(), 1u) << "the header only";

    // With time running rightwards the title strips stand upright, so they are 12 wide and as high
    // as the picture. The end title's y is 660 + 660 / 2 = 990, and the start and end titles turn
    // in opposite directions.
    g->timearrow = 2;
    g->dotitles();
    EXPECT_EQ(QSize(g->picend->Width(), g->picend->Height()), QSize(12, 660));
    const auto end = shapesIn<StringShape>(g->picend->Objects());
    EXPECT_EQ(posOf(*end[0]), QPointF(1, 990));
    EXPECT_DOUBLE_EQ(end[0]->Rotation, q);
    EXPECT_DOUBLE_EQ(shapesIn<StringShape>(g->picstart->Objects())[0]->Rotation, -q);
}

// ---- Spans -----------------------------------------------------------------------------

class PictureSpans : public PictureFixture {
protected:
    // Spans 1..n with the given names and ends in seconds (plotratio 1).
    static void spans(NewGraph &g, const std::vector<std::tuple<QString, double, double>> &list)
    {
        g.NGspan.assign(1, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int n = int(i) + 1;
            Sname[std::size_t(n)] = std::get<0>(list[i]);
            auto s = std::make_shared<CL_spans>(0, 0, n);
            s->seconds1 = ExtFloat(std::get<1>(list[i]));
            s->seconds2 = ExtFloat(std::get<2>(list[i]));
            g.NGspan.push_back(s);
        }
    }
    static std::shared_ptr<NewGraph> spanPicture(const QString &levels)
    {
        auto g = blankPicture();
        // No margin and a plotratio of 1 make seconds and pixels the same number: a span from 10 s
        // to 110 s is drawn from 10 to 110.
        g->Gpicmargin = 0;
        g->sfontsize = 10;
        g->sfont = GraphicsModule::fontnames;
        g->spansperlevel = levels;
        g->NumberOfSpanLevels = CountFields(levels, QStringLiteral(","));
        return g;
    }
};

TEST_F(PictureSpans, LevelsTakeTheSpansInOrderAndKeepTheirBandWhenEmpty)
{
    auto g = spanPicture(QStringLiteral("2,0,3"));
    spans(*g, {{"a", 10, 100}, {"b", 200, 300}, {"c", 10, 100}, {"d", 200, 300}, {"e", 400, 500}});
    g->timearrow = 2;
    g->drawspans();
    EXPECT_EQ(g->slevelheight, 13);
    EXPECT_EQ(g->sheight, 58);
    EXPECT_EQ(QSize(g->spanpic->Width(), g->spanpic->Height()), QSize(600, 58));
    std::vector<double> y;
    for (std::size_t i = 1; i <= 5; ++i)
        y.push_back(g->NGspan[i]->name->Y - 5); // baselines half the size below the level line
    // Levels are 14 apart, one more than slevelheight: their lines lie at 12, 26 and 40. Nothing
    // is drawn at 26, yet the third level does not move up.
    EXPECT_EQ(y, (std::vector<double>{12, 12, 40, 40, 40}));

    g->eventsLeft = true;
    g->drawspans();
    EXPECT_EQ(g->NGspan[1]->name->Y - 5, 58 - 12) << "counted from the bottom edge, next to the axis";
}

TEST_F(PictureSpans, FlatBarBoxAndLabelOfTheWorkedExample)
{
    auto g = spanPicture(QStringLiteral("1"));
    spans(*g, {{"abcde", 10, 110}}); // a 30-pixel label
    g->timearrow = 2;
    g->drawspans();
    const auto lines = shapesIn<CurveShape>(g->spanpic->Objects());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->X, 10);
    EXPECT_EQ(lines[1]->X, 110);
    // The label is centred at 60 and 30 wide, from 45 to 75, and the bar leaves 2 pixels free on
    // both sides: it stops at 43 and goes on at 77. The right half is drawn from the span's end
    // inwards.
    EXPECT_EQ(lineOf(*lines[2]), QLineF(10, 12, 43, 12));
    EXPECT_EQ(lineOf(*lines[3]), QLineF(110, 12, 77, 12));
    const StringShape &label = *g->NGspan[1]->name;
    EXPECT_EQ(posOf(label), QPointF(60, 17));
    EXPECT_EQ(label.Rotation, 0);
    EXPECT_EQ(lastDrawn(g->spanpic->Objects()), &label);

    // Set directly, since the box command also changes the label's colour.
    g->sdrawbox = true;
    g->drawspans();
    const auto boxes = shapesIn<RectShape>(g->spanpic->Objects());
    ASSERT_EQ(boxes.size(), 2u); // the background, then the box
    EXPECT_EQ(posOf(*boxes[1]), QPointF(60, 12));
    EXPECT_EQ(QSizeF(boxes[1]->Width, boxes[1]->Height), QSizeF(100, 13));
    EXPECT_EQ(boxes[1]->FillColor, g->NGspan[1]->invertcolor);
}

TEST_F(PictureSpans, LabelsAreShortenedToFitAndNeverGrowBack)
{
    struct Case {
        double length;
        QString name, fitted;
        // Two end marks and an unbroken bar make 3; a label splits the bar in two, which makes 4.
        int lines; // without boxes
    };
    const Case cases[] = {
        {3, "ab", "", 3},          // too short for any text: one line over the bar
        {4, "ab", "", 3},
        {16, "ab", "ab", 4},       // exactly L - 4 wide stays
        {15, "ab", "a", 4},        // one pixel less drops a character
        {100, "", "", 3},          // no name: one line
    };
    for (const Case &c : cases) {
        auto g = spanPicture(QStringLiteral("1"));
        spans(*g, {{c.name, 10, 10 + c.length}});
        g->timearrow = 2;
        g->drawspans();
        EXPECT_EQ(g->NGspan[1]->name->Text, c.fitted) << c.length;
        EXPECT_EQ(shapesIn<CurveShape>(g->spanpic->Objects()).size(), std::size_t(c.lines)) << c.length;
    }
    auto g = spanPicture(QStringLiteral("1"));
    spans(*g, {{"abcdef", 10, 30}});
    g->timearrow = 2;
    g->drawspans();
    EXPECT_EQ(g->NGspan[1]->name->Text, "ab");
    // At 20 pixels, 16 are free and two letters of 6 fit. Now 290 pixels would hold all six
    // letters, but the shortened text has replaced the name in the shape.
    g->NGspan[1]->seconds2 = ExtFloat(300);
    g->drawspans();
    EXPECT_EQ(g->NGspan[1]->name->Text, "ab") << "the next drawing starts from the fitted text";
}

TEST_F(PictureSpans, VerticalColumnsAndTheUpAndDownCases)
{
    auto g = spanPicture(QStringLiteral("1,1,1"));
    spans(*g, {{"", 100, 160}, {"", 100, 160}, {"", 100, 160}});
    g->timearrow = 1;
    for (const bool left : {true, false}) {
        g->eventsLeft = left;
        g->drawspans();
        EXPECT_EQ(g->spanpic->Width(), 58);
        std::vector<double> bars;
        for (const auto &l : shapesIn<CurveShape>(g->spanpic->Objects()))
            if (l->Y != l->Y2)
                bars.push_back(l->X);
        // Counted from the left edge, or mirrored in the width of 58: 58 - 12 = 46, 58 - 26 = 32,
        // 58 - 40 = 18.
        EXPECT_EQ(bars, left ? (std::vector<double>{12, 26, 40}) : (std::vector<double>{46, 32, 18}));
    }

    // Down, a = 100, b = 160, a 40-pixel label.
    g = spanPicture(QStringLiteral("1"));
    g->eventsLeft = true;
    spans(*g, {{"abcdefgh", 100, 160}});
    LabelWidths::setHook([](const QString &t, const QString &, double) { return 5.0 * t.size(); });
    g->timearrow = 1;
    g->drawspans();
    auto lines = shapesIn<CurveShape>(g->spanpic->Objects());
    ASSERT_EQ(lines.size(), 4u);
    // The span is 60 long and the label 40, which leaves 10 at both ends; less the gap of 2, each
    // bar piece is 8 long: 100 to 108 and 160 to 152.
    EXPECT_EQ(lineOf(*lines[2]), QLineF(12, 100, 12, 108));
    EXPECT_EQ(lineOf(*lines[3]), QLineF(12, 160, 12, 152));
    EXPECT_EQ(posOf(*g->NGspan[1]->name), QPointF(8, 129));
    EXPECT_DOUBLE_EQ(g->NGspan[1]->name->Rotation, q);

    // Up, a = 110.6, b = 60.2: O = 200, products 89.4 and 139.8.
    g = spanPicture(QStringLiteral("1"));
    g->eventsLeft = true;
    g->GraphLength = 200;
    spans(*g, {{"", 89.4, 139.8}});
    g->timearrow = 0;
    g->drawspans();
    lines = shapesIn<CurveShape>(g->spanpic->Objects());
    ASSERT_EQ(lines.size(), 3u);
    // 200 - 89.4 = 110.6 and 200 - 139.8 = 60.2 are cut to 110 and 60, not rounded. The box is
    // centred halfway between them at 85, and the label's y is one less, 84.
    EXPECT_EQ(lines[0]->Y, 110);
    EXPECT_EQ(lines[1]->Y, 60);
    EXPECT_EQ(posOf(*g->NGspan[1]->name), QPointF(16, 84));
    EXPECT_DOUBLE_EQ(g->NGspan[1]->name->Rotation, -q);
    g->sdrawbox = true;
    g->drawspans();
    EXPECT_EQ(shapesIn<RectShape>(g->spanpic->Objects())[1]->Y, 85);
}

} // namespace
