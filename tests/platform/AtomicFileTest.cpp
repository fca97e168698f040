// What a save keeps beyond the bytes: the document's mode, owner and group,
// the symbolic links that lead to it; where its temporary file is named;
// and that the file and then its folder really reach the disk.

#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "common/UnnamedFiles.h"
#include "common/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <csignal>
#include <cerrno>
#include <vector>

namespace {

// ---- The flushes the system is asked for -------------------------------------------

// A flush as the system was asked for it, and what stood on the disk then.
struct Flush {
    bool folder;        // of a folder, else of a file
    nlink_t names;      // the names the flushed file had (0: none yet)
    QByteArray target;  // the bytes of the document at that moment
};

// While one lives, every flush this process asks for is noted, and the
// system's answer to it may be replaced by a failure, as from a disk that
// takes the bytes but cannot store them.
class FlushWatch {
public:
    explicit FlushWatch(QString target) : m_target(std::move(target)) { s_current = this; }
    ~FlushWatch() { s_current = nullptr; }
    FlushWatch(const FlushWatch &) = delete;
    FlushWatch &operator=(const FlushWatch &) = delete;

    std::vector<Flush> seen;
    int fileFailure = 0;   // the error number a file's flush fails with, 0 for none
    int folderFailure = 0; // the same for a folder's

    // The real call, noted, with its answer replaced where asked.
    static int flush(int fd, long call)
    {
        const int result = int(::syscall(call, fd));
        FlushWatch *watch = s_current;
        struct stat info {};
        if (!watch || ::fstat(fd, &info) != 0)
            return result;
        const bool folder = S_ISDIR(info.st_mode);
        QFile document(watch->m_target);
        watch->seen.push_back(
            {folder, info.st_nlink, document.open(QIODevice::ReadOnly) ? document.readAll() : QByteArray("<none>")});
        const int failure = folder ? watch->folderFailure : watch->fileFailure;
        if (failure == 0)
            return result;
        errno = failure;
        return -1;
    }

private:
    QString m_target;
    static inline std::atomic<FlushWatch *> s_current{nullptr};
};

} // namespace

// The program's flushes reach the system through these (they stand in for
// the C library's), so that a test sees the real calls, not a stand-in.
extern "C" int fsync(int fd)
{
    return FlushWatch::flush(fd, SYS_fsync);
}

extern "C" int fdatasync(int fd)
{
    return FlushWatch::flush(fd, SYS_fdatasync);
}

namespace {

// ---- A folder for a few documents --------------------------------------------------

// A fresh folder in the temporary folder, beside the test's own, which is
// closed to others; a test that acts as another user there makes it in
// Unprivileged::temporaryFolder().
class SaveFolder {
public:
    explicit SaveFolder(const QString &in = QDir::tempPath()) : m_dir(in + QStringLiteral("/zorv-saves-XXXXXX")) {}
    bool valid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Every name in the folder, in order, as the file system holds it: bytes
    // that are not UTF-8 read as U+FFFD (QDir would leave such a name out).
    QStringList entries() const
    {
        QStringList names;
        for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(path()).toStdString())) {
            const std::string bytes = entry.path().filename().native();
            names << QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QTemporaryDir m_dir;
};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// What the symbolic link at path says, as written.
QByteArray linkText(const QString &path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? QByteArray("<no link>") : QByteArray(text, n);
}

// While one lives, an unnamed file is refused with error (through the
// seam), as a file system without them refuses it; 0 lets them be made.
class UnnamedFilesRefused {
public:
    explicit UnnamedFilesRefused(int error)
    {
        AtomicWriter::setStepHook(
            [error](AtomicWriter::Step step) { return step == AtomicWriter::Step::CreateUnnamed ? error : 0; });
    }
    ~UnnamedFilesRefused() { AtomicWriter::setStepHook(nullptr); }
    UnnamedFilesRefused(const UnnamedFilesRefused &) = delete;
    UnnamedFilesRefused &operator=(const UnnamedFilesRefused &) = delete;
};

// The umask a save meets, for as long as one lives.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_old;
};

