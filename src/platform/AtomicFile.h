#pragma once
// Saving that never leaves a half-written file behind. Bytes go to a
// temporary file in the target's folder, which is renamed over the target
// only when everything was written; a failure at any step leaves the old
// file as it was. The streams that write files are built on AtomicWriter.

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

// Writes a file in pieces and puts it in place at commit(). Destroying a
// writer that was not committed throws the written bytes away.
class AtomicWriter {
public:
    explicit AtomicWriter(const QString &path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter &) = delete;
    AtomicWriter &operator=(const AtomicWriter &) = delete;

    // Starts the temporary file; false (with errorText()) when the folder
    // is missing, is not a folder or cannot be written.
    bool open();
    // Appends at the current position; false once anything failed.
    bool write(const QByteArray &bytes);
    qint64 pos() const;
    qint64 size() const;
    bool seek(qint64 position);
    // Renames the temporary file over the target; false leaves the target
    // untouched and says why in errorText().
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();
    bool isOpen() const;
    QString errorText() const { return m_error; }

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
    bool m_writeFailed = false;
};

// Replaces the file at path by bytes as one step. On failure returns false,
// leaves any existing file whole and puts the reason into *error.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Reads the whole file at path into bytes in one read (the readers then take
// it a few bytes at a time). False, with the reason in error, when the file
// cannot be opened or read.
bool readWholeFile(const QString &path, QByteArray &bytes, QString *error = nullptr);
// Reads at most limit bytes from the start of the file at path. Only a
// regular file is read, a symbolic link counting as what it names: a FIFO,
// a device or a folder is refused at once, never waited on or read without
// end. The read stops at the length the file had when it was opened.
// readWholeFile is this without a limit.
bool readRegularFile(const QString &path, QByteArray &bytes, qint64 limit, QString *error = nullptr);
