// The application's menu enabling, run the way a menu opening runs it: the
// items first take their automatic-enable setting, then the pass changes them.

#include "AppStartFixture.h"

#include "model/GraphicsModule.h"
#include "printing/PrintingModule.h"
#include "platform/Keyboard.h"
#include "model/ZORVtimezone.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Checks that menu items are enabled, ticked and captioned to match the application's state. A
// test sets shared variables of App, RecordsModule, GraphicsModule or PrintingModule, calls
// openMenu to run the enabling pass over the menu bar, and then reads the items. These variables
// outlive a test, so SetUp gives many of them known values first. An item keeps what the last pass
// gave it, so a new state shows only after another openMenu.
class AppEnabling : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::theFileIsChanged = false;
        App::thefileissaved = false;
        App::isstacked = false;
        App::File_tz.reset();
        RecordsModule::Ecount = 0;
        RecordsModule::Scount = 0;
        RecordsModule::MediaCount = 0;
        RecordsModule::wviewpointscount = 0;
        RecordsModule::D_update = {};
        RecordsModule::icalGlobalisImporting = false;
        GraphicsModule::thecolordepth = 32;
        Keyboard::releaseAll();
    }
    void TearDown() override
    {
        RecordsModule::Ecount = 0;
        RecordsModule::Scount = 0;
        RecordsModule::wviewpointscount = 0;
        GraphicsModule::thecolordepth = 32;
        Keyboard::releaseAll();
        AppStartFixture::TearDown();
    }

    static void openMenu() { MenuDispatcher::runEnabling(App::MenuBar()); }

    // Holds the modifiers as a click carrying them would tell the keyboard.
    static void holdModifiers(Qt::KeyboardModifiers modifiers)
    {
        // The widget only gives the click a receiver and is gone when the method returns.
        // sendEvent delivers at once, so the modifiers count as held from here until
        // Keyboard::releaseAll.
        QWidget target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(&target, &click);
    }
};

// One row of the test below: what labels a failure, saved to spans are the state to set, and the
// last three are the enabled states expected from it.
struct DocumentCase {
    const char *what;
    bool saved, changed;
    int events, spans;
    bool revert, eventList, spanList;
};

} // namespace

TEST_F(AppEnabling, DocumentItemsFollowTheDocumentsState)
{
    // Revert needs both flags: changed alone (row 2) or saved alone (row 3) leaves it off, and
    // only row 4 turns it on. Each list follows its own count, so row 3 with 0 events and 1 span
    // enables the spans list alone.
    const DocumentCase cases[] = {
        {"empty document", false, false, 0, 0, false, false, false},
        {"new document with changes", false, true, 1, 0, false, true, false},
        {"saved, unchanged", true, false, 0, 1, false, false, true},
        {"saved, then changed", true, true, 2, 3, true, true, true},
    };
    for (const DocumentCase &c : cases) {
        App::thefileissaved = c.saved;
        App::theFileIsChanged = c.changed;
        RecordsModule::Ecount = c.events;
        RecordsModule::Scount = c.spans;
        // Emptied for each row, so that the "A2" expected below must come from this pass and not
        // from the row before.
        App::theerrorapp.clear();
        openMenu();
        EXPECT_EQ(Revert()->Enabled(), c.revert) << c.what;
        EXPECT_EQ(WindowsEventList()->Enabled(), c.eventList) << c.what;
        EXPECT_EQ(WindowsSpansList()->Enabled(), c.spanList) << c.what;
        EXPECT_EQ(App::theerrorapp, "A2") << c.what;
        // What no state switches off.
        for (MenuItem *always : {FileNew(), FileOpen(), FileSave(), FileSaveAs(), Filemerge(), newevent(),
                                 newinterval(), Fileimporticalfile(), ZORVdatabase()})
            EXPECT_TRUE(always->Enabled()) << c.what << " " << always->Name().toStdString();
    }
}

