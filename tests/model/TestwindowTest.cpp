// The multi-purpose list window in its uses: the duration picker driven
// through the modal hook, the zone comparison with its Copy text, the hidden
// name sorter, and the secondary sort of another list.

#include "model/testwindow.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Clipboard.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace RecordsModule;

namespace {

// In the text made by copyText, TAB ends each cell and CR ends each row, so counting the two
// characters gives the shape of what was copied.
const QChar CR(13);
const QChar TAB(9);

void flushDeletes()
{
    // Qt holds back a deleteLater until control returns to an event loop, and no loop runs between
    // the steps of a test. Asking for this event type by name delivers those deletions at once and
    // leaves other posted events queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Find is used because Instance would create a window merely to close it. Once the deletion has
// been flushed, the next Instance call builds a new window with the layout title and no remembered
// picks. Pointers to the old window must not be used after this.
void closeListWindow()
{
    if (testwindow *w = testwindow::Find())
        w->Close();
    flushDeletes();
}

// Reads the texts of one column from top to bottom in the order now shown. Columns of zero width
// can be read too, which is how the tests see the hidden list numbers and keys.
QStringList column(const ListBox &list, int c)
{
    QStringList texts;
    for (int r = 0; r < list.ListCount(); ++r)
        texts << list.Cell(r, c);
    return texts;
}

void sendKey(QWidget *to, QEvent::Type type, int key)
{
    // Only Return carries a text, character 13; other keys are sent with an empty one. sendEvent
    // delivers directly, so the window has handled the key by the time this returns.
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Return ? QString(QChar(13)) : QString());
    QApplication::sendEvent(to, &event);
}

// The user presses and lets go of Return while the window is in front.
void pressReturn(testwindow *w)
{
    sendKey(w, QEvent::KeyPress, Qt::Key_Return);
    sendKey(w, QEvent::KeyRelease, Qt::Key_Return);
}

// Plays a real left click at the centre of a cell, so the click takes the path through the view
// instead of calling the window's handler. The row is the position now shown, not the list number.
void clickCell(ListBox &list, int row, int c)
{
    QApplication::processEvents(); // lets Qt lay out a list just shown
    QTreeView *view = list.view();
    const QPoint at = view->visualRect(view->model()->index(row, c)).center();
    // An item view takes its mouse events on the viewport, and visualRect answers in viewport
    // coordinates, so both are used here. On release the set of held buttons must already be
    // empty, hence NoButton in the second event.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
}

// The shift is stored as given and not worked out from the hours. The comparison adds it to the
// record's date: a shift of 6 turns 14:05:09 into 20:05:09.
std::shared_ptr<ZORVtimezone> makeZone(float hours, bool dst, float shift)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->zone = hours;
    z->dst = dst;
    z->shift = shift;
    return z;
}

// One span of the duration picker: its name, the duration as shown and its key.
struct PickerSpan {
    QString name;
    QString shown;
    // Each field is padded with zeros to a fixed width, so comparing keys as plain text orders
    // them as numbers: 000000000 comes before 000000002, and that before 000000003. The shown text
    // could not do this, since "35 days" would follow "3 years".
    QString key;
};

// Three spans in start order, with durations that are not in that order.
const PickerSpan pickerSpans[] = {
    {"war", "3 years", "000000003,00,0000000,00,00,00"},
    {"trip", "35 days", "000000002,00,0000035,04,05,06"},
    {"visit", "1 day", "000000000,00,0000001,00,00,00"},
};