// The two ways a temporary file is made: unnamed, or (on a file system
// without unnamed files) named from the start.
constexpr int kUnnamed = 0;
const int kTemporaryKinds[] = {kUnnamed, EOPNOTSUPP};

const char *temporaryKind(int refusal)
{
    return refusal == kUnnamed ? "unnamed temporary" : "named temporary";
}

// Runs body in a fresh folder for each way a temporary file is made, that
// way in force. False, with nothing run, where the file system makes no
// unnamed files (the test is then skipped).
bool forEachTemporaryKind(const std::function<void(const SaveFolder &)> &body)
{
    for (const int refusal : kTemporaryKinds) {
        SCOPED_TRACE(temporaryKind(refusal));
        SaveFolder folder;
        EXPECT_TRUE(folder.valid());
        if (refusal == kUnnamed && !makesUnnamedFiles(folder.path()))
            return false;
        const UnnamedFilesRefused refused(refusal);
        body(folder);
    }
    return true;
}

constexpr const char *kNoUnnamedFiles = "the file system of the temporary folder makes no unnamed files";

} // namespace

// ---- Mode ---------------------------------------------------------------------------

// A document shared with its group (0664) stays shared after a save, and
// one kept private stays private, however the temporary file was made;
// a new document gets what the umask leaves of 0666, as any new file.
TEST(AtomicFile, TheDocumentKeepsItsModeAndANewOneFollowsTheUmask)
{
    const Umask mask(002);
    const bool ran = forEachTemporaryKind([](const SaveFolder &folder) {
        for (const mode_t mode : {0664, 0640, 0604, 0600, 0755, 02775}) {
            SCOPED_TRACE(testing::Message() << "mode 0" << std::oct << mode);
            const QString doc = folder.file(QStringLiteral("shared.bin"));
            writeBytes(doc, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(doc).constData(), mode), 0);
            QString error;
            ASSERT_TRUE(writeFileAtomically(doc, "new", &error)) << error.toStdString();
            EXPECT_EQ(bytesOf(doc), "new");
            EXPECT_EQ(statOf(doc).st_mode & 07777, mode);
        }
        const QString fresh = folder.file(QStringLiteral("fresh.bin"));
        QFile::remove(fresh);
        ASSERT_TRUE(writeFileAtomically(fresh, "new"));
        EXPECT_EQ(statOf(fresh).st_mode & 07777, mode_t(0664));
    });
    if (!ran)
        GTEST_SKIP() << kNoUnnamedFiles;
}

// ---- The longest names ---------------------------------------------------------------

// Documents whose names are as long as the file system allows, in one-byte
// and in three-byte characters, are made and then replaced, however the
// temporary file is made. Only the document is left in the folder, and a
// temporary file named during the save kept its document's name as far as
// it fits, cut between two characters.
TEST(AtomicFile, NamesOfTheLongestLengthAreMadeAndReplaced)
{
    const struct {
        const char *what;
        QString name;
    } names[] = {
        {"255 ASCII bytes", QString(250, QLatin1Char('a')) + QStringLiteral(".zorv")},
        {"85 CJK characters, 255 bytes", QString(85, QChar(0x6642))},
        {"a CJK name of 254 bytes and an ASCII ending", QString(83, QChar(0x6642)) + QStringLiteral(".zorv")},
    };
    const bool ran = forEachTemporaryKind([&names](const SaveFolder &folder) {
        for (const auto &n : names) {
            SCOPED_TRACE(n.what);
            ASSERT_LE(QFile::encodeName(n.name).size(), 255);
            const QString doc = folder.file(n.name);
            for (const char *bytes : {"first", "replaced"}) {
                AtomicWriter writer(doc);
                ASSERT_TRUE(writer.open()) << writer.errorText().toStdString();
                ASSERT_TRUE(writer.write(bytes));
                for (const QString &entry : folder.entries()) {
                    EXPECT_TRUE(entry == n.name || n.name.startsWith(entry.section(QLatin1Char('.'), 0, -2)))
                        << "beside the document: " << entry.toStdString();
                    EXPECT_FALSE(entry.contains(QChar::ReplacementCharacter)) << entry.toStdString();
                }
                EXPECT_TRUE(writer.commit()) << writer.errorText().toStdString();
                EXPECT_EQ(bytesOf(doc), bytes);
                EXPECT_EQ(folder.entries(), QStringList{n.name});
            }
            QFile::remove(doc);
        }
    });
    if (!ran)
        GTEST_SKIP() << kNoUnnamedFiles;
}

