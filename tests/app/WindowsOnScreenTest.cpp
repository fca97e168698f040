// Every window opens wholly on the screen it opens on, its frame included,
// as the window manager frames it (SampleWindowsFixture.h: also under Xvfb
// and openbox at 1920 x 1080, at scale 1 and, as app_xcb_windows_scale2,
// at QT_SCALE_FACTOR=2, where that screen is 960 x 540): a window opened
// from the sample's timeline window by its key or menu item, and one window
// of every kind.

#include "../database/DatabaseFixture.h"
#include "EveryWindowKind.h"
#include "MenuClicks.h"
#include "SampleWindowsFixture.h"
#include "app/WindowClass.h"
#include "database/WDatabase.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScriptedDialogs.h"

#include <QDir>
#include <QHash>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QStandardPaths>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The frame of each window the window system draws, as it first draws it:
// what the user first sees, before the program's second look at a frame
// past the screen's edge moves it back. A window too large for its screen
// is drawn cut off there, and then jumps.
class FirstFrames : public QObject {
public:
    FirstFrames() { QCoreApplication::instance()->installEventFilter(this); }
    ~FirstFrames() override { QCoreApplication::instance()->removeEventFilter(this); }
    FirstFrames(const FirstFrames &) = delete;
    FirstFrames &operator=(const FirstFrames &) = delete;

    QRect of(const Window *w) const { return m_frames.value(w->windowHandle()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(watched) : nullptr;
        if (window && window->isExposed() && window->handle() && !m_frames.contains(window)) {
            const QPlatformWindow *native = window->handle();
            m_frames.insert(window, native->geometry().marginsAdded(native->frameMargins()));
            // A window deleted and another made where it was start anew.
            connect(window, &QObject::destroyed, this, [this, window] { m_frames.remove(window); });
        }
        return false;
    }

private:
    QHash<const QWindow *, QRect> m_frames;
};

} // namespace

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

    // w, once the window system has shown it, wholly on its screen's
    // available area, its frame included, counted in the window system's
    // own pixels (at scale 2 a frame an odd number of them wide has no
    // exact size in points). The window manager frames a window before it
    // maps it; a frame it or the program's guess of its sides put past an
    // edge is brought back once it is first drawn, and the move comes back
    // from the X server a round trip or more later: the frame is awaited
    // there, under a bound. What the user first sees is held apart: a
    // window first drawn larger than its screen was not made to fit before
    // it showed, and showed cut off.
    void expectWhollyOnScreen(Window *w, const QString &name)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->windowHandle(), 5000)) << name.toStdString();
        const QPlatformWindow *native = w->windowHandle()->handle();
        const QRect screen = w->screen()->handle()->availableGeometry();
        QRect frame;
        const bool settled = QTest::qWaitFor(
            [&] {
                QGuiApplication::sync();
                frame = native->geometry().marginsAdded(native->frameMargins());
                return screen.contains(frame);
            },
            3000);
        keepScreen(QStringLiteral("on-screen-") + QString(name).replace(u' ', u'-'));
        const auto shown = [&](const QRect &r) {
            return name.toStdString() + " at scale " + std::to_string(w->devicePixelRatioF()) + ": frame "
                   + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x"
                   + std::to_string(r.height()) + " on " + std::to_string(screen.left()) + ","
                   + std::to_string(screen.top()) + " " + std::to_string(screen.width()) + "x"
                   + std::to_string(screen.height()) + " pixels";
        };
        EXPECT_TRUE(settled) << shown(frame);
        const QRect first = firstFrames.of(w);
        ASSERT_TRUE(first.isValid()) << name.toStdString() << ": its first drawing was not seen";
        EXPECT_TRUE(first.width() <= screen.width() && first.height() <= screen.height())
            << "first drawn larger than its screen: " << shown(first);
    }

    FirstFrames firstFrames;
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
        expectWhollyOnScreen(opened, QString::fromLatin1(w.name));
        opened->Close();
    }
}

