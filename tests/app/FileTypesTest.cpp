// The declared file types: which type a file or folder is taken for, the
// dialog filters and Mac codes the program reads, and their release.

#include "TestSupport.h"
#include "app/FileTypes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives each test freshly declared types and an empty folder of its own. The set of types is
// shared by the whole program, so a test that changes it must not leave the change to the next
// one.
class FileTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileTypes::_Initialize();
        folder = TestSupport::scratchFolder() + QStringLiteral("/filetypes");
        // Files left by a run that was cut short would otherwise still be there; a missing folder
        // does no harm.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        QDir(folder).removeRecursively();
        // Declares the types again, since the release test ends with none.
        FileTypes::_Initialize();
    }

    QString write(const QString &name, const QByteArray &content) const
    {
        // The file closes as the function returns, so its content is on disk before the caller
        // matches the path.
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QString folder;
};

QString typeOf(const QString &path)
{
    // A path that no type claims gives null, turned into "(none)" so that a miss can be compared
    // as text like a hit.
    const FileType *type = FileTypeSet::Registered().Match(path);
    return type ? type->Name : QStringLiteral("(none)");
}

TEST_F(FileTypesTest, FilesAreTakenForTheirDeclaredType)
{
    // The length of 16 is given because the text ends in a zero byte, at which a plain QByteArray
    // would stop: 15 characters and the zero.
    const QByteArray sqlite = QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0');
    // Each string follows a byte with its length: 9 for "VERSION,1", 16 for "RecentFilesStart".
    // The literal is split before "10" because a hex escape takes in every hex digit after it; the
    // F of "FILETZNIL" below needs the same split.
    const QByteArray preferences = QByteArray("\x09VERSION,1\x10RecentFilesStart\x02" "10\x01T\x02-1");
    const QByteArray document = QByteArray("\x0fZORVversion,1.1\x09" "FILETZNIL");
    struct Case {
        const char *file;
        QByteArray content;
        const char *type;
    };
    // Most files hold only "x", so their names must decide. The names in capitals show that case
    // does not matter.
    const Case cases[] = {
        {"history.zorv", "x", "ZORVdocument"},
        {"HISTORY.ZORV", "x", "ZORVdocument"},
        {"renamed document", document, "ZORVdocument"},
        {"meetings.ics", "BEGIN:VCALENDAR", "icalendar"},
        {"records.txt", "a\tb", "text/plain"},
        {"photo.JPG", "x", "image/jpeg"},
        {"photo.jfif", "x", "image/jpeg"},
        {"anim.gif", "x", "image/gif"},
        {"scan.tif", "x", "image/tiff"},
        {"clip.mov", "x", "video/quicktime"},
        {"clip.avi", "x", "video/avi"},
        {"voice.au", "x", "audio/basic"},
        {"song.mp3", "x", "audio/mp3"}, // audio/mpg3 claims it too; the first declared wins
        {"song.m4p", "x", "audio/m4p"},
        {"place.webloc", "x", "website"},
        {"sound.aif", "x", "audio/aiff"},
        {"layers.psd", "x", "image/photoshop"},
        {"page.html", "<html>", "text/html"},
        {"picture.jp2", "x", "image/x-jpeg2000-image"},
        {"ZORVdatabase", sqlite, "ZORV/database"},
        {"export.nfo", "x", "application/text"},
        {"old.pct", "x", "image/pict"},
        {"old.mac", "x", "image/x-pict"},
        {"ZORVpreferences", preferences, "ZORVprefs"},
        {"unknown.bin", QByteArray("\x00\x01\x02\x03", 4), "(none)"},
    };
    // Each file is written and matched before the next, so two names that differ only in case
    // can't disturb each other.
    for (const Case &c : cases)
        EXPECT_EQ(typeOf(write(QString::fromUtf8(c.file), c.content)), QString::fromLatin1(c.type)) << c.file;
    EXPECT_EQ(typeOf(folder), QStringLiteral("FOLDER"));
}

TEST_F(FileTypesTest, TypesKeepTheirOrderCodesAndDialogFilters)
{
    QStringList names;
    for (const FileType &t : FileTypeSet::Registered().Types())
        names << t.Name;
    const QStringList declared = {
        "ZORVdocument", "icalendar", "text/plain", "image/jpeg", "image/gif", "image/tiff", "video/quicktime",
        "video/avi", "audio/basic", "audio/mp3", "audio/m4p", "website", "audio/aiff", "image/photoshop",
        "audio/mpg3", "text/html", "Explorer", "image/x-jpeg2000-image", "ZORV/database",
        "application/vnd.sqlite3", "application/text", "image/pict", "image/x-pict", "image/svg+xml", "ZORVprefs", "FOLDER"};
    // The order is checked as well as the names, because the first declared type wins where two
    // claim an extension, as audio/mp3 does over audio/mpg3.
    EXPECT_EQ(names, declared);

    struct Codes {
        const char *name;
        const char *macType;
        const char *macCreator;
    };
    // Mac codes have four characters, so the shorter ones end in a blank that must be kept. A type
    // without codes has empty strings.
    const Codes codes[] = {{"ZORVdocument", "ZORV", "ZOVA"}, {"icalendar", "", ""},   {"video/avi", "VfW ", "TVOD"},
                           {"ZORVprefs", "Pref", "ZOVA"},    {"FOLDER", "fold", "????"}, {"audio/mp3", "Mp3 ", "TVOD"}};
    for (const Codes &c : codes) {
        const FileType *t = FileTypeSet::Registered().Find(QString::fromLatin1(c.name));
        // Stops the test here when a type is missing, before the null pointer is used.
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->MacType, QString::fromLatin1(c.macType)) << c.name;
        EXPECT_EQ(t->MacCreator, QString::fromLatin1(c.macCreator)) << c.name;
    }
    EXPECT_EQ(FileTypes::pZORVdocument->MimeType, FileTypes::documentMimeType);

    const FileTypeSet &set = FileTypeSet::Registered();
    EXPECT_EQ(set.Filters(QStringLiteral("ZORVdocument")), QStringList{QStringLiteral("ZORVdocument (*.zorv)")});
    EXPECT_EQ(set.Filters(QStringLiteral("icalendar")), QStringList{QStringLiteral("icalendar (*.ics)")});
    // A type with no extension gets the pattern for every file.
    EXPECT_EQ(set.Filters(QStringLiteral("ZORV/database")), QStringList{QStringLiteral("ZORV/database (*)")});
    EXPECT_EQ(set.Filters(QStringLiteral("image/x-jpeg2000-image")),
              QStringList{QStringLiteral("image/x-jpeg2000-image (*.jp2)")});
}

TEST_F(FileTypesTest, ReleaseDropsEveryTypeAndItsRegistration)
{
    FileTypes::ReleaseAll();
    EXPECT_EQ(FileTypes::pZORVdocument, nullptr);
    EXPECT_EQ(FileTypes::pFOLDER, nullptr);
    EXPECT_EQ(FileTypeSet::Registered().Find(QStringLiteral("ZORVdocument")), nullptr);
    // The name alone made this a ZORVdocument in the first test, so the miss shows that matching
    // goes by the registered types.
    EXPECT_EQ(typeOf(write(QStringLiteral("history.zorv"), "x")), QStringLiteral("(none)"));
}

} // namespace
