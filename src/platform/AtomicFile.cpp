#include "platform/AtomicFile.h"

#include "platform/FileFailureText.h"
#include "platform/RegularFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

// Bytes gathered before they go to the file in one write.
constexpr qsizetype kPendingBytes = 64 * 1024;

AtomicWriter::WriteHook &writeHook()
{
    static AtomicWriter::WriteHook hook;
    return hook;
}

QString systemErrorText(int systemError)
{
    return QString::fromLocal8Bit(std::strerror(systemError));
}

// The error number of a write that did not take every byte: what the
// system said, else a full disk (a short write to a regular file means one).
int shortWriteError(int systemError, const QFileDevice &file)
{
    if (systemError != 0)
        return systemError;
    return file.error() == QFileDevice::NoError || file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
}

} // namespace

void AtomicWriter::setWriteHook(WriteHook hook)
{
    writeHook() = std::move(hook);
}

AtomicWriter::AtomicWriter(const QString &path) : m_path(path) {}

AtomicWriter::~AtomicWriter()
{
    discard();
}

bool AtomicWriter::open()
{
    const QFileInfo target(m_path);
    if (target.isDir()) {
        m_error = QStringLiteral("\"%1\" is a folder").arg(m_path);
        m_reason = FileFailureText::ofWriting(EISDIR);
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    // Writing straight into the target when no temporary file can be made
    // would lose the old file on a failed save: never fall back to that.
    m_file->setDirectWriteFallback(false);
    // Unbuffered: a buffer of the file's own would be written only inside
    // its commit, which does not report that write failing (a full disk then
    // leaves an empty file in place of the old one).
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_reason = FileFailureText::ofWriting(errno);
        m_error = QStringLiteral("cannot create \"%1\": %2").arg(m_path, m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

bool AtomicWriter::failWrite(const QString &detail, int systemError)
{
    m_writeFailed = true;
    if (m_error.isEmpty()) {
        m_error = QStringLiteral("cannot write \"%1\": %2").arg(m_path, detail);
        m_reason = FileFailureText::ofWriting(systemError);
    }
    return false;
}

bool AtomicWriter::write(const QByteArray &bytes)
{
    if (!m_file || m_writeFailed)
        return false;
    if (m_pending.size() + bytes.size() < kPendingBytes) {
        m_pending += bytes;
        return true;
    }
    // A large piece (the document writer hands on a megabyte at a time)
    // goes straight to the file after what was held.
    return flushPending() && writeOut(bytes.constData(), bytes.size());
}

bool AtomicWriter::flushPending()
{
    if (!m_file || m_writeFailed)
        return false;
    if (m_pending.isEmpty())
        return true;
    const bool ok = writeOut(m_pending.constData(), m_pending.size());
    m_pending.clear();
    return ok;
}

bool AtomicWriter::writeOut(const char *data, qint64 size)
{
    const qint64 allowed = writeHook() ? std::clamp<qint64>(writeHook()(size), 0, size) : size;
    const qint64 from = m_file->pos();
    errno = 0;
    const qint64 written = allowed > 0 ? m_file->write(data, allowed) : 0;
    const int systemError = errno;
    if (written > 0) {
        m_end = std::max(m_end, m_file->pos());
        startWriteBack(from, written);
    }
    if (written == size)
        return true;
    const bool systemSaidWhy = written < 0 || m_file->error() != QFileDevice::NoError;
    return failWrite(systemSaidWhy ? m_file->errorString()
                                   : QStringLiteral("only %1 of %2 bytes were written (is the disk full?)")
                                         .arg(std::max<qint64>(written, 0))
                                         .arg(size),
                     shortWriteError(systemSaidWhy ? systemError : 0, *m_file));
}

// A large piece starts on its way to the disk at once, while the rest is
// made: the sync at the commit then waits for little more than the last
// piece. Only a start: the commit's sync still decides that all is stored.
void AtomicWriter::startWriteBack(qint64 from, qint64 size)
{
    constexpr qint64 kWorthIt = 256 * 1024;
    if (size >= kWorthIt)
        ::sync_file_range(m_file->handle(), from, size, SYNC_FILE_RANGE_WRITE);
}

qint64 AtomicWriter::pos() const
{
    return m_file ? m_file->pos() + m_pending.size() : 0;
}

qint64 AtomicWriter::size() const
{
    return m_file ? std::max(m_end, pos()) : 0;
}

bool AtomicWriter::seek(qint64 position)
{
    if (!m_file || position < 0 || !flushPending())
        return false;
    errno = 0;
    if (!m_file->seek(position)) {
        const int systemError = errno ? errno : EIO;
        return failWrite(m_file->errorString(), systemError);
    }
    return true;
}

bool AtomicWriter::verifyAndSync()
{
    const int fd = m_file->handle();
    struct stat info {};
    if (fd < 0)
        return failWrite(QStringLiteral("the temporary file is gone"), ENOENT);
    if (::fstat(fd, &info) != 0) {
        const int systemError = errno;
        return failWrite(systemErrorText(systemError), systemError);
    }
    if (info.st_size != m_end)
        return failWrite(QStringLiteral("the temporary file holds %1 bytes instead of %2").arg(info.st_size).arg(m_end),
                         EIO);
    // A disk that takes the bytes into its cache may still fail to store
    // them: that shows here, while the old file is still in place.
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            const int systemError = errno;
            return failWrite(systemErrorText(systemError), systemError);
        }
    }
    return true;
}

bool AtomicWriter::commit()
{
    if (!m_file) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("\"%1\" is not open for writing").arg(m_path);
        return false;
    }
    if (!flushPending() || !verifyAndSync()) {
        discard();
        return false;
    }
    errno = 0;
    const bool ok = m_file->commit();
    if (!ok && m_error.isEmpty()) {
        m_reason = FileFailureText::ofWriting(errno ? errno : EIO);
        m_error = QStringLiteral("cannot save \"%1\": %2").arg(m_path, m_file->errorString());
    }
    m_file.reset();
    return ok;
}

void AtomicWriter::discard()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    m_pending.clear();
}

bool AtomicWriter::isOpen() const
{
    return m_file != nullptr;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    AtomicWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorText();
    return ok;
}

bool readRegularFile(const QString &path, QByteArray &bytes, qint64 limit, QString *error)
{
    bytes.clear();
    RegularFileReader file;
    if (file.open(path) && file.readUpTo(bytes, std::max<qint64>(limit, 0)))
        return true;
    if (error)
        *error = file.errorText();
    bytes.clear();
    return false;
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *error)
{
    return readRegularFile(path, bytes, std::numeric_limits<qint64>::max(), error);
}