// The list window, the record arrays, the keyboard state, the modal hook and App::File_tz are
// shared by the whole program. The fixture therefore puts them back both before and after each
// test, so that no test depends on the one run before it.
class TestwindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        closeListWindow();
        resetToEmptyDocument();
        Keyboard::releaseAll();
        // The document's zone is 1 without daylight saving, which is the "[TZ= 1]" in the expected
        // file dates. A comparison needs this zone and throws without it.
        App::File_tz = makeZone(1, false, 0);
    }

    void TearDown() override
    {
        // The hook goes first, because a failed test could leave one behind that refers to
        // variables of a finished function. The window is closed here as well, while the editor it
        // points to through durationTaker still exists.
        Window::setModalHook(nullptr);
        Keyboard::releaseAll();
        closeListWindow();
        resetToEmptyDocument();
        App::File_tz = nullptr;
    }

    // What the span editor's duration commands do before they show the picker.
    testwindow *preparePicker(bool adding)
    {
        testwindow *w = testwindow::Instance();
        // The title is more than a caption: it decides whether a pick is remembered as an addition
        // or a subtraction, and which message Return shows when there is none.
        w->setTitle(adding ? testwindow::addTitle : testwindow::subtractTitle);
        w->StaticText1()->setVisible(true);
        w->PushButton1()->setText(QStringLiteral("cancel"));
        ListBox &list = *w->ListBox1();
        list.DeleteAllRows();
        list.setHeadings(QStringLiteral("name\tduration"));
        // Four columns, of which the last two have no width: column 2 holds the list number and
        // column 3 the sortable key. They travel with their row when the list is sorted, so a row
        // can still be identified in any order.
        list.setColumnWidths(QStringLiteral("50%, 50%, 0%, 0%"));
        // List numbers start at 1 while rows start at 0, so "war" in row 0 gets "00001". The five
        // padded digits let the numbers be sorted as text.
        int n = 0;
        for (const PickerSpan &s : pickerSpans)
            list.AddRow(QStringList{s.name, s.shown, QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0')), s.key});
        // The window keeps a plain pointer to the fixture's editor and writes the picked number
        // and duration through it, so the editor must outlive the window.
        w->durationTaker = &editor;
        return w;
    }

    // Shows the picker modally; the hook plays the user.
    void showPicker(testwindow *w, std::function<void(testwindow *)> user)
    {
        // The user's steps contain expectations of their own. If ShowModal never called the hook,
        // they would be skipped without a failure, so this flag proves that they ran.
        bool ran = false;
        Window::setModalHook([&](Window *shown) {
            ran = true;
            ASSERT_EQ(shown, w);
            user(w);
        });
        w->ShowModal();
        // The hook captures locals of this function by reference and must be gone before it
        // returns.
        Window::setModalHook(nullptr);
        EXPECT_TRUE(ran);
    }

    // Receives the result: durationpic is the list number picked, or -1 after cancel, and
    // durationtime is the duration text. A fresh one has durationpic 0.
    DurationHandOver editor;
};

} // namespace

// ---- The window itself -------------------------------------------------------

TEST_F(TestwindowTest, FirstReferenceMakesAnInvisibleWindowWithTheLayoutTitle)
{
    testwindow *w = testwindow::Instance();
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(w->Title(), "Bad Records");
    // -1 stands for "nothing picked yet". Additions and subtractions each have their own memory.
    EXPECT_EQ(w->TheAddListNumber, -1);
    EXPECT_EQ(w->theSubtractListNumber, -1);
    EXPECT_FALSE(w->iszonecompare);
    EXPECT_EQ(w->ListBox1()->ColumnCount(), 4);
    EXPECT_EQ(w->ListBox1()->Heading(2), "end or  duration");
    EXPECT_EQ(w->PushButton1()->text(), "close");
    EXPECT_TRUE(w->L2()->isHidden());
    EXPECT_EQ(testwindow::Instance(), w);
}

// At 600 by 400 the list leaves 40 pixels below it, and the button row starts 30 above the bottom
// edge. The text runs from 16 to 374, which ends 5 pixels before the button at 379.
TEST_F(TestwindowTest, ResizingKeepsTheListAndButtonRowAtTheirDistances)
{
    testwindow *w = testwindow::Instance();
    w->Show();
    w->setSize(600, 400);
    EXPECT_EQ(w->ListBox1()->geometry(), QRect(0, 0, 600, 360));
    EXPECT_EQ(w->PushButton1()->geometry(), QRect(379, 370, 69, 20));
    EXPECT_EQ(w->StaticText1()->geometry(), QRect(16, 370, 358, 20));
}

