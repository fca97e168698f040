// The date-input control on a host window: the day menu following month and
// year, the year field's digit rule, the era, and the derived labels, all as
// a host filling it (in the order year, era, month, day) or a user typing.

#include "EditorTestSupport.h"
#include "editors/DateInputCC.h"
#include "model/ParametersModule.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using EditorTest::typeKey;
using EditorTest::typeText;

namespace {

// Each test gets a fresh control embedded in a plain window and reads its result from the
// control's own fields, menus and labels. Menu indexes count from 0, so month 2 is March and day
// index 14 is the 15th.
class DateInputCCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParametersModule::resetDateConstants();
        host = Window::Make<Window>();
        box = new DateInputCC;
        box->EmbedWithin(host, 1, 1, -1, -1);
    }
    void TearDown() override { EditorTest::closeAllWindows(); }

    // As the editors' fill routines set a date.
    void fill(const QString &year, bool bc, int monthIndex, int dayIndex)
    {
        // The year goes in before the era because emptying the year puts the era back to AD. The
        // day comes last because its rows depend on month and year: index 28 in February exists
        // for 2024 but not for 2023.
        box->EFyear()->setText(year);
        box->RBad()->setValue(!bc);
        box->RBbc()->setValue(bc);
        box->PMmonths()->setListIndex(monthIndex);
        box->PMday()->setListIndex(dayIndex);
    }

    Window *host = nullptr;
    DateInputCC *box = nullptr;
};

TEST_F(DateInputCCTest, OpensOnYearZeroADFirstOfJanuary)
{
    EXPECT_EQ(box->EFyear()->Text(), "0");
    EXPECT_TRUE(box->RBad()->Value());
    EXPECT_EQ(box->PMmonths()->ListCount(), 12);
    EXPECT_EQ(box->PMmonths()->List(5), "June");
    EXPECT_EQ(box->PMmonths()->ListIndex(), 0);
    EXPECT_EQ(box->PMday()->ListCount(), 31);
    EXPECT_EQ(box->PMday()->ListIndex(), 0);
    EXPECT_EQ(box->stdayofyear()->Text(), "day 1");
    EXPECT_EQ(box->TC1()->Hours(), 0);
    EXPECT_EQ(box->size(), QSize(450, 80));
}

TEST_F(DateInputCCTest, FebruaryRowsFollowTheYearDigitsInEitherEra)
{
    // The digits are judged as a plain number whatever the era: 2000 divides by 400 and gets 29
    // rows, 1900 divides by 100 but not by 400 and gets 28, BC as well as AD. An empty year counts
    // like 0, which is a leap year here.
    const struct { const char *year; bool bc; int rows; } cases[] = {
        {"2000", false, 29}, {"0", false, 29}, {"2024", false, 29}, {"1900", false, 28},
        {"4", true, 29}, {"1900", true, 28}, {"", false, 29},
    };
    for (const auto &c : cases) {
        fill(QString::fromLatin1(c.year), c.bc, 1, 0);
        EXPECT_EQ(box->PMday()->ListCount(), c.rows) << c.year << (c.bc ? " BC" : " AD");
    }
}

TEST_F(DateInputCCTest, DayTwentyNineFollowsTheYearAndComesBackAsARow)
{
    fill("2024", false, 1, 28);
    box->EFyear()->setText("2023");
    // With 2023 the 29th row goes and the choice falls back from index 28 to 27, the last row
    // left. Returning to 2024 restores the row but not the choice, since the earlier day is not
    // remembered.
    EXPECT_EQ(box->PMday()->ListIndex(), 27);
    EXPECT_EQ(box->PMday()->ListCount(), 28);
    box->EFyear()->setText("2024");
    EXPECT_EQ(box->PMday()->ListIndex(), 27);
    EXPECT_EQ(box->PMday()->ListCount(), 29);
}

