// A key reads as down only while the keyboard holds it, also when its
// release reaches no window of the program: a key that closes a dialog or
// window is let go as that window goes, and its release goes to the gone
// window. Every reader of the held keys then acts on the keys the user
// presses next. The keys come from the X server (xdotool) under Xvfb and
// openbox, where app_under_x runs these (offscreen they skip).

#include "SampleWindowsFixture.h"

#include "KeyClosesAWindow.h"
#include "database/WDatabase.h"
#include "editors/DateInputCC.h"
#include "editors/Window1.h"
#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/QtDialogsBackend.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The user lets go of key (an xdotool key name) as dialog closes, as a
// finger still on a key that closed it does.
void letGoAsItCloses(QDialog *dialog, const QString &key)
{
    QObject::connect(dialog, &QDialog::finished, [key] { runXTool({QStringLiteral("keyup"), key}); });
}

class KeysHeld : public SampleWindowsFixture {
protected:
    void SetUp() override
    {
        if (!underX())
            GTEST_SKIP() << "a release lost with its window is the window system's doing: run under X (app_under_x)";
        SampleWindowsFixture::SetUp();
    }
    void TearDown() override
    {
        Dialogs::setBackend(std::make_unique<ScriptedDialogs>());
        Keyboard::releaseAll(); // a key left held fails its own test only
        SampleWindowsFixture::TearDown();
    }

    // The user types keys (xdotool key names) where the keys are.
    static void userKeys(const QStringList &keys)
    {
        runXTool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys, 10000);
    }
    static void userTypes(const QString &text)
    {
        runXTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--"), text},
                 10000);
    }

    // Once dialog has the keys, the user presses key there, and lets go of
    // it as the dialog closes.
    static void pressOnceItHasTheKeys(QDialog *dialog, const QString &key)
    {
        const QPointer<QDialog> shown(dialog);
        auto *poll = new QTimer(qApp);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [poll, shown, key] {
            if (!shown || QGuiApplication::focusWindow() != shown->windowHandle())
                return;
            poll->stop();
            poll->deleteLater();
            letGoAsItCloses(shown, key);
            runXTool({QStringLiteral("keydown"), key});
        });
        poll->start();
    }

    // Over host, a window and a box over it that closes at key, as a
    // dialog: the user presses key in the box and lets go as it closes,
    // and the window goes with the box, as File > Open takes the document
    // window behind its dialog. Then host has the keys again, with field
    // focused (when given).
    static void keyClosesABox(const QString &key, Window *host, QWidget *field = nullptr)
    {
        {
            QWidget behind;
            behind.setWindowTitle(QStringLiteral("goes with the box"));
            behind.resize(300, 200);
            behind.show();
            if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == behind.windowHandle(); }, 3000))
                userActivates(&behind);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == behind.windowHandle(); }, 5000));
            ClosingAtAKey box(&behind);
            pressOnceItHasTheKeys(&box, key);
            box.exec();
        } // both gone before the release is read
        ASSERT_TRUE(becomesActive(host));
        if (field)
            field->setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::macKeyCode(QKeySequence(key)[0].key())))
            << key.toStdString() << " reads as held after it was let go";
    }

    // Once Qt's own file dialog has the keys, the user types path into it
    // and presses Return, and lets go of Return as the dialog closes.
    static void answerFileDialogByTyping(const QString &path)
    {
        auto *poll = new QTimer(qApp);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [poll, path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || QGuiApplication::focusWindow() != dialog->windowHandle())
                return;
            poll->stop();
            poll->deleteLater();
            userTypes(path);
            pressOnceItHasTheKeys(dialog, QStringLiteral("Return"));
        });
        poll->start();
    }

    // The record panel of w, shown by a click on its fourth event's name.
    static void showRecordPanel(NewTimelineW *w)
    {
        QTest::mouseClick(w->CLine, Qt::LeftButton, {},
                          QPoint(w->a1eventpoints[3] + w->Lineleft, w->eventplacement - 10 + w->eHeight));
        ASSERT_FALSE(w->EditField1->isHidden()) << "the click showed no record panel";
    }

    // Left nudges w's record panel one pixel, and opens no record.
    static void expectLeftNudgesThePanel(NewTimelineW *w)
    {
        const int left = w->EditField1->x(), record = w->tabrecord;
        userKeys({QStringLiteral("Left")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->EditField1->x() == left - 1; }, 3000))
            << "Left did not nudge the panel";
        EXPECT_EQ(w->tabrecord, record) << "the panel stepped to another record";
        Window1 *editor = Window1::Find();
        EXPECT_FALSE(editor && editor->isVisible()) << "Left opened the event editor";
    }

    // The user types text and a digit into field, which has the keys; the
    // text must reach it as typed or not at all (the digit goes in either
    // way: once it shows, every key has arrived), and nothing else changes.
    static void expectTyped(QLineEdit *field, const QString &text, bool lands)
    {
        field->deselect();
        const QString before = field->text();
        const int at = field->cursorPosition();
        userTypes(text + QStringLiteral("9"));
        const QString typed = (lands ? text : QString()) + QStringLiteral("9");
        const QString expected = before.left(at) + typed + before.mid(at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == expected; }, 3000))
            << "typing \"" << text.toStdString() << "9\" into \"" << before.toStdString() << "\" gave \""
            << field->text().toStdString() << "\"";
    }

