// Staggered event labels, the view options around them and the label
// colours.

#include "PictureFixture.h"

#include "dialogs/SheetControls.h"
#include "dialogs/WeventStaggarSpacing.h"
#include "dialogs/Wpictextcolor.h"
#include "picture/CL_spans.h"
#include "platform/CheckBox.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Slider.h"
#include "platform/TextHelpers.h"

#include <map>
#include <random>

namespace {

using namespace RecordsModule;

class PictureStagger : public PictureFixture {
protected:
    // Label number -> its baseline, read from the events part.
    static std::map<int, double> baselines(const NewGraph &g)
    {
        std::map<int, double> rows;
        for (std::size_t k = 1; k < g.NGevent.size(); ++k)
            rows[int(k)] = g.NGevent[k]->name->Y;
        return rows;
    }
};

TEST_F(PictureStagger, HighAndLowRowsOfTheWorkedTable)
{
    auto g = staggerable();
    const auto [h, box] = heights(*g);
    EXPECT_TRUE(g->_OptionsEventStaggerText_Action());
    // Rows lie 5 apart, the value the spacing dialog opens with, so the second baseline is h + 5 +
    // h. The part adds 10 more: 2h + 5 + 10 = 2h + 15. Label 3 clears label 1 and shares its row;
    // label 2 does not.
    const double row1 = h, row2 = 2 * h + 5;
    EXPECT_EQ(baselines(*g), (std::map<int, double>{{1, row1}, {2, row2}, {3, row1}}));
    EXPECT_EQ(g->eventpic->Height(), Int32(2 * h + 15));
    EXPECT_EQ(g->eventpic->Width(), 600 + 2 * 30);
    EXPECT_EQ(g->timearrow, 2);
    EXPECT_FALSE(g->eventsLeft);
    EXPECT_TRUE(g->EventsStaggared);
    EXPECT_EQ(g->AxisPic->Width(), g->eventpic->Width()) << "the axis follows the events part";
    EXPECT_EQ(g->picwidth, g->eventpic->Width());

    // Objects: background, then per row the leaders, then box and label.
    const auto &items = g->eventpic->Objects().items();
    // Background 1; first row with labels 1 and 3: two leaders, then two boxes with their labels,
    // 4; second row: one leader, one box, one label. That is 10, with label 1's leader at index 1
    // and its box at index 3.
    ASSERT_EQ(items.size(), 1u + 2 + 2 * 2 + 1 + 2);
    auto leader = std::dynamic_pointer_cast<CurveShape>(items[1]);
    ASSERT_TRUE(leader);
    // Leaders run from their row to the bottom edge, through the rows below. Those rows are drawn
    // later, so their filled boxes cover the lines that pass behind them.
    EXPECT_EQ(lineOf(*leader), QLineF(30, row1, 30, g->eventpic->Height()));
    auto firstBox = std::dynamic_pointer_cast<RectShape>(items[3]);
    ASSERT_TRUE(firstBox);
    const StringShape &label1 = *g->NGevent[1]->name;
    // X is the label's middle: the event is at 30, the label is 30 wide and starts 1 to the right,
    // so 30 + 15 + 1 = 46. The box, 32 wide, has its middle at 45 and reaches from 29 to 61.
    EXPECT_DOUBLE_EQ(label1.X, 30 + 30 / 2.0 + 1);
    EXPECT_DOUBLE_EQ(firstBox->X, label1.X - 1);
    EXPECT_DOUBLE_EQ(firstBox->Y, label1.Y - label1.TextSize / 2);
    EXPECT_DOUBLE_EQ(firstBox->Width, 32);
    EXPECT_DOUBLE_EQ(firstBox->Height, box);
    EXPECT_EQ(firstBox->FillColor, g->eventscolor) << "without boxes the box takes the background";

    EXPECT_TRUE(g->_OptionsStaggerEventText2_Action());
    EXPECT_EQ(baselines(*g), (std::map<int, double>{{1, row2}, {2, row1}, {3, row2}}));
}

TEST_F(PictureStagger, BoxEventsTwiceGivesTheSameRowsAndUpEndsStaggering)
{
    auto g = staggerable();
    g->_OptionsStaggerEventText2_Action();
    const auto rows = baselines(*g);
    EXPECT_TRUE(g->_OptionsBoxEvents_Action());
    EXPECT_TRUE(g->drawEventBoxes);
    // Low: the top row holds label 2 alone: background, its leader, its box.
    auto box = std::dynamic_pointer_cast<RectShape>(g->eventpic->Objects().items()[2]);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->FillColor, RGB(255, 255, 255));
    EXPECT_EQ(box->BorderColor, g->NGevent[2]->name->FillColor);
    EXPECT_TRUE(g->_OptionsBoxEvents_Action());
    EXPECT_EQ(baselines(*g), rows);
    EXPECT_TRUE(g->staggarevents2) << "the mode stays";
    EXPECT_TRUE(g->EventsStaggared);

