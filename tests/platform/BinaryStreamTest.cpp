#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/TextOutputStream.h"
#include "common/FullFileSystem.h"
#include "common/TestSupport.h"
#include "common/UnnamedFiles.h"
#include "common/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

namespace {

QString scratch(const QString &name)
{
    QDir().mkpath(TestSupport::scratchFolder());
    return TestSupport::scratchFolder() + "/" + name;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray written(const std::function<void(BinaryStream &)> &write)
{
    const QString path = scratch("written.bin");
    QFile::remove(path);
    auto s = BinaryStream::Create(path);
    EXPECT_TRUE(s);
    if (!s)
        return {};
    write(*s);
    EXPECT_TRUE(s->Close()) << s->ErrorText().toStdString();
    return fileBytes(path);
}

} // namespace

TEST(BinaryStream, LinesOfEveryLengthComeBackAsWritten)
{
    const QString longest(255, QLatin1Char('x'));
    const QString utf8Full = QString(127, QChar(0xE9)) + "a"; // 255 bytes in UTF-8
    const QStringList lines = {"", "A", longest, "Zeit • café … 日本", utf8Full};
    const QString path = scratch("lines.bin");
    auto out = BinaryStream::Create(path);
    ASSERT_TRUE(out);
    for (const QString &line : lines)
        EXPECT_TRUE(out->WritePString(line)) << line.size();
    out->WritePStringBytes(QByteArray("\x00\xFF\r\n", 4));
    ASSERT_TRUE(out->Close());

    auto in = BinaryStream::Open(path);
    ASSERT_TRUE(in);
    for (const QString &line : lines)
        EXPECT_EQ(in->ReadPString(), line);
    EXPECT_EQ(in->ReadPStringBytes(), QByteArray("\x00\xFF\r\n", 4));
    EXPECT_TRUE(in->Eof());
    EXPECT_FALSE(in->ReadPastEnd());
}

TEST(BinaryStream, ByteLayoutOfEachUnit)
{
    EXPECT_EQ(written([](BinaryStream &s) { s.WritePString("AB"); }), QByteArray("\x02" "AB"));
    EXPECT_EQ(written([](BinaryStream &s) { s.WritePString(""); }), QByteArray(1, '\0'));
    EXPECT_EQ(written([](BinaryStream &s) { s.WritePString(QString(QChar(0xE9))); }), QByteArray("\x02\xC3\xA9"));
    EXPECT_EQ(written([](BinaryStream &s) { s.WriteBoolean(true); s.WriteBoolean(false); }), QByteArray("\x01\x00", 2));
    EXPECT_EQ(written([](BinaryStream &s) { s.Write("raw"); s.WriteText(QString(QChar(0xE9)), TextEncoding::MacRoman); }),
              QByteArray("raw\x8E"));
}

TEST(BinaryStream, LongsAreBigEndianBothWays)
{
    struct Case {
        qint32 value;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0x01020304, QByteArray("\x01\x02\x03\x04", 4)},
        {0, QByteArray(4, '\0')},
        {-1, QByteArray("\xFF\xFF\xFF\xFF", 4)},
        {-2, QByteArray("\xFF\xFF\xFF\xFE", 4)},
        {-256, QByteArray("\xFF\xFF\xFF\x00", 4)},
        {INT32_MIN, QByteArray("\x80\x00\x00\x00", 4)},
        {INT32_MAX, QByteArray("\x7F\xFF\xFF\xFF", 4)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(written([&](BinaryStream &s) { s.WriteLong(c.value); }).toHex(), c.bytes.toHex()) << c.value;
        BinaryStream in(c.bytes);
        EXPECT_EQ(in.ReadLong(), c.value);
        EXPECT_FALSE(in.ReadPastEnd());
    }
}

TEST(BinaryStream, ReadingPastTheEndGivesEmptyAndZeroAndIsFlagged)
{
    // A line that claims 5 bytes where only 2 are left.
    BinaryStream cut(QByteArray("\x05" "ab"));
    EXPECT_EQ(cut.ReadPString(), "ab");
    EXPECT_TRUE(cut.ReadPastEnd());
    EXPECT_TRUE(cut.Eof());
    EXPECT_EQ(cut.ReadPString(), "");
    EXPECT_EQ(cut.ReadLong(), 0);
    EXPECT_FALSE(cut.ReadBoolean());
    EXPECT_EQ(cut.Read(3), QByteArray());

    // A text block holds only the bytes that were left.
    BinaryStream block(QByteArray("xyz"));
    EXPECT_EQ(block.ReadText(10), "xyz");
    EXPECT_TRUE(block.ReadPastEnd());

    // An integer with two bytes left reads as 0 and uses them up.
    BinaryStream half(QByteArray("\x01\x02", 2));
    EXPECT_EQ(half.ReadLong(), 0);
    EXPECT_TRUE(half.Eof());
    EXPECT_TRUE(half.ReadPastEnd());

    // Reading exactly to the end is not a damaged file.
    BinaryStream exact(QByteArray("\x01" "a\x00\x00\x00\x07\x01", 7));
    EXPECT_EQ(exact.ReadPString(), "a");
    EXPECT_EQ(exact.ReadLong(), 7);
    EXPECT_TRUE(exact.ReadBoolean());
    EXPECT_TRUE(exact.Eof());
    EXPECT_FALSE(exact.ReadPastEnd());
}

TEST(BinaryStream, PositionCanBeSetToReadAgain)
{
    BinaryStream s(QByteArray("\x02" "ab" "\x01" "c"));
    EXPECT_EQ(s.Length(), 5);
    s.SetPosition(3);
    EXPECT_EQ(s.ReadPString(), "c");
    s.SetPosition(0);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(s.ReadPString(), "ab");
    EXPECT_EQ(s.Position(), 3);
    s.SetPosition(1000);
    EXPECT_EQ(s.Position(), 5);
    EXPECT_TRUE(s.Eof());
    s.SetPosition(-4);
    EXPECT_EQ(s.Position(), 0);
}

TEST(BinaryStream, OverlongLineIsRefusedAndTheSaveWithIt)
{
    const QString path = scratch("refused.bin");
    putFile(path, "old document");
    auto s = BinaryStream::Create(path);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->WritePString("before"));
    // 128 two-byte characters: 256 bytes, one too many.
    EXPECT_FALSE(s->WritePString(QString(128, QChar(0xE9))));
    EXPECT_TRUE(s->LineRefused());
    EXPECT_EQ(s->Position(), 7); // the refused line left no byte behind
    EXPECT_FALSE(s->Close());
    EXPECT_FALSE(s->ErrorText().isEmpty());
    EXPECT_EQ(fileBytes(path), "old document");
}

