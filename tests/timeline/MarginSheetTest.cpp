// The margin sheet of a timeline window: the event margin in the line view,
// the circle margin in the clock view, their bounds and messages, the key
// filter of its field and how it tells the window whether to lay out again.

#include "SheetShot.h"
#include "TimelineFixture.h"

#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "timeline/Window7.h"

#include <QLineEdit>

// Opens the margin sheet through the window's own command and drives it from a modal hook, then
// checks what reached the window. Each test hands openAnswering a function that gets the open
// sheet, edits its field or lock and closes it; results go out through captured locals and are
// compared after the command returns. The line view is the starting state, and clockView switches
// the same window over. SetUpTimeline has to run before any sheet is opened.
class MarginSheet : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        main().setTitle(QStringLiteral("a window"));
        main().AAAisSeeded = true;
        main().SetUpTimeline();
    }
    void TearDown() override
    {
        // If an answering function throws, openAnswering never reaches its own reset, and the hook
        // would outlive the test locals that function refers to.
        Window::setModalHook(nullptr);
        TimelineFixture::TearDown();
    }
    // The window's margin command with act answering its sheet.
    void openAnswering(const std::function<void(Window7 &)> &act)
    {
        // The cast is to a reference, so a modal window of another class throws std::bad_cast
        // instead of being answered as a margin sheet.
        Window::setModalHook([act](Window *shown) { act(dynamic_cast<Window7 &>(*shown)); });
        main()._timelinecirclemargins_Action();
        Window::setModalHook(nullptr);
    }
    // The clock's upper bound goes with this size: at 400 by 300 the sheet names 56, so the clock
    // rows of the bounds test hold only for these numbers.
    void clockView(int width, int height)
    {
        main().z1isALine = false;
        main().setSize(width, height);
        main().Ccircle->resize(width, height);
    }
};

TEST_F(MarginSheet, OKStoresAValueInRangeAndSaysWhyNotOtherwise)
{
    const struct {
        bool clock;
        const char *typed;
        const char *message; // null: stored
    } cases[] = {
        {true, "56", nullptr},
        {true, "20", nullptr},
        {true, "57", "must be less than56"},
        {true, "19", "must be greater than 19!"},
        {true, "abc", "must be greater than 19!"},
        {false, "200", nullptr},
        {false, "0", nullptr},
        {false, "201", "must be less than 200"},
        {false, "", "must be at least 0!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDialogs::clear();
        NewTimelineW &w = main();
        // A clock row leaves the window in the clock view, so the line view is restored before
        // each row chooses its own.
        w.z1isALine = true;
        if (c.clock)
            clockView(400, 300);
        // Neither 30 nor 15 is typed in any row, so a stored value can't be mistaken for one left
        // alone.
        w.cmargin = 30;
        w.emarginTop = 15;
        QString title, range;
        openAnswering([&](Window7 &s) {
            keepSheetShot(s, w, c.clock ? QStringLiteral("Window7-circles") : QStringLiteral("Window7-events"));
            title = s.Title();
            range = s.StaticText2->Text();
            s.EditField1->setText(QString::fromLatin1(c.typed));
            s.PushButton1_Action();
        });
        EXPECT_EQ(title, c.clock ? QStringLiteral("margin for circles") : QStringLiteral("margin for events"));
        EXPECT_EQ(range, c.clock ? QStringLiteral("20 ≤ margin < 56") : QStringLiteral("0 ≤ margin ≤ 200"));
        EXPECT_EQ(ScriptedDialogs::messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        // A refused row keeps the preset: "57" in the clock leaves 30, "201" in the line view
        // leaves 15. An accepted "200" gives 200.
        const int stored = c.message ? (c.clock ? 30 : 15) : QString::fromLatin1(c.typed).toInt();
        EXPECT_EQ(c.clock ? w.cmargin : w.emarginTop, stored);
        EXPECT_TRUE(w.ithasbeendone) << "a refusal too lays the window out again";
    }
}

TEST_F(MarginSheet, CancelAndCommandWStoreNothingAndAskForNoLayout)
{
    const std::pair<const char *, std::function<void(Window7 &)>> closers[] = {
        {"Cancel", [](Window7 &s) { s.PushButton2_Action(); }},
        {"Command-W",
         [](Window7 &s) {
             // Qt reports the Command key as ControlModifier on macOS.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
             QApplication::sendEvent(&s, &key);
         }},
    };
    for (const auto &[name, close] : closers) {
        SCOPED_TRACE(name);
        bool closed = false;
        // The init-capture is needed because C++17 doesn't let a lambda capture a structured
        // binding by name.
        openAnswering([&, &close = close](Window7 &s) {
            s.EditField1->setText(QStringLiteral("40"));
            close(s);
            closed = s.isClosed();
        });
        // Command-W is sent as a press with no release, so held keys are dropped before the next
        // round.
        Keyboard::releaseAll();
        EXPECT_TRUE(closed);
        EXPECT_EQ(main().emarginTop, 15);
        EXPECT_FALSE(main().ithasbeendone);
    }
}

// The field takes digits, Backspace and Delete; any other key changes
// nothing, and a fourth character is not taken.
TEST_F(MarginSheet, TheFieldTakesDigitsOnly)
{
    QString after;
    openAnswering([&](Window7 &s) {
        TextField &f = *s.EditField1;
        f.setFocus();
        f.setText(QStringLiteral("12"));
        f.setCursorPosition(2);
        const auto press = [&f](Qt::Key key, const QString &text) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(&f, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QApplication::sendEvent(&f, &up);
        };
        // From "12" with the caret at the end, "a" and "-" change nothing, 3 gives "123", 4 is
        // refused, Backspace gives "12", and Delete at position 0 leaves "2".
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_Minus, QStringLiteral("-"));
        press(Qt::Key_3, QStringLiteral("3"));
        press(Qt::Key_4, QStringLiteral("4")); // a fourth character
        press(Qt::Key_Backspace, QString(QChar(8)));
        f.setCursorPosition(0);
        press(Qt::Key_Delete, QString(QChar(127)));
        after = f.Text();
        s.PushButton2_Action();
    });
    EXPECT_EQ(after, QStringLiteral("2"));
}

TEST_F(MarginSheet, TheLockShowsOnlyForEventsAndOutlivesCancel)
{
    RecordsModule::Emarginslocked = false;
    // Both start at the opposite of what is expected, so an answer that never ran fails the test.
    bool shownForEvents = false, shownForCircles = true;
    openAnswering([&](Window7 &s) {
        shownForEvents = s.CBlocked->isVisibleTo(&s) && s.CBlocked->isEnabled();
        s.CBlocked->setValue(true);
        EXPECT_EQ(s.CBlocked->text(), QStringLiteral("Locked"));
        s.CBlocked->setValue(false);
        EXPECT_EQ(s.CBlocked->text(), QStringLiteral("UnLocked"));
        s.CBlocked->setValue(true);
        s.PushButton2_Action();
    });
    EXPECT_TRUE(shownForEvents);
    EXPECT_TRUE(RecordsModule::Emarginslocked);
    clockView(400, 300);
    openAnswering([&](Window7 &s) {
        // isVisibleTo asks whether the box would show if the sheet did, so the result doesn't
        // depend on the sheet being on screen.
        shownForCircles = s.CBlocked->isVisibleTo(&s);
        s.PushButton2_Action();
    });
    EXPECT_FALSE(shownForCircles);
    // The lock is shared state outside the window, so it is put back for the tests that follow.
    RecordsModule::Emarginslocked = false;
}