TEST_F(DateInputCCTest, IdesOfMarch44BC)
{
    fill("44", true, 2, 14);
    EXPECT_EQ(box->PMmonths()->Text(), "Mar");
    EXPECT_EQ(box->PMday()->Text(), "15");
    EXPECT_EQ(box->Styear()->Text(), "44");
    EXPECT_EQ(box->Styear()->TextColor(), QColor(255, 0, 0));
    // 31 days of January, 28 of February and 15 make 74. The count gives February 28 days although
    // 44 divides by 4, because the year is BC.
    EXPECT_EQ(box->stdayofyear()->Text(), "day 74");
    // Setting this one button is enough to recolour the year label: red stands for BC, black for
    // AD.
    box->RBad()->setValue(true);
    EXPECT_EQ(box->Styear()->TextColor(), QColor(0, 0, 0));
}

TEST_F(DateInputCCTest, DayOfYearGivesTheLeapDayToADYearsOnly)
{
    // The day menu and the day count treat BC leap years differently. In 4 BC February still
    // offers a 29th, shown as 31 + 29 = day 60, yet 1 March is 31 + 28 + 1 = day 60 too. In 4 AD 1
    // March is day 61.
    const struct { const char *year; bool bc; int month, day; const char *shown; } cases[] = {
        {"4", true, 2, 0, "day 60"},  {"4", false, 2, 0, "day 61"}, {"4", true, 1, 28, "day 60"},
        {"4", false, 1, 28, "day 60"}, {"2023", false, 11, 30, "day 365"}, {"2024", false, 11, 30, "day 366"},
    };
    for (const auto &c : cases) {
        // A new year alone does not recount the day of the year: the month
        // and day set after it do, when they change.
        fill("1", false, 0, 0);
        fill(QString::fromLatin1(c.year), c.bc, c.month, c.day);
        EXPECT_EQ(box->stdayofyear()->Text(), c.shown) << c.year << (c.bc ? " BC " : " AD ") << c.month << "/" << c.day;
    }
}

TEST_F(DateInputCCTest, YearLabelGroupsThousandsAndZeroMeansAD)
{
    // The control opens with "0" in the field, so it is emptied first to keep that digit out of
    // the typed number.
    box->EFyear()->setText(QString());
    typeText(box->EFyear(), "1234567");
    EXPECT_EQ(box->EFyear()->Text(), "1234567");
    EXPECT_EQ(box->Styear()->Text(), "1,234,567");

    fill("44", true, 2, 14);
    // Emptying the year while BC is chosen must move both radio buttons and the label colour, not
    // just blank the label.
    box->EFyear()->setText(QString());
    EXPECT_TRUE(box->RBad()->Value());
    EXPECT_FALSE(box->RBbc()->Value());
    EXPECT_EQ(box->Styear()->Text(), "");
    EXPECT_EQ(box->Styear()->TextColor(), QColor(0, 0, 0));
}

TEST_F(DateInputCCTest, PastedTextWithANonDigitBecomesZeroAD)
{
    fill("44", true, 2, 14);
    // Selecting everything makes the paste replace "44". The bad text is dropped whole rather than
    // stripped to "124", and the resulting zero takes the era back to AD.
    box->EFyear()->selectAll();
    QGuiApplication::clipboard()->setText("12x4");
    box->EFyear()->paste();
    EXPECT_EQ(box->EFyear()->Text(), "0");
    EXPECT_TRUE(box->RBad()->Value());
}

