// The user is never left without a window and its menu bar: the application
// window stands in whenever no document window is really on screen, and
// gives way only once one is.

#include "AppStartFixture.h"

#include "common/TestSupport.h"
#include "lists/Window3.h"
#include "platform/ApplicationWindow.h"
#include "platform/QtDialogsBackend.h"
#include "platform/ScriptedDialogs.h"
#include "model/RecordsModule_menus.h"
#include "timeline/NewTimelineW.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {

// Whether some visible top-level window shows a menu bar the user can use.
bool aWindowWithTheMenuBarShows()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized())
            continue;
        if (auto *window = qobject_cast<Window *>(w); window && !window->reallyOnScreen())
            continue;
        const QList<QMenuBar *> bars = w->findChildren<QMenuBar *>();
        if (std::any_of(bars.begin(), bars.end(), [](QMenuBar *b) { return b->isVisible(); }))
            return true;
    }
    return false;
}

class AlwaysAWindow : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        appWindow = std::make_unique<ApplicationWindow>(QStringLiteral("ZORV"), App::MenuBar());
        appWindow->refresh();
        ASSERT_TRUE(dir.isValid());
        document = dir.filePath("doc.zorv");
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath("writer_full.zorv"), document));
    }
    void TearDown() override
    {
        appWindow.reset();
        AppStartFixture::TearDown();
    }
    NewTimelineW *mainWindow() const { return RecordsModule::w_timeline[0]; }
    // Runs the event loop's pending work, checking the rule after each step.
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            ASSERT_TRUE(aWindowWithTheMenuBarShows()) << "step " << i;
        }
    }

    std::unique_ptr<ApplicationWindow> appWindow;
    QTemporaryDir dir;
    QString document;
};

} // namespace

TEST_F(AlwaysAWindow, OpeningADocumentHandsOverToTheTimelineWindowOnlyOnceItShows)
{
    ASSERT_TRUE(appWindow->isVisible());
    App::Event_OpenDocument(document);
    ASSERT_TRUE(aWindowWithTheMenuBarShows());
    settle();
    // The document stores no window size (zeros): the window still opens at
    // a usable size and takes over the menu bar.
    ASSERT_TRUE(mainWindow()->reallyOnScreen());
    EXPECT_FALSE(appWindow->isVisible()) << "a shown timeline window holds the menu bar";

    // Opening again resets: the old main window hides before the new one shows.
    App::Event_OpenDocument(document);
    ASSERT_TRUE(aWindowWithTheMenuBarShows());
    settle();
}

TEST_F(AlwaysAWindow, HidingOrMinimisingTheLastDocumentWindowBringsTheApplicationWindowBackAtOnce)
{
    App::Event_OpenDocument(document);
    mainWindow()->setSize(654, 314);
    settle();
    ASSERT_FALSE(appWindow->isVisible());

    mainWindow()->Close(); // the main window's close box hides it
    EXPECT_TRUE(appWindow->isVisible()) << "no event loop turn without a menu bar";

    mainWindow()->Show();
    settle();
    EXPECT_FALSE(appWindow->isVisible());
    mainWindow()->showMinimized();
    EXPECT_TRUE(appWindow->isVisible());
}

TEST_F(AlwaysAWindow, ASliverOrAWindowOffEveryScreenDoesNotCount)
{
    App::Event_OpenDocument(document);
    settle();
    // A timeline window keeps at least 200 x 200 pixels: a sliver is what is
    // left on the screen when the window stands almost beside it.
    const QRect screen = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    mainWindow()->move(screen.right() - 5, screen.top() + 50);
    settle();
    EXPECT_FALSE(mainWindow()->reallyOnScreen());
    EXPECT_TRUE(appWindow->isVisible());

    mainWindow()->move(-20000, -20000);
    settle();
    EXPECT_FALSE(mainWindow()->reallyOnScreen());
    EXPECT_TRUE(appWindow->isVisible());
}

// File > New chosen in another window while the main window's settings sheet
// and a sub window's sheet wait in their own event loops: the save question
// and its dialog (Qt's, each with its loop) come and go, the reset replaces
// the main window under the sheets, and when the loops unwind a window with
// the menu bar must still be there.
TEST_F(AlwaysAWindow, NewFromTheEventsListWhileSettingsSheetsWaitLeavesAWindow)
{
    App::Event_OpenDocument(document);
    settle();
    auto scripted = Dialogs::setBackend(std::make_unique<QtDialogsBackend>());
    const QString saved = dir.filePath("saved.zorv"); // should the save ask where
    bool saveClicked = false;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text().contains(QStringLiteral("save"), Qt::CaseInsensitive)) {
                    saveClicked = true;
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            }
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            files->selectFile(saved);
            QMetaObject::invokeMethod(files, "accept");
        }
    });
    answerer.start(5);
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            Window3::Instance()->showFor(-1);
            QCoreApplication::processEvents();
            App::theFileIsChanged = true;
            App::_FileNew_Action();
            chosen = true;
        });
        NewTimelineW *sub = RecordsModule::appendSubTimeline();
        sub->Wakemeup(mainWindow()->W_tlstart, mainWindow()->W_tlend, false, QStringLiteral("sub: 1"));
    });
    NewTimelineW *main = mainWindow();
    main->Wakemeup(main->W_tlstart, main->W_tlend, false, QStringLiteral("main"));
    answerer.stop();
    Dialogs::setBackend(std::move(scripted));
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(saveClicked);
    EXPECT_FALSE(App::theFileIsChanged);
    settle();
}

// A document window deleted while it shows (its owner gone, a reset's
// deferred delete) takes the menu bar with it: the application window
// comes back, as when the window hides or closes.
TEST_F(AlwaysAWindow, ADocumentWindowDeletedWhileItShowsBringsTheApplicationWindowBack)
{
    App::Event_OpenDocument(document);
    mainWindow()->setSize(654, 314);
    settle();
    App::_WindowsEventList_Action();
    QPointer<Window> list = Window3::Find();
    ASSERT_TRUE(list);
    settle();
    ASSERT_TRUE(list->reallyOnScreen());
    mainWindow()->Hide();
    settle();
    ASSERT_FALSE(appWindow->isVisible()) << "the Events list holds the menu bar";

    list->deleteLater();
    for (int i = 0; i < 5 && list; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(list);
    settle();
    EXPECT_TRUE(appWindow->isVisible());
}
