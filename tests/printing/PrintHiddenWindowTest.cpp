// A print waiting its turn for a window that Hide All hid: its settings
// sheet neither shows over the hidden window nor holds the turn from the
// prints of the windows in sight; it asks once its window is shown again.
// Commands are chosen from the menu bars, as a user chooses them; the
// printing_under_x test runs this program under the X window system too, and
// ZORV_SHOTS=<folder> keeps a picture of the screen at every ask.

#include "PrintingFixture.h"
#include "MenuClicks.h"
#include "ScreenShots.h"

#include "app/App.h"
#include "platform/EventDelivery.h"
#include "platform/ScriptedDialogs.h"

#include <QTest>
#include <algorithm>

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
        ScreenShots::keep(QStringLiteral("print-settings-ask-%1").arg(asks.size()));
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
    // The picture's print, let go at the end of the timeline's turn, comes
    // to rest waiting for its hidden window; asking instead would count a
    // second ask. Either ends the wait, and once the print waits there it
    // cannot ask until its window shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return EventDelivery::waitingForShow(&picture) > 0 || asks.size() > 1; }, 5000));
    ScreenShots::keep(QStringLiteral("print-after-hide-all"));
    ASSERT_GE(asks.size(), 1u);
    EXPECT_EQ(asks.size(), 1u) << "the picture's settings asked over its hidden window";
    EXPECT_EQ(EventDelivery::waitingForShow(&picture), 1);
    EXPECT_FALSE(picture.isVisible());

    // The turn is not held for the hidden picture: the timeline, shown
    // again by the user, prints at once.
    ScriptedDialogs::answerYes(false); // the timeline's printer dialog
    EXPECT_TRUE(chooseIn(main(), QStringLiteral("File"), QStringLiteral("Print")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return asks.size() >= 2; }, 5000))
        << "the timeline's print waited on the hidden picture's turn";
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_FALSE(asks[1].fromPicture);
    EXPECT_EQ(EventDelivery::waitingForShow(&picture), 1) << "the picture's print left its hidden window";

    // The picture back in sight asks for its waiting print.
    ScriptedDialogs::answerYes(false); // the picture's printer dialog
    picture.Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return asks.size() >= 3; }, 5000)) << "the picture's print was lost";
    ScreenShots::keep(QStringLiteral("print-picture-back"));
    ASSERT_EQ(asks.size(), 3u);
    EXPECT_TRUE(asks[2].fromPicture);
    EXPECT_FALSE(asks[2].overHiddenWindow);
}

// A hidden picture has no way back but Options > Picture... in its
// timeline, which makes the picture anew and closes the hidden one: the
// print that waited for it is not made, and the user is told so.
TEST_F(PrintHiddenWindow, APrintWaitingForAHiddenPictureThatClosesIsToldNotMade)
{
    storePage(72);
    QPointer<NewGraph> picture = &pictureOfMain();
    const QString title = picture->windowTitle();
    int asks = 0;
    Window::setModalHook([&](Window *w) {
        auto *settings = qobject_cast<Window4 *>(w);
        ASSERT_TRUE(settings);
        settings->Event_Activate();
        ++asks;
        // The picture's print waits its turn; Hide All takes the timeline's
        // settings with their window.
        picture->_fileprint_Action();
        App::_ZORVwindowsHA_Action();
    });
    EXPECT_TRUE(chooseIn(main(), QStringLiteral("File"), QStringLiteral("Print")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture && EventDelivery::waitingForShow(picture) > 0; }, 5000));
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    ScreenShots::keep(QStringLiteral("print-waiting-picture-hidden"));

    EXPECT_TRUE(chooseIn(main(), QStringLiteral("Options"), QStringLiteral("Picture...")));
    const QString told = QStringLiteral("The print of \u201c%1\u201d was not made:").arg(title);
    const auto toldOnce = [&] {
        const QStringList said = ScriptedDialogs::messages();
        return std::count_if(said.begin(), said.end(), [&](const QString &m) { return m.startsWith(told); }) == 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(toldOnce, 5000))
        << "the waiting print went with its picture without a word: "
        << ScriptedDialogs::messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(!picture || picture->isClosed());
    EXPECT_EQ(asks, 1);
    ASSERT_FALSE(RecordsModule::w_LinePics.empty());
    EXPECT_TRUE(RecordsModule::w_LinePics.back()->Visible()) << "the new picture";
    ScreenShots::keep(QStringLiteral("print-picture-made-again"));
}
