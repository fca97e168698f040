#pragma once

// Pixel buffers for the large pictures of stretched timelines and their
// copies. A fresh 50 MB image is paid for page by page when first written;
// large buffers come in huge pages (see HugePages).
//
// From 8 MB up an image is an anonymous mapping aligned and advised for huge
// pages (HugePages): a stretched picture maps in dozens of page faults, not
// thousands. A glibc aligned allocation kept gigabytes resident instead.

#include <QImage>

namespace LargeImage {

// An uninitialised image of the size and 32-bit format asked for, or a null
// image when the memory cannot be had. Small images come from Qt itself.
QImage make(int width, int height, QImage::Format format);

} // namespace LargeImage
