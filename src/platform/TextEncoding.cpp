/*
 * Turns text into bytes and back, with Qt's own converters for UTF-8 and the locale's encoding and
 * iconv for MacRoman. Text bound for MacRoman passes through UTF-8, so convertCharset() works on
 * bytes alone and needs to know only whether its source is UTF-8, to step over a whole character
 * at a time.
 */
#include "platform/TextEncoding.h"

#include "platform/Exceptions.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte,
// so a damaged sequence is skipped one byte at a time).
int utf8SequenceLength(unsigned char b)
{
    // 0xE2 gives 3 and 0xC3 gives 2; ASCII, continuation bytes, 0xC0, 0xC1 and anything above 0xF4
    // give 1.
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    if (b >= 0xE0)
        return b <= 0xEF ? 3 : 1;
    if (b >= 0xC2)
        return 2;
    return 1;
}

} // namespace

QByteArray convertCharset(const QByteArray &in, const char *to, const char *from, const QByteArray &standIn,
                          bool sourceIsUtf8, qsizetype *replaced)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw IOException(QStringLiteral("The text cannot be converted from %1 to %2 on this system.")
                              .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    }
    QByteArray out;
    out.reserve(in.size() * 2 + 16);
    char buffer[4096];
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    while (srcLeft > 0) {
        char *dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Kept before the result is looked at: iconv may have converted a good part of the input
        // before it stopped with an error.
        out.append(buffer, static_cast<qsizetype>(dst - buffer));
        if (r != static_cast<size_t>(-1))
            break;
        // The buffer is full; src and srcLeft already stand past what was converted, so the next
        // round goes on from there.
        if (errno == E2BIG)
            continue;
        // EILSEQ (no such character in the target) or EINVAL (cut-off sequence).
        size_t skip = sourceIsUtf8 ? utf8SequenceLength(static_cast<unsigned char>(*src)) : 1;
        // A sequence cut off by the end of the input is shorter than its first byte says: for a
        // final E2 82, 3 becomes 2, and srcLeft cannot wrap below zero.
        skip = std::min(skip, srcLeft);
        src += skip;
        srcLeft -= skip;
        out.append(standIn);
        if (replaced)
            ++*replaced;
        // Puts the converter back in its initial state before it goes on after the skipped bytes.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

QByteArray encodeText(const QString &text, TextEncoding enc, qsizetype *lost)
{
    switch (enc) {
    case TextEncoding::UTF8:
        return text.toUtf8();
    case TextEncoding::MacRoman:
        return convertCharset(text.toUtf8(), "MACINTOSH", "UTF-8", QByteArray("?"), true, lost);
    case TextEncoding::System: {
        QStringEncoder encoder(QStringConverter::System);
        QByteArray out = encoder.encode(text);
        // Qt writes its own "?" for what the encoding lacks and counts nothing.
        if (lost && encoder.hasError())
            *lost += std::max<qsizetype>(0, out.count('?') - text.count(QLatin1Char('?')));
        return out;
    }
    }
    return text.toUtf8();
}

QString decodeText(const QByteArray &bytes, TextEncoding enc)
{
    switch (enc) {
    case TextEncoding::UTF8:
        return QString::fromUtf8(bytes);
    case TextEncoding::MacRoman:
        return QString::fromUtf8(convertCharset(bytes, "UTF-8", "MACINTOSH", QByteArray("\xEF\xBF\xBD"), false));
    case TextEncoding::System: {
        QStringDecoder decoder(QStringConverter::System);
        return decoder.decode(bytes);
    }
    }
    return QString::fromUtf8(bytes);
}
