// Picture files against the memory limit they are read under: one that
// would decode beyond it is refused without a line on the terminal, one
// that fits (or that its format decodes straight at a smaller size) is read.

#include "PrintedMessages.h"
#include "platform/ImageFileReader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ImageFileReader, APictureOverTheLimitIsRefusedQuietly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 1,000 x 1,000 at 32 bits: almost 4 MB decoded; 500 x 500: under 1 MB.
    for (const char *name : {"big.png", "big.bmp", "small.png"}) {
        QImage image(QByteArray(name).startsWith("big") ? QSize(1000, 1000) : QSize(500, 500), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(dir.filePath(QString::fromLatin1(name))));
    }
    const struct {
        const char *file;
        QSize scaled;
        QSize read; // invalid: refused
    } cases[] = {
        {"big.png", QSize(), QSize()},
        {"big.bmp", QSize(100, 100), QSize()},               // decoded whole, then scaled
        {"big.png", QSize(100, 100), QSize(100, 100)},       // decoded at the smaller size
        {"small.png", QSize(), QSize(500, 500)},
    };
    for (const auto &c : cases) {
        const PrintedMessages printed;
        const QImage image = ImageFileReader::read(dir.filePath(QString::fromLatin1(c.file)), 1, c.scaled);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.read) << c.file;
        EXPECT_EQ(printed.text().toStdString(), "") << c.file;
    }
}

// A picture file with no picture in it (the first bytes of a JPEG, then
// nothing) is read as no picture: its reader names no size, and the format
// it reports then is not to be trusted.
TEST(ImageFileReader, AFileWithNoPictureInItReadsAsNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *file;
        QByteArray bytes;
    } cases[] = {
        {"header.jpg", QByteArray("\xff\xd8\xff\xe0 not really", 16)},
        {"ends.jpg", QByteArray("\xff\xd8\xff\xd9", 4)},
        {"empty.jpg", QByteArray()},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_TRUE(ImageFileReader::read(path, 64, QSize()).isNull()) << c.file;
        EXPECT_TRUE(ImageFileReader::read(path, 64, QSize(40, 30)).isNull()) << c.file;
    }
}
