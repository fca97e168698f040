// The date-parsing options sheet: it opens showing the settings in force,
// and each control writes its setting the moment it changes.

#include "EditorTestSupport.h"
#include "editors/WrecordsDateParsing.h"
#include "model/RecordsModule.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks that the options sheet and two global settings agree. parse_abbSeting true shows as
// RadioButton1, month first, and false as RadioButton2; parse_checkForeign shows as CheckBox1. A
// sheet reads the settings as it is made, so tests set them before Window::Make, and clicks on the
// controls write them at once, leaving PushButton1 only to close the sheet.
class WrecordsDateParsingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordsModule::parse_abbSeting = true;
        RecordsModule::parse_checkForeign = true;
    }
    void TearDown() override
    {
        EditorTest::closeAllWindows();
        // The settings are globals that outlive the fixture, so both go back to true for whatever
        // test runs next.
        SetUp();
    }
};

TEST_F(WrecordsDateParsingTest, FreshSheetShowsBothOnAndOKChangesNothing)
{
    auto *w = Window::Make<WrecordsDateParsing>();
    EXPECT_TRUE(w->RadioButton1()->Value());
    EXPECT_FALSE(w->RadioButton2()->Value());
    EXPECT_TRUE(w->CheckBox1()->Value());
    EXPECT_EQ(w->StaticText1()->Text().count('\n'), 1);
    // Return works as PushButton1 does.
    EditorTest::typeKey(w, Qt::Key_Return, "\r");
    EXPECT_TRUE(w->isClosed());
    EXPECT_TRUE(RecordsModule::parse_abbSeting);
    EXPECT_TRUE(RecordsModule::parse_checkForeign);
}

// A user who chose day first must see it ticked, or the next paste swaps
// day and month.
TEST_F(WrecordsDateParsingTest, TheSheetOpensOnTheSettingsInForceAndWritesNothingBack)
{
    struct Case {
        bool monthFirst, foreign;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    // All four combinations are tried, so a control tied to the wrong setting shows up: with false
    // and true, RadioButton2 must be on and the box ticked, and closing must leave both values as
    // they were.
    for (const Case &c : cases) {
        RecordsModule::parse_abbSeting = c.monthFirst;
        RecordsModule::parse_checkForeign = c.foreign;
        auto *w = Window::Make<WrecordsDateParsing>();
        EXPECT_EQ(w->RadioButton1()->Value(), c.monthFirst) << c.monthFirst << c.foreign;
        EXPECT_EQ(w->RadioButton2()->Value(), !c.monthFirst) << c.monthFirst << c.foreign;
        EXPECT_EQ(w->CheckBox1()->Value(), c.foreign) << c.monthFirst << c.foreign;
        w->PushButton1()->click();
        EXPECT_EQ(RecordsModule::parse_abbSeting, c.monthFirst);
        EXPECT_EQ(RecordsModule::parse_checkForeign, c.foreign);
    }
}

TEST_F(WrecordsDateParsingTest, DayFirstStaysUntilTheUserChangesItAgain)
{
    auto *w = Window::Make<WrecordsDateParsing>();
    w->RadioButton2()->click();
    // Read before PushButton1 is pressed: the click on the radio button has already written the
    // setting.
    EXPECT_FALSE(RecordsModule::parse_abbSeting);
    EXPECT_FALSE(w->RadioButton1()->Value());
    w->PushButton1()->click();
    EXPECT_FALSE(RecordsModule::parse_abbSeting);

    // A second sheet must start from the stored false, not from month first.
    auto *again = Window::Make<WrecordsDateParsing>();
    EXPECT_FALSE(again->RadioButton1()->Value());
    EXPECT_TRUE(again->RadioButton2()->Value());
    again->RadioButton2()->click(); // already on: no change, so no setting
    EXPECT_FALSE(RecordsModule::parse_abbSeting);
    again->RadioButton1()->click();
    EXPECT_TRUE(RecordsModule::parse_abbSeting);
    EXPECT_FALSE(again->RadioButton2()->Value());
}

TEST_F(WrecordsDateParsingTest, UntickingTheBoxTurnsForeignMonthsOffAtOnce)
{
    auto *w = Window::Make<WrecordsDateParsing>();
    // SetUp left the setting true, so the box starts ticked and this click clears it.
    w->CheckBox1()->click();
    EXPECT_FALSE(RecordsModule::parse_checkForeign);
    w->PushButton1()->click();
    EXPECT_FALSE(RecordsModule::parse_checkForeign);
}

} // namespace
