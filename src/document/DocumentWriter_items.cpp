// The items of a document: lines, text blocks, 4-byte integers, booleans,
// and the in-place building of lines that keeps large saves fast.

#include "document/DocumentWriter.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

QByteArray number(qint64 n) { return QByteArray::number(n); }

} // namespace

QByteArray DocumentWriter::cutUtf8(const QByteArray &bytes, int max)
{
    if (bytes.size() <= max)
        return bytes;
    int n = std::max(max, 0);
    // Step back over continuation bytes so the cut falls before a character.
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80)
        --n;
    return bytes.left(n);
}

QByteArray DocumentWriter::colourText(const Color &c)
{
    return number(c.red()) + ',' + number(c.green()) + ',' + number(c.blue());
}

QString DocumentWriter::Label::text() const
{
    if (!kind)
        return QString();
    const QString k = QString::fromLatin1(kind);
    return index < 0 ? k : k + QLatin1Char(' ') + QString::number(index);
}

void DocumentWriter::noteShortened(Label what)
{
    const QString text = what.text();
    if (!text.isEmpty() && !m_shortened.contains(text))
        m_shortened.append(text);
}

// ---- Whole items ----------------------------------------------------------------

void DocumentWriter::putLine(const QByteArray &bytes, Label what)
{
    if (bytes.size() > kMaxLine) {
        noteShortened(what);
        putLine(cutUtf8(bytes, kMaxLine));
        return;
    }
    m_out.append(static_cast<char>(bytes.size()));
    m_out.append(bytes);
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
    closeNamedLine(start, start, m_out.size(), what);
}

void DocumentWriter::putBlock(const QByteArray &bytes)
{
    const qsizetype start = openLine();
    appendNumber(bytes.size());
    closeLine(start, Label());
    m_out.append(bytes);
}

void DocumentWriter::putTextBlock(QStringView text)
{
    std::swap(m_out, m_scratch);
    m_out.resize(0);
    appendUtf8(text);
    std::swap(m_out, m_scratch);
    putBlock(m_scratch);
}

void DocumentWriter::putLong(qint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    m_out.append(b, 4);
}

void DocumentWriter::putBool(bool value) { m_out.append(value ? '\1' : '\0'); }

// ---- Lines built in place ------------------------------------------------------------

void DocumentWriter::ensureRoom(qsizetype n)
{
    const qsizetype need = m_out.size() + n;
    if (need > m_out.capacity())
        m_out.reserve(std::max(need, 2 * m_out.capacity()));
}

qsizetype DocumentWriter::openLine()
{
    m_out.append('\0');
    return m_out.size();
}

namespace {

// Encodes text as UTF-8 at d, the way QString::toUtf8 does it (a lone
// surrogate becomes "?"); d has room for 3 bytes per UTF-16 unit.
char *encodeUtf8(QStringView text, char *d)
{
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    while (p < end) {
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
            if (!QChar::isHighSurrogate(c) || p == end || !QChar::isLowSurrogate(*p)) {
                *d++ = '?';
                continue;
            }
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
    ensureRoom(3 * text.size());
    const qsizetype old = m_out.size();
    m_out.resize(old + 3 * text.size());
    m_out.truncate(encodeUtf8(text, m_out.data() + old) - m_out.constData());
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
    const qsizetype n = m_out.size() - start;
    if (n <= kMaxLine) {
        m_out[start - 1] = static_cast<char>(n);
        return;
    }
    const QByteArray bytes = m_out.mid(start);
    m_out.truncate(start - 1);
    putLine(bytes, what);
}

void DocumentWriter::closeNamedLine(qsizetype start, qsizetype nameAt, qsizetype nameEnd, Label what)
{
    const qsizetype n = m_out.size() - start;
    if (n <= kMaxLine) {
        m_out[start - 1] = static_cast<char>(n);
        return;
    }
    const QByteArray prefix = m_out.mid(start, nameAt - start);
    QByteArray name = m_out.mid(nameAt, nameEnd - nameAt);
    const QByteArray suffix = m_out.mid(nameEnd);
    m_out.truncate(start - 1);
    const int room = kMaxLine - static_cast<int>(prefix.size() + suffix.size());
    if (name.size() > room) {
        noteShortened(what);
        name = cutUtf8(name, room);
    }
    putLine(prefix + name + suffix, what);
}