// A window the manager put against the screen's right and bottom edges, its
// client at an odd pixel behind openbox's one-pixel border (at scale 2 half
// a point, which Qt rounds out), brought back as its first exposure brings
// it back: every place the program asks the window system for on the way
// keeps the frame on the screen, and there the window comes to rest. A move
// made a step at a time would stand between, each step sending back the
// coordinate it leaves rounded out, a pixel past the edge.
TEST_F(WindowsOnScreen, AWindowBroughtBackStepsNowherePastTheEdge)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "offscreen no window manager frames a window; app_xcb_windows and app_xcb_windows_scale2 "
                        "run this under Xvfb and openbox";
    const struct {
        const char *name;
        bool resizable;
        QSize asked; // the size placeWindow is asked for (a resizable window's)
    } cases[] = {
        {"a window of fixed size", false, {}},
        {"a resizable window asked for more than the screen", true, {5000, 5000}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<Window> w = Window::Make<Window>();
        w->setResizable(c.resizable);
        w->setSize(300, 200);
        w->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->windowHandle(), 5000));
        QPlatformWindow *native = w->windowHandle()->handle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !native->frameMargins().isNull(); }, 5000));
        // The look of its first exposure had, once it is active.
        ASSERT_TRUE(becomesActive(w));
        QCoreApplication::sendPostedEvents();

        const QRect screen = w->screen()->handle()->availableGeometry();
        const QMargins sides = native->frameMargins();
        const QSize size = native->geometry().size();
        const QPoint edge(screen.right() + 1 - sides.right() - size.width(),
                          screen.bottom() + 1 - sides.bottom() - size.height());
        if (w->devicePixelRatioF() == 2) {
            ASSERT_TRUE(edge.x() % 2 != 0 && edge.y() % 2 != 0)
                << "the frame's right and bottom sides (" << sides.right() << ", " << sides.bottom()
                << " pixels) no longer put the window at an odd pixel against the edges";
        }
        native->setGeometry(QRect(edge, size));
        const qreal ratio = w->devicePixelRatioF();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return native->geometry().topLeft() == edge && w->geometry().topLeft() == edge / ratio; }, 5000));

        // Each move or resize by code is a request to the window system.
        std::vector<QRect> asked;
        struct Requests : QObject {
            Window *window;
            std::vector<QRect> *asked;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !e->spontaneous())
                    asked->push_back(window->geometry());
                return false;
            }
        } requests;
        requests.window = w;
        requests.asked = &asked;
        w->installEventFilter(&requests);
        const QSize wanted = c.resizable ? c.asked : QSize(w->Width(), w->Height());
        placeWindow(*w, w->Top(), w->Left(), c.resizable, wanted.width(), wanted.height());
        w->removeEventFilter(&requests);

        const QRect area = w->screen()->availableGeometry();
        const QMargins frame = w->windowHandle()->frameMargins(); // rounded out to whole points
        for (const QRect &place : asked)
            EXPECT_TRUE(area.contains(place.marginsAdded(frame)))
                << "asked for " << place.left() << "," << place.top() << " " << place.width() << "x" << place.height()
                << " points, its frame past " << area.width() << "x" << area.height();
        const QRect rest = asked.empty() ? w->geometry() : asked.back();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return native->geometry() == QRect(rest.topLeft() * ratio, rest.size() * ratio); }, 5000));
        expectWhollyOnScreen(w, QString::fromLatin1(c.name));
        w->Close();
    }
}

TEST_F(WindowsOnScreen, AWindowOfEveryKindOpensWhollyOnItsScreen)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "offscreen no window manager frames or places a window, and the screen (800 pixels) is "
                        "narrower than the import window's least width; app_xcb_windows and app_xcb_windows_scale2 "
                        "run this under Xvfb and openbox";
    for (const auto &make : EveryWindowKind::makers()) {
        Window *w = make();
        ASSERT_NE(w, nullptr);
        w->Show();
        expectWhollyOnScreen(w, windowClassName(w));
    }
}
