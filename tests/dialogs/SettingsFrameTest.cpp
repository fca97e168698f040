// The settings window as a whole: the menus that show it and the page each
// chooses, the placement it keeps across documents and closes, its keys,
// the frame option stamps read, and help.

#include "SettingsTestSupport.h"

#include "app/WHelp.h"
#include "platform/Database.h"
#include "platform/ScriptedDialogs.h"

#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

// Checks the settings window from outside: it is opened by menu commands or keys, its controls are
// changed, and the outcome is read from the window, the GraphicsModule values and the stored
// placement. Wglobalsettings::Find gives the one instance, which may be closed and replaced
// between steps, so it is fetched again after a close or a document load. A control holds a
// pending choice until Apply or Apply and Done stores it; the checks on fontEventsize rely on
// this, with 9 in force at the start. Closing stores the window's place, hiding does not.
class SettingsFrame : public SettingsFixture {};

TEST_F(SettingsFrame, EachMenuShowsItsPageAndTheWindowGoesBackToItAtEveryActivation)
{
    Wglobalsettings *w = shown();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Title(), QStringLiteral("Settings"));
    EXPECT_EQ(w->TabPanel1()->Value(), Wglobalsettings::GraphicsPage) << "a new window";

    choose("FileRecords");
    EXPECT_EQ(w->TabPanel1()->Value(), Wglobalsettings::RecordsPage);
    w->TabPanel1()->setValue(Wglobalsettings::GraphicsPage); // the user's choice lasts until the next activation
    w->Hide();
    // This command brings the window back without choosing a page of its own, so the page set by
    // FileRecords returns and not the one picked by hand.
    choose("globalsettings");
    EXPECT_EQ(w->TabPanel1()->Value(), Wglobalsettings::RecordsPage) << "the page of the last opener";

    w->Hide();
    main().Show();
    choose("OptionsFonts"); // the timeline window's own item
    EXPECT_EQ(Wglobalsettings::Find(), w) << "one instance";
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->TabPanel1()->Value(), Wglobalsettings::GraphicsPage);
}

TEST_F(SettingsFrame, PlacementComesFromTheLoadedDocumentAndFromTheLastClose)
{
    Wglobalsettings *w = shown();
    EXPECT_NE(w->Top(), 44) << "no stored place yet: the window keeps its own";
    // The place must be set before openFixtureDocument, whose save writes it into the document.
    w->setTop(44);
    w->setLeft(300);
    const QString path = openFixtureDocument(); // saved with the visible window's place in its "GS" line
    // The close has to come before the update below, because closing writes the window's place
    // into windowprefs and would undo the zeros.
    if (Wglobalsettings *open = Wglobalsettings::Find())
        open->Close();
    ASSERT_TRUE(RecordsModule::T_db->SQLExecute(
        QStringLiteral("UPDATE windowprefs SET wglobalsettingsT = 0, wglobalsettingsL = 0")));
    RecordsModule::T_db->Commit();
    // With the row zeroed and this flag cleared, 44 and 300 can only come back from the document
    // that is opened next.
    App::wglobalsettingsisnewfile = false;

    App::Event_OpenDocument(path);
    w = shown();
    EXPECT_EQ(w->Top(), 44);
    EXPECT_EQ(w->Left(), 300);
    w->setTop(120);
    w->setLeft(60);
    // Hiding keeps no place, so the move to 120 is lost at the next activation. The same move
    // followed by Close, further down, is kept.
    w->Hide();
    w->Show();
    EXPECT_EQ(w->Top(), 44) << "every activation goes back to the stored place";

    w->setTop(120);
    w->setLeft(60);
    w->Close();
    w = shown();
    EXPECT_EQ(w->Top(), 120) << "closing stored its place";
    EXPECT_EQ(w->Left(), 60);
}

TEST_F(SettingsFrame, ClosingWithoutAPlacementRowSetsNoPlacement)
{
    // Closing updates an existing row. With none there, nothing is written, and the flag that lets
    // a stored place be read must stay off.
    ASSERT_TRUE(RecordsModule::T_db->SQLExecute(QStringLiteral("DELETE FROM windowprefs")));
    RecordsModule::T_db->Commit();
    shown()->Close();
    EXPECT_FALSE(App::wglobalsettingsisnewfile) << "nothing was stored, so nothing may be read back as 0, 0";
}