// ---- Duration picker ---------------------------------------------------------------

TEST_F(TestwindowTest, PickHandsOverTheDurationAndRemembersTheRowForItsTitle)
{
    struct Case {
        bool adding;
        int row;
        int remembered; // the list number expected under the picked title
    };
    // Row 1 is "trip" with list number 2, row 2 is "visit" with number 3. The number under the
    // other title has to stay at -1, which shows that the two memories do not mix.
    for (const Case c : {Case{true, 1, 2}, Case{false, 2, 3}}) {
        testwindow *w = preparePicker(c.adding);
        showPicker(w, [&](testwindow *shown) { clickCell(*shown->ListBox1(), c.row, 0); });
        EXPECT_FALSE(w->Visible());
        EXPECT_FALSE(w->isClosed()) << "a pick hides the window without closing it";
        EXPECT_EQ(editor.durationpic, c.remembered);
        EXPECT_EQ(w->TheAddListNumber, c.adding ? c.remembered : -1);
        EXPECT_EQ(w->theSubtractListNumber, c.adding ? -1 : c.remembered);
        // Closing forgets the remembered numbers, so the second case starts again from -1 under
        // both titles.
        closeListWindow();
    }
    // The last pick: list number 3, "visit".
    EXPECT_EQ(editor.durationtime, "0,00,1,00,00,00");
}

TEST_F(TestwindowTest, PickWritesYearsAndDaysWithoutLeadingZeros)
{
    testwindow *w = preparePicker(true);
    // Calls the click handler directly, without a modal showing. The key
    // 000000002,00,0000035,04,05,06 loses the padding of its first and third fields only; the
    // two-digit fields keep theirs, giving 2,00,35,04,05,06.
    w->ListBox1_CellClick(1, 1, 0, 0);
    EXPECT_EQ(editor.durationpic, 2);
    EXPECT_EQ(editor.durationtime, "2,00,35,04,05,06");
}

TEST_F(TestwindowTest, ReturnWithoutAPickShowsTheMessageAndStaysOpen)
{
    for (const bool adding : {true, false}) {
        testwindow *w = preparePicker(adding);
        // Rows in another order: Return still re-sorts them by list number.
        w->ListBox1()->setSortedColumn(0);
        // Descending by name shows war, visit, trip, which is list numbers 1, 3, 2. Finding 1, 2,
        // 3 afterwards therefore proves that Return sorted the rows again. Column and direction
        // must both be set before Sort, which works from them.
        w->ListBox1()->setColumnSortDirection(0, ListBox::SortDescending);
        w->ListBox1()->Sort();
        ScriptedDialogs::clear();
        // A marker value: it must still be 7 afterwards, since a Return that finds no earlier pick
        // hands nothing over.
        editor.durationpic = 7;
        showPicker(w, [&](testwindow *shown) {
            pressReturn(shown);
            EXPECT_TRUE(shown->Visible());
            // Return leaves the picker open in this case, so the played user has to end the modal
            // showing.
            shown->Hide();
        });
        EXPECT_EQ(ScriptedDialogs::lastMessage(),
                  adding ? "No previous addition recorded." : "No previous subtraction recorded.");
        EXPECT_EQ(column(*w->ListBox1(), 2), QStringList({"00001", "00002", "00003"}));
        EXPECT_EQ(editor.durationpic, 7);
    }
}

