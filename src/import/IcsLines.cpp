/*
 * Reads in two separate stages: IcsLines moves one cursor over the bytes and hands out joined,
 * decoded text, and parseIcsProperty splits such a text in one scan from the left. next() gets its
 * bytes through physicalLine(), which moves the cursor and counts the lines. Each next() replaces
 * the text, line number and too-long mark, so a caller uses them before calling again.
 */
#include "import/IcsLines.h"

QString IcsProperty::param(const QString &upperName) const
{
    for (const auto &p : params)
        if (p.first == upperName)
            return p.second;
    return {};
}

bool IcsProperty::is(const char *upperName, const char *v) const
{
    return name == QLatin1String(upperName) && value.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
}

namespace {

QString unquoted(QStringView v)
{
    // A lone quote is both front and back; the size test keeps it as text.
    if (v.size() >= 2 && v.front() == u'"' && v.back() == u'"')
        return v.mid(1, v.size() - 2).toString();
    return v.toString();
}

// One "NAME=value" parameter into the property.
void addParam(IcsProperty &p, QStringView text)
{
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        p.params.emplace_back(text.toString().toUpper(), QString());
    else
        p.params.emplace_back(text.left(eq).toString().toUpper(), unquoted(text.mid(eq + 1)));
}

} // namespace

IcsProperty parseIcsProperty(const QString &line)
{
    IcsProperty p;
    bool quoted = false;
    qsizetype fieldStart = -1; // start of the parameter being read
    qsizetype i = 0;
    for (; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u';' || c == u':')) {
            // The first separator ends the name, later ones a parameter. "DTSTART;TZID=X:2024"
            // gives the name at 7, "TZID=X" from 8 to 13, and the value from 15.
            if (fieldStart < 0)
                p.name = line.left(i).toUpper();
            else
                addParam(p, QStringView(line).mid(fieldStart, i - fieldStart));
            fieldStart = i + 1;
            if (c == u':') {
                p.hasColon = true;
                p.value = line.mid(i + 1);
                return p;
            }
        }
    }
    if (fieldStart < 0)
        p.name = line.toUpper();
    else
        addParam(p, QStringView(line).mid(fieldStart));
    return p;
}

IcsLines::IcsLines(const QByteArray &bytes) : m_bytes(bytes)
{
    if (m_bytes.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

QByteArrayView IcsLines::physicalLine()
{
    const qsizetype start = m_pos;
    const qsizetype size = m_bytes.size();
    const char *data = m_bytes.constData();
    qsizetype end = start;
    while (end < size && data[end] != '\n' && data[end] != '\r')
        ++end;
    m_pos = end;
    if (m_pos < size && data[m_pos] == '\r')
        ++m_pos;
    // CR LF is one line end, but LF CR is two, with an empty line between.
    if (m_pos < size && data[m_pos] == '\n' && (m_pos == end || data[m_pos - 1] == '\r'))
        ++m_pos;
    ++m_nextLine;
    return QByteArrayView(data + start, end - start);
}

bool IcsLines::next()
{
    m_lineNumber = m_nextLine;
    if (atEnd()) {
        m_text.clear();
        m_tooLong = false;
        return false;
    }
    QByteArrayView line = physicalLine();
    m_tooLong = line.size() > kMaxPhysicalLine;
    const char *data = m_bytes.constData();
    const bool folded = m_pos < m_bytes.size() && (data[m_pos] == ' ' || data[m_pos] == '\t');
    if (!folded) {
        m_text = m_tooLong ? QString() : QString::fromUtf8(line);
        return true;
    }
    m_joined.clear();
    if (!m_tooLong)
        m_joined.append(line);
    while (m_pos < m_bytes.size() && (data[m_pos] == ' ' || data[m_pos] == '\t')) {
        // The loop saw a blank here, so there is a byte to drop. Only that one goes: a second
        // blank belongs to the text.
        const QByteArrayView more = physicalLine().sliced(1);
        // Once set, the mark stays, yet reading goes on so that the next call starts at a new
        // content line.
        m_tooLong = m_tooLong || more.size() > kMaxPhysicalLine || m_joined.size() + more.size() > kMaxLine;
        if (!m_tooLong)
            m_joined.append(more);
    }
    m_text = m_tooLong ? QString() : QString::fromUtf8(m_joined);
    return true;
}
