// Hide All while the database window, opening with no database yet, asks
// where to make one ("Create ZORV Database"), as a user meets it: Ctrl+B and
// Hide All typed and chosen in the timeline window, the real dialogs under
// the X window system with a window manager (the database_under_x test runs
// this program through tests/explorer/run_xcb.sh). The dialog leaves with
// the windows, unanswered: no database is made, and nothing speaks over no
// window, then or when the windows are back. ZORV_SHOTS=<folder> keeps
// pictures of the screen at the moments the test looks at.

#include "HideAllWhileAsked.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/AppStartFixture.h"
#include "database/WDatabase.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogsBackend.h"
#include "timeline/NewTimelineW.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every message box that shows, by its text, each answered at once.
class BoxesSeen {
public:
    BoxesSeen()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (QMessageBox *box = ScreenShots::openDialog<QMessageBox>()) {
                texts << box->text();
                box->reject();
            }
        });
        m_watch.start(20);
    }
    QStringList texts;

private:
    QTimer m_watch;
};

class DatabaseCreateHidden : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        App::databaseexists = false;
        App::weareconnected = false;
        scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
    }
    void TearDown() override
    {
        Dialogs::setBackend(std::move(scripted));
        App::theFileIsChanged = false;
        AppStartFixture::TearDown();
    }

    static QString defaultDatabase()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("ZORVdatabase");
    }

    std::unique_ptr<DialogsBackend> scripted;
};

} // namespace

TEST_F(DatabaseCreateHidden, TheCreateDialogLeavesWithTheWindowsAndNothingSpeaksOverNoWindow)
{
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW *main = RecordsModule::w_timeline[0];
    ASSERT_TRUE(main && QTest::qWaitForWindowExposed(main));
    BoxesSeen boxes;

    main->systemActivated(); // the user is in the timeline window
    QString title;
    {
        // Left on screen, the dialog is cancelled, as the user who meets it
        // over no window would.
        const HideAllWhileAsked<QFileDialog> hideAll(*main, QStringLiteral("create-database"),
                                                     [](QFileDialog &d) { d.reject(); });
        QTest::keyClick(main->windowHandle(), Qt::Key_B, Qt::ControlModifier);
        title = hideAll.asked;
        EXPECT_TRUE(hideAll.chosen);
        EXPECT_FALSE(hideAll.stayed) << "the dialog stayed on screen after Hide All";
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(title, QStringLiteral("Create ZORV Database"));
    EXPECT_FALSE(main->Visible());
    QPointer<WDatabase> database = WDatabase::Find();
    EXPECT_TRUE(!database || !database->Visible());
    EXPECT_FALSE(App::databaseexists);
    EXPECT_FALSE(QFileInfo::exists(defaultDatabase()));

    // The user brings the timeline back: nothing of the dialog's end shows
    // then either, and the database window asks anew at the next Ctrl+B.
    App::_ZORVwShow_Action(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ScreenShots::keep(QStringLiteral("create-database-timeline-back"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(!database || database->isClosed()) << "a database window with no database stayed open";
}
