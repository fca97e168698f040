#include "platform/ScreenPlacement.h"

#include "platform/Window.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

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

ScreenPlacement placementOnScreen(const ScreenPlacement &wanted, int minWidth, int minHeight, int titleBarHeight)
{
    const QRect screen = availableAt(wanted.left, wanted.top);
    const long long title = std::max(titleBarHeight, 0);
    const long long width = within(wanted.width, std::max(minWidth, 1), screen.width());
    const long long height = within(wanted.height, std::max(minHeight, 1), screen.height() - title);
    // The size fits the screen, so the whole window, title bar included, is on it.
    const long long left = within(wanted.left, screen.left(), screen.left() + screen.width() - width);
    const long long top = within(wanted.top, screen.top() + title, screen.top() + screen.height() - height);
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

QRect frameWithTitleBar(const Window &w)
{
    const int title = titleBarHeightOf(w);
    return QRect(w.Left(), w.Top() - title, w.width(), w.height() + title);
}

QPoint staggeredFrom(const Window &source, int width, int height)
{
    const int step = titleBarHeightOf(source);
    const QRect screen = availableAt(source.Left(), source.Top());
    for (const int sign : {1, -1}) {
        const QPoint at(source.Left() + sign * step, source.Top() + sign * step);
        if (screen.contains(QRect(at.x(), at.y() - step, width, height + step)))
            return at;
    }
    const ScreenPlacement fitted = placementOnScreen({source.Top() + step, source.Left() + step, width, height}, 1, 1, step);
    return {fitted.left, fitted.top};
}

QPoint besideOf(const Window &other, const Window &w)
{
    constexpr int gap = 4;
    const int title = titleBarHeightOf(w);
    const int width = w.width(), height = w.height();
    const QRect near = frameWithTitleBar(other);
    const QScreen *on = QGuiApplication::screenAt(near.center());
    const QRect screen = on ? on->availableGeometry() : availableAt(near.left(), near.top());
    const QSize frame(width, height + title);
    // Each side's place, slid along that side as far as the screen needs.
    const QRect sides[] = {
        QRect(QPoint(near.right() + 1 + gap, near.top()), frame),
        QRect(QPoint(near.left(), near.bottom() + 1 + gap), frame),
        QRect(QPoint(near.left() - gap - frame.width(), near.top()), frame),
        QRect(QPoint(near.left(), near.top() - gap - frame.height()), frame),
    };
    for (int i = 0; i < 4; ++i) {
        QRect place = sides[i];
        if (i % 2 == 0)
            place.moveTop(int(within(place.top(), screen.top(), screen.bottom() + 1LL - frame.height())));
        else
            place.moveLeft(int(within(place.left(), screen.left(), screen.right() + 1LL - frame.width())));
        if (screen.contains(place))
            return {place.left(), place.top() + title};
    }
    return staggeredFrom(other, width, height);
}

namespace {

// The frame around w as its window system gives it, in points: a side of
// an odd number of pixels at scale 2 counts as the whole point it reaches
// into (the frame's own corners, rounded to points, could put it half a
// point in).
QMargins frameOf(const Window &w)
{
    const QWindow *native = w.windowHandle();
    return native ? native->frameMargins() : QMargins();
}

} // namespace

int titleBarHeightOf(const Window &w)
{
    const int frame = frameOf(w).top();
    return frame > 0 ? frame : kDefaultTitleBarHeight;
}

QRect frameOnScreen(const Window &w)
{
    return w.geometry().marginsAdded(frameOf(w));
}

QMargins frameSidesOf(const Window &w)
{
    // A window just shown may not be framed yet.
    const auto framed = [](const Window &x) { return x.isVisible() && !frameOf(x).isNull(); };
    const auto sides = [](const Window &x) {
        const QMargins m = frameOf(x);
        return QMargins(m.left(), 0, m.right(), m.bottom());
    };
    if (framed(w))
        return sides(w);
    // The widest each side is: a manager frames a window the user can resize
    // with a grip along its bottom that a fixed one lacks.
    QMargins widest;
    for (int i = 0; i < Window::WindowCount(); ++i) {
        const Window *other = Window::WindowAt(i);
        if (other->parentWidget() || !framed(*other))
            continue;
        const QMargins m = sides(*other);
        widest = QMargins(std::max(widest.left(), m.left()), 0, std::max(widest.right(), m.right()),
                          std::max(widest.bottom(), m.bottom()));
    }
    return widest;
}

void placeWindow(Window &w, int top, int left, bool withSize, int width, int height)
{
    // The window's own menu bar is inside its frame but not in its Height;
    // the frame's sides and bottom are fitted with it.
    const int bar = w.height() - w.Height();
    const QMargins sides = frameSidesOf(w);
    const int across = sides.left() + sides.right(), below = bar + sides.bottom();
    const ScreenPlacement fitted =
        placementOnScreen({top, left - sides.left(), (withSize ? width : w.Width()) + across,
                           (withSize ? height : w.Height()) + below},
                          w.minimumWidth() + across, w.minimumHeight() + sides.bottom(), titleBarHeightOf(w));
    // One move, size and place together: a window shown stands nowhere
    // between where it was and where it goes.
    if (withSize)
        w.setPlace(fitted.left + sides.left(), fitted.top, fitted.width - across, fitted.height - below);
    else
        w.moveTo(fitted.left + sides.left(), fitted.top);
}

void widenOnScreen(Window &w, int width)
{
    if (width > w.Width())
        placeWindow(w, w.Top(), w.Left(), true, width, w.Height());
}

int pixelsOnScreen(long long value)
{
    const QRect screen = availableAt(0, 0);
    return int(within(value, 0, std::max(screen.width(), screen.height())));
}
