#pragma once
// A text file read line by line or whole: help texts, tab-separated
// imports, calendar files. The file is read into memory when opened and
// decoded as it is read, so the encoding can still be changed after opening.
//
// A line ends at a carriage return, a line feed or the pair CR LF, so files
// from any system read the same. A UTF-8 byte-order mark at the start of a
// UTF-8 file is not part of the text.

#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TextInputStream {
public:
    // Nothing (and the reason in *error) when the file cannot be read.
    static std::shared_ptr<TextInputStream> Open(const QString &path, TextEncoding enc = TextEncoding::UTF8,
                                                 QString *error = nullptr);
    // A stream over bytes already in memory.
    explicit TextInputStream(QByteArray bytes, TextEncoding enc = TextEncoding::UTF8);

    TextEncoding Encoding() const { return m_encoding; }
    void SetEncoding(TextEncoding enc) { m_encoding = enc; }

    // The next line without its line end; empty at the end of the file.
    QString ReadLine();
    // Everything not read yet, line ends as they are in the file.
    QString ReadAll();
    // Named for the framework's EOF, which <cstdio> takes as a macro.
    bool Eof() const;
    void Close();

private:
    void skipByteOrderMark();

    QByteArray m_data;
    qint64 m_pos = 0;
    TextEncoding m_encoding;
};
