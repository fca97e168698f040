// The option sheets of the event and span lists: display (font, size, grid
// lines, date forms) and output (what the detail text takes).

#include "ListFixture.h"

#include "lists/WListsDisplay.h"
#include "lists/WListsOutput.h"
#include "model/RecordsModule_dates.h"
#include "platform/CheckBox.h"
#include "platform/FontList.h"
#include "platform/PopupMenu.h"

#include <QPushButton>

namespace {

using ListTest::Ev;
using ListTest::Sp;

// Each test opens a list on the single event or span that SetUp stores, runs one of its option
// commands and checks what the sheet leaves on the list. The display and output helpers both go
// through withSheet, which puts the test's lambda into the modal hook of Window, so the lambda
// runs during the command with the sheet in hand. There it reads and sets the boxes; button 0 of
// PushButton1 writes them to the list and button 1 drops them. The list is then checked after the
// command has returned. The hook is static and shared by all windows, so it must not outlive the
// lambda it holds.
class ListOptions : public ListTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The dates are year, month, day, hour, minute and second, so the landing is at 20:17:40
        // on 20 July 1969; a span takes a second date for its end.
        setEvents({{QStringLiteral("Landing"), QStringLiteral("1969,07,20,20,17,40")}});
        setSpans({{QStringLiteral("Voyage"), QStringLiteral("1969,07,16,13,32,00"), QStringLiteral("1969,07,24,16,50,35")}});
    }
    void TearDown() override
    {
        // Cleared before the fixture closes down, so that no window handled there can reach a
        // lambda whose captured references are gone.
        Window::setModalHook(nullptr);
        Fixture::TearDown();
    }

    // Runs the list's command with the sheet of class S handed to act, then
    // closes the sheet if act left it open.
    template <class S> static void withSheet(RecordList *list, bool (RecordList::*command)(),
                                             const std::function<void(S &)> &act)
    {
        // The lambda holds list and act by reference, which is sound because the hook is taken out
        // before this function returns. A window of another class makes the cast null, and the
        // assertion then leaves the lambda only, not the test.
        Window::setModalHook([&](Window *modal) {
            auto *sheet = dynamic_cast<S *>(modal);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->owner(), list);
            act(*sheet);
            if (!sheet->isClosed())
                sheet->Close();
        });
        // The command is a member of RecordList, so one helper serves both kinds of list. It is
        // expected to return false whether the sheet was confirmed or cancelled.
        EXPECT_FALSE((list->*command)());
        Window::setModalHook(nullptr);
    }
    static void display(RecordList *list, const std::function<void(WListsDisplay &)> &act)
    {
        withSheet<WListsDisplay>(list, &RecordList::_OptionsAppearance_Action, act);
    }
    static void output(RecordList *list, const std::function<void(WListsOutput &)> &act)
    {
        withSheet<WListsOutput>(list, &RecordList::_OptionsExport_Action, act);
    }
    static std::vector<RecordList *> bothLists() { return {openEvents(), openSpans()}; }
};

// ---- Display --------------------------------------------------------------------------

TEST_F(ListOptions, ANewListOpensTheDisplaySheetAsItIs)
{
    for (RecordList *list : bothLists()) {
        SCOPED_TRACE(list->Title().toStdString());
        display(list, [](WListsDisplay &s) {
            EXPECT_EQ(s.PopupMenu2->Text(), QStringLiteral("12"));
            EXPECT_TRUE(s.CBtime->Value());
            EXPECT_FALSE(s.CBmonthNumbers->Value());
            EXPECT_TRUE(s.CBgridH->Value());
            EXPECT_TRUE(s.CBgridV->Value());
            // isHidden tells whether the box itself was hidden; isVisible would also be false
            // while the sheet is not yet on the screen.
            EXPECT_FALSE(s.CBtime->isHidden());
            EXPECT_FALSE(s.CBmonthNumbers->isHidden());
            EXPECT_TRUE(s.CBdbtext->isHidden());
        });
    }
}

TEST_F(ListOptions, TheSizeRowFollowsTheListAndASizeNotOfferedKeepsTwelve)
{
    struct Case {
        int size;
        QString shown;
    };
    Window3 *list = openEvents();
    // The odd case is 11, which the sheet does not offer: the row shows 12, and OK then writes
    // that 12 over the list's 11. The size is set on the list box directly because the sheet could
    // not produce it.
    for (const Case &c : {Case{10, "10"}, Case{18, "18"}, Case{11, "12"}}) {
        list->ListBox1()->setTextSize(c.size);
        display(list, [&](WListsDisplay &s) {
            EXPECT_EQ(s.PopupMenu2->Text(), c.shown) << c.size;
            s.PushButton1_Action(0);
        });
        EXPECT_EQ(list->ListBox1()->TextSize(), c.shown.toInt()) << c.size;
    }
}