TEST_F(TestwindowTest, ReturnTakesTheRememberedSpanWhateverTheOrderShown)
{
    testwindow *w = preparePicker(true);
    // The first showing picks row 0, "war", only to fill the memory under the add title.
    showPicker(w, [](testwindow *shown) { shown->ListBox1_CellClick(0, 0, 0, 0); });
    ASSERT_EQ(w->TheAddListNumber, 1);
    // Emptied so that the values checked below can only have come from Return and not from the
    // click before it.
    editor = {};
    showPicker(w, [](testwindow *shown) {
        shown->ListBox1()->PressHeader(0); // sorted by name now: "war" is no longer row 0
        ASSERT_NE(shown->ListBox1()->Cell(0, 0), "war");
        pressReturn(shown);
    });
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(editor.durationpic, 1);
    // A click strips the padding from the key, but Return passes it on unchanged, so whoever reads
    // durationtime has to accept both forms.
    EXPECT_EQ(editor.durationtime, "000000003,00,0000000,00,00,00") << "Return hands the key over as it stands";
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(TestwindowTest, RememberedPickBeyondTheListCountsAsNone)
{
    testwindow *w = preparePicker(false);
    // The list has three rows, so number 5 refers to no span and is treated like no pick at all.
    // The limit includes the last row: 3 is accepted further down.
    w->theSubtractListNumber = 5; // spans were deleted since the pick
    EXPECT_EQ(w->rememberedListNumber(), -1);
    showPicker(w, [](testwindow *shown) {
        pressReturn(shown);
        shown->Hide();
    });
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "No previous subtraction recorded.");
    EXPECT_EQ(editor.durationpic, 0);
    w->theSubtractListNumber = 3;
    EXPECT_EQ(w->rememberedListNumber(), 3);
}

// Cancel reports -1 to the editor and only hides the window, so it can be shown again. The close
// box leaves the editor's earlier pick of 2 alone and ends the window itself.
TEST_F(TestwindowTest, CancelClearsThePickButTheCloseBoxLeavesIt)
{
    testwindow *w = preparePicker(true);
    editor = {2, QStringLiteral("2,00,35,04,05,06")};
    showPicker(w, [](testwindow *shown) { shown->PushButton1()->click(); });
    EXPECT_EQ(editor.durationpic, -1);
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(w->isClosed());

    editor = {2, QStringLiteral("2,00,35,04,05,06")};
    showPicker(w, [](testwindow *shown) { shown->Close(); });
    EXPECT_EQ(editor.durationpic, 2);
    // The closed window is deleted here; w is dangling from this line on.
    flushDeletes();
    EXPECT_EQ(testwindow::Find(), nullptr);
}

TEST_F(TestwindowTest, DurationHeadingSortsByTheHiddenKeyAlternatingDirection)
{
    testwindow *w = preparePicker(true);
    ListBox &list = *w->ListBox1();
    // The first press sorts by the key in column 3 from longest to shortest, and the next one
    // reverses it. The list still reports column 1 as the heading pressed, with the direction kept
    // there, although the order comes from another column.
    list.PressHeader(1);
    EXPECT_EQ(column(list, 0), QStringList({"war", "trip", "visit"}));
    EXPECT_EQ(list.HeadingIndex(), 1);
    EXPECT_EQ(list.ColumnSortDirection(1), ListBox::SortDescending);
    list.PressHeader(1);
    EXPECT_EQ(column(list, 0), QStringList({"visit", "trip", "war"}));
    EXPECT_EQ(list.ColumnSortDirection(1), ListBox::SortAscending);
    list.PressHeader(0);
    EXPECT_EQ(column(list, 0), QStringList({"trip", "visit", "war"}));
}

// Which rule a heading follows depends on the title. Here column 1 is compared as text, character
// by character, so "10" comes before "9".
TEST_F(TestwindowTest, UnderTheLayoutTitleTheSecondHeadingSortsByItsOwnText)
{
    testwindow *w = testwindow::Instance();
    ListBox &list = *w->ListBox1();
    list.AddRow(QStringList{"a", "9", "x", "1"});
    list.AddRow(QStringList{"b", "10", "y", "2"});
    list.PressHeader(1);
    EXPECT_EQ(column(list, 1), QStringList({"10", "9"}));
}

