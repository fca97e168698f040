/*
 * Checks text encoding, line reading and file writing against exact bytes and strings. The
 * encoding tests work in memory, as do most of the reading ones; the others go through files in
 * the scratch folder. Output is checked both as raw bytes and by reading it back through the input
 * stream, so a mistake shared by writer and reader would still show in the bytes.
 */
#include "platform/Exceptions.h"
#include "platform/TextEncoding.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString scratchTextPath(const QString &name)
{
    // QFile creates no folders, so the folder is made first; mkpath also succeeds when it already
    // exists.
    QDir().mkpath(TestSupport::scratchFolder());
    return TestSupport::scratchFolder() + "/" + name;
}

QByteArray textFileBytes(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened distinct from an empty one in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList allLines(TextInputStream &in)
{
    QStringList lines;
    // Eof has to be asked before each read: ReadLine gives "" at the end of the stream too, just
    // as it does for an empty line.
    while (!in.Eof())
        lines << in.ReadLine();
    return lines;
}

} // namespace

TEST(TextEncoding, MacRomanBytesOfTypicalCharacters)
{
    struct Case {
        QString text;
        QByteArray macRoman;
    };
    const Case cases[] = {
        {QString::fromUtf8("é"), "\x8E"},
        {QString::fromUtf8("ü"), "\x9F"},
        {QString::fromUtf8("…"), "\xC9"},
        {QString::fromUtf8("•"), "\xA5"},
        {QString::fromUtf8("Café • Zürich…"), "Caf\x8E \xA5 Z\x9Frich\xC9"},
        {"plain\tascii\r", "plain\tascii\r"},
    };
    for (const Case &c : cases) {
        // Compared as hex so that a failure prints readable byte values.
        EXPECT_EQ(encodeText(c.text, TextEncoding::MacRoman).toHex(), c.macRoman.toHex()) << c.text.toStdString();
        EXPECT_EQ(decodeText(c.macRoman, TextEncoding::MacRoman), c.text);
    }
}

TEST(TextEncoding, CharactersMacRomanLacksBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(encodeText(QString::fromUtf8("a日本b"), TextEncoding::MacRoman), "a??b");
    // The emoji is two UTF-16 units in a QString, yet must give a single question mark, with the é
    // after it still encoded as 8E.
    EXPECT_EQ(encodeText(QString::fromUtf8("😀é"), TextEncoding::MacRoman), "?\x8E");
}

TEST(TextEncoding, AMissingConverterIsAnIOFailureNotEmptyText)
{
    EXPECT_THROW(convertCharset("abc", "NO-SUCH-CHARSET", "UTF-8", "?", true), IOException);
    // The same call with a known charset succeeds, which ties the exception above to the charset's
    // name.
    EXPECT_EQ(convertCharset("abc", "MACINTOSH", "UTF-8", "?", true), "abc");
}

TEST(TextEncoding, Utf8AndSystemRoundTrip)
{
    const QString text = QString::fromUtf8("é ü … • 日本");
    EXPECT_EQ(encodeText(text, TextEncoding::UTF8), text.toUtf8());
    EXPECT_EQ(decodeText(text.toUtf8(), TextEncoding::UTF8), text);
    EXPECT_EQ(decodeText(encodeText("plain text", TextEncoding::System), TextEncoding::System), "plain text");
}