// Names whose start has no script of its own (digits, dashes and times
// before a Hebrew, Devanagari or Thai word) and plain names beside them
// read their first characters in the events list in the fonts and at the
// sizes chosen in the Display sheet, proportional and monospaced, the
// window as wide as its list needs, as the view cuts them (ListBoxCutNamesTest holds that cut against the view's
// pixels).
TEST_F(ListOptions, CutNamesReadTheirFirstCharactersInTheFontsAndSizesChosen)
{
    // The first name's "2024-12-19 10:30:45 " is 10 + 1 + 8 + 1 = 20 characters, so the start that
    // must stay readable ends right where the Devanagari word begins. The row of narrow letters
    // and the plain name are there for comparison.
    const QStringList names = {
        QStringLiteral("2024-12-19 10:30:45 \u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u093f\u0932\u094d\u0932\u0940"),
        QStringLiteral("2024-12-19 10:30:45 \u2014 20\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"),
        QStringLiteral("2024 1030 1945 0712 2024\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiii tail"),
        QStringLiteral("12.05.2024 \u2013 18:30 \u00b7 \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a"),
        QStringLiteral("Wolfgang Amadeus Mozart's birthday"),
    };
    std::vector<Ev> events;
    // Days 10 to 15 need no padding to two digits and put every event on its own date, the first
    // name being the earliest.
    for (int i = 0; i < names.size(); ++i)
        events.push_back({names[i], QStringLiteral("2024,12,%1,10,30,45").arg(10 + i)});
    setEvents(events);
    Window3 *list = openEvents();
    ListBox &box = *list->ListBox1();
    // The name column is found by its content, not by a fixed number. If no cell of row 0 matches,
    // the loop ends at ColumnCount and the assertion below stops the test before a wrong column is
    // read.
    int nameColumn = 0;
    while (nameColumn < box.ColumnCount() && box.Cell(0, nameColumn) != names[0])
        ++nameColumn;
    ASSERT_LT(nameColumn, box.ColumnCount());
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Monospace")}) {
        // A missing family has no row to select, so the test stops here rather than measure some
        // other font.
        ASSERT_GE(FontList::indexOf(family), 0) << family.toStdString() << " not installed";
        for (std::size_t size = 0; size < std::size(WListsDisplay::sizes); ++size) {
            SCOPED_TRACE(QStringLiteral("%1 %2 pt").arg(family).arg(WListsDisplay::sizes[size]).toStdString());
            display(list, [&](WListsDisplay &s) {
                // The rows of the two menus follow FontList and WListsDisplay::sizes, so an index
                // into either one selects its row.
                s.PopupMenu1->setListIndex(FontList::indexOf(family));
                s.PopupMenu2->setListIndex(int(size));
                s.PushButton1_Action(0);
            });
            // The new font must be laid out before the widths are read. The window then grows or
            // shrinks by what the list lacks: a list 480 wide that needs 560 adds 80 to the
            // window.
            QCoreApplication::processEvents();
            // The window keeps its size through a new font: sized as a user
            // sizes it, to where every column gets what it needs.
            list->setWidth(list->Width() + box.ReadableWidth() - box.width());
            // The new width has to reach the list and its columns before the cells are read as
            // drawn.
            QCoreApplication::processEvents();
            for (int row = 0; row < box.ListCount(); ++row)
                EXPECT_TRUE(ListTest::drawnText(box, row, nameColumn).startsWith(box.Cell(row, nameColumn).left(ListTest::kNameChars)))
                    << ListTest::drawnText(box, row, nameColumn).toStdString();
            // One picture for each family, at 12 points only, and none when the variable is unset
            // or empty.
            if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty() && WListsDisplay::sizes[size] == 12)
                list->grab().save(QStringLiteral("%1/events-list-cut-names-%2.png").arg(shots, family));
        }
    }
}

