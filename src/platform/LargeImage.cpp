/*
 * Picks where an image's pixels live: small or very wide ones come from Qt, the others from a
 * mapping that the QImage owns and gives back through release().
 */
#include "platform/LargeImage.h"

#include "platform/HugePages.h"

#include <limits>

namespace LargeImage {

namespace {

constexpr std::size_t smallest = std::size_t(8) << 20; // below this Qt's own allocation is as quick

void release(void *info)
{
    auto *mapping = static_cast<HugePages::Mapping *>(info);
    HugePages::unmap(*mapping);
    delete mapping;
}

} // namespace

QImage make(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t rowBytes = std::size_t(width) * 4;
    const std::size_t bytes = rowBytes * std::size_t(height);
    // 1448 x 1448 pixels take 8,386,816 bytes, just under the 8,388,608 limit, and go to Qt; 1449
    // x 1449 are mapped.
    if (bytes < smallest || rowBytes > std::size_t(std::numeric_limits<int>::max()) / 2)
        return QImage(width, height, format);
    const std::optional<HugePages::Mapping> mapped = HugePages::map(bytes);
    if (!mapped)
        return {};
    auto *mapping = new HugePages::Mapping(*mapped);
    QImage image(static_cast<uchar *>(mapping->start), width, height, qsizetype(rowBytes), format, release, mapping);
    // A null image has not taken the mapping over.
    if (image.isNull())
        release(mapping);
    return image;
}

} // namespace LargeImage
