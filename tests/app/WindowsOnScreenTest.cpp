// Every window opens wholly on the screen it opens on, its frame included,
// as the window manager frames it (SampleWindowsFixture.h: also under Xvfb
// and openbox at 1920 x 1080): a window opened from the sample's timeline
// window by its key or menu item.

#include "../database/DatabaseFixture.h"
#include "MenuClicks.h"
#include "SampleWindowsFixture.h"
#include "database/WDatabase.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

class WindowsOnScreen : public SampleWindowsFixture {
protected:
    void TearDown() override
    {
        SampleWindowsFixture::TearDown();
        QFile::remove(databaseFile());
    }
    static QString databaseFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("ZORVdatabase");
    }
};

TEST_F(WindowsOnScreen, EveryWindowOpensWhollyOnItsScreen)
{
    const struct {
        const char *name;
        std::function<void(NewTimelineW *)> open;
        std::function<Window *()> window;
    } windows[] = {
        {"database",
         [](NewTimelineW *main) {
             // The timeline window takes the screen: no side has room.
             const QRect screen = main->screen()->availableGeometry();
             const int title = titleBarHeightOf(*main);
             main->setSize(screen.width(), screen.height() - title - (main->height() - main->Height()));
             main->setLeft(screen.left());
             main->setTop(screen.top() + title);
             QDir().mkpath(QFileInfo(databaseFile()).path());
             ScriptedDialogs::answerPath(databaseFile());
             press(main, Qt::Key_B);
         },
         [] { return static_cast<Window *>(Window::FindAny<WDatabase>()); }},
        {"database at a place stored near the bottom",
         [](NewTimelineW *main) {
             // Stored on a taller screen, or where the window stood before
             // it had its menu bar.
             const QRect screen = main->screen()->availableGeometry();
             EXPECT_TRUE(DatabaseFixture::exec(
                 databaseFile(), {QStringLiteral("update prefs set BL = %1, BT = %2")
                                      .arg(screen.left() + 100)
                                      .arg(screen.bottom() - 40)}));
             press(main, Qt::Key_B);
         },
         [] { return static_cast<Window *>(Window::FindAny<WDatabase>()); }},
        {"event editor", [](NewTimelineW *main) { press(main, Qt::Key_E); },
         [] { return static_cast<Window *>(Window1::Find()); }},
        {"span editor", [](NewTimelineW *main) { press(main, Qt::Key_R); },
         [] { return static_cast<Window *>(Window2::Find()); }},
        {"event list", [](NewTimelineW *main) { press(main, Qt::Key_L); },
         [] { return static_cast<Window *>(Window3::Find()); }},
        {"span list", [](NewTimelineW *main) { press(main, Qt::Key_K); },
         [] { return static_cast<Window *>(SpanList::Find()); }},
        {"event categories",
         [](NewTimelineW *main) {
             EXPECT_TRUE(MenuClicks::choose(*main, QStringLiteral("ZORV Windows"), QStringLiteral("EventCategories")));
         },
         [] { return static_cast<Window *>(Wcategories::Find()); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(main && becomesActive(main));
        w.open(main);
        Window *opened = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (opened = w.window()) && becomesActive(opened); }, 5000));
        // The window manager frames the window once it shows: the frame
        // around the top-left the program gave is the last to settle.
        QTest::qWait(300);
        const QRect screen = opened->screen()->availableGeometry();
        const QRect frame = opened->frameGeometry();
        keepScreen(QStringLiteral("on-screen-") + QString::fromLatin1(w.name).replace(u' ', u'-'));
        EXPECT_TRUE(screen.contains(frame)) << "frame " << frame.left() << "," << frame.top() << " "
                                            << frame.width() << "x" << frame.height() << " on "
                                            << screen.width() << "x" << screen.height();
        opened->Close();
    }
}
