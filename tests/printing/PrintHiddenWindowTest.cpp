// A print waiting its turn for a window that Hide All hid: its settings
// sheet neither shows over the hidden window nor holds the turn from the
// prints of the windows in sight; it asks once its window is shown again.
// Commands are chosen from the menu bars, as a user chooses them; the
// printing_under_x test runs this program under the X window system too, and
// ZORV_SHOTS=<folder> keeps a picture of the screen at every ask.

#include "PrintingFixture.h"
#include "MenuClicks.h"

#include "app/App.h"
#include "platform/ScriptedDialogs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class PrintHiddenWindow : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        buildMain();
    }

    // The user brings the window to the front (commands go to the front
    // window), then chooses from its menu bar.
    static bool chooseIn(Window &w, const QString &menu, const QString &item)
    {
        w.Show();
        return MenuClicks::choose(w, menu, item);
    }

    static void keepShot(const QString &name)
    {
        const QString shots = qEnvironmentVariable("ZORV_SHOTS");
        if (shots.isEmpty())
            return;
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

TEST_F(PrintHiddenWindow, APrintWaitingForAWindowHideAllHidAsksOnlyOnceItIsBack)
{
    storePage(72);
    NewGraph &picture = pictureOfMain();

    struct Ask {
        bool fromPicture;
        bool overHiddenWindow;
    };
    std::vector<Ask> asks;
    Window::setModalHook([&](Window *w) {
        auto *settings = qobject_cast<Window4 *>(w);
        ASSERT_TRUE(settings);
        settings->Event_Activate();
        asks.push_back({settings->isfrompicture, settings->owner() && !settings->owner()->isVisible()});
        keepShot(QStringLiteral("print-settings-ask-%1").arg(asks.size()));
        if (asks.size() > 1) {
            settings->PushButton1_Action(); // "Yes": the printer dialog follows
            return;
        }
        // The timeline's settings wait; the picture's print waits its turn;
        // Hide All in the list takes the timeline's sheet with its window.
        // (Their commands run straight: the window system's events wait
        // while the settings are scripted.)
        picture._fileprint_Action();
        App::_ZORVwindowsHA_Action();
        EXPECT_FALSE(settings->isVisible());
    });
    EXPECT_TRUE(chooseIn(main(), QStringLiteral("File"), QStringLiteral("Print")));
    QTest::qWait(200);
    keepShot(QStringLiteral("print-after-hide-all"));
    ASSERT_GE(asks.size(), 1u);
    EXPECT_EQ(asks.size(), 1u) << "the picture's settings asked over its hidden window";
    EXPECT_FALSE(picture.isVisible());

    // The turn is not held for the hidden picture: the timeline, shown
    // again by the user, prints at once.
    ScriptedDialogs::answerYes(false); // the timeline's printer dialog
    EXPECT_TRUE(chooseIn(main(), QStringLiteral("File"), QStringLiteral("Print")));
    QTest::qWait(100);
    ASSERT_EQ(asks.size(), 2u) << "the timeline's print waited on the hidden picture's turn";
    EXPECT_FALSE(asks[1].fromPicture);

    // The picture back in sight asks for its waiting print.
    ScriptedDialogs::answerYes(false); // the picture's printer dialog
    picture.Show();
    QTest::qWait(100);
    ASSERT_EQ(asks.size(), 3u) << "the picture's print was lost";
    EXPECT_TRUE(asks[2].fromPicture);
    EXPECT_FALSE(asks[2].overHiddenWindow);
}
