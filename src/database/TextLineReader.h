#pragma once
// Reads a tab-separated text file one line at a time, treating every byte
// as outside input. A line ends at LF, CR LF or a lone CR, whatever system
// wrote the file. Only a regular file is read, up to the length it had when
// it was opened (a FIFO or a device is refused, never waited on). A line
// longer than kMaxLineBytes is no line of the format: it ends the read, and
// errorString() names it. Bytes that are not valid in the encoding become
// U+FFFD; a NUL byte is data like any other. Only a small buffer is held,
// whatever the size of the file.
//
// It reads through RegularFileReader in 64 KiB blocks; MacRoman goes through a
// 256-entry table from the encoding layer. A line over 1 MiB ends the read
// with a message naming the line, and becomes the last row of the import rows
// list, an "XX" row "line too long", kept on re-checks through its row tag.

#include "platform/RegularFileReader.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TextLineReader {
public:
    static constexpr qsizetype kMaxLineBytes = qsizetype(1) << 20;

    explicit TextLineReader(TextEncoding enc = TextEncoding::UTF8) : m_encoding(enc) {}

    // False when the file cannot be opened for reading (errorString() says why).
    bool open(const QString &path);
    // Why the file could not be opened, or why the read ended early.
    QString errorString() const { return m_error; }
    // True once the read ended before the file's end: at a line over the
    // limit, or when the file could no longer be read.
    bool stopped() const { return m_stopped; }
    bool atEnd();
    // The next line, decoded; empty with *tooLong set when the line was over
    // the limit (the read ends there), empty at the end of the file.
    QString readLine(bool *tooLong = nullptr);
    // Passes over the next line without decoding it; false at the end (a
    // line over the limit is passed over, and the read ends with it).
    bool skipLine();
    // The line's fields between TABs: a TAB at the end ends an empty last
    // field, and an empty line is one empty field.
    static QStringList fields(const QString &line) { return line.split(QLatin1Char('\t')); }

private:
    // The bytes of the next line into out (when given); false at the end.
    bool nextLine(QByteArray *out, bool &tooLong);
    // Drops what was read and appends the next block; false at the file's end.
    bool fill();
    QString decode(const QByteArray &bytes) const;

    // Ends the read at the line being read, which is over the limit.
    void stopAtLongLine();

    TextEncoding m_encoding;
    RegularFileReader m_file;
    QString m_error;
    qint64 m_lineNumber = 0; // lines begun so far
    bool m_stopped = false;
    QByteArray m_buffer;
    qsizetype m_pos = 0;  // start of the unread bytes in m_buffer
    qsizetype m_scan = 0; // where the search for the line's end goes on
    bool m_fileEnded = false;
    bool m_atFirstLine = true;
};
