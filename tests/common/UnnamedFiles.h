#pragma once
// Whether a folder's file system makes files without a name (O_TMPFILE),
// which a save writes into so that a kill leaves nothing behind.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

inline bool makesUnnamedFiles(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
