#pragma once
// A started application with the sample document open and the user's keys
// sent to its windows, for the tests of windows as a user meets them. The
// ctest app_xcb_windows runs these under Xvfb and openbox, where the window
// manager frames, places and activates the windows; offscreen, Qt activates
// each shown window itself.

#include "AppStartFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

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
    // test activates it, as the user's click would.
    static bool becomesActive(Window *w)
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && Window::ActiveWindow() != w)
            w->activateWindow();
        return QTest::qWaitFor([w] { return Window::ActiveWindow() == w; }, 5000);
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

    NewTimelineW *main = nullptr;
};
