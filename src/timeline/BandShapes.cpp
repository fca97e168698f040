/*
 * Copies the tail of a picture's shape list into a new picture, or returns null when none can be
 * made.
 */
#include "timeline/BandShapes.h"

#include "platform/Picture.h"

#include <algorithm>

std::shared_ptr<Picture> shapesAddedSince(const Picture &band, int first)
{
    auto added = Picture::Make(band.Width(), band.Height(), 0);
    if (!added)
        return added;
    const auto &shapes = band.Objects().items();
    // Clamping keeps the start inside the list: with 5 shapes, first = 9 copies none and -1 copies
    // all.
    for (auto it = shapes.begin() + std::clamp(first, 0, int(shapes.size())); it != shapes.end(); ++it)
        added->Objects().Append(*it);
    return added;
}
