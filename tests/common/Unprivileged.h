#pragma once
// Permission bits do not stop the superuser, so a root run acts as nobody
// for as long as one of these lives (only the effective user changes, so
// the run takes root back after). ok() is false when that failed.
//
// Given a user, a group and further groups, a root run acts as that user
// instead, with that group and those groups as its own: a member of a
// shared folder's group, say. Only root can do that; ok() is false for
// any other run.
//
// The other user must reach the folder a test works in: temporaryFolder()
// says where to make it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

class Unprivileged {
public:
    Unprivileged() : m_wasRoot(geteuid() == 0) { m_ok = !m_wasRoot || seteuid(65534) == 0; }
    Unprivileged(uid_t user, gid_t group, const std::vector<gid_t> &groups) : m_wasRoot(geteuid() == 0)
    {
        if (!m_wasRoot)
            return;
        m_oldGroups.resize(size_t(std::max(0, getgroups(0, nullptr))));
        m_oldGroups.resize(size_t(std::max(0, getgroups(int(m_oldGroups.size()), m_oldGroups.data()))));
        m_oldGroup = getegid();
        m_groupsChanged = true;
        // The groups first: only root may set them.
        m_ok = setgroups(groups.size(), groups.data()) == 0 && setegid(group) == 0 && seteuid(user) == 0;
    }
    ~Unprivileged()
    {
        if (m_wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
        if (m_groupsChanged) {
            EXPECT_EQ(setegid(m_oldGroup), 0);
            EXPECT_EQ(setgroups(m_oldGroups.size(), m_oldGroups.data()), 0);
        }
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;
    bool ok() const { return m_ok; }

    // Where to make the folder such a test works in: the temporary folder,
    // unless a root run's other user cannot pass through a folder on its
    // path (a TMPDIR inside a folder of mode 0700 is the user's right);
    // then the system's temporary folder, where everyone can. Empty when
    // no such folder can be had, with noTemporaryFolder() saying why.
    static QString temporaryFolder()
    {
        if (geteuid() != 0)
            return QDir::tempPath();
        for (const QString &folder : {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")}) {
            if (othersPassThrough(folder) && othersPassThrough(QDir(folder).canonicalPath())
                && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
                return folder;
        }
        return {};
    }
    static const char *noTemporaryFolder()
    {
        return "no temporary folder another user can reach: TMPDIR, /tmp and /var/tmp each lie in a folder "
               "closed to others";
    }

private:
    // Whether every folder from the root down to path lets others pass.
    static bool othersPassThrough(const QString &path)
    {
        if (path.isEmpty())
            return false;
        for (QString folder = QDir::cleanPath(QDir(path).absolutePath());; folder = QFileInfo(folder).path()) {
            struct stat st;
            if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)
                || !(st.st_mode & S_IXOTH))
                return false;
            if (folder == QLatin1String("/"))
                return true;
        }
    }

    bool m_wasRoot;
    bool m_ok = false;
    bool m_groupsChanged = false;
    gid_t m_oldGroup = 0;
    std::vector<gid_t> m_oldGroups;
};
