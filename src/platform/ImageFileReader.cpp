#include "platform/ImageFileReader.h"

#include <QImageReader>

namespace {

// The bytes the reader will allocate for the image: Qt's own reckoning of
// 32-bit aligned rows, at the scaled size only where the format decodes
// straight at that size (others decode whole, then scale). A file whose
// reader names no size holds no picture to reckon with: the format Qt's JPEG
// reader reports then is left unset, so it is read only with a size, and
// only within the formats there are.
qint64 decodedBytes(QImageReader &reader, QSize scaledSize)
{
    QSize size = reader.size();
    if (!size.isValid())
        return 0;
    if (scaledSize.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize))
        size = scaledSize;
    const int format = reader.imageFormat();
    const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
    const qint64 depth = known ? QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel() : 32;
    const qint64 rowBytes = ((qint64(size.width()) * depth + 31) >> 5) << 2;
    return rowBytes * size.height();
}

} // namespace

QImage ImageFileReader::read(const QString &path, int limitMegabytes, QSize scaledSize, bool autoTransform)
{
    QImageReader reader(path);
    // Qt's limit stays as the last guard, for a format whose size is known
    // only while it decodes.
    QImageReader::setAllocationLimit(limitMegabytes);
    if (decodedBytes(reader, scaledSize) > qint64(limitMegabytes) << 20)
        return QImage();
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    reader.setAutoTransform(autoTransform);
    return reader.read();
}