TEST_F(AppEnabling, EmptyDocumentWithoutWindowsDisablesWhatHasNothingToWorkOn)
{
    // A precondition: the window items below are expected off because no window exists, so one
    // left open would spoil the result.
    ASSERT_EQ(Window::WindowCount(), 0);
    openMenu();
    EXPECT_FALSE(FileOpenRecent()->Enabled()); // the list reads "No Files"
    EXPECT_FALSE(ZORVwindowsBATF()->Enabled());
    EXPECT_FALSE(ZORVwindowsHA()->Enabled());
    EXPECT_FALSE(Filetimezone()->Enabled());
    EXPECT_FALSE(Filetimezone()->Checked());
    EXPECT_FALSE(FileUpdatespans()->Enabled());
    EXPECT_FALSE(ZORVicalimport()->Enabled());
    EXPECT_FALSE(ZORVwindowsMediaList()->Enabled()); // its own setting is off
    EXPECT_FALSE(M_ShowTimelines()->Enabled());
    EXPECT_FALSE(Wview(0)->Enabled());
    EXPECT_FALSE(WindowViewShowView()->Enabled());
    EXPECT_TRUE(Wviewpoint()->Enabled()); // untouched: its own setting is on
}

TEST_F(AppEnabling, WindowsRecentFilesMediaAndUpdatesSwitchTheirItemsOn)
{
    auto *main = Window::Make<NewTimelineW>(); // hidden, yet a window
    RecordsModule::w_timeline[0] = main;
    OpenRecentFiles(0)->setText(QStringLiteral("/tmp/a.zorv"));
    RecordsModule::MediaCount = 1;
    RecordsModule::D_update.SetValue(QStringLiteral("1"), 1);
    RecordsModule::icalGlobalisImporting = true;
    openMenu();
    EXPECT_TRUE(ZORVwindowsBATF()->Enabled());
    EXPECT_TRUE(ZORVwindowsHA()->Enabled());
    EXPECT_FALSE(M_ShowTimelines()->Enabled()); // only the main window
    EXPECT_TRUE(FileOpenRecent()->Enabled());
    EXPECT_TRUE(ZORVwindowsMediaList()->Enabled());
    EXPECT_TRUE(FileUpdatespans()->Enabled());
    EXPECT_TRUE(ZORVicalimport()->Enabled());
    // Put back by hand, because TearDown does not touch these three.
    RecordsModule::icalGlobalisImporting = false;
    RecordsModule::D_update = {};
    RecordsModule::MediaCount = 0;
}

TEST_F(AppEnabling, ShowTimelinesNeedsASubTimelineAndStackReverseAStack)
{
    // Growing the list to two entries is enough to count as having a sub timeline; no window is
    // made for it.
    RecordsModule::w_timeline.resize(2);
    openMenu();
    EXPECT_TRUE(M_ShowTimelines()->Enabled());
    EXPECT_TRUE(ShowTimelinesStackThem()->Enabled());
    // Of the three stacking items only this one waits for isstacked; the other two are on before
    // anything is stacked.
    EXPECT_FALSE(ShowTimelinesStackReverse()->Enabled());
    EXPECT_TRUE(ShowTimelinesUnStack()->Enabled());
    App::isstacked = true;
    openMenu();
    EXPECT_TRUE(ShowTimelinesStackReverse()->Enabled());
}

TEST_F(AppEnabling, CaptionsFollowColourDepthAndCircles)
{
    // 24 and 32 share one caption. 8 comes twice, after 16 and after 24, so its caption must also
    // return once another has replaced it.
    const std::pair<int, const char *> depths[] = {
        {16, "Thousands of Colors"}, {8, "Hundreds of Colors"}, {24, "Millions of Colors"}, {8, "Hundreds of Colors"}, {32, "Millions of Colors"}};
    for (auto [depth, caption] : depths) {
        GraphicsModule::thecolordepth = depth;
        openMenu();
        EXPECT_EQ(FileColorDepth()->Text(), caption) << depth;
        EXPECT_TRUE(FileColorDepth()->Enabled()) << depth;
    }
    for (bool circle : {false, true}) {
        GraphicsModule::DoTheCircle = circle;
        openMenu();
        EXPECT_EQ(FileDrawCircles()->Text(), circle ? "Draw Circles: Yes" : "Draw Circles: No");
    }
}