    // Spacing dialog: the picture is flat on entry, is staggered again and stays so.
    EXPECT_TRUE(g->_Optionsspacing_Action());
    auto *spacing = sheetOf<WeventStaggarSpacing>(g.get());
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->Slider1->Value(), 5);
    spacing->Slider1->setValue(20);
    spacing->PushButton1_Action();
    EXPECT_TRUE(g->EventsStaggared);
    const auto [h, box2] = heights(*g);
    // The row spacing went from 5 to 20 and the fixed 10 stays, so the part grows from 2h + 15 to
    // 2h + 30.
    EXPECT_EQ(g->eventpic->Height(), Int32(2 * h + 20 + 10));

    EXPECT_FALSE(g->_TimeGoesup_Action());
    EXPECT_FALSE(g->EventsStaggared);
    EXPECT_EQ(g->timearrow, 0);
    EXPECT_DOUBLE_EQ(g->NGevent[1]->name->Rotation, 0);
    EXPECT_EQ(g->eventpic->Height(), 600 + 2 * 30) << "the plain labels along an upright time line";
}

TEST_F(PictureStagger, MeasuredLabelsOfARowNeverOverlap)
{
    LabelWidths::setHook(nullptr); // the fonts' own widths, as drawn
    auto g = staggerable();
    g->NGevent.resize(1);
    // The seed is fixed, so a failure comes back on the next run with the same library. Another
    // standard library may place the labels differently, which is why the checks name no
    // positions.
    std::mt19937 random(5);
    for (int i = 1; i <= 40; ++i) {
        auto e = std::make_shared<CL_events>(0, 1 + i % 3);
        e->name->Text = QStringLiteral("Event %1 %2").arg(i).arg(QString(i % 7 + 1, QLatin1Char('w')));
        e->name->FillColor = i % 2 ? RGB(160, 0, 0) : RGB(0, 0, 160);
        e->seconds = ExtFloat(std::uniform_int_distribution<int>(0, 580)(random));
        g->NGevent.push_back(e);
    }
    g->dopicture();
    for (bool low : {false, true}) {
        g->drawEventBoxes = true;
        low ? g->_OptionsStaggerEventText2_Action() : g->_OptionsEventStaggerText_Action();
        const LabelWidths widths(g->Efont, g->efontsize);
        std::map<double, std::vector<std::pair<double, double>>> rows;
        for (std::size_t k = 1; k < g->NGevent.size(); ++k) {
            const StringShape &l = *g->NGevent[k]->name;
            const double w = widths.of(l.Text);
            rows[l.Y].push_back({l.X - w / 2, l.X + w / 2});
        }
        EXPECT_GT(rows.size(), 1u);
        for (auto &[y, spans] : rows) {
            // Sorted by left edge, so comparing neighbours is enough to find an overlap in the
            // row. The gap may fall short of Hspacing by less than 2 pixels.
            std::sort(spans.begin(), spans.end());
            for (std::size_t i = 1; i < spans.size(); ++i)
                EXPECT_GT(spans[i].first - spans[i - 1].second, g->Hspacing - 2) << "row at " << y;
        }
        g->setSize(700, 420);
        keepWindowShot(*g, low ? QStringLiteral("staggered-low") : QStringLiteral("staggered-high"));
    }
}

TEST_F(PictureStagger, NoLabelsStillMakeAPicture)
{
    auto g = staggerable();
    g->NGevent.resize(1);
    // Larger than the expected height, so spacing counted for rows that do not exist would show.
    // What remains is the fixed 10 that is added to the rows.
    g->Vspacing = 20;
    g->_OptionsEventStaggerText_Action();
    ASSERT_TRUE(g->eventpic);
    EXPECT_EQ(g->eventpic->Height(), 10);
    EXPECT_EQ(g->eventpic->Objects().items().size(), 1u) << "the background alone";
}

TEST_F(PictureStagger, LabelsAreMeasuredInThePicturesOwnFont)
{
    LabelWidths::setHook([](const QString &text, const QString &font, double) {
        return (font == QLatin1String("Arial") ? 6.0 : 60.0) * text.size();
    });
    auto g = staggerable();
    // Changed only after the picture is made. Measured in this font, labels would be ten times as
    // wide, and label 3 would no longer fit beside label 1.
    GraphicsModule::fontnames = QStringLiteral("Other");
    g->_OptionsEventStaggerText_Action();
    EXPECT_DOUBLE_EQ(g->NGevent[3]->name->Y, g->NGevent[1]->name->Y) << "label 3 still fits after label 1";
}

