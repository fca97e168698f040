#pragma once
// HOME and the XDG folders inside root, so that a test or fuzz run never
// touches the user's files.

#include <QDir>
#include <QFile>
#include <QString>

namespace TestSupport {

inline void isolateHome(const QString &root)
{
    for (const char *sub : {"config", "data", "cache", "state", "runtime", "Documents", "Desktop", "scratch"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toUtf8());
    qputenv("XDG_STATE_HOME", (root + "/state").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (root + "/Documents").toUtf8());
    qputenv("XDG_DESKTOP_DIR", (root + "/Desktop").toUtf8());
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace TestSupport
