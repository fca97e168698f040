// The picture window's spacing and text colour sheets: what they start
// from, what OK and cancel hand to the picture, and that each serves only
// the picture window it belongs to.

#include "../picture/PictureFixture.h"

#include "dialogs/SheetControls.h"
#include "dialogs/WeventStaggarSpacing.h"
#include "dialogs/Wpictextcolor.h"
#include "platform/CheckBox.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShapeControl.h"
#include "platform/TextHelpers.h"
#include "platform/Slider.h"

namespace {

using namespace RecordsModule;

// Drives the two sheets of a picture window through their controls and button actions, then reads
// the outcome from the picture itself: its spacings, its label colours and its eventpic. A test
// opens a sheet with the picture's menu action, fetches it with sheetOn, sets its controls and
// ends it with PushButton1 for OK or PushButton2 for cancel. staggeredPicture writes the shared
// record colours Ecolor and Scolor and then greys the labels, so a label's colour tells which
// source painted it last. Opening a sheet does not block, which is why several pictures and sheets
// can be open in one test.
class PictureSheets : public PictureFixture {
protected:
    // The sheet of class S the picture window g shows.
    template <class S> static S &sheetOn(NewGraph &g)
    {
        // The lookup goes by picture, so it can tell apart two sheets of the same class on
        // different pictures. A missing sheet throws because ASSERT macros need a void function;
        // GoogleTest reports the exception as a failure of the running test.
        S *sheet = sheetOf<S>(&g);
        if (!sheet)
            throw std::runtime_error("no sheet on the picture window");
        return *sheet;
    }

    // A staggered picture whose labels and span start grey, with records of
    // their own colours.
    std::shared_ptr<NewGraph> staggeredPicture()
    {
        auto g = staggerable();
        g->_OptionsEventStaggerText_Action();
        // The greens come out as 40, 80 and 120, so a label that took the colour of another record
        // is caught too. Records count from 1.
        for (int i = 1; i <= 3; ++i)
            Ecolor[std::size_t(i)] = RGB(0, 40 * i, 0);
        Scolor[1] = RGB(0, 0, 200);
        greyLabels(*g);
        return g;
    }

    // Paints the name shapes directly, without a new layout. Entry 0 is skipped because events and
    // spans are numbered from 1.
    static void greyLabels(NewGraph &g)
    {
        for (std::size_t k = 1; k < g.NGevent.size(); ++k)
            g.NGevent[k]->name->FillColor = grey;
        g.NGspan[1]->name->FillColor = grey;
    }

