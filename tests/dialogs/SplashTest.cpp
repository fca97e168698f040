// The loading notice that names the system font at start-up, and the
// disclaimer window of the About window's "Reliable?" button.

#include "../app/AppStartFixture.h"

#include "app/AboutZOR.h"
#include "dialogs/Wsplash.h"
#include "dialogs/WsplashScreen.h"
#include "model/ParametersModule.h"
#include "platform/Label.h"

#include <QPushButton>

namespace {

// Starts the program, opens the disclaimer through the About window or directly, and checks which
// windows are open by walking the global window list. The About window is modal, so the test that
// needs it acts from inside a modal hook, which has to be installed before the menu item is
// chosen.
class Splash : public AppStartFixture {
protected:
    void TearDown() override
    {
        // The hook captures locals of the test body by reference, and they are gone by now; it is
        // removed before the base tear-down can deal with windows.
        Window::setModalHook(nullptr);
        AppStartFixture::TearDown();
    }

    static int openCount(const std::function<bool(Window *)> &is)
    {
        int n = 0;
        for (int i = 0; i < Window::WindowCount(); ++i)
            n += is(Window::WindowAt(i)) ? 1 : 0;
        return n;
    }
    static int disclaimers()
    {
        return openCount([](Window *w) { return dynamic_cast<Wsplash *>(w) != nullptr; });
    }
};

TEST_F(Splash, StartUpLearnsTheSystemFontAndLeavesNoSplashOpen)
{
    // Emptied first, so that a font name found afterwards must come from the start-up.
    ParametersModule::system_font.clear();
    App::Event_Open();
    EXPECT_FALSE(ParametersModule::system_font.isEmpty());
    EXPECT_EQ(openCount([](Window *w) { return dynamic_cast<WsplashScreen *>(w) || dynamic_cast<Wsplash *>(w); }), 0);
    EXPECT_EQ(WsplashScreen::Find(), nullptr);
}

TEST_F(Splash, ReliableShowsOneDisclaimerWhoseOkClosesOnlyIt)
{
    App::Event_Open();
    bool shown = false;
    Window::setModalHook([&](Window *w) {
        auto *about = dynamic_cast<AboutZOR *>(w);
        ASSERT_NE(about, nullptr);
        shown = true;
        // Two clicks in a row must still give a count of 1: the second finds the disclaimer
        // already open.
        about->PushButton3()->click();
        about->PushButton3()->click();
        EXPECT_EQ(disclaimers(), 1);
        Wsplash *disclaimer = Wsplash::Find();
        ASSERT_NE(disclaimer, nullptr);
        EXPECT_TRUE(disclaimer->Visible());
        EXPECT_TRUE(disclaimer->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_NE(disclaimer->Backdrop(), nullptr);
        disclaimer->PushButton1->click();
        EXPECT_EQ(disclaimers(), 0);
        EXPECT_TRUE(about->Visible()) << "the About window stays";
        about->PushButton3()->click();
        EXPECT_EQ(disclaimers(), 1) << "made anew after OK";
    });
    MenuDispatcher::choose(AppleAbout());
    // If the hook never ran, none of its checks ran either; this line turns that into a failure.
    EXPECT_TRUE(shown);
}

TEST_F(Splash, TheDisclaimerShowsItsTextsWithOrWithoutThePicture)
{
    Wsplash *w = Wsplash::Instance();
    EXPECT_EQ(w->StaticText3->text(), QStringLiteral("Sand Keeper:\nchopping thru eternity,\nplowing up the moment."))
        << "CR starts a line";
    EXPECT_TRUE(w->StaticText2->text().startsWith(QStringLiteral("The person who writes this software")));
    EXPECT_EQ(w->StaticText2->TextColor(), QColor(25, 25, 25));
    // The mascot shows behind the controls; without it the window's own
    // background does, and the texts and OK stay.
    ASSERT_NE(w->Backdrop(), nullptr);
    // Sampled before the loop, because the second pass takes the backdrop away.
    const QColor mascot = w->Backdrop()->pixelColor(100, 100);
    // The pass with the picture has to come first, as setBackdrop(nullptr) is not undone.
    for (bool withPicture : {true, false}) {
        if (!withPicture)
            w->setBackdrop(nullptr);
        w->Show();
        const QImage shot = w->grab().toImage();
        ASSERT_EQ(shot.size(), QSize(577, 443));
        // The same point is read in the picture and in the window, so the backdrop must be drawn
        // unscaled from the top left corner.
        EXPECT_EQ(shot.pixelColor(100, 100), withPicture ? mascot : w->palette().color(QPalette::Window));
        EXPECT_TRUE(w->PushButton1->isVisible());
        EXPECT_TRUE(w->StaticText2->isVisible());
        // ZORV_SHOTS=<folder> keeps a picture of each to look at.
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
            shot.save(shots + (withPicture ? QStringLiteral("/disclaimer.png") : QStringLiteral("/disclaimer-bare.png")));
    }
    w->Close();
}

} // namespace
