#pragma once
// Drawing straight into an image's pixels, for the shapes a timeline draws
// by the hundred thousand: a painter's text call costs several microseconds
// however small the text, blending kept glyph masks a fraction of that.
// Only a painter state whose result this reproduces gives a target: an
// image of 32-bit pixels through the raster engine, blending over what is
// there, fully opaque, clipped (if at all) to one rectangle, at a whole
// number of pixels a point (a screen's picture at scale 2 or 3: the
// shapes scale their corners and widths, the glyph masks are made at that
// size). A fractional ratio leaves pixels half covered where the painter
// blends its edges: it keeps the painter.
//
// Glyph rows are blended eight pixels at a time with AVX2 (masked at a row's
// end; each mask keeps 8 bytes of padding after its last row so rows are
// read whole), and masks wider than eight pixels sixteen at a time with
// AVX-512 where the processor has it, but only at two pixels a point or
// more: at scale 1 the widest registers slowed the names down. Each target
// picks its loops when it is made; pixel by pixel where neither instruction
// set is there; setWidestBlending lets the pixel tests run each loop.

#include <QRect>
#include <QTransform>
#include <QtGui/qrgb.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QImage;
class QPainter;

// A glyph's coverage as the painter would draw it: rows of 0 (none) to
// 255 (full), placed by its top-left corner relative to the pixel the
// glyph's origin falls on.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // width × height, row by row, then coveragePadding bytes of 0: rows are
    // read eight pixels at a time.
    std::vector<uint8_t> coverage;
    static constexpr std::size_t coveragePadding = 8;
    // Each row's first and one past its last covered column: a glyph's
    // rows are mostly shorter than its box.
    std::vector<std::pair<uint16_t, uint16_t>> rowSpans;
};

class ImageBlit {
public:
    // The painter's image as a direct target, or nothing when its state is
    // not one the direct drawing reproduces.
    static std::optional<ImageBlit> of(QPainter &painter);

    // The painter's transform from its coordinates to the image's pixels,
    // the image's pixel ratio included.
    const QTransform &base() const { return m_base; }
    // The image's pixels a point, a whole number.
    int ratio() const { return m_ratio; }
    QImage &image() const { return *m_image; }
    // Whether a rectangle of pixels lies wholly outside what may be drawn.
    bool outside(const QRect &r) const { return !m_clip.intersects(r); }

    // Blends colour (premultiplied) over the image through the mask, its
    // origin at pixel (x, y).
    void blend(const GlyphMask &mask, int x, int y, QRgb colour);
    // Fills a rectangle of pixels with colour (premultiplied), over what
    // is there.
    void fill(const QRect &r, QRgb colour);

    // How far the painter moves its coordinates on the image, in pixels,
    // when beyond the image's ratio it only moves them, and by whole pixels.
    // Worked out once: every box and line asks.
    const std::optional<QPoint> &wholeShift() const { return m_wholeShift; }

    // Tests: how many pixels at a time rows may be blended, where the
    // processor can: as many as it can (the default), eight, or one. Taken
    // by the targets made after.
    enum class Blending { Widest, Eight, PixelByPixel };
    static void setWidestBlending(Blending widest);

    // The loops that blend a mask's rows: one for masks of at most eight
    // pixels across, one for wider ones.
    using BlendRows = void (*)(const GlyphMask &, int, int, int, int, const QRect &, uchar *, qsizetype, QRgb);
    struct RowBlenders {
        BlendRows narrow;
        BlendRows wide;
    };

private:
    ImageBlit(QImage *image, int ratio, const QTransform &base, const QRect &clip);
    static std::optional<QPoint> shiftOf(const QTransform &base, int ratio);

    QImage *m_image;
    uchar *m_bits;
    qsizetype m_bytesPerLine;
    int m_ratio;
    QTransform m_base;
    QRect m_clip; // the pixels that may be drawn
    RowBlenders m_blenders;
    std::optional<QPoint> m_wholeShift;
};