// A desktop screen reports 24 bits: the first choice must already show a change.
TEST_F(AppEnabling, ColourDepthItemChangesAtEveryChoiceFromAScreensDepth)
{
    GraphicsModule::thecolordepth = 24;
    // Choosing the item steps 24 to 16, then 32, then 16. Had the first choice gone from 24 to 32,
    // the caption would have stayed "Millions of Colors" and the user would have seen no change.
    const std::pair<int, const char *> steps[] = {{16, "Thousands of Colors"}, {32, "Millions of Colors"},
                                                  {16, "Thousands of Colors"}};
    openMenu();
    EXPECT_EQ(FileColorDepth()->Text(), "Millions of Colors");
    for (auto [depth, caption] : steps) {
        ASSERT_TRUE(MenuDispatcher::choose(FileColorDepth()));
        openMenu();
        EXPECT_EQ(GraphicsModule::thecolordepth, depth);
        EXPECT_EQ(FileColorDepth()->Text(), caption);
    }
}

TEST_F(AppEnabling, TimeZoneCheckMarkShowsEvenWhenTheItemIsDisabled)
{
    // A time zone alone sets the check mark; the document is still empty, so the item stays
    // disabled.
    App::File_tz = std::make_shared<ZORVtimezone>();
    openMenu();
    EXPECT_TRUE(Filetimezone()->Checked());
    EXPECT_FALSE(Filetimezone()->Enabled());
    App::File_tz.reset();
}

TEST_F(AppEnabling, ViewCaptionTellsWhatChoosingAViewDoes)
{
    // The count has to match the menu: element 0 is there already and the next line adds element
    // 1, which makes two.
    RecordsModule::wviewpointscount = 2;
    new MenuGroups::Wview; // element 1
    // Shift changes the caption only with a timeline window in front: rows 3 and 4 hold the same
    // key and differ in that alone.
    struct {
        Qt::KeyboardModifiers held;
        bool timelineInFront;
        const char *caption;
    } const cases[] = {
        {Qt::NoModifier, false, "Show View"},
        {Qt::AltModifier | Qt::ShiftModifier, true, "Delete View"},
        {Qt::ShiftModifier, false, "Show View"},
        {Qt::ShiftModifier, true, "Show View in Me"},
    };
    for (const auto &c : cases) {
        NewTimelineW *front = nullptr;
        if (c.timelineInFront) {
            front = Window::Make<NewTimelineW>();
            front->index = -1;
        }
        holdModifiers(c.held);
        MenuDispatcher::runEnabling(App::MenuBar());
        App::Event_EnableMenuItems(); // the application's pass last, as the caption belongs to it
        EXPECT_EQ(WindowViewShowView()->Text(), c.caption) << c.caption;
        EXPECT_TRUE(WindowViewShowView()->Enabled());
        EXPECT_TRUE(Wview(0)->Enabled());
        EXPECT_TRUE(Wview(1)->Enabled());
        Keyboard::releaseAll();
        // Closed before the next row: row 3 expects no timeline in front, and the window of row 2
        // would turn its caption into "Show View in Me".
        if (front)
            front->Close();
    }
}

TEST_F(AppEnabling, ResolutionCheckMarkSitsOnTheChosenResolutionOnly)
{
    // Both directions are run, so each tick is seen to go on and off again.
    for (bool high : {true, false}) {
        PrintingModule::P_resolutionHigh = high;
        openMenu();
        EXPECT_EQ(PageSetupprinterresolution()->Checked(), high) << high;
        EXPECT_EQ(PageSetupscreenresolution()->Checked(), !high) << high;
    }
}