TEST_F(SettingsFrame, CommandWPressesCancelOnEitherPageAndCommandReturnOnlyApplyAndDone)
{
    for (const char *opener : {"OptionsFonts", "FileRecords"}) {
        main().Show();
        choose(opener);
        Wglobalsettings *w = Wglobalsettings::Find();
        // The size menu starts at 8 and rises by one, so row 5 is 13 and row 6 is 14.
        w->PMeSize()->setListIndex(5); // 13, not confirmed
        typeKey(w, Qt::Key_W, QStringLiteral("w"), Qt::ControlModifier);
        EXPECT_FALSE(w->Visible()) << opener;
        EXPECT_EQ(GraphicsModule::fontEventsize, 9) << "cancel applies nothing new";
    }

    choose("FileRecords");
    Wglobalsettings *w = Wglobalsettings::Find();
    // The size is chosen on the Graphics page before moving to Records, so the key has a pending
    // change it could wrongly apply.
    w->TabPanel1()->setValue(Wglobalsettings::GraphicsPage);
    w->PMeSize()->setListIndex(5);
    w->TabPanel1()->setValue(Wglobalsettings::RecordsPage);
    typeKey(w, Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
    EXPECT_TRUE(w->Visible()) << "Apply and Done is not on the Records page";
    EXPECT_EQ(GraphicsModule::fontEventsize, 9);

    // The pending 13 survived the page changes, so the same key now stores it without a new
    // choice.
    w->TabPanel1()->setValue(Wglobalsettings::GraphicsPage);
    typeKey(w, Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(GraphicsModule::fontEventsize, 13);
    // Apply and Done leaves aflag set. The Apply after the next Show must work all the same and
    // store 14.
    EXPECT_TRUE(w->aflag);
    w->Show();
    w->PMeSize()->setListIndex(6);
    w->PushButton1()->click();
    EXPECT_EQ(GraphicsModule::fontEventsize, 14) << "the first Apply after the window is back applies";
}

// Escape backs out of the window as its close box does, on the page each
// of the three openers shows: nothing typed is applied.
TEST_F(SettingsFrame, EscapeClosesTheWindowWhicheverOpenerShowedIt)
{
    const struct {
        const char *opener;
        // The third opener captures this to reach main(), so a plain function pointer would not
        // do.
        std::function<void()> open;
    } openers[] = {
        {"File > Records...", [] { choose("FileRecords"); }},
        {"Options > Fonts...", [] { choose("OptionsFonts"); }},
        {"Ctrl+G", [this] { QTest::keyClick(main().windowHandle(), Qt::Key_G, Qt::ControlModifier); }},
    };
    for (const auto &o : openers) {
        main().Show();
        o.open();
        Wglobalsettings *w = Wglobalsettings::Find();
        ASSERT_TRUE(w && w->Visible()) << o.opener;
        QApplication::setActiveWindow(w); // the keys go where the user's would: to its focus
        // Lets the activation and focus events arrive first; the key is sent to the native window,
        // and Qt passes it on to the focus widget.
        QCoreApplication::processEvents();
        w->PMeSize()->setListIndex(5); // 13, not applied
        // Does nothing unless ZORV_SHOTS names a folder. The number is the opener's position in
        // the array, so the files run from settings-0.png to settings-2.png.
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) // a picture to look at
            w->grab().save(shots + QStringLiteral("/settings-%1.png").arg(&o - openers));
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Fetched again because closing may have removed the instance; both no window and a hidden
        // one count as closed.
        w = Wglobalsettings::Find();
        EXPECT_FALSE(w && w->Visible()) << o.opener;
        EXPECT_EQ(GraphicsModule::fontEventsize, 9) << o.opener;
    }
}

TEST_F(SettingsFrame, UndoPutsTheHeldValuesBackWithoutApplying)
{
    Wglobalsettings *w = shown();
    w->PMsSize()->setListIndex(0);
    w->SliderRED()->setValue(-40);
    w->Sliderpercentblue()->setValue(70);
    w->PushButton1()->click(); // "Apply" keeps the held values of before
    ASSERT_EQ(GraphicsModule::FontSpanSize, 8);
    // Changed after Apply and never applied, so undo has to reset both an applied control and a
    // merely pending one.
    w->PMeSize()->setListIndex(6);

    w->_EditUndo_Action();
    EXPECT_EQ(w->PMsSize()->Text(), QStringLiteral("10"));
    EXPECT_EQ(w->PMeSize()->Text(), QStringLiteral("9"));
    EXPECT_EQ(w->SliderRED()->Value(), 85);
    EXPECT_EQ(w->STred()->Text(), QStringLiteral("85"));
    EXPECT_EQ(w->Sliderpercentblue()->Value(), 20);
    EXPECT_EQ(GraphicsModule::FontSpanSize, 8) << "undo applies nothing";
    // The controls are back at 85 while the stored offset is still -40: the two differ until the
    // next Apply.
    EXPECT_EQ(GraphicsModule::CinvertRED, -40);
}

TEST_F(SettingsFrame, NewStampsAreFramedUntilTheBoxIsUntickedInThisWindow)
{
    // The question needs a window to read the box from, so asking creates one without showing it.
    EXPECT_TRUE(Wglobalsettings::newStampsFramed()) << "the window never opened";
    Wglobalsettings *w = Wglobalsettings::Find();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Visible()) << "made hidden";

    w->CBdrawtthebox()->setValue(false);
    EXPECT_FALSE(Wglobalsettings::newStampsFramed());
    // The unticked box lives in the window only. Once that instance is closed, the next question
    // makes a new window whose box starts ticked.
    openFixtureDocument(); // a save closes the hidden window
    EXPECT_TRUE(Wglobalsettings::newStampsFramed()) << "a new window turns the box on again";
}

TEST_F(SettingsFrame, HelpShowsTheSettingsHelp)
{
    shown()->_ZORVHelpWindow_Action();
    WHelp *help = WHelp::Find();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->Title(), QStringLiteral("Global Settings Help"));
}

} // namespace
