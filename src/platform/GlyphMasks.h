#pragma once
// The coverage masks of single glyphs as the painter draws them into an
// image, made once per font, glyph, turn and quarter pixel and kept: a
// timeline's hundreds of thousands of names are made of a few dozen glyphs.

#include "platform/ImageBlit.h"

#include <QRawFont>

namespace GlyphMasks {

// How a text's baseline runs across the image.
enum class Turn : uint8_t {
    Upright, // left to right
    Up,      // bottom to top: a quarter turn anticlockwise
    Down,    // top to bottom: a quarter turn clockwise
};

// The turn a transform gives text, if it is one of the three (a rotation
// missing a quarter turn by rounding alone counts as one).
std::optional<Turn> turnOf(const QTransform &m);

// The mask of glyph in font, turned, with its origin a number of quarters
// (0-3) of a pixel right of a pixel's corner: the painter places glyphs to
// a quarter pixel across the image, whichever way their text runs.
const GlyphMask &mask(const QRawFont &font, quint32 glyph, Turn turn, int quarter);

} // namespace GlyphMasks
