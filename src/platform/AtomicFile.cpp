#include "platform/AtomicFile.h"

#include "platform/FileFailureText.h"
#include "platform/FileNameRoom.h"
#include "platform/RegularFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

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

// The file a save replaces: a symbolic link is followed to the file it
// names, so that the link stays a link.
QString finalPathOf(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

AtomicWriter::StepHook &stepHook()
{
    static AtomicWriter::StepHook hook;
    return hook;
}

// The error number the test hook makes step fail with; 0 lets it run.
int refusedByHook(AtomicWriter::Step step)
{
    return stepHook() ? stepHook()(step) : 0;
}

// A name beside the target that no file is likely to have: the target's
// name and a random ending, the name cut short where the whole would be
// longer than the folder's file system allows (a document may have the
// longest name there is), so that a leftover temporary file still reads as
// its document's name.
QByteArray temporaryName(const QByteArray &name, long longest)
{
    const QByteArray ending = '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    return FileNameRoom::cut(name, longest - ending.size()) + ending;
}

// Gives the unnamed file fd the name in folder; -1 with errno set by the
// call that failed. The link through /proc works for every user; without
// /proc, AT_EMPTY_PATH does it for a user with the right to.
int linkUnnamed(int fd, int folder, const QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int systemError = errno;
    if (systemError == ENOENT && ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    errno = systemError;
    return -1;
}

} // namespace

void AtomicWriter::setWriteHook(WriteHook hook)
{
    writeHook() = std::move(hook);
}

void AtomicWriter::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

AtomicWriter::AtomicWriter(const QString &path) : m_path(path) {}

AtomicWriter::~AtomicWriter()
{
    discard();
}

bool AtomicWriter::open()
{
    discard();
    if (QFileInfo(m_path).isDir()) {
        m_error = QStringLiteral("\"%1\" is a folder").arg(m_path);
        m_reason = FileFailureText::ofWriting(EISDIR);
        return false;
    }
    if (m_path.isEmpty())
        return failOpen(ENOENT);
    const QFileInfo target(finalPathOf(m_path));
    m_final = QFile::encodeName(target.filePath());
    m_name = QFile::encodeName(target.fileName());
    struct stat old {};
    const bool replacing = ::stat(m_final.constData(), &old) == 0;
    // A file the user may not write is not replaced either, though the
    // folder may be theirs to write in.
    if (replacing && ::faccessat(AT_FDCWD, m_final.constData(), W_OK, AT_EACCESS) != 0) {
        const int systemError = errno;
        return failOpen(systemError, FileFailureText::ofReplacing(systemError));
    }
    if (!openFolder(QFile::encodeName(target.path())))
        return failOpen(errno);
    m_fd = createTemporary(replacing ? 0600 : 0666);
    if (m_fd < 0)
        return failOpen(errno);
    if (replacing)
        keepOwnerAndMode(old);
    m_pos = m_end = 0;
    return true;
}

// The new file keeps the old one's owner and group where the saver may
// give them (root may), else its group where the saver is in it (a folder
// shared by a group stays writable to the group), and then the old one's
// permissions: after the owner, whose change clears the set-user and
// set-group bits. It is still whole without any of them.
void AtomicWriter::keepOwnerAndMode(const struct stat &old)
{
    if (::fchown(m_fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(m_fd, uid_t(-1), old.st_gid);
    (void)::fchmod(m_fd, old.st_mode & 07777);
}

// A folder the user may write in but not list (mode 0333) cannot be opened
// for reading: it still takes the save through a path descriptor, and only
// its flush after the rename is left out.
bool AtomicWriter::openFolder(const QByteArray &folder)
{
    m_folder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_folderFlushable = m_folder >= 0;
    if (m_folder < 0 && errno == EACCES)
        m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return m_folder >= 0;
}

int AtomicWriter::createTemporary(mode_t mode)
{
    const int refused = refusedByHook(Step::CreateUnnamed);
    const int fd = refused != 0 ? (errno = refused, -1)
                                : ::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // A file system without unnamed files says EOPNOTSUPP; a system that
    // does not know them takes the folder for the file (EISDIR) or refuses
    // the flag (EINVAL).
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temp = temporaryName(m_name, FileNameRoom::longestIn(m_folder));
        const int named = ::openat(m_folder, m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (named >= 0)
            return named;
        const int systemError = errno;
        m_temp.clear();
        if (systemError != EEXIST) {
            errno = systemError;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

bool AtomicWriter::failOpen(int systemError, const QString &reason)
{
    discard();
    m_error = QStringLiteral("cannot create \"%1\": %2").arg(m_path, systemErrorText(systemError));
    m_reason = reason.isEmpty() ? FileFailureText::ofWriting(systemError) : reason;
    return false;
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
    if (m_fd < 0 || m_writeFailed)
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
    if (m_fd < 0 || m_writeFailed)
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
    qint64 written = 0;
    int systemError = 0;
    while (written < allowed) {
        const ssize_t n = ::pwrite(m_fd, data + written, size_t(allowed - written), m_pos + written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            systemError = n < 0 ? errno : 0;
            break;
        }
        written += n;
    }
    if (written > 0) {
        startWriteBack(m_pos, written);
        m_pos += written;
        m_end = std::max(m_end, m_pos);
    }
    if (written == size)
        return true;
    // A regular file that takes fewer bytes than it was given, and says
    // no more, is on a full disk.
    if (systemError == 0)
        return failWrite(QStringLiteral("only %1 of %2 bytes were written (is the disk full?)").arg(written).arg(size),
                         ENOSPC);
    return failWrite(systemErrorText(systemError), systemError);
}

// A large piece starts on its way to the disk at once, while the rest is
// made: the sync at the commit then waits for little more than the last
// piece. Only a start: the commit's sync still decides that all is stored.
void AtomicWriter::startWriteBack(qint64 from, qint64 size)
{
    constexpr qint64 kWorthIt = 256 * 1024;
    if (size >= kWorthIt)
        ::sync_file_range(m_fd, from, size, SYNC_FILE_RANGE_WRITE);
}

qint64 AtomicWriter::pos() const
{
    return m_fd >= 0 ? m_pos + m_pending.size() : 0;
}

qint64 AtomicWriter::size() const
{
    return m_fd >= 0 ? std::max(m_end, pos()) : 0;
}

bool AtomicWriter::seek(qint64 position)
{
    if (m_fd < 0 || position < 0 || !flushPending())
        return false;
    m_pos = position;
    return true;
}

bool AtomicWriter::verifyAndSync()
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        const int systemError = errno;
        return failWrite(systemErrorText(systemError), systemError);
    }
    if (info.st_size != m_end)
        return failWrite(QStringLiteral("the temporary file holds %1 bytes instead of %2").arg(info.st_size).arg(m_end),
                         EIO);
    // A disk that takes the bytes into its cache may still fail to store
    // them: that shows here, while the old file is still in place.
    while (::fsync(m_fd) != 0) {
        if (errno != EINTR) {
            const int systemError = errno;
            return failWrite(systemErrorText(systemError), systemError);
        }
    }
    return true;
}

bool AtomicWriter::commit()
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("\"%1\" is not open for writing").arg(m_path);
        return false;
    }
    const bool ok = flushPending() && verifyAndSync() && nameTemporary() && putInPlace();
    discard();
    return ok;
}

bool AtomicWriter::nameTemporary()
{
    for (int attempt = 0; m_temp.isEmpty() && attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(m_name, FileNameRoom::longestIn(m_folder));
        if (linkUnnamed(m_fd, m_folder, name) == 0) {
            m_temp = name;
        } else if (const int systemError = errno; systemError != EEXIST || attempt == 99) {
            return failWrite(systemErrorText(systemError), systemError);
        }
    }
    return true;
}

bool AtomicWriter::putInPlace()
{
    // Linux frees the descriptor even when close is interrupted; the bytes
    // are on the disk already.
    const int closed = ::close(std::exchange(m_fd, -1));
    int systemError = closed != 0 && errno != EINTR ? errno : 0;
    if (systemError == 0) {
        systemError = refusedByHook(Step::Rename);
        if (systemError == 0 && ::renameat(m_folder, m_temp.constData(), m_folder, m_name.constData()) != 0)
            systemError = errno;
    }
    if (systemError == 0)
        m_temp.clear();
    else
        m_error = QStringLiteral("cannot save \"%1\": %2").arg(m_path, systemErrorText(systemError));
    // The rename is stored only with the folder: until then a power cut
    // may bring back the old file, or no file at all under a new name. A
    // file system that keeps no folders to flush says EINVAL. The test seam
    // may fail the flush only after it ran.
    if (systemError == 0 && m_folderFlushable) {
        while (systemError == 0 && ::fsync(m_folder) != 0 && errno != EINVAL)
            systemError = errno == EINTR ? 0 : errno;
        if (systemError == 0)
            systemError = refusedByHook(Step::SyncFolder);
        if (systemError != 0)
            m_error = QStringLiteral("cannot store the new \"%1\" in its folder: %2").arg(m_path, systemErrorText(systemError));
    }
    if (systemError == 0)
        return true;
    m_reason = FileFailureText::ofWriting(systemError);
    return false;
}

void AtomicWriter::discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temp.isEmpty() && m_folder >= 0)
        ::unlinkat(m_folder, m_temp.constData(), 0);
    if (m_folder >= 0)
        ::close(std::exchange(m_folder, -1));
    m_temp.clear();
    m_pending.clear();
}

bool AtomicWriter::isOpen() const
{
    return m_fd >= 0;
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
