#pragma once
// The pictures a PDF file holds, read by the tests themselves: every image
// object with its size, its filter and its pixels, decoded where the filter
// is lossless (Flate or none). Enough of PDF for the files Qt writes: one
// object after another, each stream's length given in its dictionary,
// directly or as a reference to an object holding the number.
//
// Also where each image is drawn, and what the images of a picture show
// together; and `pdfimages -list`, poppler's own account of the images, as a reader
// that shares nothing with this one, and `pdftoppm`, its renderer, which
// smooths an image as it scales it, as viewers and printers do.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTransform>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

struct PdfImage {
    int object = 0;     // the object's number
    int width = 0, height = 0, bits = 0;
    QByteArray colors;  // "/DeviceRGB", "/DeviceGray"
    QByteArray filter;  // "/DCTDecode", "/FlateDecode", empty for none
    int softMask = 0;   // the object of its alpha image, 0 for none
    int mask = 0;       // the object of its 1-bit mask (/Mask), 0 for none
    bool imageMask = false; // a 1-bit mask itself (/ImageMask true)
    QByteArray data;    // decoded; empty where the filter is lossy or unknown

    int bytesPerRow() const
    {
        const int channels = colors == "/DeviceRGB" ? 3 : 1;
        return bits == 1 || imageMask ? (width + 7) / 8 : width * channels;
    }
    // Whether the 1-bit sample at x, y is set.
    bool bit(int x, int y) const
    {
        return (uchar(data.at(qsizetype(y) * bytesPerRow() + x / 8)) >> (7 - x % 8)) & 1;
    }

