// The items of a document: lines, text blocks, 4-byte integers, booleans,
// and the in-place building of lines that keeps large saves fast.

#include "document/DocumentWriter.h"

#include "platform/ShownName.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

QByteArray decimal(qint64 n) { return QByteArray::number(n); }

} // namespace

QByteArray DocumentWriter::cutUtf8(const QByteArray &bytes, int max)
{
    if (bytes.size() <= max)
        return bytes;
    // A negative max counts as 0 and gives an empty result; closeNamedLine can pass one when the
    // other fields alone overfill the line. Here bytes[n] is the first byte to be dropped: cutting
    // the two bytes C3 A9 to 1 finds A9, a continuation byte, so n steps back to 0.
    int n = std::max(max, 0);
    // Step back over continuation bytes so the cut falls before a character.
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80)
        --n;
    return bytes.left(n);
}

QByteArray DocumentWriter::colourText(const Color &c)
{
    return decimal(c.red()) + ',' + decimal(c.green()) + ',' + decimal(c.blue());
}

QString DocumentWriter::Label::text() const
{
    if (!kind)
        return QString();
    const QString k = QString::fromLatin1(kind);
    // An empty name falls through to the number, so index 3 gives "event 3" and index -1 gives
    // "event".
    if (name && !name->isEmpty())
        return k + QStringLiteral(" \"") + ShownName().cut(*name) + QLatin1Char('"');
    return index < 0 ? k : k + QLatin1Char(' ') + QString::number(index);
}

void DocumentWriter::noteShortened(Label what)
{
    const QString text = what.text();
    // A label is listed once however often it is passed, and an empty label leaves no entry.
    if (!text.isEmpty() && !m_shortened.contains(text))
        m_shortened.append(text);
}

// ---- Whole items ----------------------------------------------------------------

void DocumentWriter::putLine(const QByteArray &bytes, Label what)
{
    if (bytes.size() > kMaxLine) {
        noteShortened(what);
        // The cut bytes fit, so this second call ends the recursion; it carries no label because
        // the shortening is already noted.
        putLine(cutUtf8(bytes, kMaxLine));
        return;
    }
    append(static_cast<char>(bytes.size()));
    appendBytes(bytes);
}

void DocumentWriter::putLine(const char *ascii)
{
    const qsizetype start = openLine();
    m_out.append(ascii, static_cast<qsizetype>(std::strlen(ascii)));
    closeLine(start, Label());
}

void DocumentWriter::putNameLine(QStringView name, Label what)
{
    const qsizetype start = openLine();
    appendUtf8(name);
    // The whole line is the name, so prefix and suffix are empty and the name may use all 255
    // bytes.
    closeNamedLine(start, start, outSize(), what);
}

// The 255-byte limit applies to the count line, not to the bytes after it: a 300-byte block is the
// length byte 3, the digits "300", then 300 raw bytes.
void DocumentWriter::putBlock(QByteArrayView bytes)
{
    const qsizetype start = openLine();
    appendNumber(bytes.size());
    closeLine(start, Label());
    appendBytes(bytes);
}

void DocumentWriter::putTextBlock(QStringView text)
{
    // appendUtf8 writes only to m_out, so the buffers trade places while the text is encoded. The
    // pending document bytes wait in m_scratch meanwhile, and nothing may flush until the second
    // swap. The clear drops the previous block's text.
    std::swap(m_out, m_scratch);
    m_out.clear();
    appendUtf8(text);
    std::swap(m_out, m_scratch);
    putBlock(QByteArrayView(m_scratch.data(), static_cast<qsizetype>(m_scratch.size())));
}

void DocumentWriter::putLong(qint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    m_out.append(b, 4);
}

void DocumentWriter::putBool(bool value) { append(value ? '\1' : '\0'); }

// ---- Lines built in place ------------------------------------------------------------

void DocumentWriter::ensureRoom(qsizetype n)
{
    const qsizetype need = outSize() + n;
    const auto capacity = static_cast<qsizetype>(m_out.capacity());
    if (need > capacity)
        m_out.reserve(static_cast<std::size_t>(std::max(need, 2 * capacity)));
}

qsizetype DocumentWriter::openLine()
{
    // Holds the place of the length byte, which closing the line fills in at start - 1. The result
    // is an offset, not a pointer, so it stays valid when the buffer moves.
    append('\0');
    return outSize();
}