// ---- Symbolic links -----------------------------------------------------------------

// A document opened through a symbolic link, or a chain of two, one of them
// leading into another folder: the save writes the file at the end of the
// chain, in its own folder, and every link stays the link it was.
TEST(AtomicFile, ASaveThroughSymbolicLinksWritesTheirTargetAndTheLinksStay)
{
    SaveFolder folder;
    ASSERT_TRUE(folder.valid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("links")));
    const QString doc = folder.file(QStringLiteral("real/doc.bin"));
    const struct {
        const char *what;
        QString opened;
    } cases[] = {
        {"a link beside the document", folder.file(QStringLiteral("real/beside"))},
        {"a link in another folder", folder.file(QStringLiteral("links/one"))},
        {"a link to that link", folder.file(QStringLiteral("links/two"))},
    };
    // Relative links, each read from its own folder.
    const struct {
        const char *link;
        const char *target;
    } links[] = {{"real/beside", "doc.bin"}, {"links/one", "../real/doc.bin"}, {"links/two", "one"}};
    for (const auto &l : links)
        ASSERT_EQ(::symlink(l.target, QFile::encodeName(folder.file(QString::fromLatin1(l.link))).constData()), 0);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(doc, "old");
        QString error;
        ASSERT_TRUE(writeFileAtomically(c.opened, QByteArray("saved through ") + c.what, &error))
            << error.toStdString();
        EXPECT_EQ(bytesOf(doc), QByteArray("saved through ") + c.what);
        EXPECT_TRUE(S_ISREG(statOf(doc).st_mode));
        for (const auto &l : links) {
            const QString link = folder.file(QString::fromLatin1(l.link));
            EXPECT_TRUE(S_ISLNK(statOf(link).st_mode)) << l.link << " is still a link";
            EXPECT_EQ(linkText(link), QByteArray(l.target)) << l.link;
        }
        EXPECT_EQ(QDir(folder.file(QStringLiteral("real"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                      | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{QStringLiteral("beside"), QStringLiteral("doc.bin")}));
        EXPECT_EQ(QDir(folder.file(QStringLiteral("links"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                       | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    }
}

// ---- A file system without unnamed files ---------------------------------------------

// Each answer by which a system says it makes no unnamed files leads to a
// temporary file named beside the document for the time of the save; the
// save then succeeds as any other and leaves only the document.
TEST(AtomicFile, EachRefusalOfUnnamedFilesLeadsToANamedTemporary)
{
    const struct {
        const char *what;
        int error;
    } refusals[] = {
        {"a file system without unnamed files", EOPNOTSUPP},
        {"a system that takes the folder for the file", EISDIR},
        {"a system that does not know the flag", EINVAL},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.what);
        SaveFolder folder;
        ASSERT_TRUE(folder.valid());
        const QString doc = folder.file(QStringLiteral("doc.bin"));
        writeBytes(doc, "old");
        const UnnamedFilesRefused refused(r.error);
        AtomicWriter writer(doc);
        ASSERT_TRUE(writer.open()) << writer.errorText().toStdString();
        ASSERT_TRUE(writer.write("new"));
        const QStringList during = folder.entries();
        ASSERT_EQ(during.size(), 2) << during.join(' ').toStdString();
        EXPECT_TRUE(during.at(1).startsWith(QStringLiteral("doc.bin."))) << during.join(' ').toStdString();
        EXPECT_TRUE(writer.commit()) << writer.errorText().toStdString();
        EXPECT_EQ(bytesOf(doc), "new");
        EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("doc.bin")});
    }
}

// ---- The flushes ---------------------------------------------------------------------

// The system is asked to store the temporary file while it has no name, or
// none but its temporary one (so before the rename), and to store the
// folder after the rename; each once. A flush that fails fails the save:
// before the rename the old document then stays, whole, with nothing
// beside it; after it the new one is in place, but not said to be stored.
TEST(AtomicFile, TheFileIsStoredBeforeItIsNamedAndTheFolderAfterTheRename)
{
    for (const int refusal : kTemporaryKinds) {
        SCOPED_TRACE(temporaryKind(refusal));
        SaveFolder folder;
        ASSERT_TRUE(folder.valid());
        if (refusal == kUnnamed && !makesUnnamedFiles(folder.path()))
            GTEST_SKIP() << "the file system of " << folder.path().toStdString() << " makes no unnamed files";
        const UnnamedFilesRefused refused(refusal);
        const QString doc = folder.file(QStringLiteral("doc.bin"));
        writeBytes(doc, "old");
        {
            FlushWatch watch(doc);
            ASSERT_TRUE(writeFileAtomically(doc, "new"));
            ASSERT_EQ(watch.seen.size(), 2u);
            EXPECT_FALSE(watch.seen[0].folder);
            EXPECT_EQ(watch.seen[0].names, refusal == kUnnamed ? 0u : 1u);
            EXPECT_EQ(watch.seen[0].target, "old");
            EXPECT_TRUE(watch.seen[1].folder);
            EXPECT_EQ(watch.seen[1].target, "new");
        }
        writeBytes(doc, "old");
        // A failed file flush fails the save before the rename (the old
        // document stays); a failed folder flush fails it after (the new
        // one is in place but may not survive a power cut).
        const struct {
            bool file;
            const char *left;
        } failures[] = {{true, "old"}, {false, "new"}};
        for (const auto &f : failures) {
            SCOPED_TRACE(f.file ? "file flush" : "folder flush");
            FlushWatch watch(doc);
            (f.file ? watch.fileFailure : watch.folderFailure) = EIO;
            AtomicWriter writer(doc);
            ASSERT_TRUE(writer.open());
            ASSERT_TRUE(writer.write("new"));
            EXPECT_FALSE(writer.commit());
            EXPECT_EQ(writer.reason(), QStringLiteral("The disk reported an error."));
            EXPECT_EQ(bytesOf(doc), f.left);
            EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("doc.bin")});
        }
    }
}