TEST_F(PictureStagger, SpanBoxTwiceRestoresEveryLabelColour)
{
    auto g = staggerable();
    CL_spans &s = *g->NGspan[1];
    // The two colours differ, so the change is visible: the label shows 9, 9, 9 while boxed and
    // gets 1, 2, 3 back, and invertcolor ends as it began.
    s.name->FillColor = RGB(1, 2, 3);
    s.invertcolor = RGB(9, 9, 9);
    EXPECT_FALSE(g->_drawBoxspans_Action());
    EXPECT_TRUE(g->sdrawbox);
    EXPECT_EQ(s.name->FillColor, RGB(9, 9, 9));
    g->_drawBoxspans_Action();
    EXPECT_FALSE(g->sdrawbox);
    EXPECT_EQ(s.name->FillColor, RGB(1, 2, 3));
    EXPECT_EQ(s.invertcolor, RGB(9, 9, 9));
}

TEST_F(PictureStagger, BackgroundColoursRedrawWhatShowsThemAndACancelNothing)
{
    auto g = staggerable();
    g->_OptionsEventStaggerText_Action();
    // Holding the old part keeps it alive, so a newly drawn part cannot get the same address and
    // pass for the old one.
    const auto before = g->eventpic;
    ScriptedDialogs::answerCancel();
    EXPECT_FALSE(g->_backgroundcolorevents_Action());
    EXPECT_EQ(g->eventpic, before) << "a cancel redraws nothing";

    ScriptedDialogs::answerColor(RGB(10, 20, 30));
    g->_backgroundcolorevents_Action();
    EXPECT_EQ(g->eventscolor, RGB(10, 20, 30));
    EXPECT_NE(g->eventpic, before);
    EXPECT_TRUE(g->EventsStaggared);
    EXPECT_EQ(g->eventpic->Height(), before->Height()) << "laid out in rows again";
    EXPECT_EQ(ScriptedDialogs::shown().back().message, "Events Background Color");

    const auto axis = g->AxisPic;
    ScriptedDialogs::answerColor(RGB(1, 1, 1));
    g->_backgroundcoloraxis_Action();
    EXPECT_NE(g->AxisPic, axis);
    EXPECT_EQ(g->axiscolor, RGB(1, 1, 1));
}

TEST_F(PictureStagger, TextColoursFromTheDialogOrTheRecords)
{
    auto g = staggerable();
    g->_OptionsEventStaggerText_Action();
    Ecolor[1] = RGB(0, 200, 0);
    Scolor[1] = RGB(0, 0, 200);
    // Beyond the last record, so the store has no colour for it and the label must keep what it
    // has.
    g->NGevent[3]->record = Ecount + 5; // a record deleted since the build
    g->NGevent[3]->name->FillColor = RGB(7, 7, 7);
    g->NGspan[1]->name->FillColor = RGB(50, 50, 50);

    EXPECT_TRUE(g->_Optionstextcolor_Action());
    auto *dialog = sheetOf<Wpictextcolor>(g.get());
    ASSERT_NE(dialog, nullptr);
    dialog->CBevents->setValue(true);
    dialog->PushButton1_Action();
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_EQ(g->NGevent[k]->name->FillColor, RGB(0, 0, 0)) << k;
    EXPECT_EQ(g->NGspan[1]->name->FillColor, RGB(50, 50, 50)) << "spans keep theirs";
    EXPECT_TRUE(g->EventsStaggared) << "still in rows";

    // The dialog turned all three labels black, so label 3 gets a colour of its own again, one
    // that neither the records nor the call below would give it.
    g->NGevent[3]->name->FillColor = RGB(7, 7, 7);
    // With the third flag set the colours come from the records: label 1 takes green from
    // Ecolor[1] and the span blue from Scolor[1], and the red given here is not used.
    g->textColorChange(true, true, true, RGB(255, 0, 0));
    EXPECT_EQ(g->NGevent[1]->name->FillColor, RGB(0, 200, 0));
    EXPECT_EQ(g->NGevent[3]->name->FillColor, RGB(7, 7, 7)) << "out of the store: kept";
    EXPECT_EQ(g->NGspan[1]->name->FillColor, RGB(0, 0, 200));
    auto leader = std::dynamic_pointer_cast<CurveShape>(g->eventpic->Objects().items()[1]);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->BorderColor, RGB(0, 200, 0)) << "leaders follow the labels";
}

TEST_F(PictureStagger, ALabelFarPastTheEndKeepsThePartAsWideAsTheLine)
{
    // A damaged record (or vast page margins) can place a label further out
    // than a pixel count holds; the part must still span the line, not wrap.
    auto g = staggerable();
    // Far beyond 2147483647, the largest signed 32-bit number. The width is checked as at least
    // 660 rather than exactly, since what matters is that the part is not narrower than the line.
    g->NGevent[3]->seconds = ExtFloat(1e12);
    EXPECT_TRUE(g->_OptionsEventStaggerText_Action());
    EXPECT_GE(g->eventpic->Width(), 600 + 2 * 30);
}

} // namespace
