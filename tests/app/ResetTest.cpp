// The reset to an empty document: the model emptied, the previous
// document's zones gone, the run-time menu items removed, and the windows
// dealt with as the first and the later resets of a run do.

#include "AppStartFixture.h"

#include "import/Wical1.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/ZORVtimezone.h"
#include "model/testwindow.h"
#include "platform/Arrays.h"
#include "timeline/windowViewPoint.h"

#include <QPointer>

namespace {

using namespace RecordsModule;

// Fills the program's global document state, runs App::initializeAll and checks that the state is
// back to that of an empty document. fillDocument gives each store a value that differs from the
// one expectEmptyDocument wants, so a field the reset forgets shows up as a failure. The first
// reset of a run leaves other windows open and later ones close them, so the order and number of
// resets within a test matter. Windows are watched through QPointer, which turns null once its
// window is deleted.
class ResetTest : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        // Kept because a reset puts another window into w_timeline[0], after which the slot no
        // longer leads to this one.
        startupMain = w_timeline[0];
    }

    // A document of a few records, categories with their menu items, notes
    // with theirs, two saved views, zones and a name.
    static void fillDocument()
    {
        Ecount = 60;
        // Sixty events need the arrays to reach index 60, past the upper bound of 50 expected
        // after a reset, so the check proves that they shrink again.
        EventsRedimension(Ecount);
        for (int i = 1; i <= Ecount; ++i) {
            Ename[i] = QString("event %1").arg(i);
            Esorted[i] = i;
            E_tz[i] = std::make_shared<ZORVtimezone>();
        }
        Scount = 3;
        S_tz[2] = std::make_shared<ZORVtimezone>();
        ECategoryCount = 2;
        Ecategorys[0] = "renamed";
        EcategoryColor[0] = RGB(1, 1, 1);
        // Index 0 of each group is already there, so two rounds add items 1 and 2. The pointers
        // are not kept: the checks find the items by group and index.
        for (int n = 1; n <= 2; ++n) {
            new MenuGroups::showNoCategory;
            new MenuGroups::hideNoCategory;
        }
        AAEmcount = AREmcount = 2;
        new MenuGroups::showNoCategory2;
        new MenuGroups::hideNoCategory2;
        AASmcount = ARSmcount = 1;
        ecategorymax = 30;
        redim(notenames, 2);
        redim(filenotes, 2);
        new MenuGroups::thenotes;
        new MenuGroups::thenotes;
        Wviewpoints = {std::make_shared<windowViewPoint>(), std::make_shared<windowViewPoint>()};
        wviewpointscount = 2;
        Wview(0)->setText("first view");
        new MenuGroups::Wview;
        App::File_tz = std::make_shared<ZORVtimezone>();
        App::f = std::make_shared<FolderItem>("/documents/old.zorv");
        App::fname = "old.zorv";
        App::fabsolutepath = "/documents/old.zorv";
        App::theFileIsChanged = true;
        App::thefileissaved = true;
        App::databasefilecode = 3;
        App::databaseNotSavedName = "pending";
        ParametersModule::TLStart = "2000,01,01,00,00,00";
        testwindow::Instance()->TheAddListNumber = 4;
    }

    static void expectEmptyDocument()
    {
        EXPECT_EQ(Ecount, 0);
        EXPECT_EQ(Scount, 0);
        EXPECT_EQ(ECategoryCount, 0);
        // ubound is the last index, not the number of elements.
        EXPECT_EQ(ubound(Ename), 50);
        EXPECT_EQ(Esorted[7], 0);
        EXPECT_EQ(Ecategorys[0], "No Category");
        EXPECT_EQ(EcategoryColor[0], RGB(95, 95, 95));
        EXPECT_EQ(ScategoryColor[0], RGB(95, 95, 95));
        EXPECT_EQ(ecategorymax, 20);
        EXPECT_EQ(notenames, std::vector<QString>{"where they go"});
        EXPECT_EQ(filenotes, std::vector<QString>{"the notes go in pop up boxes"});
        EXPECT_EQ(wviewpointscount, 0);
        // One slot stays although the count is 0, so the vector's size must not be read as the
        // number of saved views.
        EXPECT_EQ(Wviewpoints.size(), 1u);
        EXPECT_EQ(App::File_tz, nullptr);
        EXPECT_TRUE(std::all_of(E_tz.begin(), E_tz.end(), [](auto &tz) { return !tz; }));
        EXPECT_TRUE(std::all_of(S_tz.begin(), S_tz.end(), [](auto &tz) { return !tz; }));
        EXPECT_EQ(App::fname, "");
        EXPECT_EQ(App::fabsolutepath, "");
        EXPECT_FALSE(App::theFileIsChanged);
        EXPECT_FALSE(App::thefileissaved);
        EXPECT_EQ(App::databasefilecode, 0);
        EXPECT_EQ(App::databaseNotSavedName, "");
        EXPECT_EQ(ParametersModule::TLStart, "");
        EXPECT_EQ(App::theerrorapp, "A14");
        EXPECT_EQ(testwindow::Instance()->TheAddListNumber, -1);
        // The run-time menu items of the old document are gone; the first of each group stays.
        EXPECT_NE(showNoCategory(0), nullptr);
        for (MenuItem *gone : {showNoCategory(1), hideNoCategory(2), showNoCategory2(1), hideNoCategory2(1),
                               thenotes(1), thenotes(2), Wview(1)})
            EXPECT_EQ(gone, nullptr);
        EXPECT_EQ(Wview(0)->Text(), "No Views");
        // 400 Gregorian years are 146,097 days, and 146,097 * 86,400 seconds is 12,622,780,800.
        EXPECT_TRUE(ParametersModule::secPer400Year == ExtFloat(12622780800LL));
    }

    NewTimelineW *startupMain = nullptr;
};

