#pragma once
// The X server's pixels (device pixels, what xdotool moves the pointer by)
// and a Qt program's logical ones differ by the screen's scale
// (QT_SCALE_FACTOR); the screen's origin is the same in both. The
// explorer and its drag source meet in device pixels, whatever scale
// each runs at.

#include <QPoint>
#include <QRect>
#include <QScreen>

namespace DevicePixels {

inline QPoint fromLogical(QPoint logical, const QScreen *screen)
{
    const QPoint origin = screen->geometry().topLeft();
    return origin + (logical - origin) * screen->devicePixelRatio();
}

inline QPoint toLogical(QPoint device, const QScreen *screen)
{
    const QPoint origin = screen->geometry().topLeft();
    return origin + (device - origin) / screen->devicePixelRatio();
}

} // namespace DevicePixels
