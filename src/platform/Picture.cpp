#include "platform/Picture.h"

#include "platform/LargeImage.h"
#include "platform/PagePixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
std::function<bool(int, int, int)> &failureHook()
{
    static std::function<bool(int, int, int)> hook;
    return hook;
}
} // namespace

void Picture::setFailureHook(std::function<bool(int, int, int)> hook)
{
    failureHook() = std::move(hook);
}

std::shared_ptr<Picture> Picture::Make(int width, int height, int depth, double pixelRatio)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // Pixels cost memory; a vector picture only needs coordinates painters take.
    if (depth != 0 ? qint64(width) * height > maxPixels : std::max(width, height) > maxVectorSide)
        return nullptr;
    if (failureHook() && failureHook()(width, height, depth))
        return nullptr;
    // A screen's resolution costs the square of its ratio in pixels: beyond
    // four times the limit, or when the memory is not there, the picture
    // has a pixel to a point and is drawn scaled, as a limit refuses nothing
    // a screen of scale 1 would show.
    double ratio = depth != 0 && std::isfinite(pixelRatio) && pixelRatio > 1 ? pixelRatio : 1;
    if (double(width) * ratio * double(height) * ratio > 4.0 * double(maxPixels))
        ratio = 1;
    std::shared_ptr<Picture> made(new Picture(width, height, depth, ratio));
    if (depth != 0 && made->m_image.isNull() && ratio != 1)
        made.reset(new Picture(width, height, depth, 1));
    if (depth != 0 && made->m_image.isNull())
        return nullptr; // the pixels could not be had
    return made;
}

std::shared_ptr<Picture> Picture::FromImage(QImage image, double pixelRatio)
{
    if (image.isNull())
        return nullptr;
    const double ratio = std::isfinite(pixelRatio) && pixelRatio > 1 ? pixelRatio : 1;
    const int width = std::max(1, int(std::lround(image.width() / ratio)));
    const int height = std::max(1, int(std::lround(image.height() / ratio)));
    if (failureHook() && failureHook()(width, height, 32))
        return nullptr;
    // Made without pixels of its own, then given the image's: a large
    // picture is not allocated and whitened only to be overwritten.
    std::shared_ptr<Picture> made(new Picture(width, height, 0, ratio));
    made->m_depth = 32;
    image.setDevicePixelRatio(ratio);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    made->m_image = std::move(image);
    if (made->m_image.isNull())
        return nullptr;
    made->touched();
    return made;
}

Picture::Picture(int width, int height, int depth, double ratio)
    : m_width(width), m_height(height), m_depth(depth), m_ratio(ratio)
{
    if (depth != 0) {
        // Whole pixels cover the picture: its last point may take part of one.
        const auto pixels = [ratio](int points) { return int(std::ceil(points * ratio - 1e-9)); };
        m_image = LargeImage::make(pixels(width), pixels(height), QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio); // its painters draw in points
        m_whitePending = !m_image.isNull();
    }
}

QImage &Picture::pixels() const
{
    if (m_whitePending) {
        m_whitePending = false;
        m_image.fill(Qt::white);
    }
    return m_image;
}

void Picture::setTransparent(int transparent)
{
    m_transparent = transparent;
}

void Picture::setObjects(std::shared_ptr<Group2D> group)
{
    m_objects = group ? std::move(group) : std::make_shared<Group2D>();
}

Graphics &Picture::graphics()
{
    if (!m_graphics) {
        auto device = [this]() -> QPaintDevice * {
            if (m_depth != 0)
                return &pixels();
            m_recordings.push_back(std::make_unique<QPicture>());
            return m_recordings.back().get();
        };
        m_graphics = std::make_unique<Graphics>(device, m_width, m_height, [this] { touched(); });
        if (m_defersShapes)
            useDeferral();
    }
    return *m_graphics;
}

void Picture::deferShapes()
{
    if (m_depth == 0 || m_defersShapes)
        return;
    m_defersShapes = true;
    if (m_graphics)
        useDeferral();
}

void Picture::useDeferral()
{
    auto take = [this](const Object2D &shape, double x, double y) {
        m_waiting.push_back({shape.cloneIn(m_waitingShapes), x, y});
        return true;
    };
    auto settle = [this] {
        if (m_waiting.empty())
            return;
        const std::vector<PlacedShape> waiting = std::move(m_waiting);
        m_waiting.clear();
        m_graphics->drawObjectsNow(waiting);
    };
    m_graphics->deferObjects(take, settle);
}

