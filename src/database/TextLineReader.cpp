/*
 * Splits a file into lines over one sliding byte buffer and decodes each line only when its text
 * is wanted. readLine and skipLine both go through nextLine, which searches for a line end and
 * calls fill whenever the buffered bytes run out. m_pos marks the start of the unread bytes and
 * m_scan where the search resumes, so a line spanning several blocks is not searched again from
 * its start. open must succeed before there is anything to read.
 */
#include "database/TextLineReader.h"

#include <QStringDecoder>
#include <array>

namespace {

constexpr qint64 kBlock = 64 * 1024;

// MacRoman holds one character per byte: the table is made once through the
// encoding layer, so every line is decoded without a converter of its own.
const std::array<char16_t, 256> &macRomanTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString text = decodeText(all, TextEncoding::MacRoman);
        // If the decoder does not give exactly 256 characters, ASCII maps to itself and bytes from
        // 128 up become U+FFFD.
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = text.size() == 256 ? text.at(i).unicode() : (i < 128 ? char16_t(i) : u'\uFFFD');
        return t;
    }();
    return table;
}

} // namespace

bool TextLineReader::open(const QString &path)
{
    m_buffer.clear();
    m_pos = m_scan = 0;
    m_fileEnded = false;
    m_atFirstLine = true;
    m_lineNumber = 0;
    m_stopped = false;
    m_error.clear();
    if (m_file.open(path))
        return true;
    m_error = m_file.errorText();
    // After a failed open, atEnd is true at once and fill never touches the file.
    m_fileEnded = true;
    return false;
}

void TextLineReader::stopAtLongLine()
{
    m_error = QStringLiteral("Line %1 of the text file is longer than %2 bytes, longer than any line the import "
                             "reads: the file is read no further.")
                  .arg(m_lineNumber)
                  .arg(kMaxLineBytes);
    m_stopped = true;
    m_fileEnded = true;
    m_buffer.clear();
    m_pos = m_scan = 0;
    m_file.close();
}

bool TextLineReader::fill()
{
    if (m_fileEnded)
        return false;
    m_buffer.remove(0, m_pos);
    // Both offsets move with the removed bytes: m_pos 10 and m_scan 12 become 0 and 2.
    m_scan -= m_pos;
    m_pos = 0;
    const qsizetype had = m_buffer.size();
    m_buffer.resize(had + kBlock);
    const qint64 got = m_file.read(m_buffer.data() + had, kBlock);
    // Trims the room to the bytes that arrived; a negative result counts as none, so the earlier
    // bytes stay.
    m_buffer.resize(had + std::max<qint64>(got, 0));
    if (got < 0) {
        m_error = m_file.errorText();
        m_stopped = true;
    }
    if (got <= 0) {
        m_fileEnded = true;
        m_file.close();
    }
    return got > 0;
}

bool TextLineReader::atEnd()
{
    while (m_pos >= m_buffer.size()) {
        if (!fill())
            return true;
    }
    return false;
}

bool TextLineReader::nextLine(QByteArray *out, bool &tooLong)
{
    tooLong = false;
    if (atEnd())
        return false;
    ++m_lineNumber;
    m_scan = m_pos;
    for (;;) {
        const char *data = m_buffer.constData();
        qsizetype i = m_scan;
        const qsizetype n = m_buffer.size();
        while (i < n && data[i] != '\n' && data[i] != '\r')
            ++i;
        // Known too long before its end is found: the buffer never holds
        // more than a line's limit and a block.
        if (i - m_pos > kMaxLineBytes) {
            // A line of exactly kMaxLineBytes still passes. The stop empties the buffer, so
            // nothing may use data or i after it.
            tooLong = true;
            stopAtLongLine();
            return true;
        }
        if (i < n) {
            // A CR at the block's end may be the first half of CR LF.
            if (data[i] == '\r' && i + 1 == n && !m_fileEnded) {
                // With "ab" and CR buffered, the search resumes at the CR once LF arrives, and the
                // pair is passed as one end. If nothing arrives, m_fileEnded is set and the CR
                // ends the line alone.
                m_scan = i;
                fill();
                continue;
            }
            if (out)
                *out = m_buffer.mid(m_pos, i - m_pos);
            const bool pair = data[i] == '\r' && i + 1 < n && data[i + 1] == '\n';
            m_pos = i + (pair ? 2 : 1);
            return true;
        }
        m_scan = n;
        // The last line may lack a line end: what remains is the line.
        if (!fill()) {
            if (out)
                *out = m_buffer.mid(m_pos);
            m_pos = m_scan = m_buffer.size();
            return true;
        }
    }
}

QString TextLineReader::readLine(bool *tooLong)
{
    QByteArray bytes;
    bool overLimit = false;
    // The result is not checked: at the end bytes stays empty, so callers tell that from an empty
    // line through atEnd.
    nextLine(&bytes, overLimit);
    // A UTF-8 byte-order mark is no part of the first field.
    if (m_atFirstLine && m_encoding == TextEncoding::UTF8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    m_atFirstLine = false;
    if (tooLong)
        *tooLong = overLimit;
    return overLimit ? QString() : decode(bytes);
}

bool TextLineReader::skipLine()
{
    bool tooLong = false;
    m_atFirstLine = false;
    return nextLine(nullptr, tooLong);
}

QString TextLineReader::decode(const QByteArray &bytes) const
{
    switch (m_encoding) {
    case TextEncoding::UTF8:
        return QString::fromUtf8(bytes);
    case TextEncoding::MacRoman: {
        const auto &table = macRomanTable();
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *to = text.data();
        // The unsigned cast keeps bytes above 127 from becoming negative indexes.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            to[i] = QChar(table[std::size_t(static_cast<unsigned char>(bytes[i]))]);
        return text;
    }
    case TextEncoding::System:
        return decodeText(bytes, TextEncoding::System);
    }
    return QString::fromUtf8(bytes);
}
