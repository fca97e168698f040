#pragma once
// A text file written in a chosen encoding (text exports). Like every file
// the program writes, it replaces its target only at Close(): a failed
// export leaves an existing file whole.

#include "platform/TextEncoding.h"

#include <QString>
#include <memory>

class AtomicWriter;

class TextOutputStream {
public:
    // Nothing (and the reason in *error) when the file cannot be made.
    static std::shared_ptr<TextOutputStream> Create(const QString &path, TextEncoding enc = TextEncoding::UTF8,
                                                    QString *error = nullptr);
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream &) = delete;
    TextOutputStream &operator=(const TextOutputStream &) = delete;

    TextEncoding Encoding() const { return m_encoding; }
    void SetEncoding(TextEncoding enc) { m_encoding = enc; }
    // What WriteLine puts after each line: a line feed unless set otherwise.
    QString Delimiter() const { return m_delimiter; }
    void SetDelimiter(const QString &delimiter) { m_delimiter = delimiter; }

    // Characters written as "?" because the encoding has none for them.
    qsizetype LostCharacters() const { return m_lost; }

    void Write(const QString &text);
    void WriteLine(const QString &text);
    // Puts the file in place; false leaves the old file whole, with the
    // reason in ErrorText().
    bool Close();
    QString ErrorText() const { return m_error; }

private:
    TextOutputStream(std::unique_ptr<AtomicWriter> writer, TextEncoding enc);

    std::unique_ptr<AtomicWriter> m_writer;
    TextEncoding m_encoding;
    QString m_delimiter = QStringLiteral("\n");
    qsizetype m_lost = 0;
    bool m_closed = false;
    bool m_closeResult = true;
    QString m_error;
};
