// File > File time zone chosen from the event list's bar, then the quit's
// key and the window manager's close of the event editor, as a user meets
// them under Xvfb and openbox (the ctests app_zone_quit_under_x_1 and _2; offscreen
// they skip): the keys come from the X server (xdotool), the close from
// another program (wmctrl). Once an explorer run saw both change nothing
// after that choice. ZORV_SHOTS=<folder> keeps a picture after the quit's
// key.

#include "SampleWindowsFixture.h"

#include "MenuClicks.h"
#include "app/App.h"
#include "app/Menu.h"
#include "editors/Window1.h"
#include "editors/Wtimezone.h"
#include "lists/Window3.h"
#include "platform/ScriptedDialogs.h"

#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class ZoneMenuThenQuit : public SampleWindowsFixture {
protected:
    void SetUp() override
    {
        if (!underX())
            GTEST_SKIP() << "the keys and the close come through the window manager: run under X (app_zone_quit_under_x_1)";
        SampleWindowsFixture::SetUp();
    }
};

// Another program asks the window manager to close w (its _NET_CLOSE_WINDOW).
void windowManagerCloses(QWidget *w)
{
    QProcess other;
    other.start(QStringLiteral("wmctrl"),
                {QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("0x") + QString::number(w->windowHandle()->winId(), 16)});
    EXPECT_TRUE(other.waitForFinished(5000) && other.exitCode() == 0) << other.readAllStandardError().toStdString();
}

} // namespace

// The list in front, as the window manager put it there: File time zone is
// the editors' and shows greyed in the list's bar. With the list's bar
// opened while the editor holds the keys (as the explorer opens a window's
// menus without activating it), the item is enabled and opens the zone
// window at the editor. Either way the quit's key typed next asks whether
// to save the changed document, and the window manager's close of the
// editor then closes it (with its zone window).
TEST_F(ZoneMenuThenQuit, TheQuitsKeyAndTheEditorsCloseActAfterFileTimeZone)
{
    ASSERT_TRUE(main && becomesActive(main));
    for (const bool listActivated : {true, false}) {
        SCOPED_TRACE(listActivated ? "the list activated" : "the list's bar opened behind the editor");
        press(main, Qt::Key_E);
        QPointer<Window1> editor = Window1::Find();
        ASSERT_TRUE(editor && becomesActive(editor));
        MenuDispatcher::choose(WindowsEventList());
        Window3 *list = Window3::Find();
        ASSERT_TRUE(list && becomesActive(list));
        if (!listActivated) {
            userActivates(editor);
            ASSERT_TRUE(becomesActive(editor));
        }
        QMenu *file = MenuClicks::open(list->qtMenuBar(), QStringLiteral("File"));
        ASSERT_TRUE(file);
        QAction *zone = MenuClicks::actionTitled(file->actions(), QStringLiteral("File time zone"));
        QPointer<Wtimezone> zoneWindow;
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->isEnabled(), !listActivated);
        if (zone->isEnabled()) {
            QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(zone).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor && editor->TZW && editor->TZW->isVisible(); }, 3000))
                << "the zone window opens at the editor";
            zoneWindow = editor->TZW;
        } else {
            file->close();
            ASSERT_TRUE(becomesActive(list));
        }

        App::theFileIsChanged = true;
        ScriptedDialogs::clear();
        ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
        runXTool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
        const bool asked = QTest::qWaitFor([] { return !ScriptedDialogs::shown().isEmpty(); }, 5000);
        keepScreen(QStringLiteral("zone-then-quit-") + (listActivated ? QStringLiteral("list") : QStringLiteral("editor")));
        ASSERT_TRUE(asked) << "Ctrl+Q asked nothing";
        EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("File has Changed."));
        ASSERT_TRUE(editor) << "the cancelled quit kept the editor";

        windowManagerCloses(editor);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, 5000))
            << "the window manager's close left the editor open";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !zoneWindow || !zoneWindow->isVisible(); }, 3000))
            << "the zone window left with its editor";
        App::theFileIsChanged = false;
        list->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