// ---- Zone comparison ---------------------------------------------------------------

namespace {

// Three events, index order differing from time order: event 2 first (-5
// with daylight saving, 6 hours to the document's zone), then event 3 (no
// zone), then event 1 (a zone whose shift is 0).
void threeEvents()
{
    // The record arrays count from 1. Esorted maps a place in time order to an event index, so
    // Esorted[1] = 2 says that event 2 is the earliest.
    Ecount = 3;
    Ename[1] = QStringLiteral("late");
    Estring[1] = QStringLiteral("2005,03,09,08,00,00");
    E_tz[1] = makeZone(1, false, 0);
    Ename[2] = QStringLiteral("early");
    Estring[2] = QStringLiteral("2005,03,07,14,05,09");
    E_tz[2] = makeZone(-5, true, 6);
    // E_tz[3] is left unset on purpose: a record without a zone shows its date without a zone mark
    // and "no rec zone" in the file column.
    Ename[3] = QStringLiteral("middle");
    Estring[3] = QStringLiteral("2005,03,08,10,30,00");
    Esorted[1] = 2;
    Esorted[2] = 3;
    Esorted[3] = 1;
}

} // namespace

TEST_F(TestwindowTest, EventComparisonListsBothDatesInTimeOrder)
{
    threeEvents();
    testwindow *w = testwindow::Instance();
    w->compareZones(false);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(w->iszonecompare);
    EXPECT_EQ(w->Title(), "Events:  Record/File TimeZone Compare");
    EXPECT_FALSE(w->StaticText1()->isVisible());
    EXPECT_FALSE(w->StaticText1()->isEnabled());
    const ListBox &list = *w->ListBox1();
    EXPECT_EQ(list.ColumnCount(), 4);
    EXPECT_EQ((QStringList{list.Heading(0), list.Heading(1), list.Heading(2), list.Heading(3)}),
              QStringList({"", "name", "R-date", "F-date"}));
    EXPECT_EQ(list.ColumnWidthActual(0), 0);
    // Column 0 has no width and holds the place in time order, padded to four digits so that it
    // sorts as text.
    EXPECT_EQ(column(list, 0), QStringList({"0001", "0002", "0003"}));
    // The hidden column is left out of the copy. For "early", 14:05:09 plus the shift of 6 hours
    // is 20:05:09 in the document's zone, and the plus sign after -5 marks daylight saving.
    EXPECT_EQ(w->copyText(),
              "early\t2005/03/07  14:05:09 [TZ= -5+]\t2005/03/07  20:05:09 [TZ= 1]\t\r"
              "middle\t2005/03/08  10:30:00\tno rec zone\t\r"
              "late\t2005/03/09  08:00:00 [TZ= 1]\t2005/03/09  08:00:00 [TZ= 1]\t\r");
}

TEST_F(TestwindowTest, SpanComparisonFillsStartAndEndColumns)
{
    Scount = 2;
    Sname[1] = QStringLiteral("zoned");
    // Element 0 is unused; 1 is the start and 2 the end. The same shift applies to both: with -2
    // hours, 10:00 becomes 08:00 and 11:00 becomes 09:00.
    Sstring[1] = {QString(), QStringLiteral("2001,01,01,10,00,00"), QStringLiteral("2001,01,02,11,00,00")};
    S_tz[1] = makeZone(3, false, -2);
    Sname[2] = QStringLiteral("plain");
    Sstring[2] = {QString(), QStringLiteral("2000,06,01,00,00,00"), QStringLiteral("2000,06,30,23,59,59")};
    // The second span starts in 2000 and the first in 2001, so the rows come out in the opposite
    // order to the indexes.
    Ssorted[1] = 2;
    Ssorted[2] = 1;
    testwindow *w = testwindow::Instance();
    w->compareZones(true);
    EXPECT_EQ(w->Title(), "Spans:  Record/File TimeZone Compare");
    const ListBox &list = *w->ListBox1();
    ASSERT_EQ(list.ColumnCount(), 6);
    EXPECT_EQ(list.Heading(5), "F-end");
    EXPECT_EQ(w->copyText(),
              "plain\t2000/06/01  00:00:00\tno rec zone\t2000/06/30  23:59:59\tno rec zone\t\r"
              "zoned\t2001/01/01  10:00:00 [TZ= 3]\t2001/01/01  08:00:00 [TZ= 1]\t"
              "2001/01/02  11:00:00 [TZ= 3]\t2001/01/02  09:00:00 [TZ= 1]\t\r");
}