QImage Picture::toImage() const
{
    if (m_graphics)
        m_graphics->end();
    if (m_depth != 0) {
        if (m_objects->Count() == 0)
            return pixels();
    }
    QImage out(m_depth != 0 ? m_image.size() : QSize(m_width, m_height), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(m_ratio);
    out.fill(Qt::white);
    QPainter p(&out);
    drawInto(p, QRectF(0, 0, m_width, m_height), QRectF(0, 0, m_width, m_height));
    return out;
}

Color Picture::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return RGB(0, 0, 0);
    // The pixel under the point's middle.
    const auto at = [this](const QImage &image, int x, int y) {
        const int px = std::min(image.width() - 1, int((x + 0.5) * m_ratio));
        const int py = std::min(image.height() - 1, int((y + 0.5) * m_ratio));
        return QColor::fromRgba(image.pixel(px, py));
    };
    if (m_depth != 0 && m_objects->Count() == 0) {
        if (m_graphics)
            m_graphics->end();
        return at(pixels(), x, y);
    }
    return at(toImage(), x, y);
}

std::shared_ptr<Picture> Picture::Mask()
{
    if (!m_mask && m_depth != 0) {
        m_mask = Make(m_width, m_height, 32, m_ratio);
        if (m_mask && m_mask->m_image.size() != m_image.size())
            m_mask = nullptr; // not the memory for the picture's own resolution
        if (m_mask) {
            m_mask->m_whitePending = false; // black at once, never white first
            m_mask->m_image.fill(Qt::black);
            m_mask->touched();
        }
    }
    return m_mask;
}

// White at any opacity becomes transparent. Worked on premultiplied pixels,
// where such white has every channel equal to its alpha, into a buffer
// kept in the form every paint and copy blends fastest; only the bands of
// rows first to last not made since the last drawing.
void Picture::makeWhitelessPixels(int first, int last) const
{
    const QImage &own = pixels();
    const QImage source = own.format() == QImage::Format_ARGB32_Premultiplied
                              ? own
                              : own.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_whiteless.size() != source.size() || m_whiteless.format() != QImage::Format_ARGB32_Premultiplied) {
        m_whiteless = LargeImage::make(source.width(), source.height(), QImage::Format_ARGB32_Premultiplied);
        m_whiteless.setDevicePixelRatio(m_ratio);
        m_whitelessBands.clear();
    }
    if (m_whiteless.isNull())
        return;
    m_whitelessBands.resize(std::size_t((source.height() + whitelessBand - 1) / whitelessBand), 0);
    for (int band = std::max(0, first) / whitelessBand; band <= std::min(last, source.height() - 1) / whitelessBand;
         ++band) {
        if (m_whitelessBands[std::size_t(band)])
            continue;
        m_whitelessBands[std::size_t(band)] = 1;
        makeWhitelessRows(source, band * whitelessBand, std::min(source.height(), (band + 1) * whitelessBand));
    }
}

void Picture::makeWhitelessRows(const QImage &source, int begin, int end) const
{
    const int width = source.width();
    for (int y = begin; y < end; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(m_whiteless.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = from[x];
            const QRgb alpha = pixel >> 24;
            line[x] = (alpha != 0 && pixel == alpha * 0x01010101u) ? 0 : pixel;
        }
    }
}

// A mask's grey takes opacity away: black shows, white hides, and white is
// made transparent first when the picture asks for it.
void Picture::makeMaskedPixels() const
{
    m_whiteless = pixels().convertToFormat(QImage::Format_ARGB32);
    m_whitelessBands.clear();
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < m_whiteless.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_whiteless.scanLine(y));
        const auto *mask = reinterpret_cast<const QRgb *>(m_mask->pixels().constScanLine(y));
        for (int x = 0; x < m_whiteless.width(); ++x) {
            if (m_transparent && (line[x] | 0xff000000u) == white) {
                line[x] = 0;
            } else {
                // The pixel keeps (255 - grey) of its opacity.
                const int shown = 255 - qGray(mask[x]);
                line[x] = (line[x] & 0x00ffffffu) | (QRgb(qAlpha(line[x]) * shown / 255) << 24);
            }
        }
    }
    m_whiteless.convertTo(QImage::Format_ARGB32_Premultiplied);
}

const QImage &Picture::pixelsForDrawing(int first, int last) const
{
    if (m_graphics)
        m_graphics->end();
    if (!m_transparent && !m_mask)
        return pixels();
    if (m_mask && m_mask->m_graphics)
        m_mask->m_graphics->end();
    const quint64 maskVersion = m_mask ? m_mask->m_version : 0;
    const bool current = m_whitelessVersion == m_version && m_whitelessMaskVersion == maskVersion &&
                         m_whiteless.size() == m_image.size();
    if (m_mask) {
        if (!current)
            makeMaskedPixels();
    } else {
        if (!current)
            m_whitelessBands.assign(m_whitelessBands.size(), 0);
        makeWhitelessPixels(first, last);
    }
    m_whitelessVersion = m_version;
    m_whitelessMaskVersion = maskVersion;
    return m_whiteless;
}

