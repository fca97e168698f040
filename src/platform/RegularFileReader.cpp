/*
 * Opens a path, checks what kind of file the descriptor really is, then hands out bytes up to the
 * length noted at that moment. Every read goes through read(), which moves the position;
 * readUpTo() repeats it to fill an array. A failed open leaves the reader closed, while a failed
 * read leaves it open, and both leave their texts in m_error and m_reason.
 */
#include "platform/RegularFileReader.h"

#include "platform/FileFailureText.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

RegularFileReader::~RegularFileReader()
{
    close();
}

// Needs m_path set already, as the message quotes it. Returns false so that open() can return the
// call itself.
bool RegularFileReader::fail(const QString &detail, const QString &reason)
{
    m_error = QStringLiteral("cannot read \"%1\": %2").arg(m_path, detail);
    m_reason = reason;
    close();
    return false;
}

bool RegularFileReader::failWithError(int systemError)
{
    // The error number arrives as a copy, so the close() inside fail() can't change it.
    return fail(QString::fromLocal8Bit(std::strerror(systemError)), FileFailureText::ofReading(systemError));
}

bool RegularFileReader::open(const QString &path)
{
    close();
    m_path = path;
    m_error.clear();
    m_reason.clear();
    // Opened without waiting (a FIFO would wait for a writer), then judged by
    // what was opened: a link is followed, and only a regular file is read.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return failWithError(errno);
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return failWithError(errno);
    if (S_ISDIR(info.st_mode))
        return fail(QStringLiteral("it is not a regular file"), FileFailureText::ofReading(EISDIR));
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("it is not a regular file"), FileFailureText::notAFile());
    m_length = info.st_size;
    return true;
}

void RegularFileReader::close()
{
    // The texts are left alone here: fail() closes after setting them, and the caller reads them
    // later.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_length = m_position = 0;
}

qint64 RegularFileReader::read(char *to, qint64 n)
{
    if (m_fd < 0)
        return -1;
    const qint64 wanted = std::min(n, m_length - m_position);
    // Also catches a negative n, which the cast to size_t would turn into a huge count.
    if (wanted <= 0)
        return 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, to, static_cast<size_t>(wanted));
        if (got >= 0) {
            m_position += got;
            return got;
        }
        // A signal that interrupts the call is no failure: the read is tried again.
        if (errno != EINTR) {
            const int systemError = errno;
            m_error = QStringLiteral("cannot read \"%1\": %2").arg(m_path, QString::fromLocal8Bit(std::strerror(systemError)));
            m_reason = FileFailureText::ofReading(systemError);
            return -1;
        }
    }
}

bool RegularFileReader::readUpTo(QByteArray &bytes, qint64 upTo)
{
    qint64 got = bytes.size();
    // upTo is the total size, not the number of bytes to add: with 10 bytes held, upTo 100 and 50
    // left in the file, wanted is 60. With upTo 5 it stays 10, so bytes already held are never
    // cut.
    const qint64 wanted = std::max(got, std::min(upTo, got + m_length - m_position));
    try {
        bytes.reserve(wanted); // exactly: a grown array would round a large file up
        bytes.resize(wanted);
    } catch (const std::bad_alloc &) {
        m_error = QStringLiteral("cannot read \"%1\": there is not enough memory for it").arg(m_path);
        m_reason = FileFailureText::ofReading(ENOMEM);
        return false;
    }
    while (got < wanted) {
        const qint64 n = read(bytes.data() + got, wanted - got);
        if (n < 0)
            return false;
        if (n == 0)
            break; // it shrank since: what is there is all there is
        got += n;
    }
    // Drops the unfilled tail when the file ended early.
    bytes.truncate(got);
    return true;
}
