#pragma once
// A small tmpfs mounted for one test, to be filled to its last block so that
// a save meets a real full disk (ENOSPC), buffers and all, or mounted again
// read-only (EROFS). It is mounted on a fresh folder in the temporary
// folder, or in the folder given (Unprivileged::temporaryFolder() where a
// test acts as another user on it). Mounting needs root with the right to
// mount (CI has it); without it available() is false and skipReason() says
// why, for GTEST_SKIP.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

class FullFileSystem {
public:
    explicit FullFileSystem(qint64 bytes = 64 * 1024, const QString &in = QDir::tempPath())
        : m_dir(in + QStringLiteral("/zorv-disk-XXXXXX"))
    {
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder to mount on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    options.constData())
            != 0) {
            m_reason = QStringLiteral("cannot mount a small tmpfs to fill (%1): this needs root with the right to mount")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~FullFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool available() const { return m_mounted; }
    std::string skipReason() const { return m_reason.toStdString(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free block with a filler file; true when the next byte
    // written anywhere on it fails.
    bool fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return filler.error() == QFileDevice::ResourceError || filler.error() == QFileDevice::WriteError;
    }

    // Mounts it again read-only, what it holds kept: every write then fails
    // with EROFS, for the superuser too.
    bool makeReadOnly() const
    {
        return ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr)
               == 0;
    }

    // The names in the folder, hidden ones too: a save that failed leaves no temporary file.
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
    QString m_reason;
    bool m_mounted = false;
};