namespace {

// Encodes text as UTF-8 at d, the way QString::toUtf8 does it (a lone
// surrogate becomes "?"); d has room for 3 bytes per UTF-16 unit.
char *encodeUtf8(QStringView text, char *d)
{
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    while (p < end) {
        // Runs of ASCII, nearly all of a document, go eight units at a time.
        if (end - p >= 8) {
            quint64 lo = 0, hi = 0;
            std::memcpy(&lo, p, 8);
            std::memcpy(&hi, p + 4, 8);
            // The mask is zero only if all eight units are below 0x80. One unit such as 0x00E9
            // sends the loop to the single-unit path, after which eight are tried again.
            if (((lo | hi) & 0xFF80FF80FF80FF80ULL) == 0) {
                for (int k = 0; k < 8; ++k)
                    d[k] = static_cast<char>(p[k]);
                p += 8;
                d += 8;
                continue;
            }
        }
        char32_t c = *p++;
        if (c < 0x80) {
            *d++ = static_cast<char>(c);
            continue;
        }
        if (c < 0x800) {
            *d++ = static_cast<char>(0xC0 | (c >> 6));
            *d++ = static_cast<char>(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            // The end test must come before *p is read. A unit that fails to pair is not consumed
            // with the lone surrogate, but encoded on its own next.
            if (!QChar::isHighSurrogate(c) || p == end || !QChar::isLowSurrogate(*p)) {
                *d++ = '?';
                continue;
            }
            // A pair becomes four bytes, within the six reserved for its two units: D83D DE00
            // gives F0 9F 98 80.
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *p++);
            *d++ = static_cast<char>(0xF0 | (c >> 18));
            *d++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        } else {
            *d++ = static_cast<char>(0xE0 | (c >> 12));
        }
        *d++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *d++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return d;
}

} // namespace

void DocumentWriter::appendUtf8(QStringView text)
{
    // Most texts are short: encoded on the stack and appended in one copy.
    constexpr qsizetype kShort = 256;
    if (text.size() <= kShort) {
        char buf[3 * kShort];
        m_out.append(buf, encodeUtf8(text, buf) - buf);
        return;
    }
    // Room is made first so that growth doubles; the buffer is then sized for the worst case and
    // trimmed to the bytes really written.
    ensureRoom(3 * text.size());
    const qsizetype old = outSize();
    m_out.resize(static_cast<std::size_t>(old + 3 * text.size()));
    m_out.resize(static_cast<std::size_t>(encodeUtf8(text, m_out.data() + old) - m_out.data()));
}

void DocumentWriter::appendNumber(qint64 n)
{
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, n);
    m_out.append(buf, result.ptr - buf);
}

void DocumentWriter::appendColour(const Color &c)
{
    appendNumber(c.red());
    append(',');
    appendNumber(c.green());
    append(',');
    appendNumber(c.blue());
}

void DocumentWriter::closeLine(qsizetype start, Label what)
{
    const qsizetype n = outSize() - start;
    if (n <= kMaxLine) {
        m_out[static_cast<std::size_t>(start - 1)] = static_cast<char>(n);
        return;
    }
    const QByteArray bytes = outBytes(start, outSize());
    // The placeholder byte goes too, since putLine writes its own length byte. The bytes had to be
    // copied out before this.
    m_out.resize(static_cast<std::size_t>(start - 1));
    putLine(bytes, what);
}

void DocumentWriter::closeNamedLine(qsizetype start, qsizetype nameAt, qsizetype nameEnd, Label what)
{
    const qsizetype n = outSize() - start;
    if (n <= kMaxLine) {
        m_out[static_cast<std::size_t>(start - 1)] = static_cast<char>(n);
        return;
    }
    const QByteArray prefix = outBytes(start, nameAt);
    QByteArray name = outBytes(nameAt, nameEnd);
    const QByteArray suffix = outBytes(nameEnd, outSize());
    m_out.resize(static_cast<std::size_t>(start - 1));
    // With a 20-byte prefix and a 5-byte suffix, a 260-byte name is cut to at most 230 bytes.
    const int room = kMaxLine - static_cast<int>(prefix.size() + suffix.size());
    if (name.size() > room) {
        noteShortened(what);
        name = cutUtf8(name, room);
    }
    // If prefix and suffix alone exceed 255 bytes, the name is already empty and putLine cuts the
    // line's end; the repeated label is not listed twice.
    putLine(prefix + name + suffix, what);
}