TEST_F(DateInputCCTest, YearFieldTakesDigitsDeleteAndArrowsOnly)
{
    box->EFyear()->setText("12");
    box->EFyear()->setCursorPosition(2);
    typeText(box->EFyear(), "a-");
    EXPECT_EQ(box->EFyear()->Text(), "12");
    typeKey(box->EFyear(), Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(box->EFyear()->Text(), "1");
    // The arrow moves the cursor before the remaining "1", so the 9 lands in front and gives "91".
    typeKey(box->EFyear(), Qt::Key_Left);
    typeText(box->EFyear(), "9");
    EXPECT_EQ(box->EFyear()->Text(), "91");
}

TEST_F(DateInputCCTest, TwelfthTypedDigitIsRefusedButCodeKeepsElevenOrMore)
{
    box->EFyear()->setText(QString());
    // The limit of eleven digits applies to typing. Text set by code passes it, as the fifteen
    // digits below show, so stored years are not cut short.
    typeText(box->EFyear(), "123456789012");
    EXPECT_EQ(box->EFyear()->Text(), "12345678901");
    box->EFyear()->setText("98765432109");
    EXPECT_EQ(box->EFyear()->Text(), "98765432109");
    EXPECT_EQ(box->Styear()->Text(), "98,765,432,109");
    box->EFyear()->setText("123456789012345");
    EXPECT_EQ(box->EFyear()->Text(), "123456789012345");
}

TEST_F(DateInputCCTest, MonthKeysAreTheTopRowOfTheKeyboard)
{
    // The keys run along the row in month order: 1 is January, 0 is the tenth key and so October,
    // then minus and equals give November and December.
    const struct { int qtKey; const char *text; const char *month; } cases[] = {
        {Qt::Key_1, "1", "Jan"}, {Qt::Key_0, "0", "Oct"}, {Qt::Key_Minus, "-", "Nov"},
        {Qt::Key_Equal, "=", "Dec"}, {Qt::Key_5, "5", "May"},
    };
    for (const auto &c : cases) {
        typeKey(box->PMmonths(), c.qtKey, QString::fromLatin1(c.text));
        EXPECT_EQ(box->PMmonths()->Text(), c.month) << c.text;
    }
}

TEST_F(DateInputCCTest, TypedDaysOfOneOrTwoDigits)
{
    // A number past the month's end takes its last day, so 45 in April gives 30, and "00" gives
    // the 1st.
    const struct { int month; const char *keys; int day; } cases[] = {
        {0, "31", 31}, {3, "45", 30}, {3, "31", 30}, {0, "09", 9}, {0, "00", 1}, {1, "4", 4},
    };
    for (const auto &c : cases) {
        fill("2023", false, c.month, 0);
        // The digit waiting for a partner is kept in this label. Left over from the case before,
        // it would pair with the first key of the next one.
        box->stholdday()->setText(QString());
        typeText(box->PMday(), QString::fromLatin1(c.keys));
        EXPECT_EQ(box->PMday()->ListIndex() + 1, c.day) << "month " << c.month << " keys " << c.keys;
    }
    EXPECT_EQ(box->stholdday()->Text(), "4"); // a lone digit waits for a second one
}

TEST_F(DateInputCCTest, MonthChangeKeepsTheDayOrTakesTheMonthsLast)
{
    fill("2023", false, 2, 30);
    box->PMmonths()->setListIndex(3);
    EXPECT_EQ(box->PMday()->ListIndex() + 1, 30);
    fill("2023", false, 0, 30);
    box->PMmonths()->setListIndex(1);
    EXPECT_EQ(box->PMday()->ListIndex() + 1, 28);
    // May has 31 days, but the choice stays at 28: the 31st picked in January was lost on passing
    // through February.
    box->PMmonths()->setListIndex(4);
    EXPECT_EQ(box->PMday()->ListIndex() + 1, 28);
}

TEST_F(DateInputCCTest, EraKeysOnAFocusedButton)
{
    typeKey(box->RBad(), Qt::Key_Underscore, "_");
    EXPECT_TRUE(box->RBbc()->Value());
    EXPECT_FALSE(box->RBad()->Value());
    typeKey(box->RBbc(), Qt::Key_Plus, "+");
    EXPECT_TRUE(box->RBad()->Value());
    EXPECT_FALSE(box->RBbc()->Value());
}

} // namespace
