#pragma once
// Reads a tab-separated text file one line at a time, treating every byte
// as outside input. A line ends at LF, CR LF or a lone CR, whatever system
// wrote the file. A line longer than kMaxLineBytes is not held: the rest of
// it is skipped and the line is reported too long. Bytes that are not valid
// in the encoding become U+FFFD; a NUL byte is data like any other. Only a
// small buffer is held, whatever the size of the file.

#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

class TextLineReader {
public:
    static constexpr qsizetype kMaxLineBytes = qsizetype(1) << 20;

    explicit TextLineReader(TextEncoding enc = TextEncoding::UTF8) : m_encoding(enc) {}

    // False when the file cannot be opened for reading.
    bool open(const QString &path);
    QString errorString() const { return m_file.errorString(); }
    bool atEnd();
    // The next line, decoded; empty with *tooLong set when the line was over
    // the limit, empty at the end of the file.
    QString readLine(bool *tooLong = nullptr);
    // Passes over the next line without decoding it; false at the end.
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

    TextEncoding m_encoding;
    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;  // start of the unread bytes in m_buffer
    qsizetype m_scan = 0; // where the search for the line's end goes on
    bool m_fileEnded = false;
    bool m_atFirstLine = true;
};
