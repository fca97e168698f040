#include "platform/LargeImage.h"

#include <cstdint>
#include <limits>

#include <sys/mman.h>

namespace LargeImage {

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;
constexpr std::size_t smallest = std::size_t(8) << 20; // below this Qt's own allocation is as quick

struct Mapping {
    void *start;
    std::size_t length;
};

void release(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    ::munmap(mapping->start, mapping->length);
    delete mapping;
}

// A private anonymous mapping starting on a huge-page boundary: the slack
// before and after the aligned part is given back at once.
Mapping *mapAligned(std::size_t length)
{
    const std::size_t padded = length + hugePage;
    void *raw = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (base + hugePage - 1) / hugePage * hugePage;
    if (aligned > base)
        ::munmap(raw, aligned - base);
    const std::size_t tail = base + padded - (aligned + length);
    if (tail > 0)
        ::munmap(reinterpret_cast<void *>(aligned + length), tail);
    return new Mapping{reinterpret_cast<void *>(aligned), length};
}

} // namespace

QImage make(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t rowBytes = std::size_t(width) * 4;
    const std::size_t bytes = rowBytes * std::size_t(height);
    if (bytes < smallest || rowBytes > std::size_t(std::numeric_limits<int>::max()) / 2)
        return QImage(width, height, format);
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    Mapping *mapping = mapAligned(rounded);
    if (!mapping)
        return {};
    ::madvise(mapping->start, rounded, MADV_HUGEPAGE); // only advice: without huge pages it still works
    QImage image(static_cast<uchar *>(mapping->start), width, height, qsizetype(rowBytes), format, release, mapping);
    if (image.isNull())
        release(mapping);
    return image;
}

} // namespace LargeImage
