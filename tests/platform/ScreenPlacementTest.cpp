// Window places from files and tables: whatever the numbers say, the window
// can still be taken by its title bar.

#include "platform/ScreenPlacement.h"
#include "platform/Window.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(ScreenPlacement, TheTitleBarStaysOnTheScreenWhateverTheStoredTop)
{
    const QRect screen = available();
    const struct {
        // This is the top of the window's contents, with the title bar above it, so the smallest
        // top that must come back unchanged is screen.top() + kDefaultTitleBarHeight; screen.top()
        // + 5 is still too high.
        long long top;
        bool kept;
    } cases[] = {{-100000, false}, {-40, false}, {0, false}, {screen.top() + 5, false},
                 {screen.top() + kDefaultTitleBarHeight, true}, {screen.top() + 200, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.top);
        const ScreenPlacement p = placementOnScreen({int(c.top), screen.left() + 10, 300, 200}, 100, 100);
        EXPECT_GE(p.top - kDefaultTitleBarHeight, screen.top()) << "the title bar is above the screen";
        if (c.kept) {
            EXPECT_EQ(p.top, c.top);
        }
        // QRect::bottom() is top + height - 1, so the edge just past the last row needs the + 1.
        EXPECT_LE(p.top + p.height, screen.bottom() + 1) << "the window's foot is below the screen";
    }
}

// A window that fits the screen is wholly on it, whichever side it left by.
TEST(ScreenPlacement, AWindowThatFitsIsWhollyOnTheScreen)
{
    const QRect screen = available();
    // The first three leave by the left, the right and the foot: from screen.right() - 10, a width
    // of 300 would end 289 past the edge.
    const QPoint corners[] = {{-5000, 100}, {screen.right() - 10, 100}, {100, screen.bottom() - 5}, {100, 100}};
    for (QPoint c : corners) {
        // The place lists top before left, hence y before x; the 20 is the title bar height that
        // the check on the top subtracts.
        const ScreenPlacement p = placementOnScreen({c.y(), c.x(), 300, 200}, 100, 100, 20);
        EXPECT_GE(p.left, screen.left()) << c.x() << "," << c.y();
        EXPECT_LE(p.left + p.width, screen.right() + 1) << c.x() << "," << c.y();
        EXPECT_GE(p.top - 20, screen.top()) << c.x() << "," << c.y();
        EXPECT_LE(p.top + p.height, screen.bottom() + 1) << c.x() << "," << c.y();
        EXPECT_EQ(QSize(p.width, p.height), QSize(300, 200));
    }
}

TEST(ScreenPlacement, APlacedWindowKeepsItsFrameOnTheScreen)
{
    const QRect screen = available();
    Window &w = *Window::Make<Window>();
    for (int top : {-500, 0, screen.top()}) {
        placeWindow(w, top, screen.left(), true, 300, 200);
        // The height is asked of the window itself, not taken from the default.
        EXPECT_GE(w.Top() - titleBarHeightOf(w), screen.top()) << top;
    }
    w.Close();
}

} // namespace
