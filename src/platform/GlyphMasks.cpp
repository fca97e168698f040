/*
 * Renders glyphs through QPainter into alpha masks and keeps them in one process-wide cache, keyed
 * by font and pixel ratio. A caller classifies its transform with turnOf, gets the font's masks
 * from of, and asks those for single glyphs; a missing one goes through make to render. The cache
 * takes no lock, so calls must not overlap between threads.
 */
#include "platform/GlyphMasks.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace GlyphMasks {

namespace {

constexpr double nearZero = 1e-6;

bool near(double a, double b)
{
    return std::abs(a - b) < nearZero;
}

// The matrices must agree with the tests in turnOf. Up sends the text direction (1, 0) to (0, -1),
// which is upwards because y grows downwards.
QTransform linearOf(Turn turn)
{
    switch (turn) {
    case Turn::Up:
        return QTransform(0, -1, 1, 0, 0, 0);
    case Turn::Down:
        return QTransform(0, 1, -1, 0, 0, 0);
    case Turn::Upright:
        break;
    }
    return QTransform();
}

// The glyph drawn alone by the painter onto transparent pixels; what it
// covers is its mask, cut to the pixels it touches.
GlyphMask render(const QRawFont &font, int ratio, quint32 glyph, Turn turn, int quarter)
{
    const QTransform linear = linearOf(turn) * QTransform::fromScale(ratio, ratio);
    const double shift = quarter / 4.0;
    // The margin of 3 leaves room for smoothed edges outside the reported bounds; the scan below
    // trims what stays blank.
    const QRectF bounds = linear.mapRect(font.boundingRect(glyph)).translated(shift, 0).adjusted(-3, -3, 3, 3);
    // The glyph's origin lies at pixel (ox, oy) of the image. A left bound of -2.4 gives ox 3, and
    // a right bound of 9.2 then gives a width of 10 + 3 + 1 = 14.
    const int ox = -int(std::floor(bounds.left())), oy = -int(std::floor(bounds.top()));
    const int w = int(std::ceil(bounds.right())) + ox + 1, h = int(std::ceil(bounds.bottom())) + oy + 1;
    GlyphMask mask;
    // The upper limit bounds the memory for one glyph and keeps the row spans within 16 bits.
    if (w <= 0 || h <= 0 || w > 1024 || h > 1024)
        return mask;
    QImage pixels(w, h, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        // Only alpha is read back, so the mask serves any text colour.
        painter.setPen(Qt::black);
        painter.setTransform(QTransform(linear.m11(), linear.m12(), linear.m21(), linear.m22(), ox + shift, oy));
        const QPointF origin(0, 0);
        QGlyphRun run;
        run.setRawFont(font);
        // The run refers to this glyph and origin without copying them, so both must outlive the
        // drawing.
        run.setRawData(&glyph, &origin, 1);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    // The box starts inside out; right stays -1 if no pixel is covered.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return mask; // a space: nothing to blend
    // Offsets are counted from the origin's pixel: with ox 3, a first covered column 4 gives left
    // 1.
    mask.left = left - ox;
    mask.top = top - oy;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    mask.coverage.reserve(std::size_t(mask.width) * std::size_t(mask.height) + GlyphMask::coveragePadding);
    for (int y = top; y <= bottom; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        // The span runs from the first covered pixel to one past the last: coverage 0 7 9 0 gives
        // 1 to 3. A blank row ends as 0 to 0 through the min below.
        int from = mask.width, to = 0;
        for (int x = left; x <= right; ++x) {
            mask.coverage.push_back(uint8_t(qAlpha(line[x])));
            if (qAlpha(line[x]) != 0) {
                from = std::min(from, x - left);
                to = x - left + 1;
            }
        }
        mask.rowSpans.emplace_back(uint16_t(std::min(from, to)), uint16_t(to));
    }
    // The zeros after the last row mean that the size of coverage is not width times height.
    mask.coverage.resize(mask.coverage.size() + GlyphMask::coveragePadding);
    return mask;
}

// What the masks of one font at one ratio are kept with: when they were
// last asked for, in asks for masks of a font other than the last one.
struct Kept {
    // Held by pointer so that the masks stay in place when the hash moves its entries.
    std::shared_ptr<FontMasks> masks;
    quint64 used = 0;
};

struct Cache {
    QHash<std::pair<QRawFont, int>, Kept> fonts;
    quint64 asks = 0;
    QRawFont lastFont;
    int lastRatio = 0;
    // Points into an entry of fonts and does not own it.
    FontMasks *last = nullptr;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// The masks asked for longest ago go; the ones of the font in use were
// asked for last.
void forgetOldest(Cache &c)
{
    const auto oldest = std::min_element(c.fonts.begin(), c.fonts.end(),
                                         [](const Kept &a, const Kept &b) { return a.used < b.used; });
    c.fonts.erase(oldest);
}

} // namespace

FontMasks &of(const QRawFont &font, int ratio)
{
    Cache &c = cache();
    if (c.last && c.lastRatio == ratio && c.lastFont == font)
        return *c.last;
    auto it = c.fonts.find({font, ratio});
    if (it == c.fonts.end()) {
        // Room is made before the insertion, as a new entry with used 0 would itself be the
        // oldest.
        if (c.fonts.size() >= maxFonts)
            forgetOldest(c);
        it = c.fonts.insert({font, ratio}, Kept{std::make_shared<FontMasks>(font, ratio), 0});
    }
    it->used = ++c.asks;
    c.lastFont = font;
    c.lastRatio = ratio;
    c.last = it->masks.get();
    return *c.last;
}

qsizetype heldFonts()
{
    return cache().fonts.size();
}

std::optional<Turn> turnOf(const QTransform &m, int ratio)
{
    // Divided only where there is a ratio: every name drawn asks.
    double m11 = m.m11(), m12 = m.m12(), m21 = m.m21(), m22 = m.m22();
    // At ratio 2, the matrix 0, -2, 2, 0 becomes 0, -1, 1, 0 and is Up.
    if (ratio != 1) {
        m11 /= ratio;
        m12 /= ratio;
        m21 /= ratio;
        m22 /= ratio;
    }
    if (near(m12, 0) && near(m21, 0) && near(m11, 1) && near(m22, 1))
        return Turn::Upright;
    if (!near(m11, 0) || !near(m22, 0))
        return std::nullopt;
    if (near(m12, -1) && near(m21, 1))
        return Turn::Up;
    if (near(m12, 1) && near(m21, -1))
        return Turn::Down;
    return std::nullopt;
}

FontMasks::FontMasks(const QRawFont &font, int ratio)
    : m_font(font), m_ratio(ratio), m_blendsAsPainter(font.fontTable("CFF ").isEmpty() && font.fontTable("CFF2").isEmpty())
{
}

const GlyphMask &FontMasks::make(std::size_t slot, quint32 glyph, Turn turn, int quarter)
{
    // Grows to hold all variants of the glyph. Glyph 5 turned Down at quarter 3 has slot 60 + 8 +
    // 3 = 71. Masks are held by pointer, so references given out earlier survive the growth.
    if (slot >= m_byGlyph.size())
        m_byGlyph.resize(slot + variants);
    m_byGlyph[slot] = std::make_unique<GlyphMask>(render(m_font, m_ratio, glyph, turn, quarter));
    return *m_byGlyph[slot];
}

} // namespace GlyphMasks
