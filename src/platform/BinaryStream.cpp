/*
 * Reads and writes length-prefixed lines, raw bytes, big-endian integers and booleans, either from
 * memory or to a file being replaced. Reads are served from a byte array through take(), which
 * moves the position and records a short read. Writes go through put() to an AtomicWriter, whose
 * result is not looked at there, so a caller learns of a disk error from Close(). Close() must
 * therefore be called and its result checked before a document counts as saved.
 */
#include "platform/BinaryStream.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QtEndian>

std::shared_ptr<BinaryStream> BinaryStream::Open(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes, error))
        return nullptr;
    return std::make_shared<BinaryStream>(std::move(bytes));
}

std::shared_ptr<BinaryStream> BinaryStream::Create(const QString &path, QString *error, QString *reason)
{
    auto writer = std::make_unique<AtomicWriter>(path);
    if (!writer->open()) {
        if (error)
            *error = writer->errorText();
        if (reason)
            *reason = writer->reason();
        return nullptr;
    }
    // The default constructor is private, which make_shared cannot reach, so the object is made
    // with new.
    std::shared_ptr<BinaryStream> stream(new BinaryStream());
    stream->m_writer = std::move(writer);
    stream->m_writing = true;
    return stream;
}

BinaryStream::BinaryStream(QByteArray bytes) : m_data(std::move(bytes)) {}

// Defined here, where AtomicWriter is a complete type, as the unique_ptr member needs for deleting
// it.
BinaryStream::~BinaryStream() = default;

// Takes up to n bytes from the reading position; false (with what was left
// in *out) when fewer remained.
bool BinaryStream::take(qint64 n, QByteArrayView *out)
{
    if (n < 0)
        n = 0;
    // Close() empties m_data but leaves m_pos as it was, so the closed case has to be tested
    // before the subtraction, which could otherwise go below zero.
    const qint64 left = (m_closed || m_writing) ? 0 : m_data.size() - m_pos;
    const qint64 count = std::min(n, left);
    *out = count > 0 ? QByteArrayView(m_data.constData() + m_pos, count) : QByteArrayView();
    m_pos += count;
    // With 3 bytes left, a request for 4 yields those 3, moves to the end and returns false;
    // ReadLong() then answers 0 and the 3 bytes are used up.
    if (count < n) {
        m_readPastEnd = true;
        return false;
    }
    return true;
}

QByteArrayView BinaryStream::ReadPStringView()
{
    QByteArrayView lengthByte;
    if (!take(1, &lengthByte))
        return {};
    QByteArrayView bytes;
    // The cast keeps lengths 128 to 255 from turning negative where char is signed: 0xC8 means 200
    // bytes, not -56.
    take(static_cast<unsigned char>(lengthByte[0]), &bytes);
    return bytes;
}

QByteArrayView BinaryStream::ReadView(qint64 n)
{
    QByteArrayView bytes;
    take(n, &bytes);
    return bytes;
}

QByteArray BinaryStream::ReadPStringBytes()
{
    return ReadPStringView().toByteArray();
}

QString BinaryStream::ReadPString()
{
    return QString::fromUtf8(ReadPStringView());
}

QByteArray BinaryStream::Read(qint64 n)
{
    return ReadView(n).toByteArray();
}

QString BinaryStream::ReadText(qint64 n, TextEncoding enc)
{
    return decodeText(Read(n), enc);
}

qint32 BinaryStream::ReadLong()
{
    QByteArrayView bytes;
    if (!take(4, &bytes))
        return 0;
    return qFromBigEndian<qint32>(bytes.constData());
}

bool BinaryStream::ReadBoolean()
{
    QByteArrayView bytes;
    if (!take(1, &bytes))
        return false;
    return bytes[0] != 0;
}

void BinaryStream::put(const QByteArray &bytes)
{
    if (!m_writer) {
        // The first error is kept. m_writing stays true after Close(), which tells a closed
        // writing stream from a reading one.
        if (m_error.isEmpty())
            m_error = m_writing ? QStringLiteral("the stream is closed") : QStringLiteral("the stream is read-only");
        return;
    }
    m_writer->write(bytes);
}

bool BinaryStream::WritePStringBytes(const QByteArray &bytes)
{
    if (bytes.size() > 255) {
        m_lineRefused = true;
        if (m_error.isEmpty())
            m_error = QStringLiteral("a line of %1 bytes is longer than 255 bytes").arg(bytes.size());
        return false;
    }
    put(QByteArray(1, static_cast<char>(bytes.size())) + bytes);
    return m_writer != nullptr;
}

bool BinaryStream::WritePString(const QString &text)
{
    return WritePStringBytes(text.toUtf8());
}

void BinaryStream::Write(const QByteArray &bytes)
{
    put(bytes);
}

void BinaryStream::WriteText(const QString &text, TextEncoding enc)
{
    put(encodeText(text, enc));
}

void BinaryStream::WriteLong(qint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    put(QByteArray(bytes, 4));
}

void BinaryStream::WriteBoolean(bool value)
{
    put(QByteArray(1, value ? '\1' : '\0'));
}

qint64 BinaryStream::Position() const
{
    return m_writer ? m_writer->pos() : m_pos;
}

void BinaryStream::SetPosition(qint64 position)
{
    if (m_writer) {
        m_writer->seek(std::max<qint64>(0, position));
        return;
    }
    m_pos = std::clamp<qint64>(position, 0, m_data.size());
}

qint64 BinaryStream::Length() const
{
    return m_writer ? m_writer->size() : m_data.size();
}

bool BinaryStream::Eof() const
{
    if (m_writer)
        return m_writer->pos() >= m_writer->size();
    return m_closed || m_writing || m_pos >= m_data.size();
}

bool BinaryStream::Close()
{
    // A repeated call gives the first call's answer and commits nothing again.
    if (m_closed)
        return m_closeResult;
    m_closed = true;
    m_data.clear();
    if (!m_writer)
        return m_closeResult = true;
    if (m_lineRefused) {
        m_writer->discard();
        m_closeResult = false;
    } else {
        m_closeResult = m_writer->commit();
        if (!m_closeResult && m_error.isEmpty()) {
            m_error = m_writer->errorText();
            m_reason = m_writer->reason();
        }
    }
    m_writer.reset();
    return m_closeResult;
}
