#pragma once
// The content lines of an iCalendar file, one at a time. Line ends may be
// CRLF, LF or CR; a UTF-8 byte-order mark at the start is skipped. Folded
// lines (a line end followed by a blank or a tab) are joined on the bytes
// before the line is decoded, since a fold may split a character; bytes that
// are not UTF-8 become U+FFFD. A physical line over 1 MiB, or a joined line
// over 10 MiB, is read to its end but kept out: the line comes back marked
// too long, for the reader to fail its block.
//
// parseIcsProperty splits name, parameters and value, the value after the
// first ":" outside quotes.

#include <QByteArray>
#include <QString>
#include <vector>

// One content line taken apart: NAME;PARAM=value;...:value.
struct IcsProperty {
    QString name;                                 // upper case
    std::vector<std::pair<QString, QString>> params; // names upper case, quotes stripped from values
    QString value;                                // everything after the first ":" outside quotes
    bool hasColon = false;                        // the line held a ":" outside quotes

    // The value of the named parameter (upper case name); empty when absent.
    QString param(const QString &upperName) const;
    bool hasParams() const { return !params.empty(); }
    // True when the line is "NAME:value" for these two (letter case ignored).
    bool is(const char *upperName, const char *value) const;
};

// Takes one content line apart.
IcsProperty parseIcsProperty(const QString &line);

class IcsLines {
public:
    static constexpr qsizetype kMaxPhysicalLine = 1 << 20;
    static constexpr qsizetype kMaxLine = 10 << 20;

    explicit IcsLines(const QByteArray &bytes);

    // The next content line; false at the end of the bytes.
    bool next();
    const QString &text() const { return m_text; }
    // The physical line (from 1) where the current content line starts, or
    // where the bytes ended after the last one.
    int lineNumber() const { return m_lineNumber; }
    bool tooLong() const { return m_tooLong; }
    // The last physical line read so far (0 before the first).
    int lastPhysicalLine() const { return m_nextLine - 1; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    // The physical line from m_pos, without its end; m_pos moves past it.
    QByteArrayView physicalLine();

    // Kept by value (shared, not copied): a caller may hand a temporary.
    const QByteArray m_bytes;
    qsizetype m_pos = 0;
    int m_nextLine = 1;
    int m_lineNumber = 0;
    QString m_text;
    bool m_tooLong = false;
    QByteArray m_joined;
};
