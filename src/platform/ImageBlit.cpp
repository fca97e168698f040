#include "platform/ImageBlit.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// x × a / 255 on each of the four channels at once, rounded as the
// painter's own blending rounds.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

bool directFormat(const QImage &image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

} // namespace

ImageBlit::ImageBlit(QImage *image, const QTransform &base, const QRect &clip)
    // The pixels the painter draws into: asking for writable bits would
    // copy an image shared elsewhere away from under the painter.
    : m_image(image), m_bits(const_cast<uchar *>(image->constBits())), m_bytesPerLine(image->bytesPerLine()),
      m_base(base), m_clip(clip)
{
}

std::optional<ImageBlit> ImageBlit::of(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    if (!device || device->devType() != QInternal::Image || !engine || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    auto *image = static_cast<QImage *>(device);
    if (!directFormat(*image) || image->devicePixelRatio() != 1 || painter.viewTransformEnabled())
        return std::nullopt;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1 ||
        !painter.testRenderHint(QPainter::TextAntialiasing))
        return std::nullopt;
    const QTransform base = painter.transform();
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = base.map(painter.clipRegion());
        if (region.rectCount() > 1)
            return std::nullopt;
        clip &= region.boundingRect();
    }
    return ImageBlit(image, base, clip);
}

namespace {

// The rows of a mask over the image's pixels, clipped. Compiled for wide
// vector units too, chosen when the program starts: a dense timeline
// blends a hundred million pixels for its names.
__attribute__((target_clones("avx2", "default"))) void blendRows(const GlyphMask &mask, int left, int top,
                                                                  int firstRow, int lastRow, const QRect &clip,
                                                                  uchar *bits, qsizetype bytesPerLine, QRgb colour)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [from, to] = mask.rowSpans[std::size_t(row - top)];
        const int begin = std::max(left + from, clip.left()), end = std::min(left + to, clip.right() + 1);
        const uint8_t *cover = mask.coverage.data() + std::size_t(row - top) * std::size_t(mask.width) + (begin - left);
        auto *pixel = reinterpret_cast<QRgb *>(bits + row * bytesPerLine) + begin;
        // Without branches, so that the compiler can work on several pixels
        // at once: no coverage leaves the pixel as it was, full coverage
        // of an opaque colour puts the colour, as the painter does.
        const int count = end - begin;
        for (int i = 0; i < count; ++i) {
            const QRgb s = byteMul(colour, cover[i]);
            pixel[i] = s + byteMul(pixel[i], 255 - qAlpha(s));
        }
    }
}

} // namespace

void ImageBlit::blend(const GlyphMask &mask, int x, int y, QRgb colour)
{
    const int left = x + mask.left, top = y + mask.top;
    const int firstRow = std::max(top, m_clip.top()), lastRow = std::min(top + mask.height - 1, m_clip.bottom());
    if (firstRow > lastRow || left > m_clip.right() || left + mask.width <= m_clip.left())
        return;
    blendRows(mask, left, top, firstRow, lastRow, m_clip, m_bits, m_bytesPerLine, colour);
}

void ImageBlit::fill(const QRect &r, QRgb colour)
{
    const QRect shown = r & m_clip;
    if (shown.isEmpty())
        return;
    const bool opaque = qAlpha(colour) == 255;
    const uint keep = 255 - qAlpha(colour);
    for (int row = shown.top(); row <= shown.bottom(); ++row) {
        auto *pixel = reinterpret_cast<QRgb *>(m_bits + row * m_bytesPerLine) + shown.left();
        if (opaque) {
            std::fill(pixel, pixel + shown.width(), colour);
            continue;
        }
        for (int n = shown.width(); n > 0; --n, ++pixel)
            *pixel = colour + byteMul(*pixel, keep);
    }
}

std::optional<QPoint> ImageBlit::wholeShift() const
{
    const double dx = m_base.dx(), dy = m_base.dy();
    if (m_base.type() > QTransform::TxTranslate || dx != std::floor(dx) || dy != std::floor(dy) ||
        std::abs(dx) > 1e9 || std::abs(dy) > 1e9)
        return std::nullopt;
    return QPoint(int(dx), int(dy));
}