public:
    Window1 *eventEditor()
    {
        press(main, Qt::Key_E);
        Window1 *editor = Window1::Find();
        EXPECT_TRUE(editor && becomesActive(editor));
        return editor;
    }
};

} // namespace

// File > Open with a typed path and Return, then a click on a record: Left
// nudges the record's panel, as it does before any dialog.
TEST_F(KeysHeld, ReturnAcceptingTheOpenDialogIsLetGo)
{
    ASSERT_TRUE(main && becomesActive(main));
    const QString path = TestSupport::scratchFolder() + QStringLiteral("/second.zorv");
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("centuries.zorv")), path));
    Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
    answerFileDialogByTyping(path);
    userKeys({QStringLiteral("ctrl+o")});
    ASSERT_TRUE(QTest::qWaitFor([] { return App::fname.contains(QStringLiteral("second")); }, 20000))
        << "the typed document did not open";
    EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyReturn)) << "Return reads as held after it was let go";
    NewTimelineW *w = RecordsModule::w_timeline[0];
    ASSERT_TRUE(w && becomesActive(w));
    showRecordPanel(w);
    expectLeftNudgesThePanel(w);
    keepScreen(QStringLiteral("keys-held-left-after-open"));
}

// The record panel's Tab, Backspace and Return step or open its record
// only while they are held: one that closed a window leaves Left to nudge.
TEST_F(KeysHeld, APanelKeyThatClosedAWindowLeavesLeftToNudge)
{
    ASSERT_TRUE(main && becomesActive(main));
    showRecordPanel(main);
    for (const char *key : {"Tab", "BackSpace", "Return"}) {
        SCOPED_TRACE(key);
        keyClosesABox(QString::fromLatin1(key), main);
        expectLeftNudgesThePanel(main);
    }
}

// With quick entry on, a key the quick field leaves to the editor while Tab
// is held leads to the name; after a Tab that closed a window, the keys
// stay in the quick field.
TEST_F(KeysHeld, ATabThatClosedAWindowLeavesTheQuickFieldTyping)
{
    ASSERT_TRUE(main && becomesActive(main));
    Window1 *editor = eventEditor();
    ASSERT_TRUE(editor);
    editor->_RecordOptionsTextInput_Action();
    ASSERT_TRUE(editor->cbquick);
    keyClosesABox(QStringLiteral("Tab"), editor, editor->EFQ1());
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->EFQ1()->hasFocus(); }, 3000));
    userKeys({QStringLiteral("Up")}); // a key the field leaves to its window
    expectTyped(editor->EFQ1(), QStringLiteral("x"), true);
    EXPECT_TRUE(editor->EFQ1()->hasFocus()) << "the keys left the quick field";
}

// A year field takes a letter only while Backspace or an arrow is held: in
// the event editor's date box and the database window's edit panel, none
// that closed a window lets a letter in.
TEST_F(KeysHeld, AnEditingKeyThatClosedAWindowLetsNoLetterIntoAYear)
{
    ASSERT_TRUE(main && becomesActive(main));
    const struct {
        const char *name;
        std::function<Window *(KeysHeld &)> open;
        std::function<QLineEdit *(Window *)> year;
    } boxes[] = {
        {"event editor", [](KeysHeld &t) -> Window * { return t.eventEditor(); },
         [](Window *w) -> QLineEdit * { return static_cast<Window1 *>(w)->datebox->EFyear(); }},
        {"database window",
         [](KeysHeld &) -> Window * {
             auto *db = static_cast<WDatabase *>(connectedDatabaseWindow());
             EXPECT_TRUE(db && becomesActive(db));
             press(db, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
             return db;
         },
         [](Window *w) -> QLineEdit * { return static_cast<WDatabase *>(w)->EFY1(); }},
    };
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.name);
        Window *host = box.open(*this);
        ASSERT_TRUE(host);
        QLineEdit *year = box.year(host);
        ASSERT_TRUE(year && year->isVisible());
        for (const char *key : {"BackSpace", "Left", "Right"}) {
            SCOPED_TRACE(key);
            keyClosesABox(QString::fromLatin1(key), host, year);
            ASSERT_TRUE(QTest::qWaitFor([year] { return year->hasFocus(); }, 3000));
            expectTyped(year, QStringLiteral("a"), false);
        }
        host->Hide();
    }
}
