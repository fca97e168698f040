// The import's line reader on hostile bytes: every line end, a CR LF split
// across the reader's blocks, a line over the limit, NUL bytes, bytes that
// are not UTF-8, MacRoman text and a byte-order mark.

#include "database/TextLineReader.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

QString writeBytes(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(TestSupport::scratchFolder()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QStringList readAll(const QString &path, TextEncoding enc = TextEncoding::UTF8, QList<bool> *tooLong = nullptr)
{
    TextLineReader r(enc);
    EXPECT_TRUE(r.open(path));
    QStringList lines;
    while (!r.atEnd()) {
        bool over = false;
        lines << r.readLine(&over);
        if (tooLong)
            *tooLong << over;
    }
    return lines;
}

} // namespace

TEST(TextLineReader, EveryLineEndAndTheLastLineWithoutOne)
{
    const struct {
        const char *bytes;
        QStringList lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR is two line ends
        {"", {}},
        {"\n", {""}},
        {"x\ty\t", {"x\ty\t"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readAll(writeBytes("ends.txt", c.bytes)), c.lines) << c.bytes;
}

TEST(TextLineReader, CrLfAcrossBlocksCountsOnce)
{
    for (int at : {64 * 1024 - 1, 64 * 1024, 64 * 1024 + 1}) {
        QByteArray bytes(at, 'x');
        bytes += "\r\nnext\r\n";
        const QStringList lines = readAll(writeBytes("split.txt", bytes));
        ASSERT_EQ(lines.size(), 2) << at;
        EXPECT_EQ(lines[0].size(), at);
        EXPECT_EQ(lines[1], QStringLiteral("next"));
    }
}

TEST(TextLineReader, LineOverTheLimitEndsTheReadAndSaysWhichLine)
{
    QByteArray bytes = "first\n";
    bytes += QByteArray(TextLineReader::kMaxLineBytes, 'y') + "\r\n"; // exactly the limit is read
    bytes += QByteArray(TextLineReader::kMaxLineBytes + 10, 'x') + "\n";
    bytes += "last\n";
    QList<bool> over;
    TextLineReader r;
    ASSERT_TRUE(r.open(writeBytes("long.txt", bytes)));
    QStringList lines;
    while (!r.atEnd()) {
        bool tooLong = false;
        lines << r.readLine(&tooLong);
        over << tooLong;
    }
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(over, (QList<bool>{false, false, true}));
    EXPECT_EQ(lines[0], QStringLiteral("first"));
    EXPECT_EQ(lines[1].size(), TextLineReader::kMaxLineBytes);
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(r.stopped());
    EXPECT_TRUE(r.errorString().startsWith(QStringLiteral("Line 3 of the text file is longer than 1048576 bytes")))
        << r.errorString().toStdString();
    EXPECT_FALSE(r.skipLine());
}

TEST(TextLineReader, NulIsDataAndBadBytesBecomeReplacementCharacters)
{
    const QStringList lines = readAll(writeBytes("nul.txt", QByteArray("a\0b\t\xff\xfe c\n", 9)));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("a") + QChar(0) + QStringLiteral("b\t\uFFFD\uFFFD c"));
}

TEST(TextLineReader, EncodingsAndByteOrderMark)
{
    const QString path = writeBytes("enc.txt", "\x8E\tcaf\xC3\xA9\n");
    EXPECT_EQ(readAll(path, TextEncoding::MacRoman), QStringList{QStringLiteral("\u00E9\tcaf\u221A\u00A9")});
    EXPECT_EQ(readAll(path, TextEncoding::UTF8), QStringList{QStringLiteral("\uFFFD\tcaf\u00E9")});
    EXPECT_EQ(readAll(writeBytes("bom.txt", "\xEF\xBB\xBFname\tx\n")), QStringList{QStringLiteral("name\tx")});
}

TEST(TextLineReader, MissingFileCannotBeOpened)
{
    TextLineReader r;
    EXPECT_FALSE(r.open(QDir(TestSupport::scratchFolder()).filePath("none.txt")));
    EXPECT_TRUE(r.atEnd());
}

namespace {

// What reading path gives, or nothing when the reader did not come back
// within a few seconds: a regression then fails instead of hanging the run
// (the stuck reader is left behind on its own thread).
struct Outcome {
    bool opened = false;
    QString error;
    int lines = 0;
};

// Up to 1000 lines of path, skipped as the rows list skips them.
Outcome readLines(const QString &path)
{
    TextLineReader r;
    Outcome o;
    o.opened = r.open(path);
    while (o.opened && o.lines < 1000 && r.skipLine())
        ++o.lines;
    o.error = r.errorString();
    return o;
}

std::optional<Outcome> readWithin(const QString &path, std::chrono::seconds limit = std::chrono::seconds(20))
{
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> result = promise->get_future();
    std::thread([promise, path] { promise->set_value(readLines(path)); }).detach();
    if (result.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

} // namespace

TEST(TextLineReader, SpecialFilesAreRefusedAtOnceNeverWaitedOn)
{
    const QString folder = TestSupport::scratchFolder();
    const QString fifo = QDir(folder).filePath("pipe.txt");
    const QString zero = QDir(folder).filePath("zero.txt");
    QFile::remove(fifo);
    QFile::remove(zero);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString &path : {fifo, zero, folder}) {
        const std::optional<Outcome> o = readWithin(path);
        if (!o) {
            // A reader stuck in open() on the FIFO is let go by a writer.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        ASSERT_TRUE(o) << "the reader hung on " << path.toStdString();
        EXPECT_FALSE(o->opened) << path.toStdString();
        EXPECT_TRUE(o->error.endsWith(QStringLiteral("it is not a regular file"))) << o->error.toStdString();
    }
}

TEST(TextLineReader, AHugeFileWithoutLineEndsStopsAtTheFirstLine)
{
    // Sparse: gigabytes of zero bytes that take no room and no time to make.
    const QString path = QDir(TestSupport::scratchFolder()).filePath("huge.txt");
    QFile::remove(path);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(3) << 30));
    }
    // The bytes read, not the time taken, show that the reader stopped at
    // the first line's bound; a reader that hangs is ended by the test's
    // timeout.
    const qint64 before = TestSupport::bytesReadSoFar();
    ASSERT_GE(before, 0) << "the kernel keeps no read counts (/proc/self/io)";
    const Outcome o = readLines(path);
    const qint64 read = TestSupport::bytesReadSoFar() - before;
    EXPECT_TRUE(o.opened);
    EXPECT_EQ(o.lines, 1);
    EXPECT_TRUE(o.error.startsWith(QStringLiteral("Line 1 of the text file is longer"))) << o.error.toStdString();
    EXPECT_LT(read, 8 * TextLineReader::kMaxLineBytes) << "only the first megabyte or so is read";
    QFile::remove(path);
}