TEST_F(TestwindowTest, ComparisonWithoutRecordsOpensEmptyAndDisablesCopy)
{
    MenuBar bar;
    auto *edit = new MenuItem(QStringLiteral("Edit"));
    bar.Append(edit);
    auto *copy = new MenuItem(QStringLiteral("Copy"));
    copy->setName(QStringLiteral("EditCopy"));
    edit->Append(copy);

    testwindow *w = testwindow::Instance();
    w->setMenuBar(&bar);
    w->compareZones(false);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->ListBox1()->ListCount(), 0);
    EXPECT_EQ(w->copyText(), "");
    // The enabled state is worked out only when this runs, so it is called again after the list
    // has been filled.
    w->runEnableMenuItems();
    EXPECT_FALSE(copy->Enabled());

    threeEvents();
    // The same window is used a second time: a new comparison refills the list in place.
    w->compareZones(false);
    w->runEnableMenuItems();
    EXPECT_TRUE(copy->Enabled());
    // The menu bar is a local and dies at the end of this test, before TearDown closes the window,
    // so the window must let go of it first.
    w->setMenuBar(nullptr);
}

TEST_F(TestwindowTest, CopyPutsTheRowsOnTheClipboard)
{
    threeEvents();
    testwindow *w = testwindow::Instance();
    w->compareZones(false);
    EXPECT_TRUE(w->_Editcopy_Action());
    EXPECT_EQ(Clipboard().Text(), QString(w->copyText()).replace(CR, QChar(10))) << "this platform's line ends";
    EXPECT_EQ(w->copyText().count(CR), 3);
    // Three rows of three visible cells, each closed by a tab, the last one in a row included.
    EXPECT_EQ(w->copyText().count(TAB), 9);
    EXPECT_FALSE(w->copyText().contains(QChar(10)));
}

TEST_F(TestwindowTest, ComparisonDateHeadingsSortByTimeOrderAndClicksOnlySelect)
{
    threeEvents();
    testwindow *w = testwindow::Instance();
    w->compareZones(false);
    ListBox &list = *w->ListBox1();
    list.PressHeader(1);
    EXPECT_EQ(column(list, 1), QStringList({"early", "late", "middle"}));
    // Sorted by its own texts, this column would put "middle" last, because "no rec zone" follows
    // every date that starts with a digit. The key in column 0 keeps it between the other two.
    list.PressHeader(3); // "F-date": by the hidden key, not by its texts
    EXPECT_EQ(column(list, 1), QStringList({"early", "middle", "late"}));
    EXPECT_EQ(list.SortedColumn(), 0);
    // A comparison uses the direction set on the pressed heading, so it is set before the press.
    list.setColumnSortDirection(3, ListBox::SortDescending);
    list.PressHeader(3);
    EXPECT_EQ(column(list, 1), QStringList({"late", "middle", "early"}));

    // A taker is set so that a pick would have somewhere to go. The marker 5 staying in place
    // shows that a comparison never hands anything over, by click, by Return or by its button.
    w->durationTaker = &editor;
    editor.durationpic = 5;
    clickCell(list, 1, 1);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(editor.durationpic, 5);
    pressReturn(w);
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_TRUE(w->Visible());

    w->PushButton1()->click();
    flushDeletes();
    EXPECT_EQ(testwindow::Find(), nullptr) << "the close button closes a comparison";
    EXPECT_EQ(editor.durationpic, 5);
}