TEST(TextInputStream, AnyLineEndEndsALine)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // Only "\r\n" counts as one line end; "\n\r" is two. In "x\r\r\ny" the first \r ends "x" and
    // the following pair ends an empty line. A line end at the very end opens no further line.
    const Case cases[] = {
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"one\n", {"one"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"x\r\r\ny", {"x", "", "y"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        TextInputStream in(c.bytes);
        EXPECT_EQ(allLines(in), c.lines) << c.bytes.toHex().toStdString();
        EXPECT_EQ(in.ReadLine(), "");
    }
}

TEST(TextInputStream, LinesAreDecodedInTheChosenEncoding)
{
    const QByteArray bytes("Caf\x8E\r\xC3\xA9t\xC3\xA9");
    TextInputStream in(bytes, TextEncoding::MacRoman);
    EXPECT_EQ(in.ReadLine(), QString::fromUtf8("Café"));
    // The encoding may change between lines, so the second line must not have been decoded yet: as
    // MacRoman, C3 A9 would be two characters instead of one é.
    in.SetEncoding(TextEncoding::UTF8);
    EXPECT_EQ(in.ReadLine(), QString::fromUtf8("été"));

    // The three leading bytes are the UTF-8 byte order mark, which must not become part of the
    // first line.
    TextInputStream bom(QByteArray("\xEF\xBB\xBFname\tdate\n"));
    EXPECT_EQ(bom.ReadLine(), "name\tdate");
}

TEST(TextInputStream, ReadAllKeepsLineEndsAndTakesTheRest)
{
    TextInputStream in(QByteArray("first\r\nsecond\rthird\n"));
    EXPECT_EQ(in.ReadLine(), "first");
    // ReadLine took both bytes of "\r\n", so the rest starts at "second"; its \r is not turned
    // into \n.
    EXPECT_EQ(in.ReadAll(), "second\rthird\n");
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(in.ReadAll(), "");
}

TEST(TextInputStream, MissingFileGivesNothingAndCloseEndsTheStream)
{
    QString error;
    EXPECT_FALSE(TextInputStream::Open(scratchTextPath("absent.txt"), TextEncoding::UTF8, &error));
    EXPECT_FALSE(error.isEmpty());

    const QString path = scratchTextPath("help.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("help text\n");
    f.close();
    auto in = TextInputStream::Open(path);
    ASSERT_TRUE(in);
    EXPECT_FALSE(in->Eof());
    in->Close();
    // Close counts as the end even though "help text" was never read.
    EXPECT_TRUE(in->Eof());
    EXPECT_EQ(in->ReadLine(), "");
}

TEST(TextOutputStream, WritesTheEncodingAndLineEndAsked)
{
    const QString path = scratchTextPath("export.txt");
    auto out = TextOutputStream::Create(path, TextEncoding::MacRoman);
    ASSERT_TRUE(out);
    out->WriteLine(QString::fromUtf8("Name\tCafé"));
    // The new delimiter applies from here on: the line already written keeps its \n, and Write
    // adds no line end of its own.
    out->SetDelimiter("\r\n");
    out->Write(QString::fromUtf8("•"));
    out->WriteLine(QString::fromUtf8("…"));
    EXPECT_FALSE(QFile::exists(path)) << "nothing is in place before Close";
    ASSERT_TRUE(out->Close());
    EXPECT_EQ(textFileBytes(path), QByteArray("Name\tCaf\x8E\n\xA5\xC9\r\n"));
}

TEST(TextOutputStream, WhatIsWrittenReadsBackLineForLine)
{
    // Each character here exists in MacRoman, so no question marks appear, and the empty line in
    // the middle must survive.
    const QStringList lines = {QString::fromUtf8("é\tü"), "", QString::fromUtf8("… • end")};
    for (TextEncoding enc : {TextEncoding::UTF8, TextEncoding::MacRoman, TextEncoding::System}) {
        const QString path = scratchTextPath("roundtrip.txt");
        auto out = TextOutputStream::Create(path, enc);
        ASSERT_TRUE(out);
        for (const QString &line : lines)
            out->WriteLine(line);
        ASSERT_TRUE(out->Close());
        auto in = TextInputStream::Open(path, enc);
        ASSERT_TRUE(in);
        EXPECT_EQ(allLines(*in), lines) << static_cast<int>(enc);
    }
}

TEST(TextOutputStream, FailedExportLeavesNoFileAndOldFileWhole)
{
    const QString notAFolder = scratchTextPath("export-plain-file");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    QString error;
    // A plain file stands where the path needs a folder, so Create has to fail and fill in the
    // error.
    EXPECT_FALSE(TextOutputStream::Create(notAFolder + "/out.txt", TextEncoding::UTF8, &error));
    EXPECT_FALSE(error.isEmpty());

    {
        // The stream goes out of scope without Close, so the unfinished text must not replace the
        // file's old content.
        auto out = TextOutputStream::Create(notAFolder, TextEncoding::UTF8);
        ASSERT_TRUE(out);
        out->WriteLine("half an export");
    }
    EXPECT_EQ(textFileBytes(notAFolder), "keep");
}
