// The import's line reader on hostile bytes: every line end, a CR LF split
// across the reader's blocks, a line over the limit, NUL bytes, bytes that
// are not UTF-8, MacRoman text and a byte-order mark.

#include "database/TextLineReader.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

TEST(TextLineReader, LineOverTheLimitIsReportedAndSkippedWhole)
{
    QByteArray bytes = "first\n";
    bytes += QByteArray(TextLineReader::kMaxLineBytes + 10, 'x') + "\n";
    bytes += QByteArray(TextLineReader::kMaxLineBytes, 'y') + "\r\n"; // exactly the limit is read
    bytes += "last";
    QList<bool> over;
    const QStringList lines = readAll(writeBytes("long.txt", bytes), TextEncoding::UTF8, &over);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(over, (QList<bool>{false, true, false, false}));
    EXPECT_EQ(lines[0], QStringLiteral("first"));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2].size(), TextLineReader::kMaxLineBytes);
    EXPECT_EQ(lines[3], QStringLiteral("last"));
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