TEST_F(TestwindowTest, MissingDocumentZoneFailsBeforeChangingTheWindow)
{
    testwindow *w = testwindow::Instance();
    // The zone is checked before anything is altered, so after the exception the window still has
    // its layout title and is not in comparison mode.
    App::File_tz = nullptr;
    EXPECT_THROW(w->compareZones(false), NilObjectException);
    EXPECT_FALSE(w->iszonecompare);
    EXPECT_EQ(w->Title(), "Bad Records");
}

// ---- Hidden sorter ----------------------------------------------------------------

TEST_F(TestwindowTest, HiddenSorterOrdersNamesWithoutShowingTheWindow)
{
    threeEvents();
    testwindow *w = testwindow::Instance();
    w->compareZones(false); // a comparison still open does not stand in the way
    // compareZones has shown the window, so it is hidden again before it serves as a sorter.
    w->setVisible(false);
    ListBox &list = *w->ListBox1();
    list.DeleteAllRows();
    const QStringList names = {"work", "Home", "garden", "hobby"};
    for (int i = 0; i < names.size(); ++i) {
        list.AddRow(names[i]);
        // Column 1 carries each name's original place, counted from 1. After the sort it can be
        // read as the new order of the source: 3, 4, 2, 1. Case is ignored, so "Home" falls after
        // "hobby" instead of leading the list.
        list.setCell(list.LastIndex(), 1, QString::number(i + 1));
    }
    list.PressHeader(0);
    EXPECT_EQ(column(list, 0), QStringList({"garden", "hobby", "Home", "work"}));
    EXPECT_EQ(column(list, 1), QStringList({"3", "4", "2", "1"}));
    EXPECT_FALSE(w->Visible());
}

// ---- Secondary sort -----------------------------------------------------------------

namespace {

struct SortCase {
    const char *what;
    QList<QStringList> rows; // primary in column 0, secondary in column 1, a row tag text in column 2
    int primary;
    // Columns count from 0. A primary of -1, or a secondary past the last column, leaves the rows
    // as they are.
    int secondary;
    bool ascending;
    QStringList expected; // column 2 after the sort
};

} // namespace

TEST_F(TestwindowTest, SecondSortOrdersEachRunOfEqualPrimaryTexts)
{
    // Only neighbouring rows with equal primary texts form a run, so the caller sorts by the
    // primary first. In the first case, c, a, b becomes rows 2, 3, 1 and z, y becomes 5, 4, while
    // the runs themselves keep their places.
    const SortCase cases[] = {
        {"case-only differences form one run",
         {{"Alpha", "c", "1"}, {"ALPHA", "a", "2"}, {"alpha", "b", "3"}, {"beta", "z", "4"}, {"Beta", "y", "5"}},
         0, 1, true, {"2", "3", "1", "5", "4"}},
        {"one run",
         {{"x", "3", "1"}, {"x", "1", "2"}, {"x", "2", "3"}},
         0, 1, true, {"2", "3", "1"}},
        {"every primary differs",
         {{"a", "3", "1"}, {"b", "1", "2"}, {"c", "2", "3"}},
         0, 1, true, {"1", "2", "3"}},
        {"equal primaries apart form separate runs",
         {{"a", "2", "1"}, {"a", "1", "2"}, {"b", "0", "3"}, {"a", "0", "4"}, {"a", "9", "5"}},
         0, 1, true, {"2", "1", "3", "4", "5"}},
        {"descending",
         {{"a", "1", "1"}, {"a", "3", "2"}, {"a", "2", "3"}, {"b", "1", "4"}, {"b", "2", "5"}},
         0, 1, false, {"2", "3", "1", "5", "4"}},
        {"secondary texts compare without case",
         {{"a", "b", "1"}, {"a", "A", "2"}, {"a", "B", "3"}},
         0, 1, true, {"2", "1", "3"}},
        {"one row", {{"a", "b", "1"}}, 0, 1, true, {"1"}},
        {"no sorted column", {{"a", "2", "1"}, {"a", "1", "2"}}, -1, 1, true, {"1", "2"}},
        {"secondary beyond the columns", {{"a", "2", "1"}, {"a", "1", "2"}}, 0, 3, true, {"1", "2"}},
    };
    for (const SortCase &c : cases) {
        ListBox list;
        list.setColumnCount(3);
        for (const QStringList &row : c.rows)
            list.AddRow(row);
        // SecondSort closes the window it is called on, so each case asks for a new one. The
        // closed state has to be read before flushDeletes destroys the window.
        testwindow *w = testwindow::Instance();
        w->SecondSort(list, c.primary, c.secondary, c.ascending);
        EXPECT_EQ(column(list, 2), c.expected) << c.what;
        EXPECT_TRUE(w->isClosed()) << c.what;
        flushDeletes();
    }
}