// ---- Owner and group -------------------------------------------------------------------

namespace {

// Users and groups of no one on the machine: the kernel takes any number.
constexpr uid_t kOwner = 4321, kSaver = 4323;
constexpr gid_t kShared = 4322, kSaversOwn = 4324, kOtherGroup = 4325;

void changeOwner(const QString &path, uid_t user, gid_t group, mode_t mode)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

// Root saving another user's document (an administrator's edit, a run
// under sudo) leaves it that user's, in its group, with its mode.
TEST(AtomicFile, RootSavingAnotherUsersDocumentLeavesItTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    for (const int refusal : kTemporaryKinds) {
        SCOPED_TRACE(temporaryKind(refusal));
        SaveFolder folder;
        ASSERT_TRUE(folder.valid());
        const UnnamedFilesRefused refused(refusal);
        const QString doc = folder.file(QStringLiteral("theirs.bin"));
        writeBytes(doc, "old");
        changeOwner(doc, kOwner, kShared, 0640);
        QString error;
        ASSERT_TRUE(writeFileAtomically(doc, "new", &error)) << error.toStdString();
        EXPECT_EQ(bytesOf(doc), "new");
        const struct stat after = statOf(doc);
        EXPECT_EQ(after.st_uid, kOwner);
        EXPECT_EQ(after.st_gid, kShared);
        EXPECT_EQ(after.st_mode & 07777, mode_t(0640));
    }
}

// In a folder shared by a group, a member saving another member's document
// of that group keeps it in the group, where the others can still write
// it; the document becomes the saver's, who may not give a file away.
// A document of a group the saver is not in takes the saver's own group,
// and the save succeeds as before.
TEST(AtomicFile, AMemberOfTheDocumentsGroupKeepsItInTheGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a member of a group needs root";
    const QString reachable = Unprivileged::temporaryFolder();
    if (reachable.isEmpty())
        GTEST_SKIP() << Unprivileged::noTemporaryFolder();
    const struct {
        const char *what;
        gid_t group;
        mode_t mode;
        gid_t groupAfter;
    } cases[] = {
        {"a document of the shared group", kShared, 0664, kShared},
        {"a document of a group the saver is not in", kOtherGroup, 0666, kSaversOwn},
    };
    for (const int refusal : kTemporaryKinds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << temporaryKind(refusal) << ", " << c.what);
            SaveFolder folder(reachable);
            ASSERT_TRUE(folder.valid());
            changeOwner(folder.path(), 0, kShared, 0770);
            const UnnamedFilesRefused refused(refusal);
            const QString doc = folder.file(QStringLiteral("shared.bin"));
            writeBytes(doc, "old");
            changeOwner(doc, kOwner, c.group, c.mode);
            bool saved = false;
            QString error;
            {
                Unprivileged member(kSaver, kSaversOwn, {kSaversOwn, kShared});
                if (!member.ok())
                    GTEST_SKIP() << "cannot act as a member of a group";
                saved = writeFileAtomically(doc, "new", &error);
            }
            ASSERT_TRUE(saved) << error.toStdString();
            EXPECT_EQ(bytesOf(doc), "new");
            const struct stat after = statOf(doc);
            EXPECT_EQ(after.st_uid, kSaver);
            EXPECT_EQ(after.st_gid, c.groupAfter);
            EXPECT_EQ(after.st_mode & 07777, c.mode);
            EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("shared.bin")});
        }
    }
}

