/*
 * Encodes text into an atomic writer that Close commits and lets go, after which the stream
 * accepts no more text.
 */
#include "platform/TextOutputStream.h"

#include "platform/AtomicFile.h"

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const QString &path, TextEncoding enc, QString *error)
{
    auto writer = std::make_unique<AtomicWriter>(path);
    if (!writer->open()) {
        if (error)
            *error = writer->errorText();
        return nullptr;
    }
    return std::shared_ptr<TextOutputStream>(new TextOutputStream(std::move(writer), enc));
}

TextOutputStream::TextOutputStream(std::unique_ptr<AtomicWriter> writer, TextEncoding enc)
    : m_writer(std::move(writer)), m_encoding(enc)
{
}

// Defined here because destroying the unique_ptr needs the complete AtomicWriter, which the header
// only declares.
TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::Write(const QString &text)
{
    // Text written after Close is dropped, and an earlier error keeps its place.
    if (!m_writer) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("the stream is closed");
        return;
    }
    m_writer->write(encodeText(text, m_encoding, &m_lost));
}

void TextOutputStream::WriteLine(const QString &text)
{
    Write(text + m_delimiter);
}

bool TextOutputStream::Close()
{
    // A repeated Close returns the first result, since the writer is gone by then.
    if (m_closed)
        return m_closeResult;
    m_closed = true;
    m_closeResult = m_writer->commit();
    if (!m_closeResult && m_error.isEmpty())
        m_error = m_writer->errorText();
    m_writer.reset();
    return m_closeResult;
}
