#pragma once
// The pictures a PDF file holds, read by the tests themselves: every image
// object with its size, its filter and its pixels, decoded where the filter
// is lossless (Flate or none). Enough of PDF for the files Qt writes: one
// object after another, each stream's length given in its dictionary,
// directly or as a reference to an object holding the number.
//
// Also `pdfimages -list`, poppler's own account of the images, as a reader
// that shares nothing with this one.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QtEndian>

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
    QByteArray data;    // decoded; empty where the filter is lossy or unknown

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
        const qsizetype expected = qsizetype(image.width) * image.height * (image.colors == "/DeviceRGB" ? 3 : 1);
        if (image.filter.isEmpty())
            image.data = raw;
        else if (image.filter == "/FlateDecode")
            image.data = inflate(raw, expected);
        images.push_back(std::move(image));
    }
    return images;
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

} // namespace PdfImages
