// Picture files against the memory limit they are read under: one that
// would decode beyond it is refused without a line on the terminal, one
// that fits (or that its format decodes straight at a smaller size) is read.

#include "PrintedMessages.h"
#include "platform/ImageFileReader.h"

#include <QFile>
#include <QImage>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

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

namespace {

// A picture format of the test's own whose reader answers, before it
// decodes, as the file tells it to: "<width> <height> <format>" after its
// name, a negative width naming no size. It decodes to one pixel. Qt's own
// readers may answer so: the JPEG reader's format is left unset (any value
// at all) when it names no size, and a format plug-in may name one Qt does
// not know.
class AnsweringReader : public QImageIOHandler {
public:
    AnsweringReader(QSize size, int format) : m_size(size), m_format(format) {}
    bool canRead() const override { return true; }
    bool read(QImage *image) override
    {
        *image = QImage(1, 1, QImage::Format_RGB32);
        image->fill(Qt::darkCyan);
        return true;
    }
    bool supportsOption(ImageOption option) const override
    {
        return option == Size || option == ImageFormat || option == ScaledSize;
    }
    QVariant option(ImageOption option) const override
    {
        if (option == Size)
            return m_size;
        return option == ImageFormat ? QVariant(m_format) : QVariant();
    }
    void setOption(ImageOption, const QVariant &) override {}

private:
    QSize m_size;
    int m_format;
};

class AnsweringPicturePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "AnsweringPicture.json")
public:
    static constexpr char kName[] = "zorvanswers";

    Capabilities capabilities(QIODevice *, const QByteArray &format) const override
    {
        return format == kName ? CanRead : Capabilities();
    }
    QImageIOHandler *create(QIODevice *device, const QByteArray &) const override
    {
        const QList<QByteArray> answers = device->readAll().simplified().split(' ');
        if (answers.size() != 4 || answers[0] != kName)
            return nullptr;
        const int width = answers[1].toInt();
        const QSize size = width < 0 ? QSize() : QSize(width, answers[2].toInt());
        auto *reader = new AnsweringReader(size, answers[3].toInt());
        reader->setDevice(device);
        return reader;
    }
};

} // namespace

// What moc makes of the plug-in above: the test program's own, taken in as
// the program's static plug-ins are.
extern "C" QObject *qt_plugin_instance();
extern "C" QPluginMetaData qt_plugin_query_metadata_v2();

namespace {

// A file of the answering format, its reader answering size and format.
QString answeringFile(const QTemporaryDir &dir, QSize size, int format)
{
    static const bool taken = [] {
        qRegisterStaticPluginFunction(QStaticPlugin(&qt_plugin_instance, &qt_plugin_query_metadata_v2));
        return true;
    }();
    (void)taken;
    static int made = 0;
    const QString path = dir.filePath(QStringLiteral("answers%1.%2").arg(++made).arg(QLatin1String(AnsweringPicturePlugin::kName)));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(AnsweringPicturePlugin::kName) + ' ' + QByteArray::number(size.isValid() ? size.width() : -1)
                + ' ' + QByteArray::number(size.height()) + ' ' + QByteArray::number(format));
    return path;
}

} // namespace

// A reader that names no size leaves the reckoning to Qt's own limit,
// whatever format it names then: that is not the picture's (Qt's JPEG reader
// leaves it unset), and reckoned with the scaled size it refused a picture
// that fits, or, outside the known formats, read far past Qt's table.
TEST(ImageFileReader, AReaderNamingNoSizeIsNotAskedItsFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 300 x 300 at 128 bits is 1.4 MB, over a limit of 1 MB.
    const QString path = answeringFile(dir, QSize(), QImage::Format_RGBA32FPx4);
    ASSERT_TRUE(QImageReader(path).canRead()) << "the test's own picture format is not taken in";
    EXPECT_FALSE(ImageFileReader::read(path, 1, QSize(300, 300)).isNull()) << "refused at the size it is to be scaled to";
    EXPECT_FALSE(ImageFileReader::read(path, 1).isNull());
}

// A format outside the ones Qt knows is reckoned at 32 bits, never looked
// up in Qt's table of formats (past its end, or before it).
TEST(ImageFileReader, AFormatQtDoesNotKnowIsReckonedAtThirtyTwoBits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int format : {int(QImage::NImageFormats), int(QImage::NImageFormats) + 1000, -2, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(format);
        // 512 x 512 at 32 bits is 1 MB: within the limit, one more row over it.
        EXPECT_FALSE(ImageFileReader::read(answeringFile(dir, QSize(512, 512), format), 1).isNull()) << "1 MB refused";
        EXPECT_TRUE(ImageFileReader::read(answeringFile(dir, QSize(512, 513), format), 1).isNull()) << "over 1 MB read";
    }
}

#include "ImageFileReaderTest.moc"
