#pragma once
// A file read or written as bytes: the documents and the preferences file.
//
// Units of the stream:
// - a line (ReadPString / WritePString): one length byte n (0 to 255), then
//   n bytes, nothing after them. Text is UTF-8 at the stream; the *Bytes
//   forms move the bytes as they are.
// - raw bytes (Read / Write), with ReadText / WriteText for encoded text.
// - a 4-byte signed integer (ReadLong / WriteLong), always big-endian, on
//   every machine, so documents move between machines unchanged.
// - a 1-byte boolean (ReadBoolean / WriteBoolean): 1 or 0; any byte but 0
//   reads as true.
//
// A stream opened for reading holds the whole file in memory, read in one
// go. Reading past the end never fails: a line or a count read there is
// empty or 0, a byte run gives only the bytes that were left, and
// ReadPastEnd() turns true so that a reader can tell a damaged file.
//
// A stream created for writing writes to a temporary file that Close()
// puts in place of the target; until then the old file is untouched, and a
// stream dropped without Close() leaves it untouched for good.

#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class AtomicWriter;

class BinaryStream {
public:
    // Reads the whole file; nothing (and the reason in *error) when it
    // cannot be read, e.g. it is missing or a folder.
    static std::shared_ptr<BinaryStream> Open(const QString &path, QString *error = nullptr);
    // Starts writing a file that replaces path at Close(); nothing when the
    // file cannot be made (folder missing, not a folder, not writable), the
    // details in *error and why in the user's words in *reason.
    static std::shared_ptr<BinaryStream> Create(const QString &path, QString *error = nullptr,
                                                QString *reason = nullptr);
    // A reading stream over bytes already in memory.
    explicit BinaryStream(QByteArray bytes);
    ~BinaryStream();
    BinaryStream(const BinaryStream &) = delete;
    BinaryStream &operator=(const BinaryStream &) = delete;

    // ---- reading
    QString ReadPString();
    QByteArray ReadPStringBytes();
    // Up to n bytes; fewer when the stream ends first.
    QByteArray Read(qint64 n);
    // The same without a copy: views into the stream's bytes, valid until
    // the stream is closed or destroyed (readers of large files decode
    // straight from them).
    QByteArrayView ReadPStringView();
    QByteArrayView ReadView(qint64 n);
    QString ReadText(qint64 n, TextEncoding enc = TextEncoding::UTF8);
    qint32 ReadLong();
    bool ReadBoolean();
    // True once any read wanted more bytes than were left.
    bool ReadPastEnd() const { return m_readPastEnd; }

    // ---- writing
    // A line longer than 255 bytes is refused: nothing is written, the
    // result is false and LineRefused() stays true. A stream that refused a
    // line will not commit at Close(), so an incomplete document never
    // replaces a good one; callers shorten long texts before writing.
    bool WritePString(const QString &text);
    bool WritePStringBytes(const QByteArray &bytes);
    void Write(const QByteArray &bytes);
    void WriteText(const QString &text, TextEncoding enc = TextEncoding::UTF8);
    void WriteLong(qint32 value);
    void WriteBoolean(bool value);
    bool LineRefused() const { return m_lineRefused; }

    // ---- both
    qint64 Position() const;
    // Clamped to 0 .. Length() when reading.
    void SetPosition(qint64 position);
    qint64 Length() const;
    // Named for the framework's EOF, which <cstdio> takes as a macro.
    bool Eof() const;
    bool IsWriting() const { return m_writing; }
    // Ends the stream. When writing, puts the file in place: true only when
    // every byte was written and the file now holds them; false leaves the
    // old file whole, with the reason in ErrorText(). Reading: always true.
    bool Close();
    QString ErrorText() const { return m_error; }
    // Why Close() failed, in the user's words (empty when nothing the
    // system reported explains it).
    QString Reason() const { return m_reason; }

private:
    BinaryStream() = default;
    bool take(qint64 n, QByteArrayView *out);
    void put(const QByteArray &bytes);

    QByteArray m_data; // reading: the whole file
    qint64 m_pos = 0;
    bool m_readPastEnd = false;
    bool m_closed = false;
    bool m_writing = false;
    bool m_lineRefused = false;
    bool m_closeResult = true;
    std::unique_ptr<AtomicWriter> m_writer;
    QString m_error;
    QString m_reason;
};
