#include "TestSupport.h"
#include "app/AppResources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace AppResources;

namespace {

QString embeddedText(const QString &fileName)
{
    QFile f(helpFolder + '/' + fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct TextCase {
    const char *fileName;
    QString (*accessor)();
};

const TextCase textCases[] = {
    {"thehelptext", thehelptext},          {"H_EditEvents", HEditEvents},
    {"H_EditSpans", HEditSpans},           {"H_timeline", Htimeline},
    {"H_globalsettings", Hglobalsettings}, {"H_showmedia", Hshowmedia},
    {"H_eventList", HeventList},           {"H_getmedia", Hgetmedia},
    {"H_medialist", Hmedialist},           {"H_ical", Hical},
    {"Hdbgeneral", Hdbgeneral},            {"Hdbexport", Hdbexport},
    {"Hbimport", Hbimport},                {"Hdbedit", Hdbedit},
    {"Hdbrecords", Hdbrecords},            {"Hdbfiles", Hdbfiles},
    {"Hdbdisplay", Hdbdisplay},            {"Hdbcontrol", Hdbcontrol},
    {"H_printing", Hprinting},             {"H_newgraph", Hnewgraph},
    {" H_AxisDisplay.txt", H_AxisDisplay}, {"Htimezones", Htimezones},
    {"ZORV version readme.txt", ZORVversionreadme},
};

} // namespace

TEST(AppResources, EveryTextAccessorGivesItsOwnEmbeddedFile)
{
    QStringList seen;
    for (const TextCase &c : textCases) {
        const QString name = QString::fromUtf8(c.fileName);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFile::exists(helpFolder + '/' + name));
        const QString text = c.accessor();
        EXPECT_GT(text.count('\n'), 10);
        EXPECT_EQ(text, embeddedText(name));
        EXPECT_FALSE(seen.contains(text)) << "two accessors give the same text";
        seen << text;
        EXPECT_EQ(c.accessor(), text);
    }
}

TEST(AppResources, AxisHelpIsFoundOnlyUnderItsNameWithTheLeadingSpace)
{
    EXPECT_TRUE(QFile::exists(":/help/ H_AxisDisplay.txt"));
    EXPECT_FALSE(QFile::exists(":/help/H_AxisDisplay.txt"));
    EXPECT_FALSE(QFile::exists(":/help/thehelptext.txt")); // names are used as they stand
}

TEST(AppResources, PicturesLoadAtTheirSizesAndAreHeld)
{
    struct Case {
        std::shared_ptr<QImage> (*accessor)();
        QSize size;
    };
    for (const Case &c : {Case{ZORVblueearth, {32, 32}}, Case{ZORVmapTZ, {614, 342}},
                          Case{sandkeeperpiccopy, {577, 443}}}) {
        const std::shared_ptr<QImage> pic = c.accessor();
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->size(), c.size);
        EXPECT_EQ(c.accessor().get(), pic.get()); // the same object, not a new read
    }
}

TEST(AppResources, CursorsCarryTheirImageAndHotSpotAndAreHeld)
{
    struct Case {
        std::shared_ptr<QCursor> (*accessor)();
        QPoint hotSpot;
    };
    for (const Case &c : {Case{tapemeasure, {1, 16}}, Case{subsortcursor, {1, 1}}}) {
        const std::shared_ptr<QCursor> cursor = c.accessor();
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot);
        EXPECT_EQ(c.accessor().get(), cursor.get());
    }
}

TEST(AppResources, ATextIsReadOnceAtItsFirstUseWhateverItFinds)
{
    QTemporaryDir dir;
    HeldText missing(dir.path(), "H_later");
    EXPECT_EQ(missing.value(), QString());
    EXPECT_TRUE(missing.loaded());
    writeFile(dir.filePath("H_later"), "now here");
    EXPECT_EQ(missing.value(), QString()) << "a file put in place later is not read in this run";

    writeFile(dir.filePath("H_tabs"), "a\tb\r\nc\xc3\xa9");
    HeldText held(dir.path(), "H_tabs");
    EXPECT_EQ(held.value(), QString::fromUtf8("a\tb\r\nc\xc3\xa9")) << "tabs and line endings stay";
    writeFile(dir.filePath("H_tabs"), "changed");
    EXPECT_EQ(held.value(), QString::fromUtf8("a\tb\r\nc\xc3\xa9"));

    held.release();
    EXPECT_EQ(held.value(), QString()) << "released text is not read again";
}

TEST(AppResources, APictureOrCursorIsTriedAgainUntilFound)
{
    QTemporaryDir dir;
    HeldPicture pic(dir.path(), "map.jpg");
    HeldCursor cursor(dir.path(), "c.png", 3, 4);
    EXPECT_FALSE(pic.value());
    EXPECT_FALSE(cursor.value());

    QImage image(5, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("map.jpg"), "PNG")); // the content decides, not the name
    ASSERT_TRUE(image.save(dir.filePath("c.png"), "PNG"));
    ASSERT_TRUE(pic.value());
    EXPECT_EQ(pic.value()->size(), QSize(5, 7));
    ASSERT_TRUE(cursor.value());
    EXPECT_EQ(cursor.value()->hotSpot(), QPoint(3, 4));

    const std::shared_ptr<QCursor> before = cursor.value();
    cursor.release();
    ASSERT_TRUE(cursor.value());
    EXPECT_NE(cursor.value(), before) << "a released cursor is fetched anew";
}