// ---- A save cut off -------------------------------------------------------------------

// A save killed at each moment, in a child process: the document is the
// old one, whole, and beside it stands exactly what AtomicFile.h says:
// nothing while an unnamed file is written; a whole copy of the new
// document when the kill comes between the naming and the rename; the
// bytes so far where the temporary file is named from the start.
TEST(AtomicFile, AKilledSaveLeavesTheOldDocumentAndOnlyWhatItsHeaderSays)
{
    const QByteArray newBytes(200 * 1024, 'n');
    const struct {
        const char *what;
        int refusal;
        bool atRename;           // killed there, else in the middle of the writing
        QByteArray beside;       // the bytes of the one file left beside, or none
    } cases[] = {
        {"unnamed, killed while writing", kUnnamed, false, {}},
        {"unnamed, killed between the naming and the rename", kUnnamed, true, newBytes},
        {"named, killed while writing", EOPNOTSUPP, false, newBytes.left(64 * 1024)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SaveFolder folder;
        ASSERT_TRUE(folder.valid());
        if (c.refusal == kUnnamed && !makesUnnamedFiles(folder.path()))
            GTEST_SKIP() << "the file system of " << folder.path().toStdString() << " makes no unnamed files";
        const QString doc = folder.file(QStringLiteral("doc.bin"));
        writeBytes(doc, "old");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only system calls and the writer's own code run here.
            const int refusal = c.refusal;
            const bool atRename = c.atRename;
            AtomicWriter::setStepHook([refusal, atRename](AtomicWriter::Step step) {
                if (atRename && step == AtomicWriter::Step::Rename)
                    ::raise(SIGKILL);
                return step == AtomicWriter::Step::CreateUnnamed ? refusal : 0;
            });
            qint64 taken = 0;
            AtomicWriter::setWriteHook([&taken, atRename](qint64 wanted) {
                if (!atRename && taken > 0)
                    ::raise(SIGKILL);
                taken += wanted;
                return wanted;
            });
            AtomicWriter writer(doc);
            if (!writer.open())
                ::_exit(1);
            for (qsizetype at = 0; at < newBytes.size(); at += 64 * 1024)
                writer.write(newBytes.mid(at, 64 * 1024));
            writer.commit();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        EXPECT_EQ(bytesOf(doc), "old");
        const QStringList entries = folder.entries();
        ASSERT_EQ(entries.size(), c.beside.isEmpty() ? 1 : 2) << entries.join(' ').toStdString();
        EXPECT_EQ(entries.at(0), QStringLiteral("doc.bin"));
        if (!c.beside.isEmpty()) {
            EXPECT_TRUE(entries.at(1).startsWith(QStringLiteral("doc.bin."))) << entries.at(1).toStdString();
            EXPECT_EQ(bytesOf(folder.file(entries.at(1))), c.beside);
        }
    }
}
