#pragma once
// The coverage masks of single glyphs as the painter draws them into an
// image, made once per font, pixel ratio, glyph, turn and quarter pixel and
// kept: a timeline's hundreds of thousands of names are made of a few dozen
// glyphs.
//
// Each mask is rendered by the painter itself, and placement, the
// quarter-pixel rule and the blending reproduce the painter's pixels exactly
// (TextWidthsTest and DrawingTest compare them). Fonts of CFF outlines get no
// masks: the painter blends their glyphs with gamma correction.
//
// Bound: the masks of at most maxFonts fonts (each at one pixel ratio) are
// kept, as text measuring keeps at most as many fonts (TextWidths); past
// that the font whose masks were asked for longest ago loses them, and
// they are made again should it be drawn again. Masks of a font hold the
// font, and with it the text engine's own glyph caches of it: unbounded, a
// thousand fonts drawn kept 32 MB after their texts had gone, bounded 9 MB
// (bench_glyph_blend), against 4 MB for the same fonts only measured.

#include "platform/ImageBlit.h"

#include <QRawFont>

#include <memory>
#include <vector>

namespace GlyphMasks {

// How a text's baseline runs across the image.
enum class Turn : uint8_t {
    Upright, // left to right
    Up,      // bottom to top: a quarter turn anticlockwise
    Down,    // top to bottom: a quarter turn clockwise
};

// The turn a transform gives text on an image of ratio pixels a point, if
// it is one of the three (a rotation missing a quarter turn by rounding
// alone counts as one) and the transform scales by the ratio alone.
std::optional<Turn> turnOf(const QTransform &m, int ratio);

// The masks of one font at ratio pixels a point, made as they are first
// asked for.
class FontMasks {
public:
    FontMasks(const QRawFont &font, int ratio);
    // Whether blending the masks gives the painter's own pixels. Not for a
    // font of CFF outlines: the painter blends their glyphs with gamma
    // correction, lighter than their coverage blended alone.
    bool blendsAsPainter() const { return m_blendsAsPainter; }
    // The mask of glyph, turned, with its origin a number of quarters (0-3)
    // of a pixel right of a pixel's corner: the painter places glyphs to a
    // quarter pixel across the image, whichever way their text runs.
    const GlyphMask &mask(quint32 glyph, Turn turn, int quarter)
    {
        const std::size_t slot = std::size_t(glyph) * variants + std::size_t(turn) * 4 + std::size_t(quarter & 3);
        if (slot < m_byGlyph.size() && m_byGlyph[slot])
            return *m_byGlyph[slot];
        return make(slot, glyph, turn, quarter & 3);
    }

private:
    static constexpr std::size_t variants = 12; // three turns of four quarters
    const GlyphMask &make(std::size_t slot, quint32 glyph, Turn turn, int quarter);

    QRawFont m_font;
    int m_ratio;
    bool m_blendsAsPainter = true;
    std::vector<std::unique_ptr<GlyphMask>> m_byGlyph;
};

// The fonts whose masks are kept at most.
constexpr qsizetype maxFonts = 128;

// The masks of font at ratio pixels a point, kept until maxFonts other
// fonts' masks have been asked for since: good until the next call.
FontMasks &of(const QRawFont &font, int ratio);

// Tests: the fonts (at a ratio each) whose masks are kept.
qsizetype heldFonts();

} // namespace GlyphMasks
