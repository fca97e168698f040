#include "platform/ImageBlit.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Beyond this the glyphs of the smallest names outgrow the painter's glyph
// cache, which the masks reproduce.
constexpr double maxRatio = 4;

ImageBlit::RowBlenders rowBlendersHere(int ratio);

bool directFormat(const QImage &image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

} // namespace

ImageBlit::ImageBlit(QImage *image, int ratio, const QTransform &base, const QRect &clip)
    // The pixels the painter draws into: asking for writable bits would
    // copy an image shared elsewhere away from under the painter.
    : m_image(image), m_bits(const_cast<uchar *>(image->constBits())), m_bytesPerLine(image->bytesPerLine()),
      m_ratio(ratio), m_base(base), m_clip(clip), m_blenders(rowBlendersHere(ratio)), m_wholeShift(shiftOf(base, ratio))
{
}

std::optional<ImageBlit> ImageBlit::of(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    if (!device || device->devType() != QInternal::Image || !engine || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    auto *image = static_cast<QImage *>(device);
    const double ratio = image->devicePixelRatio();
    if (!directFormat(*image) || ratio != std::floor(ratio) || ratio < 1 || ratio > maxRatio ||
        painter.viewTransformEnabled())
        return std::nullopt;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1 ||
        !painter.testRenderHint(QPainter::TextAntialiasing))
        return std::nullopt;
    const QTransform base = painter.deviceTransform();
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = base.map(painter.clipRegion());
        if (region.rectCount() > 1)
            return std::nullopt;
        // A rectangle cut at fractions of a pixel clips where the painter
        // rounds it, which its region need not show.
        const QRectF exact = base.mapRect(painter.clipBoundingRect());
        if (QRectF(exact.toRect()) != exact)
            return std::nullopt;
        clip &= region.boundingRect();
    }
    return ImageBlit(image, int(ratio), base, clip);
}

namespace {

// The rows of a mask over the image's pixels, clipped, one pixel at a time.
void blendRowsEach(const GlyphMask &mask, int left, int top, int firstRow, int lastRow, const QRect &clip, uchar *bits,
                   qsizetype bytesPerLine, QRgb colour)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [from, to] = mask.rowSpans[std::size_t(row - top)];
        const int begin = std::max(left + from, clip.left()), end = std::min(left + to, clip.right() + 1);
        const uint8_t *cover = mask.coverage.data() + std::size_t(row - top) * std::size_t(mask.width) + (begin - left);
        auto *pixel = reinterpret_cast<QRgb *>(bits + row * bytesPerLine) + begin;
        // No coverage leaves the pixel as it was, full coverage of an
        // opaque colour puts the colour, as the painter does.
        for (int i = 0; i < end - begin; ++i) {
            const QRgb s = byteMul(colour, cover[i]);
            pixel[i] = s + byteMul(pixel[i], 255 - qAlpha(s));
        }
    }
}

// byteMul on eight pixels, a being each one's factor in both halves of
// its lane: each channel's product fits in 16 bits, so the halves never
// carry into each other and the results are byteMul's own.
__attribute__((target("avx2"))) inline __m256i byteMul8(__m256i x, __m256i a)
{
    const __m256i low = _mm256_set1_epi32(0xff00ff), round = _mm256_set1_epi32(0x800080);
    __m256i t = _mm256_mullo_epi16(_mm256_and_si256(x, low), a);
    t = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(t, _mm256_and_si256(_mm256_srli_epi32(t, 8), low)), round),
                          8);
    t = _mm256_and_si256(t, low);
    __m256i u = _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(x, 8), low), a);
    u = _mm256_add_epi32(_mm256_add_epi32(u, _mm256_and_si256(_mm256_srli_epi32(u, 8), low)), round);
    u = _mm256_and_si256(u, _mm256_set1_epi32(int(0xff00ff00u)));
    return _mm256_or_si256(u, t);
}

// The same rows eight pixels at a time: a glyph's rows are a few pixels
// long, too short for the compiler's own vector loop, which leaves them to
// the one-pixel code. Pixels past a row's end are neither read nor written
// (masked), and its coverage is read whole only within the padding every
// mask keeps after its last row.
__attribute__((target("avx2"))) void blendRowsAvx2(const GlyphMask &mask, int left, int top, int firstRow,
                                                   int lastRow, const QRect &clip, uchar *bits,
                                                   qsizetype bytesPerLine, QRgb colour)
{
    const __m256i colours = _mm256_set1_epi32(int(colour));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i full = _mm256_set1_epi32(255);
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [from, to] = mask.rowSpans[std::size_t(row - top)];
        const int begin = std::max(left + from, clip.left()), end = std::min(left + to, clip.right() + 1);
        const uint8_t *cover = mask.coverage.data() + std::size_t(row - top) * std::size_t(mask.width) + (begin - left);
        auto *pixel = reinterpret_cast<int *>(bits + row * bytesPerLine) + begin;
        for (int i = 0; i < end - begin; i += 8) {
            const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(end - begin - i), lanes);
            long long eight;
            std::memcpy(&eight, cover + i, sizeof eight);
            const __m256i c = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight));
            const __m256i s = byteMul8(colours, _mm256_or_si256(c, _mm256_slli_epi32(c, 16)));
            const __m256i keep = _mm256_sub_epi32(full, _mm256_srli_epi32(s, 24));
            const __m256i p = _mm256_maskload_epi32(pixel + i, inside);
            const __m256i out =
                _mm256_add_epi32(s, byteMul8(p, _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16))));
            _mm256_maskstore_epi32(pixel + i, inside, out);
        }
    }
}