    // The pixels as an image (RGB or gray, 8 bits each), null when not decoded.
    QImage pixels() const
    {
        const int channels = colors == "/DeviceRGB" ? 3 : 1;
        if (bits != 8 || data.size() != qsizetype(width) * height * channels)
            return {};
        QImage out(width, height, channels == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            std::memcpy(out.scanLine(y), data.constData() + qsizetype(y) * width * channels, size_t(width) * channels);
        return out;
    }
};

namespace PdfImages {

namespace detail {

inline QByteArray nameAfter(const QByteArray &dict, const char *key)
{
    const QRegularExpression re(QStringLiteral("%1\\s*(/[A-Za-z0-9]+)").arg(QLatin1String(key)));
    const auto m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The number after key, or the object it refers to (ref set) when it is "n 0 R".
inline int numberAfter(const QByteArray &dict, const char *key, bool *ref = nullptr)
{
    const QRegularExpression re(QStringLiteral("%1\\s+(\\d+)(\\s+0\\s+R)?").arg(QLatin1String(key)));
    const auto m = re.match(QString::fromLatin1(dict));
    if (ref)
        *ref = m.hasMatch() && !m.captured(2).isEmpty();
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A zlib stream inflated (qUncompress wants the length in front).
inline QByteArray inflate(const QByteArray &zlib, qsizetype expected)
{
    QByteArray framed(4, '\0');
    qToBigEndian(quint32(expected), framed.data());
    return qUncompress(framed + zlib);
}

} // namespace detail

// Every image object of the PDF bytes, in file order.
inline std::vector<PdfImage> read(const QByteArray &pdf)
{
    using namespace detail;
    // Where each object starts: "n 0 obj".
    std::map<int, qsizetype> objects;
    const QRegularExpression start(QStringLiteral("(?:^|[\\r\\n])(\\d+) 0 obj"));
    const QString text = QString::fromLatin1(pdf);
    for (auto it = start.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        objects[m.captured(1).toInt()] = m.capturedEnd();
    }
    const auto plainNumber = [&](int object) {
        const auto at = objects.find(object);
        return at == objects.end() ? -1 : pdf.mid(at->second, 32).trimmed().split('\n').value(0).trimmed().toInt();
    };
    std::vector<PdfImage> images;
    for (const auto &[number, at] : objects) {
        const qsizetype streamAt = pdf.indexOf("stream", at);
        const qsizetype dictEnd = pdf.indexOf(">>", at);
        const qsizetype nextObject = pdf.indexOf(" 0 obj", at);
        if (streamAt < 0 || dictEnd < 0 || (nextObject >= 0 && streamAt > nextObject))
            continue;
        const QByteArray dict = pdf.mid(at, streamAt - at);
        if (!dict.contains("/Subtype /Image") && !dict.contains("/Subtype/Image"))
            continue;
        PdfImage image;
        image.object = number;
        image.width = numberAfter(dict, "/Width");
        image.height = numberAfter(dict, "/Height");
        image.bits = numberAfter(dict, "/BitsPerComponent");
        image.colors = nameAfter(dict, "/ColorSpace");
        image.filter = nameAfter(dict, "/Filter");
        image.softMask = numberAfter(dict, "/SMask");
        image.mask = numberAfter(dict, "/Mask");
        image.imageMask = dict.contains("/ImageMask true");
        bool indirect = false;
        int length = numberAfter(dict, "/Length", &indirect);
        if (indirect)
            length = plainNumber(length);
        qsizetype dataAt = streamAt + 6;
        if (pdf.mid(dataAt, 2) == "\r\n")
            dataAt += 2;
        else if (pdf.at(dataAt) == '\n' || pdf.at(dataAt) == '\r')
            dataAt += 1;
        const QByteArray raw = length > 0 ? pdf.mid(dataAt, length) : QByteArray();
        const qsizetype expected = qsizetype(image.bytesPerRow()) * image.height;
        if (image.filter.isEmpty())
            image.data = raw;
        else if (image.filter == "/FlateDecode")
            image.data = inflate(raw, expected);
        images.push_back(std::move(image));
    }
    return images;
}

// Where each image is drawn, in drawing order: the image's object (Qt names
// an image /Im and its object's number) and the page's transformation of
// the image's unit square. Read from the pages' content streams, following
// q, Q and cm.
struct Placement {
    int object = 0;
    QTransform matrix;
};

inline std::vector<Placement> placements(const QByteArray &pdf)
{
    using namespace detail;
    std::vector<Placement> out;
    const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    for (auto it = contents.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QByteArray head = QByteArray::number(it.next().captured(1).toInt()) + " 0 obj";
        const qsizetype at = pdf.indexOf("\n" + head) + 1;
        const qsizetype streamAt = pdf.indexOf("stream", at);
        if (at <= 0 || streamAt < 0)
            continue;
        const QByteArray dict = pdf.mid(at, streamAt - at);
        bool indirect = false;
        int length = numberAfter(dict, "/Length", &indirect);
        if (indirect) {
            const qsizetype lengthAt = pdf.indexOf("\n" + QByteArray::number(length) + " 0 obj");
            length = pdf.mid(lengthAt + 1, 64).split('\n').value(1).trimmed().toInt();
        }
        qsizetype dataAt = streamAt + 6;
        while (pdf.at(dataAt) == '\r' || pdf.at(dataAt) == '\n')
            ++dataAt;
        QByteArray text = pdf.mid(dataAt, length);
        if (dict.contains("/FlateDecode"))
            text = inflate(text, length * 20);
        std::vector<QTransform> saved;
        QTransform ctm;
        std::vector<double> operands;
        QByteArray name;
        for (const QByteArray &token : text.simplified().split(' ')) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands.push_back(value);
                continue;
            }
            if (token == "q") {
                saved.push_back(ctm);
            } else if (token == "Q" && !saved.empty()) {
                ctm = saved.back();
                saved.pop_back();
            } else if (token == "cm" && operands.size() >= 6) {
                const double *m = operands.data() + operands.size() - 6;
                ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * ctm;
            } else if (token == "Do" && name.startsWith("/Im")) {
                out.push_back({name.mid(3).toInt(), ctm});
            }
            name = token.startsWith('/') ? token : QByteArray();
            operands.clear();
        }
    }
    return out;
}

// What the page's images show of a picture of the given size in pixels,
// on white paper: from the first image of that size drawn (the picture's
// frame), every image drawn in it pasted at its place, one of its pixels a
// pixel of the frame, masked pixels leaving what lies beneath. Null when an
// image cannot be decoded or does not sit on the frame's pixels.
inline QImage composite(const QByteArray &pdf, const QSize &size, QString *why = nullptr)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QImage();
    };
    std::map<int, PdfImage> images;
    for (PdfImage &image : read(pdf))
        images[image.object] = std::move(image);
    QImage paper(size, QImage::Format_RGB888);
    paper.fill(Qt::white);
    std::optional<QTransform> toFrame;
    for (const Placement &placed : placements(pdf)) {
        const auto found = images.find(placed.object);
        if (found == images.end())
            return fail(QStringLiteral("no image object %1").arg(placed.object));
        const PdfImage &image = found->second;
        if (!toFrame && QSize(image.width, image.height) == size)
            toFrame = placed.matrix.inverted();
        if (!toFrame)
            continue;
        // The image's top left and bottom right corners in the frame's pixels.
        const QTransform unit = placed.matrix * *toFrame;
        const QPointF topLeft = unit.map(QPointF(0, 1)), bottomRight = unit.map(QPointF(1, 0));
        const double left = topLeft.x() * size.width(), top = (1 - topLeft.y()) * size.height();
        const double right = bottomRight.x() * size.width(), bottom = (1 - bottomRight.y()) * size.height();
        const int x0 = qRound(left), y0 = qRound(top);
        if (std::abs(left - x0) > 1e-3 || std::abs(top - y0) > 1e-3 || std::abs(right - left - image.width) > 1e-3 ||
            std::abs(bottom - top - image.height) > 1e-3)
            return fail(QStringLiteral("image %1 at %2,%3 to %4,%5 is off the frame's pixels")
                            .arg(image.object).arg(left).arg(top).arg(right).arg(bottom));
        const PdfImage *mask = image.mask ? &images[image.mask] : nullptr;
        if (image.data.isEmpty() || (mask && mask->data.isEmpty()) || image.softMask)
            return fail(QStringLiteral("image %1 (filter %2) not decoded").arg(image.object)
                            .arg(QString::fromLatin1(image.filter)));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Qt's masks paint where a sample is 1 (/Decode [1 0]).
                if (mask && !mask->bit(x, y))
                    continue;
                const QPoint to(x0 + x, y0 + y);
                if (!paper.rect().contains(to))
                    continue;
                if (image.bits == 1) {
                    paper.setPixel(to, image.bit(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                } else if (image.colors == "/DeviceRGB") {
                    const auto *p = reinterpret_cast<const uchar *>(image.data.constData()) +
                                    qsizetype(y) * image.bytesPerRow() + 3 * x;
                    paper.setPixel(to, qRgb(p[0], p[1], p[2]));
                } else {
                    const int grey = uchar(image.data.at(qsizetype(y) * image.bytesPerRow() + x));
                    paper.setPixel(to, qRgb(grey, grey, grey));
                }
            }
        }
    }
    if (!toFrame)
        return fail(QStringLiteral("no image of %1 x %2").arg(size.width()).arg(size.height()));
    return paper;
}