TEST_F(ListOptions, AFontDifferingOnlyInLetterCaseSelectsItsRow)
{
    const QStringList &families = FontList::Families();
    // A name wholly in capitals equals its own upper-case form and would prove nothing, so a
    // family with some lower-case letter is looked for.
    const auto mixed = std::find_if(families.begin(), families.end(), [](const QString &f) { return f != f.toUpper(); });
    ASSERT_NE(mixed, families.end());
    SpanList *list = openSpans();
    list->ListBox1()->setTextFont(mixed->toUpper());
    display(list, [&](WListsDisplay &s) { EXPECT_EQ(s.PopupMenu1->Text(), *mixed); });
}

TEST_F(ListOptions, GridBoxesLoadWithoutTogglingAndWriteThreeOrOneOnceChanged)
{
    // Style 1 loads as a clear box and style 0 as a ticked one. OK without a change must leave
    // both numbers alone; writing from the boxes regardless would turn the 0 into 3.
    SpanList *list = openSpans();
    list->ListBox1()->setGridLinesHorizontal(1);
    list->ListBox1()->setGridLinesVertical(0);
    display(list, [](WListsDisplay &s) {
        EXPECT_FALSE(s.CBgridH->Value());
        EXPECT_TRUE(s.CBgridV->Value());
        s.PushButton1_Action(0);
    });
    EXPECT_EQ(list->ListBox1()->GridLinesHorizontal(), 1);
    EXPECT_EQ(list->ListBox1()->GridLinesVertical(), 0) << "a loaded style stays until the box changes";

    display(list, [](WListsDisplay &s) {
        s.CBgridH->setValue(true);
        // The vertical box is already ticked from style 0, so setting it to true alone would
        // change nothing. Clearing and ticking it again counts as a change, and OK then writes 3.
        s.CBgridV->setValue(false);
        s.CBgridV->setValue(true);
        s.PushButton1_Action(0);
    });
    EXPECT_EQ(list->ListBox1()->GridLinesHorizontal(), 3);
    EXPECT_EQ(list->ListBox1()->GridLinesVertical(), 3);
    display(list, [](WListsDisplay &s) {
        s.CBgridV->setValue(false);
        s.PushButton1_Action(0);
    });
    EXPECT_EQ(list->ListBox1()->GridLinesVertical(), 1);
}

TEST_F(ListOptions, OKSetsTheDateFormsTheRowsShowAtOnceAndCancelChangesNothing)
{
    Window3 *events = openEvents();
    // Column 3 shows the date; its text with the time and month names is kept to compare with
    // after Cancel and after OK.
    const QString withNames = events->ListBox1()->Cell(0, 3);
    display(events, [](WListsDisplay &s) {
        s.CBtime->setValue(false);
        s.CBmonthNumbers->setValue(true);
        s.PopupMenu2->setListIndex(3);
        // The button itself is clicked here, so its connection to the action is tested along with
        // the action.
        s.PushButton1[1]->click();
    });
    EXPECT_TRUE(events->CBtimeValue);
    EXPECT_TRUE(events->ListUseMonths);
    EXPECT_EQ(events->ListBox1()->TextSize(), 12);
    EXPECT_EQ(events->ListBox1()->Cell(0, 3), withNames);

    display(events, [](WListsDisplay &s) {
        s.CBtime->setValue(false);
        s.CBmonthNumbers->setValue(true);
        s.PushButton1[0]->click();
    });
    EXPECT_FALSE(events->CBtimeValue);
    // The month box is the reverse of the list's flag: ticking CBmonthNumbers clears
    // ListUseMonths, while CBtime and CBtimeValue agree.
    EXPECT_FALSE(events->ListUseMonths);
    EXPECT_EQ(events->ListBox1()->Cell(0, 3), RecordsModule::makedatestring(QStringLiteral("1969,07,20,20,17,40"), false, false));
    // Guards the check above, which would prove little if both date forms gave the same text.
    EXPECT_NE(events->ListBox1()->Cell(0, 3), withNames);
}

TEST_F(ListOptions, EachListsSheetChangesOnlyThatList)
{
    // Both lists stay open together, so a value written to the wrong one would show. The display
    // sheet is tried from the spans and the output sheet from the events, to cover both
    // directions.
    Window3 *events = openEvents();
    SpanList *spans = openSpans();
    display(spans, [](WListsDisplay &s) {
        s.PopupMenu2->setListIndex(4);
        s.CBtime->setValue(false);
        s.PushButton1_Action(0);
    });
    EXPECT_EQ(spans->ListBox1()->TextSize(), 18);
    EXPECT_EQ(events->ListBox1()->TextSize(), 12);
    EXPECT_TRUE(events->CBtimeValue);
    EXPECT_FALSE(spans->CBtimeValue);

    output(events, [](WListsOutput &s) {
        s.CheckBox1[0]->setValue(true);
        s.CheckBox1[4]->setValue(true);
        s.PushButton1_Action(0);
    });
    EXPECT_TRUE(events->UseGraphFont);
    EXPECT_TRUE(events->ExportUseColors);
    EXPECT_FALSE(spans->UseGraphFont);
    EXPECT_FALSE(spans->ExportUseColors);
}