    // Differs from the sheet's starting black and from the record colours above, so a label that
    // is still grey was not recoloured.
    static inline const Color grey = RGB(50, 50, 50);
};

TEST_F(PictureSheets, SpacingSheetOpensAtThePicturesSpacingsNotTheLayouts)
{
    buildMain();
    NewGraph &g = pictureOfMain();
    EXPECT_TRUE(g._Optionsspacing_Action());
    WeventStaggarSpacing &sheet = sheetOn<WeventStaggarSpacing>(g);
    EXPECT_TRUE(sheet.Visible());
    struct Row {
        Slider *slider;
        Label *readout;
        // The pairing is fixed: Slider1 with StaticText3 is the vertical spacing, Slider2 with
        // StaticText4 the horizontal one. Their ranges differ, so swapped sliders would fail here
        // although both start at 5.
        int minimum, maximum;
    } rows[] = {{sheet.Slider1, sheet.StaticText3, 2, 20}, {sheet.Slider2, sheet.StaticText4, 1, 30}};
    for (const Row &r : rows) {
        EXPECT_EQ(r.slider->Value(), 5);
        EXPECT_EQ(r.readout->Text(), QStringLiteral("5"));
        EXPECT_EQ(r.slider->Minimum(), r.minimum);
        EXPECT_EQ(r.slider->Maximum(), r.maximum);
        EXPECT_FALSE(r.slider->hasTracking()) << "a drag reports at the release only";
    }
}

TEST_F(PictureSheets, SpacingOkLaysOutWithBothNewValuesAndCancelTouchesNothing)
{
    auto g = staggeredPicture();
    // Kept to compare with eventpic later: a layout replaces the picture object, so an equal value
    // means that none took place.
    const auto flat = g->eventpic;
    ASSERT_TRUE(g->_Optionsspacing_Action());
    WeventStaggarSpacing *cancelled = &sheetOn<WeventStaggarSpacing>(*g);
    // Both values are the sliders' maxima and far from 5, so a value that leaked through cancel
    // would show at once.
    cancelled->Slider1->setValue(20);
    cancelled->Slider2->setValue(30);
    EXPECT_EQ(cancelled->StaticText3->Text(), QStringLiteral("20"));
    EXPECT_EQ(cancelled->StaticText4->Text(), QStringLiteral("30"));
    EXPECT_EQ(g->Vspacing, 5) << "nothing reaches the picture before OK";
    cancelled->PushButton2_Action();
    EXPECT_TRUE(cancelled->isClosed());
    EXPECT_EQ(g->Hspacing, 5);
    EXPECT_EQ(g->Vspacing, 5);
    EXPECT_EQ(g->eventpic, flat) << "cancel lays nothing out";

    ASSERT_TRUE(g->_Optionsspacing_Action());
    WeventStaggarSpacing &sheet = sheetOn<WeventStaggarSpacing>(*g);
    // The cancelled sheet was left at 20, so 5 can only have come from the picture.
    EXPECT_EQ(sheet.Slider1->Value(), 5) << "a new sheet starts from the picture again";
    sheet.Slider1->setValue(20);
    sheet.Slider2->setValue(30);
    sheet.PushButton1_Action();
    EXPECT_TRUE(sheet.isClosed());
    EXPECT_EQ(g->Hspacing, 30);
    EXPECT_EQ(g->Vspacing, 20);
    // Labels 30 wide at 0, 10 and 50: a gap of 30 puts each on a row of
    // its own, and the rows stand 20 apart.
    const double h = heights(*g).first;
    // Three rows of height h have two gaps of 20 between them, and 10 is added once. With h = 12
    // that makes 36 + 40 + 10 = 86.
    EXPECT_EQ(g->eventpic->Height(), Int32(3 * h + 2 * 20 + 10));
    EXPECT_TRUE(g->EventsStaggared);
}

TEST_F(PictureSheets, TextColourSheetRecoloursAsItsBoxesSay)
{
    const Color black = RGB(0, 0, 0);
    struct Case {
        const char *what;
        // The first three flags are the boxes to tick, the last four the colours expected
        // afterwards. The record box only selects the source of the colour; the other two decide
        // which labels change.
        bool events, spans, records;
        bool eventsRecordColoured, eventsBlack, spanBlack, spanRecordColoured;
    } cases[] = {
        {"events, one colour", true, false, false, false, true, false, false},
        {"spans, one colour", false, true, false, false, false, true, false},
        {"events, record colours", true, false, true, true, false, false, false},
        {"both, record colours", true, true, true, true, false, false, true},
        {"nothing chosen", false, false, false, false, false, false, false},
    };
    auto g = staggeredPicture();
    for (const Case &c : cases) {
        // All cases share one picture, so the colours left by the case before must be wiped first.
        greyLabels(*g);
        const auto before = g->eventpic;
        ASSERT_TRUE(g->_Optionstextcolor_Action());
        Wpictextcolor &sheet = sheetOn<Wpictextcolor>(*g);
        EXPECT_EQ(sheet.Rectangle1->FillColor(), black) << c.what;
        // Ticks from the sheet of the case before must not carry over, since a new sheet is made
        // each time.
        EXPECT_FALSE(sheet.CBevents->Value() || sheet.CBspans->Value() || sheet.CBuseRecords->Value()) << c.what;
        sheet.CBevents->setValue(c.events);
        sheet.CBspans->setValue(c.spans);
        sheet.CBuseRecords->setValue(c.records);
        sheet.PushButton1_Action();
        EXPECT_TRUE(sheet.isClosed()) << c.what;
        // This holds for the last case too: OK rebuilds the picture even when no box is ticked and
        // no label changes colour.
        EXPECT_NE(g->eventpic, before) << c.what << ": the picture is rebuilt";
        for (std::size_t k = 1; k <= 3; ++k) {
            // For event 2 this gives RGB(0, 80, 0) with record colours, black with the sheet's own
            // colour, and grey if events were not chosen.
            const Color expected = c.eventsRecordColoured ? Ecolor[k] : c.eventsBlack ? black : grey;
            EXPECT_EQ(g->NGevent[k]->name->FillColor, expected) << c.what << ", event " << k;
        }
        const Color span = c.spanRecordColoured ? Scolor[1] : c.spanBlack ? black : grey;
        EXPECT_EQ(g->NGspan[1]->name->FillColor, span) << c.what;
    }
}

TEST_F(PictureSheets, TheSwatchPicksTheColourAndCancelLeavesThePicture)
{
    auto g = staggeredPicture();
    ASSERT_TRUE(g->_Optionstextcolor_Action());
    Wpictextcolor &sheet = sheetOn<Wpictextcolor>(*g);
    EXPECT_EQ(sheet.Rectangle1->toolTip(), QStringLiteral("click for color"));
    // The answer has to be queued before the click, because the picker takes it while
    // Rectangle1_MouseDown runs.
    ScriptedDialogs::answerColor(RGB(255, 0, 0));
    EXPECT_FALSE(sheet.Rectangle1_MouseDown(3, 3));
    EXPECT_EQ(ScriptedDialogs::shown().last().message, QStringLiteral("select a color"));
    ScriptedDialogs::answerCancel();
    sheet.Rectangle1_MouseDown(3, 3);
    EXPECT_EQ(ScriptedDialogs::shown().last().color, RGB(255, 0, 0)) << "the picker starts from the swatch";
    EXPECT_EQ(sheet.holdcolor, RGB(255, 0, 0)) << "a cancelled picker keeps the colour";
    EXPECT_EQ(sheet.Rectangle1->FillColor(), RGB(255, 0, 0));

    // With this box ticked and red chosen, OK would turn the labels red, so the grey found below
    // proves that cancel dropped a real change.
    sheet.CBevents->setValue(true);
    const auto before = g->eventpic;
    sheet.PushButton2_Action();
    EXPECT_TRUE(sheet.isClosed());
    EXPECT_EQ(g->eventpic, before);
    EXPECT_EQ(g->NGevent[1]->name->FillColor, grey);

    ASSERT_TRUE(g->_Optionstextcolor_Action());
    Wpictextcolor &next = sheetOn<Wpictextcolor>(*g);
    ScriptedDialogs::answerColor(RGB(0, 0, 255));
    next.Rectangle1_MouseDown(3, 3);
    next.CBevents->setValue(true);
    next.PushButton1_Action();
    EXPECT_EQ(g->NGevent[1]->name->FillColor, RGB(0, 0, 255));
}

// Both sheets are shown without waiting: the user may bring the other
// picture window forward before pressing OK.
TEST_F(PictureSheets, EachSheetServesOnlyItsOwnPictureWindow)
{
    auto first = staggeredPicture();
    auto second = staggeredPicture();
    // Both pictures get both sheets, so a sheet that looked for its picture by class or by front
    // window could find the wrong one.
    for (NewGraph *g : {first.get(), second.get()}) {
        g->Show();
        g->_Optionsspacing_Action();
        g->_Optionstextcolor_Action();
    }
    WeventStaggarSpacing &spacing = sheetOn<WeventStaggarSpacing>(*second);
    Wpictextcolor &colours = sheetOn<Wpictextcolor>(*second);
    first->systemActivated();
    // The test means something only while the other picture is in front: a sheet acting on the
    // front window would then change first instead of second.
    ASSERT_EQ(Window::WindowAt(0), first.get());

    spacing.Slider1->setValue(12);
    spacing.PushButton1_Action();
    // The spacing sheet's OK has already laid this picture out again, and the colour sheet opened
    // before that must still reach its labels.
    colours.CBspans->setValue(true);
    colours.PushButton1_Action();
    EXPECT_EQ(second->Vspacing, 12);
    EXPECT_EQ(second->NGspan[1]->name->FillColor, RGB(0, 0, 0));
    EXPECT_EQ(first->Vspacing, 5);
    EXPECT_EQ(first->NGspan[1]->name->FillColor, grey);
    EXPECT_FALSE(sheetOn<WeventStaggarSpacing>(*first).isClosed()) << "the other sheet stays";
}

} // namespace
