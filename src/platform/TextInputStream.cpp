/*
 * Serves a file's bytes from memory through one read position that ReadLine and ReadAll both
 * advance, decoding each piece as it is handed out.
 */
#include "platform/TextInputStream.h"

#include "platform/AtomicFile.h"


std::shared_ptr<TextInputStream> TextInputStream::Open(const QString &path, TextEncoding enc, QString *error)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes, error))
        return nullptr;
    return std::make_shared<TextInputStream>(std::move(bytes), enc);
}

TextInputStream::TextInputStream(QByteArray bytes, TextEncoding enc) : m_data(std::move(bytes)), m_encoding(enc) {}

void TextInputStream::skipByteOrderMark()
{
    // Tested at read time, so an encoding set after opening but before the first read decides
    // whether the mark is skipped.
    if (m_pos == 0 && m_encoding == TextEncoding::UTF8 && m_data.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

QString TextInputStream::ReadLine()
{
    // Must come before the end test: a file holding only the mark is then at its end.
    skipByteOrderMark();
    if (Eof())
        return {};
    qint64 end = m_pos;
    while (end < m_data.size() && m_data[end] != '\r' && m_data[end] != '\n')
        ++end;
    const QByteArray line = m_data.mid(m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < m_data.size()) {
        const bool cr = m_data[m_pos] == '\r';
        ++m_pos;
        // Takes CR LF as one line end; otherwise the LF would read as an extra empty line.
        if (cr && m_pos < m_data.size() && m_data[m_pos] == '\n')
            ++m_pos;
    }
    return decodeText(line, m_encoding);
}

QString TextInputStream::ReadAll()
{
    skipByteOrderMark();
    if (Eof())
        return {};
    const QByteArray rest = m_data.mid(m_pos);
    m_pos = m_data.size();
    return decodeText(rest, m_encoding);
}

bool TextInputStream::Eof() const
{
    return m_pos >= m_data.size();
}

void TextInputStream::Close()
{
    m_data.clear();
    m_pos = 0;
}