// ---- Output -----------------------------------------------------------------------------

TEST_F(ListOptions, OutputBoxesLoadTheListsOptionsWithTheirCaptionsAndWriteOnOK)
{
    SpanList *list = openSpans();
    output(list, [](WListsOutput &s) {
        for (CheckBox *box : s.CheckBox1)
            EXPECT_FALSE(box->Value());
        // The caption names the choice in force: a clear box speaks of the list's own font or
        // size, a ticked one of the graph's.
        EXPECT_EQ(s.CheckBox1[0]->Caption(), QStringLiteral("use List Font"));
        EXPECT_EQ(s.CheckBox1[1]->Caption(), QStringLiteral("use List Size"));
        EXPECT_FALSE(s.CheckBox1[3]->isEnabled()) << "nothing to embed while no text is added";
        s.CheckBox1[1]->setValue(true);
        EXPECT_EQ(s.CheckBox1[1]->Caption(), QStringLiteral("use Graph Size"));
        // Box 2 comes before box 3, which is disabled until text is added.
        s.CheckBox1[2]->setValue(true);
        s.CheckBox1[3]->setValue(true);
        s.PushButton1_Action(0);
    });
    // The flags stand in the order of boxes 0 to 4. Boxes 1, 2 and 3 were ticked, hence false,
    // true, true, true, false.
    EXPECT_EQ(std::vector<bool>({list->UseGraphFont, list->UseGraphSize, list->AddTextToExport, list->EmbedTextInNames,
                                 list->ExportUseColors}),
              std::vector<bool>({false, true, true, true, false}));

    // The second opening shows that loading keeps box 3 ticked along with box 2. Clearing box 2
    // would also clear box 3, so after Cancel a true EmbedTextInNames shows that neither change
    // reached the list.
    output(list, [](WListsOutput &s) {
        EXPECT_EQ(s.CheckBox1[1]->Caption(), QStringLiteral("use Graph Size")) << "a box loaded checked names its choice";
        EXPECT_TRUE(s.CheckBox1[3]->isEnabled());
        EXPECT_TRUE(s.CheckBox1[3]->Value());
        s.CheckBox1[0]->setValue(true);
        s.CheckBox1[2]->setValue(false);
        s.PushButton1_Action(1);
    });
    EXPECT_FALSE(list->UseGraphFont) << "cancel writes nothing";
    EXPECT_TRUE(list->EmbedTextInNames);
}

TEST_F(ListOptions, UntickingAddTextUnticksAndDisablesEmbedTextWhichComesBackClear)
{
    Window3 *list = openEvents();
    // No button is pressed: the rule between the two boxes holds inside the sheet, before anything
    // is written.
    output(list, [](WListsOutput &s) {
        s.CheckBox1[2]->setValue(true);
        s.CheckBox1[3]->setValue(true);
        s.CheckBox1[2]->setValue(false);
        EXPECT_FALSE(s.CheckBox1[3]->Value());
        EXPECT_FALSE(s.CheckBox1[3]->isEnabled());
        EXPECT_FALSE(s.CheckBox1[3]->isHidden());
        // Ticking box 2 again enables box 3 but does not bring back its earlier tick.
        s.CheckBox1[2]->setValue(true);
        EXPECT_TRUE(s.CheckBox1[3]->isEnabled());
        EXPECT_FALSE(s.CheckBox1[3]->Value());
    });
}

TEST_F(ListOptions, ReopenedListsStartWithEveryOutputOptionClear)
{
    Window3 *list = openEvents();
    output(list, [](WListsOutput &s) {
        s.CheckBox1[0]->setValue(true);
        s.PushButton1_Action(0);
    });
    EXPECT_TRUE(list->UseGraphFont);
    // The options belong to the open window, so closing it drops them. The pointer is taken anew
    // because the closed window must not be used again.
    list->Close();
    list = openEvents();
    EXPECT_FALSE(list->UseGraphFont);
}

} // namespace
