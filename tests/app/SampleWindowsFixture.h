#pragma once
// A started application with the sample document open and the user's keys
// sent to its windows, for the tests of windows as a user meets them. The
// ctest app_xcb_windows runs these under Xvfb and openbox, where the window
// manager frames, places and activates the windows; offscreen, Qt activates
// each shown window itself.

#include "AppStartFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

// Under the X window system, where a window manager hands out the keys.
inline bool underX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Runs an X tool (xdotool) as another program would, given up after ms.
inline void runXTool(const QStringList &arguments, int ms = 5000)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(ms))
        tool.kill();
}

class SampleWindowsFixture : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
        main = RecordsModule::w_timeline[0];
    }
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        App::theFileIsChanged = false;
        AppStartFixture::TearDown();
    }

    static void press(Window *w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(w->windowHandle(), key, modifiers);
    }

    // Whether w is, or becomes, the active window. Offscreen there is no
    // window manager to activate the window behind one that closed: the
    // test activates it, as the user's click would. Under X a busy machine
    // can make openbox's focus-stealing guard leave a new window unfocused;
    // a user would pick it, and so does the test, once. Under X the window
    // must hold the system's focus too, not only be the program's front
    // window (which it is from its show on): keys typed before the
    // manager's focus has come go where the focus is, and its late focus
    // moves the front again.
    static bool becomesActive(Window *w)
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && Window::ActiveWindow() != w)
            w->activateWindow();
        if (QTest::qWaitFor([w] { return inFront(w); }, 3000))
            return true;
        userActivates(w);
        return QTest::qWaitFor([w] { return inFront(w); }, 10000);
    }
    static bool inFront(Window *w)
    {
        if (Window::ActiveWindow() != w)
            return false;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return true;
        for (QWidget *a = QApplication::activeWindow(); a; a = a->parentWidget())
            if (a == w)
                return true;
        return false;
    }

    // The user brings w to the front. Under X it is picked as from a task
    // bar (xdotool's activation is a pager's, which the window manager
    // grants: a program's own request may be refused as stolen focus).
    static void userActivates(QWidget *w)
    {
        if (!underX() || !w->windowHandle()) {
            w->activateWindow();
            return;
        }
        runXTool({QStringLiteral("windowactivate"), QString::number(w->windowHandle()->winId())});
    }

    // ZORV_SHOTS=<folder> (with ZORV_TEST_VISIBLE under Xvfb) keeps a picture
    // of the screen as it is now, named name.
    static void keepScreen(const QString &name)
    {
        const QString shots = qEnvironmentVariable("ZORV_SHOTS");
        if (shots.isEmpty())
            return;
        // Every shown window drawn on the screen before the picture is taken.
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (w->isVisible())
                (void)QTest::qWaitForWindowExposed(w);
        QCoreApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // A kind of window and how a test opens it.
    struct NamedWindow {
        const char *name;
        std::function<Window *()> open;
    };

    // The database window, connected to a new database in the documents folder.
    static Window *connectedDatabaseWindow()
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(docs);
        ScriptedDialogs::answerPath(QDir(docs).filePath(QStringLiteral("ZORVdatabase")));
        WDatabase *w = WDatabase::Instance();
        ScriptedDialogs::clear();
        EXPECT_TRUE(App::weareconnected);
        w->Show();
        return w;
    }

    // The items of bar that show enabled, as the opening of its menus
    // enables them, and that find no command with the front window as it
    // is (idle items aside), each as "Menu > Item (name)"; checked counts
    // the enabled items looked at.
    static QStringList itemsWithNoCommand(MenuItem *bar, int *checked = nullptr)
    {
        MenuDispatcher::runEnabling(bar);
        QStringList dead;
        std::function<void(MenuItem *)> walk = [&](MenuItem *menu) {
            for (int i = 0; i < menu->Count(); ++i) {
                MenuItem *item = menu->Item(i);
                if (item->isSeparator() || item->Text().isEmpty() || !item->Visible() || !item->Enabled())
                    continue;
                if (item->Count() > 0) {
                    walk(item);
                    continue;
                }
                if (checked)
                    ++*checked;
                if (!MenuDispatcher::hasCommand(item) && !MenuDispatcher::isIdle(item))
                    dead << MenuDispatcher::commandPath(item) + QStringLiteral(" (") + item->Name() + QLatin1Char(')');
            }
        };
        walk(bar);
        return dead;
    }

    NewTimelineW *main = nullptr;
};