// The "enc" column of `pdfimages -list` for each image of the file, in its
// order ("image", "jpeg", ...); null when poppler's tool is not installed.
inline std::optional<QStringList> popplerEncodings(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess list;
    list.start(tool, {QStringLiteral("-list"), path});
    list.waitForFinished(60000);
    QStringList encodings;
    // Two heading lines, then: page num type width height color comp bpc enc ...
    const QStringList lines = QString::fromLocal8Bit(list.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
        if (fields.size() > 8)
            encodings << fields[2] + QLatin1Char(':') + fields[8];
    }
    return encodings;
}

// The height of the first page in points (its /MediaBox), 0 when not found.
inline double pageHeight(const QByteArray &pdf)
{
    const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s*\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? m.captured(4).toDouble() - m.captured(2).toDouble() : 0;
}

// The area (in pixels from the page's top left) of the first page as
// poppler renders it at dpi; nullopt when its pdftoppm is not installed, a
// null image when it fails.
inline std::optional<QImage> rendered(const QString &path, int dpi, const QRect &area)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return std::nullopt;
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("page"));
    QProcess render;
    render.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
                        QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), QString::number(area.x()),
                        QStringLiteral("-y"), QString::number(area.y()), QStringLiteral("-W"),
                        QString::number(area.width()), QStringLiteral("-H"), QString::number(area.height()),
                        QStringLiteral("-singlefile"), path, out});
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return QImage();
    // Portable pixmap, its default: not compressed, so quick to write.
    return QImage(out + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB888);
}

} // namespace PdfImages