TEST_F(TestwindowTest, SecondSortOnAnEmptyListJustClosesTheWindow)
{
    ListBox list;
    list.setColumnCount(2);
    testwindow *w = preparePicker(true);
    // Gives the window something to forget. The check below asks Instance for the next window,
    // which has to start at -1.
    w->TheAddListNumber = 2;
    w->SecondSort(list, 0, 1, true);
    EXPECT_TRUE(w->isClosed());
    flushDeletes();
    EXPECT_EQ(testwindow::Instance()->TheAddListNumber, -1) << "closing forgot the remembered pick";
}

TEST_F(TestwindowTest, SecondSortMovesOnlyTextsAndKeepsTheListsOwnState)
{
    ListBox list;
    list.setColumnCount(3);
    list.setMultipleSelection(true);
    // Rows 0 to 29 hold 99 down to 70 and rows 30 to 59 hold 69 down to 40. Ascending within each
    // run, row 0 ends up with 70 from original row 29, and row 30 with 40.
    for (int i = 0; i < 60; ++i)
        list.AddRow(QStringList{i < 30 ? "first" : "second", QString::number(99 - i), QString::number(i)});
    list.setCellTag(0, 0, QStringLiteral("stays"));
    list.setSortedColumn(0);
    // Deliberately the opposite of the direction passed to SecondSort: the argument decides the
    // sort, and the list's own setting has to survive it.
    list.setColumnSortDirection(1, ListBox::SortDescending);
    // The selection belongs to the row position, not to the text, so row 1 stays selected although
    // its texts change. The cell tag set above stays in place in the same way.
    list.setSelected(1, true);
    list.resize(200, 150);
    list.show();
    // The list needs a size and a finished layout before it can scroll. The position is then read
    // back, as it may differ from the one asked for, and it must be above 0 for the later
    // comparison to mean anything.
    QApplication::processEvents();
    list.setScrollPosition(20);
    const int top = list.ScrollPosition();
    ASSERT_GT(top, 0);

    testwindow *w = testwindow::Instance();
    // Puts the window into comparison mode, so that the end of the test can show SecondSort
    // leaving that mode.
    w->compareZones(false);
    ASSERT_TRUE(w->iszonecompare);
    w->SecondSort(list, 0, 1, true);

    EXPECT_EQ(list.Cell(0, 1), "70");
    EXPECT_EQ(list.Cell(0, 2), "29");
    EXPECT_EQ(list.Cell(30, 1), "40");
    EXPECT_EQ(list.CellTag(0, 0).toString(), "stays");
    EXPECT_EQ(list.SortedColumn(), 0);
    EXPECT_EQ(list.ColumnSortDirection(1), ListBox::SortDescending);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(list.ScrollPosition(), top);
    EXPECT_FALSE(w->iszonecompare);
    EXPECT_TRUE(w->isClosed());
}
