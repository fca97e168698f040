#pragma once
// Colours are plain 24-bit RGB values; QColor is made only where Qt draws.

#include <QColor>
#include <cstdint>

using Color = QColor;

inline Color RGB(int r, int g, int b)
{
    return QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
}