TEST(BinaryStream, OldFileStaysWholeUntilCloseAndWhenNotClosed)
{
    const QString path = scratch("doc.bin");
    putFile(path, "old document");
    {
        auto s = BinaryStream::Create(path);
        ASSERT_TRUE(s);
        s->WritePString("new");
        EXPECT_EQ(fileBytes(path), "old document");
        // dropped without Close: an interrupted save
    }
    EXPECT_EQ(fileBytes(path), "old document");
    EXPECT_EQ(QDir(TestSupport::scratchFolder()).entryList({"doc.bin*"}, QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left behind";

    auto s = BinaryStream::Create(path);
    ASSERT_TRUE(s);
    s->WritePString("new");
    EXPECT_TRUE(s->Close());
    EXPECT_EQ(fileBytes(path), QByteArray("\x03" "new"));
}

TEST(BinaryStream, SaveWhereNoFileCanBeMadeFailsAndSaysWhy)
{
    // A "folder" that is a regular file stops even a root user.
    const QString notAFolder = scratch("plain-file");
    putFile(notAFolder, "x");
    const QStringList targets = {notAFolder + "/doc.bin", scratch("missing-folder/doc.bin"),
                                 TestSupport::scratchFolder()};
    for (const QString &target : targets) {
        QString error;
        EXPECT_FALSE(BinaryStream::Create(target, &error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty()) << target.toStdString();
    }
    EXPECT_EQ(fileBytes(notAFolder), "x");
}

TEST(BinaryStream, FailureAtTheFinalStepIsReportedNotHidden)
{
    // The target turns into a folder with something in it while the save
    // runs: the rename at Close cannot happen.
    const QString path = scratch("taken.bin");
    QFile::remove(path);
    auto s = BinaryStream::Create(path);
    ASSERT_TRUE(s);
    s->WritePString("data");
    QDir().mkpath(path + "/inside");
    EXPECT_FALSE(s->Close());
    EXPECT_FALSE(s->ErrorText().isEmpty());
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}

TEST(BinaryStream, OpeningWhatCannotBeReadGivesNothing)
{
    QString error;
    EXPECT_FALSE(BinaryStream::Open(scratch("no-such-file"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(BinaryStream::Open(TestSupport::scratchFolder()));
}

TEST(AtomicFile, WholeFileWriteReplacesOrLeavesTheOldFile)
{
    const QString path = scratch("whole.txt");
    putFile(path, "old");
    QString error;
    EXPECT_TRUE(writeFileAtomically(path, "new contents", &error));
    EXPECT_EQ(fileBytes(path), "new contents");

    const QString notAFolder = scratch("plain-file-2");
    putFile(notAFolder, "keep");
    EXPECT_FALSE(writeFileAtomically(notAFolder + "/x", "data", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(notAFolder), "keep");
}

// ---- Every writer on a disk that fills ----------------------------------------------

namespace {

// Each way the program writes a file, replacing target with `bytes`; false
// with the reason in *error when it failed.
struct Writer {
    const char *name;
    std::function<bool(const QString &target, const QByteArray &bytes, QString *error)> write;
};

const Writer kWriters[] = {
    {"binary stream",
     [](const QString &target, const QByteArray &bytes, QString *error) {
         auto s = BinaryStream::Create(target, error);
         if (!s)
             return false;
         for (qsizetype at = 0; at < bytes.size(); at += 100)
             s->Write(bytes.mid(at, 100)); // in pieces, as the document writer and preferences write
         *error = s->Close() ? QString() : s->ErrorText();
         return error->isEmpty();
     }},
    {"text stream",
     [](const QString &target, const QByteArray &bytes, QString *error) {
         auto s = TextOutputStream::Create(target, TextEncoding::UTF8, error);
         if (!s)
             return false;
         s->Write(QString::fromLatin1(bytes));
         *error = s->Close() ? QString() : s->ErrorText();
         return error->isEmpty();
     }},
    {"whole file", [](const QString &target, const QByteArray &bytes,
                      QString *error) { return writeFileAtomically(target, bytes, error); }},
    {"copy",
     [](const QString &target, const QByteArray &bytes, QString *error) {
         // The copy keeps the name: the source lives in a folder of its own.
         QDir().mkpath(scratch(QStringLiteral("copy-source")));
         const QString source = scratch(QStringLiteral("copy-source/") + QFileInfo(target).fileName());
         putFile(source, bytes);
         return FolderItem(source).CopyFileTo(FolderItem(QFileInfo(target).path()), error);
     }},
};

} // namespace

TEST(AtomicFile, EveryWriterOnAFullDiskFailsAndLeavesTheOldFile)
{
    // A few KB: less than any write buffer, so the failure shows only if
    // the bytes are checked before the rename.
    const QByteArray bytes(3000, 'n');
    for (const Writer &w : kWriters) {
        SCOPED_TRACE(w.name);
        FullFileSystem disk;
        if (!disk.available())
            GTEST_SKIP() << disk.skipReason();
        const QString target = disk.filePath(QStringLiteral("kept.txt"));
        putFile(target, "old contents");
        ASSERT_TRUE(disk.fill());
        QString error;
        EXPECT_FALSE(w.write(target, bytes, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fileBytes(target), "old contents");
        EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("filler"), QStringLiteral("kept.txt")}));
    }
}

TEST(AtomicFile, EveryWriterSeesAWriteThatFailsThroughTheSeam)
{
    const struct NoHookAfter {
        ~NoHookAfter() { AtomicWriter::setWriteHook(nullptr); }
    } noHookAfter;
    for (const Writer &w : kWriters) {
        for (const qint64 room : {qint64(0), qint64(1000), qint64(100 * 1024)}) {
            SCOPED_TRACE(testing::Message() << w.name << ", room " << room);
            const QString target = scratch(QStringLiteral("seam.txt"));
            putFile(target, "old contents");
            qint64 used = 0;
            AtomicWriter::setWriteHook([&](qint64 wanted) {
                const qint64 taken = std::clamp<qint64>(room - used, 0, wanted);
                used += taken;
                return taken;
            });
            QString error;
            EXPECT_FALSE(w.write(target, QByteArray(200 * 1024, 'n'), &error));
            EXPECT_TRUE(error.contains(QStringLiteral("is the disk full?"))) << error.toStdString();
            EXPECT_EQ(fileBytes(target), "old contents");
            AtomicWriter::setWriteHook(nullptr);
            EXPECT_EQ(QDir(TestSupport::scratchFolder()).entryList({"seam.txt*", ".seam.txt*"}, QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("seam.txt")});
            // With the disk back, the same writer succeeds.
            EXPECT_TRUE(w.write(target, "new contents", &error)) << error.toStdString();
            EXPECT_EQ(fileBytes(target), "new contents");
        }
    }
}

// ---- Why a save failed ------------------------------------------------------------

namespace {

// A limit on the size of any file this process writes, for as long as it
// lives, with the signal that would end the process at the limit ignored:
// a write past the limit then fails with EFBIG, as on a file system whose
// largest file is smaller than the document.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

// A document larger than the file system takes is explained as too large,
// not as a full disk; whether it fails in the first write or after some
// bytes were taken. The old file stays.
TEST(AtomicFile, AFileTooLargeForTheDiskIsExplainedAsSuch)
{
    for (const qint64 bytes : {qint64(200 * 1024), qint64(70 * 1024)}) {
        SCOPED_TRACE(bytes);
        const QString target = scratch(QStringLiteral("large.bin"));
        putFile(target, "old contents");
        bool closed = true;
        QString reason;
        {
            const FileSizeLimit limit(64 * 1024);
            if (!limit.ok())
                GTEST_SKIP() << "cannot limit the size of files";
            auto s = BinaryStream::Create(target);
            ASSERT_TRUE(s);
            s->Write(QByteArray(bytes, 'n'));
            closed = s->Close();
            reason = s->Reason();
        }
        EXPECT_FALSE(closed);
        EXPECT_EQ(reason, QStringLiteral("The file is too large for the disk."));
        EXPECT_EQ(fileBytes(target), "old contents");
        EXPECT_EQ(QDir(TestSupport::scratchFolder()).entryList({"large.bin*"}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("large.bin")});
    }
}

// The error number is not the reason unless the call that failed set it.
// Each save below makes a real call fail after an earlier call of the same
// save failed with another number: the look for an old file (ENOENT, the
// document is new) or the try for an unnamed file (EOPNOTSUPP, refused
// through the seam as a file system without them refuses it).
TEST(AtomicFile, AFailureIsExplainedByItsOwnCallNotAnEarlierOne)
{
    const struct NoHookAfter {
        ~NoHookAfter() { AtomicWriter::setStepHook(nullptr); }
    } noHookAfter;
    const QString readOnlyDisk = QStringLiteral("The disk is read-only.");
    const struct {
        const char *what;
        bool readOnlyDisk;
        bool unnamedRefused;
        QString reason;
    } cases[] = {
        {"a new file on a read-only disk", true, false, readOnlyDisk},
        {"a new file on a read-only disk without unnamed files", true, true, readOnlyDisk},
        {"a new file in a folder the user may not write", false, false,
         QStringLiteral("You do not have permission to write in that folder.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A run as nobody must reach the folder it is refused.
        const QString in = c.readOnlyDisk ? QDir::tempPath() : Unprivileged::temporaryFolder();
        if (in.isEmpty())
            GTEST_SKIP() << Unprivileged::noTemporaryFolder();
        FullFileSystem disk(64 * 1024, in);
        if (!disk.available())
            GTEST_SKIP() << disk.skipReason();
        QString reason;
        AtomicWriter::setStepHook([&](AtomicWriter::Step step) {
            return c.unnamedRefused && step == AtomicWriter::Step::CreateUnnamed ? EOPNOTSUPP : 0;
        });
        if (c.readOnlyDisk) {
            ASSERT_TRUE(disk.makeReadOnly());
            AtomicWriter writer(disk.filePath(QStringLiteral("new.bin")));
            EXPECT_FALSE(writer.open());
            reason = writer.reason();
        } else {
            // The folder is root's and closed to others: only a run as
            // nobody is refused (permission bits do not stop root).
            ASSERT_TRUE(QFile::setPermissions(disk.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                               | QFileDevice::ExeOther));
            Unprivileged nobody;
            if (!nobody.ok() || ::geteuid() == 0)
                GTEST_SKIP() << "cannot act as another user than the folder's owner";
            AtomicWriter writer(disk.filePath(QStringLiteral("new.bin")));
            EXPECT_FALSE(writer.open());
            reason = writer.reason();
        }
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(disk.entries(), QStringList());
    }
}

// ---- The temporary file ------------------------------------------------------------

namespace {

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// While a save runs, the folder holds only what it held: a kill or a crash
// then leaves nothing behind. Where the file system has no unnamed files
// (here the seam refuses them as such a file system does) the temporary
// file has a name, which a failed save still removes.
TEST(AtomicFile, TheTemporaryFileHasNoNameWhileTheSaveRuns)
{
    const struct NoHookAfter {
        ~NoHookAfter()
        {
            AtomicWriter::setStepHook(nullptr);
            AtomicWriter::setWriteHook(nullptr);
        }
    } noHookAfter;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zorv-unnamed-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("doc.bin"));
    for (const bool unnamed : {false, true}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named from the start");
        if (unnamed && !makesUnnamedFiles(dir.path()))
            GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " makes no unnamed files";
        AtomicWriter::setStepHook([unnamed](AtomicWriter::Step step) {
            return !unnamed && step == AtomicWriter::Step::CreateUnnamed ? EOPNOTSUPP : 0;
        });
        putFile(target, "old contents");
        {
            AtomicWriter writer(target);
            ASSERT_TRUE(writer.open());
            ASSERT_TRUE(writer.write(QByteArray(300 * 1024, 'n')));
            EXPECT_EQ(entriesOf(dir.path()).size(), unnamed ? 1 : 2) << entriesOf(dir.path()).join(' ').toStdString();
            // dropped without commit: an interrupted save
        }
        EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("doc.bin")});
        EXPECT_EQ(fileBytes(target), "old contents");

        for (const Writer &w : kWriters) {
            SCOPED_TRACE(w.name);
            QString error;
            EXPECT_TRUE(w.write(target, "new contents", &error)) << error.toStdString();
            EXPECT_EQ(fileBytes(target), "new contents");
            putFile(target, "old contents");
            AtomicWriter::setWriteHook([](qint64) { return 0; });
            EXPECT_FALSE(w.write(target, "new contents", &error));
            AtomicWriter::setWriteHook(nullptr);
            EXPECT_EQ(fileBytes(target), "old contents");
            EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("doc.bin")});
        }
    }
}

// The folder is flushed after the rename; a flush that fails (here through
// the seam: a disk that cannot store the folder) fails the save, which says
// why, for every writer.
TEST(AtomicFile, AFolderThatCannotBeFlushedFailsTheSave)
{
    const struct NoHookAfter {
        ~NoHookAfter() { AtomicWriter::setStepHook(nullptr); }
    } noHookAfter;
    int flushes = 0;
    AtomicWriter::setStepHook([&](AtomicWriter::Step step) {
        flushes += step == AtomicWriter::Step::SyncFolder ? 1 : 0;
        return step == AtomicWriter::Step::SyncFolder ? EIO : 0;
    });
    for (const Writer &w : kWriters) {
        SCOPED_TRACE(w.name);
        const QString target = scratch(QStringLiteral("flushed.txt"));
        putFile(target, "old contents");
        const int flushesBefore = flushes;
        QString error;
        EXPECT_FALSE(w.write(target, "new contents", &error));
        EXPECT_TRUE(error.contains(QStringLiteral("in its folder"))) << error.toStdString();
        EXPECT_EQ(flushes, flushesBefore + 1);
    }
    AtomicWriter writer(scratch(QStringLiteral("flushed.txt")));
    ASSERT_TRUE(writer.open());
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(writer.reason(), QStringLiteral("The disk reported an error."));
}

// A folder the user may write in and pass through but not list (mode 0333)
// takes a save as before: it cannot be opened for reading, so it is not
// flushed, but the document is written and put in place whole.
TEST(AtomicFile, AFolderTheUserMayWriteButNotReadStillTakesASave)
{
    // Beside the test's own folder, which is closed to others.
    const QString reachable = Unprivileged::temporaryFolder();
    if (reachable.isEmpty())
        GTEST_SKIP() << Unprivileged::noTemporaryFolder();
    QTemporaryDir dir(reachable + QStringLiteral("/zorv-drop-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    const QString folder = dir.filePath(QStringLiteral("drop"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/doc.bin");
    putFile(target, "old contents");
    // Acting as nobody keeps root's group: the file is open to every class.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0333), 0);
    bool saved = false;
    QString error;
    {
        // Permission bits do not stop root: act as nobody.
        Unprivileged nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "cannot drop privileges";
        saved = writeFileAtomically(target, "new contents", &error);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    EXPECT_TRUE(saved) << error.toStdString();
    EXPECT_EQ(fileBytes(target), "new contents");
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("doc.bin")});
}