TEST_F(ResetTest, TwoResetsLeaveAnEmptyDocumentAndDisposeOfTheReplacedMainWindows)
{
    fillDocument();
    // Holds the same object as App::f, so the later comparison is of identity and not of equal
    // paths.
    const FolderItemPtr file = App::f;
    QPointer<Window> list = Window::Make<Window>();
    list->Show();

    App::initializeAll();
    expectEmptyDocument();
    EXPECT_TRUE(App::LoopTheWindows);
    EXPECT_EQ(App::f, file) << "the file reference stays for the next command";
    QPointer<NewTimelineW> firstReset = w_timeline[0];
    QPointer<NewTimelineW> replaced = startupMain;
    EXPECT_NE(firstReset, startupMain);
    EXPECT_FALSE(firstReset->Visible());
    EXPECT_TRUE(firstReset->AAAAdoNothing);
    EXPECT_EQ(ubound(firstReset->esorted2), 50) << "the new main window's arrays follow the store";
    ASSERT_FALSE(list.isNull()) << "the first reset of a run closes no window";
    EXPECT_TRUE(list->Visible());

    // Filled again, since the second reset would otherwise start from an already empty document
    // and prove little.
    fillDocument();
    firstReset->Show();
    App::initializeAll();
    expectEmptyDocument();
    // Windows deleted through deleteLater go only when this event is delivered, and no event loop
    // runs here; without it the null checks below could fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull()) << "later resets close the other windows";
    // The replaced main windows are gone with their pictures: a run of
    // New and Open does not pile up hidden windows.
    EXPECT_TRUE(replaced.isNull());
    EXPECT_TRUE(firstReset.isNull());
    const std::vector<NewTimelineW *> mains = timelineWindows();
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_EQ(mains[0], w_timeline[0]);
    EXPECT_FALSE(mains[0]->Visible());
}

TEST_F(ResetTest, TheICalendarImportWindowOutlivesLaterResets)
{
    // Uses up the first reset, which closes no window, so that the next one does close them.
    App::initializeAll();
    QPointer<Window> import = Window::Make<Wical1>();
    QPointer<Window> other = Window::Make<Window>();
    App::initializeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(import.isNull());
    // The plain window is the control: its end shows that the reset did close windows, so the
    // import window's survival means something.
    EXPECT_TRUE(other.isNull());
}

TEST_F(ResetTest, AFailureMidwayGoesToTheCaller)
{
    w_timeline[0] = nullptr;
    EXPECT_THROW(App::initializeAll(), NilObjectException);
    // EXPECT_THROW does not leave the test on failure, so the slot is refilled before the teardown
    // either way.
    w_timeline[0] = startupMain;
}

} // namespace
