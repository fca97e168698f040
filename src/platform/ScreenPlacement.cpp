#include "platform/ScreenPlacement.h"

#include "platform/Window.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// What stays on screen of a window pushed to a side: a grip of its title bar.
constexpr long long kTitleGrip = 40;
constexpr long long kTitleHeight = 24;

QRect availableAt(long long left, long long top)
{
    const QPoint corner(int(std::clamp<long long>(left, INT_MIN / 2, INT_MAX / 2)),
                        int(std::clamp<long long>(top, INT_MIN / 2, INT_MAX / 2)));
    QScreen *screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

long long within(long long v, long long low, long long high)
{
    return std::clamp(v, low, std::max(low, high));
}

} // namespace

ScreenPlacement placementOnScreen(const ScreenPlacement &wanted, int minWidth, int minHeight)
{
    const QRect screen = availableAt(wanted.left, wanted.top);
    const long long width = within(wanted.width, std::max(minWidth, 1), screen.width());
    const long long height = within(wanted.height, std::max(minHeight, 1), screen.height());
    const long long left = within(wanted.left, screen.left() - width + kTitleGrip, screen.right() - kTitleGrip);
    const long long top = within(wanted.top, screen.top(), screen.bottom() - kTitleHeight);
    return {int(top), int(left), int(width), int(height)};
}

ScreenPlacement placementWhollyOnScreen(const ScreenPlacement &wanted, const QRect &screenOf)
{
    const QScreen *screen = QGuiApplication::screenAt(screenOf.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A window wider or taller than the screen keeps its left or top edge on it.
    const long long left = within(wanted.left, area.left(), area.right() + 1LL - wanted.width);
    const long long top = within(wanted.top, area.top(), area.bottom() + 1LL - wanted.height);
    return {int(top), int(left), wanted.width, wanted.height};
}

void placeWindow(Window &w, int top, int left, bool withSize, int width, int height)
{
    const ScreenPlacement fitted =
        placementOnScreen({top, left, withSize ? width : w.Width(), withSize ? height : w.Height()},
                          w.minimumWidth(), w.minimumHeight());
    if (withSize)
        w.setSize(fitted.width, fitted.height);
    w.setTop(fitted.top);
    w.setLeft(fitted.left);
}

int pixelsOnScreen(long long value)
{
    const QRect screen = availableAt(0, 0);
    return int(within(value, 0, std::max(screen.width(), screen.height())));
}
