#pragma once
// What the part pictures of a timeline picture share: their length along
// time, their background, their lines and the quarter turn of their texts.

#include "platform/Color.h"
#include "platform/CurveShape.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/TextHelpers.h"

#include <algorithm>
#include <memory>

namespace PictureParts {

// A quarter turn in radians, clockwise when positive.
inline constexpr double quarterTurn = 1.570796326794897;

// Length of a part along time: the time line and a margin at each end.
inline int partLength(double graphLength, int margin)
{
    return std::max(1, Int32(graphLength + 2 * margin));
}

// A rectangle covering picture in colour, without a frame.
inline std::shared_ptr<RectShape> background(const Picture &picture, const Color &color)
{
    auto rect = std::make_shared<RectShape>();
    rect->FillColor = color;
    rect->Fill = 100;
    rect->Border = 0;
    rect->X = picture.Width() / 2.0;
    rect->Y = picture.Height() / 2.0;
    rect->Width = picture.Width();
    rect->Height = picture.Height();
    return rect;
}

// A new straight line in colour with the shape's default width.
inline std::shared_ptr<CurveShape> line(double x, double y, double x2, double y2, const Color &color)
{
    auto l = std::make_shared<CurveShape>();
    l->X = x;
    l->Y = y;
    l->X2 = x2;
    l->Y2 = y2;
    l->BorderColor = color;
    return l;
}

} // namespace PictureParts
