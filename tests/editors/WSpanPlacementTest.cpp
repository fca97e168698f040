// The span placement sheet: it opens on the timeline window's choice, Tab
// swaps the choice, "set" stores it, Cmd-W and Cmd-. leave it as it was.

#include "CategoryTestSupport.h"
#include "editors/WSpanPlacement.h"
#include "platform/RadioButton.h"

#include <QPushButton>

namespace {

// Drives the placement sheet through its buttons and keys and reads the result from
// SpanStartOnNewLine on a timeline window. Tests open the sheet within a window, read the selected
// caption with choice, change it by a click or by tab, then either press PushButton1, which stores
// the choice, or leave by a command key, which does not. The flag belongs to each timeline, so
// tests also look at the window that must stay untouched.
class SpanPlacement : public CategoryTest::Fixture {
protected:
    static WSpanPlacement *openOn(NewTimelineW *timeline)
    {
        timeline->Show();
        auto *d = Window::Make<WSpanPlacement>();
        d->ShowWithin(timeline);
        return d;
    }
    static QString choice(const WSpanPlacement *d)
    {
        // The inequality fails when neither button is on as well as when both are, so the caption
        // returned below names a single choice.
        EXPECT_NE(d->RadioButton1()->Value(), d->RadioButton2()->Value()) << "always exactly one";
        return d->RadioButton1()->Value() ? d->RadioButton1()->Caption() : d->RadioButton2()->Caption();
    }
    static void tab(WSpanPlacement *d) { EditorTest::typeKey(d->RadioButton1(), Qt::Key_Tab, QStringLiteral("\t")); }
};

// Compared with the radio captions letter for letter: newLine goes with SpanStartOnNewLine true,
// fillIn with false.
const QString newLine = QStringLiteral("start on new line (and new inner circle).");
const QString fillIn = QStringLiteral("fill in (used lines and circles) where possible.");

TEST_F(SpanPlacement, OpensOnTheWindowsChoiceAndSetStoresIt)
{
    WSpanPlacement *d = openOn(mainWindow());
    EXPECT_EQ(choice(d), fillIn) << "a window never set fills in";
    d->RadioButton1()->click();
    d->PushButton1()->click();
    EXPECT_TRUE(d->isClosed());
    EXPECT_TRUE(mainWindow()->SpanStartOnNewLine);
    EXPECT_FALSE(App::theFileIsChanged);

    d = openOn(mainWindow());
    EXPECT_EQ(choice(d), newLine);
    // Return on the sheet does the same as PushButton1.
    EditorTest::typeKey(d, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(d->isClosed());
    EXPECT_TRUE(mainWindow()->SpanStartOnNewLine) << "set with the choice unchanged";
}

TEST_F(SpanPlacement, TabSwapsAndCommandKeysLeaveTheWindowAsItWas)
{
    for (const auto &[key, text] : {std::pair{Qt::Key_W, "w"}, {Qt::Key_W, "W"}, {Qt::Key_Period, "."}}) {
        WSpanPlacement *d = openOn(mainWindow());
        tab(d);
        EXPECT_EQ(choice(d), newLine);
        tab(d);
        // The third Tab makes the count odd, fillIn to newLine to fillIn to newLine, so the
        // closing key has a changed choice to drop.
        tab(d);
        EXPECT_EQ(choice(d), newLine) << "each Tab swaps once";
        EditorTest::typeKey(d, key, QString::fromLatin1(text), Qt::ControlModifier);
        EXPECT_TRUE(d->isClosed()) << text;
        EXPECT_FALSE(mainWindow()->SpanStartOnNewLine) << text;
    }
}

TEST_F(SpanPlacement, EachTimelineWindowKeepsItsOwnChoice)
{
    NewTimelineW *sub = Window::Make<NewTimelineW>();
    RecordsModule::w_timeline.push_back(sub);
    WSpanPlacement *d = openOn(sub);
    tab(d);
    d->PushButton1()->click();
    EXPECT_TRUE(sub->SpanStartOnNewLine);
    EXPECT_FALSE(mainWindow()->SpanStartOnNewLine);
    EXPECT_EQ(choice(openOn(mainWindow())), fillIn);
}

// The user works another window while the sheet is open, then clicks back
// onto the sheet: the other window now stands right behind it, and the
// choice still goes to the timeline the sheet was shown within.
TEST_F(SpanPlacement, SetStoresIntoItsTimelineAfterAnotherWindowWasActive)
{
    WSpanPlacement *d = openOn(mainWindow());
    Window *other = Window::Make<Window>();
    other->Show();
    d->systemActivated();
    EXPECT_EQ(choice(d), fillIn) << "the timeline's choice, again";
    d->RadioButton1()->click();
    d->PushButton1()->click();
    EXPECT_TRUE(d->isClosed());
    EXPECT_TRUE(mainWindow()->SpanStartOnNewLine);
    other->Close();
}

TEST_F(SpanPlacement, WithoutATimelineWindowBehindNothingIsStored)
{
    Window *other = Window::Make<Window>();
    other->Show();
    auto *d = Window::Make<WSpanPlacement>();
    d->ShowWithin(other);
    // The sheet's initial button is the opposite of the main window's false, so a store into that
    // timeline by mistake would show up in the last check.
    EXPECT_EQ(choice(d), newLine) << "as made";
    d->PushButton1()->click();
    EXPECT_TRUE(d->isClosed());
    EXPECT_FALSE(mainWindow()->SpanStartOnNewLine);
}

} // namespace