// gcc 12 takes the 512-bit intrinsics' deliberately undefined inputs for
// uninitialised values.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// byteMul on sixteen pixels, as byteMul8 on eight.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline __m512i byteMul16(__m512i x, __m512i a)
{
    const __m512i low = _mm512_set1_epi32(0xff00ff), round = _mm512_set1_epi32(0x800080);
    __m512i t = _mm512_mullo_epi16(_mm512_and_si512(x, low), a);
    t = _mm512_srli_epi32(_mm512_add_epi32(_mm512_add_epi32(t, _mm512_and_si512(_mm512_srli_epi32(t, 8), low)), round),
                          8);
    t = _mm512_and_si512(t, low);
    __m512i u = _mm512_mullo_epi16(_mm512_and_si512(_mm512_srli_epi32(x, 8), low), a);
    u = _mm512_add_epi32(_mm512_add_epi32(u, _mm512_and_si512(_mm512_srli_epi32(u, 8), low)), round);
    u = _mm512_and_si512(u, _mm512_set1_epi32(int(0xff00ff00u)));
    return _mm512_or_si512(u, t);
}

// The same rows sixteen pixels at a time, where the processor has the
// wider registers: at two or three pixels a point a glyph's rows are ten
// to thirty pixels long, mostly one pass here against two or more eight at
// a time. Pixels and coverage past a row's end are neither read nor written.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void
blendRowsAvx512(const GlyphMask &mask, int left, int top, int firstRow, int lastRow, const QRect &clip, uchar *bits,
                qsizetype bytesPerLine, QRgb colour)
{
    const __m512i colours = _mm512_set1_epi32(int(colour));
    const __m512i full = _mm512_set1_epi32(255);
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [from, to] = mask.rowSpans[std::size_t(row - top)];
        const int begin = std::max(left + from, clip.left()), end = std::min(left + to, clip.right() + 1);
        const uint8_t *cover = mask.coverage.data() + std::size_t(row - top) * std::size_t(mask.width) + (begin - left);
        auto *pixel = reinterpret_cast<int *>(bits + row * bytesPerLine) + begin;
        for (int i = 0; i < end - begin; i += 16) {
            const int count = std::min(16, end - begin - i);
            const __mmask16 inside = __mmask16((1u << count) - 1);
            const __m512i c = _mm512_cvtepu8_epi32(_mm_maskz_loadu_epi8(inside, cover + i));
            const __m512i s = byteMul16(colours, _mm512_or_si512(c, _mm512_slli_epi32(c, 16)));
            const __m512i keep = _mm512_sub_epi32(full, _mm512_srli_epi32(s, 24));
            const __m512i p = _mm512_maskz_loadu_epi32(inside, pixel + i);
            const __m512i out =
                _mm512_add_epi32(s, byteMul16(p, _mm512_or_si512(keep, _mm512_slli_epi32(keep, 16))));
            _mm512_mask_storeu_epi32(pixel + i, inside, out);
        }
    }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

ImageBlit::Blending widestBlending = ImageBlit::Blending::Widest;

// Chosen for the processor the program runs on and the image's ratio: a
// dense timeline blends a hundred million pixels for its names. Sixteen
// pixels at a time serve only masks wider than eight, whose rows take the
// eight-pixel loop two passes or more, and only at two pixels a point or
// more: at scale 1 the glyphs' rows are a few pixels long, and the few
// wider masks (names turned a quarter) cost more than they save, the core
// slowing for its widest registers (names blended 10-40 % slower than
// eight at a time, bench_glyph_blend, where at ratio 2 and 3 they gain).
ImageBlit::RowBlenders rowBlendersHere(int ratio)
{
    static const bool eight = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    static const bool sixteen = eight && __builtin_cpu_supports("avx512f") != 0 &&
                                __builtin_cpu_supports("avx512bw") != 0 &&
                                __builtin_cpu_supports("avx512vl") != 0;
    if (!eight || widestBlending == ImageBlit::Blending::PixelByPixel)
        return {blendRowsEach, blendRowsEach};
    if (sixteen && widestBlending == ImageBlit::Blending::Widest && ratio >= 2)
        return {blendRowsAvx2, blendRowsAvx512};
    return {blendRowsAvx2, blendRowsAvx2};
}

} // namespace

void ImageBlit::blend(const GlyphMask &mask, int x, int y, QRgb colour)
{
    const int left = x + mask.left, top = y + mask.top;
    const int firstRow = std::max(top, m_clip.top()), lastRow = std::min(top + mask.height - 1, m_clip.bottom());
    if (firstRow > lastRow || left > m_clip.right() || left + mask.width <= m_clip.left())
        return;
    (mask.width > 8 ? m_blenders.wide : m_blenders.narrow)(mask, left, top, firstRow, lastRow, m_clip, m_bits,
                                                           m_bytesPerLine, colour);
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

void ImageBlit::setWidestBlending(Blending widest)
{
    widestBlending = widest;
}

std::optional<QPoint> ImageBlit::shiftOf(const QTransform &base, int ratio)
{
    const double dx = base.dx(), dy = base.dy();
    if (base.type() > QTransform::TxScale || base.m11() != ratio || base.m22() != ratio || dx != std::floor(dx) ||
        dy != std::floor(dy) || std::abs(dx) > 1e9 || std::abs(dy) > 1e9)
        return std::nullopt;
    return QPoint(int(dx), int(dy));
}
