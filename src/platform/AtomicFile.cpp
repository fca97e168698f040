#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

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
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    // Writing straight into the target when no temporary file can be made
    // would lose the old file on a failed save: never fall back to that.
    m_file->setDirectWriteFallback(false);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot create \"%1\": %2").arg(m_path, m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

bool AtomicWriter::write(const QByteArray &bytes)
{
    if (!m_file)
        return false;
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        if (m_error.isEmpty())
            m_error = QStringLiteral("cannot write \"%1\": %2").arg(m_path, m_file->errorString());
        return false;
    }
    return true;
}

qint64 AtomicWriter::pos() const
{
    return m_file ? m_file->pos() : 0;
}

qint64 AtomicWriter::size() const
{
    return m_file ? m_file->size() : 0;
}

bool AtomicWriter::seek(qint64 position)
{
    return m_file && position >= 0 && m_file->seek(position);
}

bool AtomicWriter::commit()
{
    if (!m_file) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("\"%1\" is not open for writing").arg(m_path);
        return false;
    }
    if (m_writeFailed) {
        discard();
        return false;
    }
    const bool ok = m_file->commit();
    if (!ok && m_error.isEmpty())
        m_error = QStringLiteral("cannot save \"%1\": %2").arg(m_path, m_file->errorString());
    m_file.reset();
    return ok;
}

void AtomicWriter::discard()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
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
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("cannot read \"%1\": %2").arg(path, reason);
        bytes.clear();
        return false;
    };
    // Opened without waiting (a FIFO would wait for a writer), then judged by
    // what was opened: a link is followed, and only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("it is not a regular file"));
    // The length taken now bounds the read: a file growing meanwhile is not
    // followed without end.
    const qint64 wanted = std::min<qint64>(std::max<qint64>(limit, 0), info.st_size);
    try {
        bytes.resize(wanted);
    } catch (const std::bad_alloc &) {
        return fail(QStringLiteral("it is too large to read"));
    }
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break; // it shrank since: what is there is all there is
        got += n;
    }
    bytes.truncate(got);
    return true;
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *error)
{
    return readRegularFile(path, bytes, std::numeric_limits<qint64>::max(), error);
}