namespace {

// The rows of source (a picture's own rectangle) that can reach what the
// painter may draw on when source is drawn into dest, or all of them when
// that is not plain to see: a recording or a printer keeps whatever it is
// given. Two rows to spare either side cover smoothing.
std::pair<int, int> rowsReached(const QPainter &painter, const QRectF &dest, const QRectF &source)
{
    const std::pair<int, int> all{int(std::floor(source.top())), int(std::ceil(source.bottom()))};
    const QPaintDevice *device = painter.device();
    // To the device's pixels, its scale factor included.
    const QTransform toDevice = painter.combinedTransform();
    if (!device || (device->devType() != QInternal::Image && device->devType() != QInternal::Widget) ||
        !toDevice.isInvertible() || dest.height() <= 0)
        return all;
    // An image's size is in pixels already, a widget's in points.
    const double scale = device->devType() == QInternal::Widget ? device->devicePixelRatio() : 1;
    QRectF reach(0, 0, device->width() * scale, device->height() * scale);
    if (painter.hasClipping())
        reach &= toDevice.mapRect(painter.clipBoundingRect());
    const QRectF seen = dest & toDevice.inverted().mapRect(reach);
    if (seen.isEmpty())
        return {1, 0};
    const double rows = source.height() / dest.height();
    const double top = source.top() + (seen.top() - dest.top()) * rows;
    const double bottom = source.top() + (seen.bottom() - dest.top()) * rows;
    return {int(std::floor(top)) - 2, int(std::ceil(bottom)) + 2};
}

} // namespace

void Picture::drawInto(QPainter &painter, const QRectF &dest, const QRectF &source) const
{
    draw(painter, dest, source, Onto::Screen);
}

void Picture::drawOntoBlankPage(QPainter &painter, const QRectF &dest, const QRectF &source) const
{
    draw(painter, dest, source, Onto::BlankPage);
}

void Picture::drawOntoPage(QPainter &painter, const QRectF &dest, const QRectF &source) const
{
    draw(painter, dest, source, Onto::Page);
}

void Picture::draw(QPainter &painter, const QRectF &dest, const QRectF &source, Onto onto) const
{
    if (source.width() <= 0 || source.height() <= 0)
        return;
    painter.save();
    // Shapes still waiting are drawn first: only then is it known whether
    // anything was drawn at all. A picture never drawn into is white:
    // transparent, it leaves no mark.
    if (m_depth != 0 && m_graphics)
        m_graphics->end();
    if (m_depth != 0 && !(m_whitePending && m_transparent && !m_mask)) {
        // Points to pixels: the image's source rectangle is in pixels.
        const auto [first, last] = rowsReached(painter, dest, source);
        const double r = m_ratio;
        // Pixels of another resolution than the device's (a screen's picture
        // copied or printed) are blended, not picked one in so many.
        if (r != 1 && std::abs(painter.combinedTransform().m22() * dest.height() - r * source.height()) > 1e-6)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF pixelSource(source.x() * r, source.y() * r, source.width() * r, source.height() * r);
        if (onto == Onto::BlankPage && !m_mask && QRectF(pixelSource.toRect()) == pixelSource) {
            PagePixels::draw(painter, dest, pixels(), pixelSource.toRect(),
                             [this](int from, int to) -> const QImage & { return pixelsForDrawing(from, to); });
        } else {
            const QImage &shown = pixelsForDrawing(int(std::floor(first * r)), int(std::ceil(last * r)));
            if (onto != Onto::Screen && (m_transparent || m_mask))
                painter.drawImage(dest, PagePixels::withHiddenColours(shown), pixelSource);
            else
                painter.drawImage(dest, shown, pixelSource);
        }
    }
    // The retained drawing and the objects are in the picture's own
    // coordinates: map the source rectangle onto the destination.
    painter.translate(dest.x(), dest.y());
    painter.scale(dest.width() / source.width(), dest.height() / source.height());
    painter.translate(-source.x(), -source.y());
    painter.setClipRect(source, Qt::IntersectClip);
    if (m_depth == 0) {
        if (m_graphics)
            m_graphics->end();
        for (const auto &recording : m_recordings)
            painter.drawPicture(0, 0, *recording);
    }
    drawShapes(painter, m_objects->items());
    painter.restore();
}
