#include "platform/PagePixels.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr QRgb black = 0xff000000u;
// White rows between two coloured ones that still join them into one band:
// an image costs a few objects and a compressor's set-up.
constexpr int joinedGap = 8;
// How far from a pixel that shows a hidden one takes its colour.
constexpr int hiddenColourReach = 2;

// What a row holds besides black.
struct PixelRow {
    bool colour = false; // colours other than black and white
    bool paper = true;   // nothing but white
    bool opaque = true;  // no pixel lets anything beneath show
};

// Marks the row's black pixels on the layer (white elsewhere) and says what
// else it holds. White at any opacity is the paper's.
PixelRow scanRow(const QRgb *line, int width, uchar *bits)
{
    PixelRow row;
    QRgb all = ~0u;
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = line[x];
        all &= pixel;
        if (pixel == black) {
            bits[x >> 3] &= uchar(~(0x80u >> (x & 7)));
            row.paper = false;
        } else if (pixel != (pixel >> 24) * 0x01010101u) {
            row.colour = true;
            row.paper = false;
        }
    }
    row.opaque = (all >> 24) == 0xffu;
    return row;
}

// The bands of rows (first, last) holding the coloured rows, each from a
// white row to a white row (or the picture's edge), so that where a band and
// the layer meet only white meets white; bands near each other are joined.
std::vector<std::pair<int, int>> colourBands(const std::vector<PixelRow> &rows)
{
    std::vector<std::pair<int, int>> bands;
    const int height = int(rows.size());
    const auto paper = [&](int y) { return rows[std::size_t(y)].paper; };
    for (int y = 0; y < height; ++y) {
        if (!rows[std::size_t(y)].colour)
            continue;
        int first = y;
        while (first > 0 && !paper(first))
            --first;
        int last = y;
        for (int gap = 0; last + 1 < height && (gap < joinedGap || !paper(last));) {
            ++last;
            gap = rows[std::size_t(last)].colour ? 0 : gap + 1;
        }
        while (last > y && paper(last) && paper(last - 1) && !rows[std::size_t(last - 1)].colour)
            --last; // back to the first white row after the band's colours
        if (!bands.empty() && first <= bands.back().second + 1)
            bands.back().second = last;
        else
            bands.emplace_back(first, last);
        y = last;
    }
    return bands;
}

// Rows first to last of the source as they look on white paper, opaque: a
// renderer that smooths an image as it scales it mixes every pixel it
// holds into the edges, so none may hide a colour the page does not show
// (Qt's PDF engine writes a transparent pixel as black under a mask). Where
// every pixel is opaque, the pixels themselves, not copied.
QImage onPaper(const QImage &image, const QRect &source, int first, int last, const std::vector<PixelRow> &rows)
{
    const int height = last - first + 1;
    const auto *top = image.constScanLine(source.top() + first) + 4 * qsizetype(source.left());
    const bool opaque = std::all_of(rows.begin() + first, rows.begin() + last + 1, [](PixelRow r) { return r.opaque; });
    if (opaque)
        return QImage(top, source.width(), height, image.bytesPerLine(), QImage::Format_RGB32);
    QImage out(source.width(), height, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(top + y * image.bytesPerLine());
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        // Premultiplied: white shows through by what the pixel lacks of opacity.
        for (int x = 0; x < source.width(); ++x)
            to[x] = 0xff000000u | ((from[x] & 0xffffffu) + (255 - (from[x] >> 24)) * 0x010101u);
    }
    return out;
}

} // namespace

namespace PagePixels {

void draw(QPainter &painter, const QRectF &dest, const QImage &image, const QRect &source,
          const std::function<const QImage &(int first, int last)> &shown)
{
    const auto whole = [&] { painter.drawImage(dest, shown(source.top(), source.bottom()), QRectF(source)); };
    if (image.format() != QImage::Format_ARGB32_Premultiplied || !image.rect().contains(source))
        return whole();
    const int width = source.width(), height = source.height();
    QImage layer(width, height, QImage::Format_Mono);
    if (layer.isNull())
        return whole();
    layer.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    layer.fill(1);
    std::vector<PixelRow> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(source.top() + y)) + source.left();
        rows[std::size_t(y)] = scanRow(line, width, layer.scanLine(y));
    }
    const std::vector<std::pair<int, int>> bands = colourBands(rows);
    // Rows first to last of the source drawn into to, as on the paper.
    const auto drawRows = [&](const QRectF &to, int first, int last) {
        const QImage pixels = onPaper(image, source, first, last, rows);
        if (!pixels.isNull())
            return painter.drawImage(to, pixels, QRectF(pixels.rect()));
        const QRect from(source.left(), source.top() + first, width, last - first + 1);
        painter.drawImage(to, shown(from.top(), from.bottom()), QRectF(from));
    };
    qint64 banded = 0;
    for (const auto &[first, last] : bands)
        banded += last - first + 1;
    if (banded * 4 > qint64(height) * 3)
        return drawRows(dest, 0, height - 1);
    // Under a band only the band shows: its own black is not drawn twice
    // where a viewer places the two images a fraction of a dot apart.
    for (const auto &[first, last] : bands)
        for (int y = first; y <= last; ++y)
            std::memset(layer.scanLine(y), 0xff, size_t(layer.bytesPerLine()));
    painter.drawImage(dest, layer, QRectF(layer.rect()));
    const double rowHeight = dest.height() / height;
    for (const auto &[first, last] : bands)
        drawRows(QRectF(dest.x(), dest.y() + first * rowHeight, dest.width(), (last - first + 1) * rowHeight), first,
                 last);
}

QImage withHiddenColours(const QImage &pixels)
{
    QImage out = pixels.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return pixels;
    const int width = out.width(), height = out.height();
    const auto pixel = [&](QPoint p) -> QRgb & { return reinterpret_cast<QRgb *>(out.scanLine(p.y()))[p.x()]; };
    // Which pixels have a colour: those that show, then those given one.
    std::vector<uchar> coloured(std::size_t(width) * std::size_t(height));
    const auto known = [&](QPoint p) -> uchar & {
        return coloured[std::size_t(p.y()) * std::size_t(width) + std::size_t(p.x())];
    };
    const auto eachBeside = [&](QPoint p, const auto &visit) {
        for (int y = std::max(0, p.y() - 1); y <= std::min(height - 1, p.y() + 1); ++y)
            for (int x = std::max(0, p.x() - 1); x <= std::min(width - 1, p.x() + 1); ++x)
                visit(QPoint(x, y));
    };
    bool hidden = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            hidden |= !(known({x, y}) = qAlpha(pixel({x, y})) != 0);
    if (!hidden)
        return out;
    // The pixels that show beside hidden ones, then round by round those
    // given a colour, as far as a renderer's smoothing reaches for a
    // picture scaled up.
    std::vector<QPoint> edge;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool beside = false;
            if (known({x, y}))
                eachBeside({x, y}, [&](QPoint q) { beside |= !known(q); });
            if (beside)
                edge.emplace_back(x, y);
        }
    for (int round = 0; round < hiddenColourReach && !edge.empty(); ++round) {
        std::vector<QPoint> next;
        for (const QPoint p : edge)
            eachBeside(p, [&](QPoint q) {
                if (known(q))
                    return;
                known(q) = 1;
                pixel(q) = pixel(p) & 0x00ffffffu;
                next.push_back(q);
            });
        edge = std::move(next);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!known({x, y}))
                pixel({x, y}) = 0x00ffffffu;
    return out;
}

} // namespace PagePixels
