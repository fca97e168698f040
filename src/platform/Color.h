#pragma once
// A colour is a QColor; RGB() clamps each component to 0-255, so a value
// read from a file can never make an invalid colour.

#include <QColor>
#include <cstdint>

using Color = QColor;

inline Color RGB(int r, int g, int b)
{
    return QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
}
