#include "platform/BinaryStream.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "common/TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A fresh empty folder per test.
QString freshFolder(const QString &name)
{
    const QString path = TestSupport::scratchFolder() + "/folderitem-" + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void putFolderFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray folderFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Catches what the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

FileTypeSet sampleTypes()
{
    FileTypeSet set;
    set.Add({"ZORVdocument", "zorv", "", "ZORV", "ZOVA", {}});
    set.Add({"image/jpeg", ".jfif;.jpe;.jpeg;.jpg;.JPG", "image/jpeg", "JPEG", "????", {}});
    set.Add({"audio/mp3", ".mp3;.swa", "audio/mpeg", "Mp3 ", "TVOD", {}});
    set.Add({"audio/mpg3", ".mp3", "", "MPG3", "????", {}});
    set.Add({"image/x-jpeg2000-image", ".jp2 ;.jp2", "", "jp2 ", "????", {}});
    set.Add({"text/plain", ".txt;.text", "text/plain", "TEXT", "????", {}});
    set.Add({"ZORV/database", "", "", "ZORD", "ZOVA", &FileTypeSet::SniffSQLite});
    set.Add({"ZORVprefs", "", "", "Pref", "ZOVA",
             [](const QByteArray &head) { return head.startsWith("\x09VERSION,1"); }});
    set.Add({"FOLDER", "", "inode/directory", "fold", "????", {}});
    return set;
}

} // namespace

TEST(FolderItem, PathPartsAndNeighbours)
{
    const QString root = freshFolder("paths");
    FolderItem folder(root + "//sub/../");
    EXPECT_EQ(folder.AbsolutePath(), root);
    EXPECT_EQ(folder.Name(), "folderitem-paths");
    ASSERT_TRUE(folder.Parent());
    EXPECT_EQ(folder.Parent()->AbsolutePath(), TestSupport::scratchFolder());
    EXPECT_FALSE(FolderItem("/").Parent());

    auto child = folder.Child(QString::fromUtf8("Zeitleiste é.zorv"));
    ASSERT_TRUE(child);
    EXPECT_EQ(child->AbsolutePath(), root + QString::fromUtf8("/Zeitleiste é.zorv"));
    EXPECT_FALSE(child->Exists());
    for (const QString &bad : {QString(), QString("."), QString(".."), QString("a/b")})
        EXPECT_FALSE(folder.Child(bad)) << bad.toStdString();
    putFolderFile(child->AbsolutePath(), "x");
    EXPECT_FALSE(child->Child("inside")) << "a file has no children";
    EXPECT_FALSE(folder.Child("missing")->Child("x")) << "a missing folder has no children";
}

TEST(FolderItem, ExistenceLengthAndDelete)
{
    const QString root = freshFolder("delete");
    FolderItem file(root + "/five.bin");
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.Length(), 0);
    putFolderFile(file.AbsolutePath(), "12345");
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.Directory());
    EXPECT_EQ(file.Length(), 5);
    EXPECT_EQ(file.ResourceForkLength(), 0);

    FolderItem folder(root);
    EXPECT_TRUE(folder.Directory());
    EXPECT_EQ(folder.Length(), 0);
    QString error;
    EXPECT_FALSE(folder.Delete(&error)) << "a folder with a file in it stays";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Delete()) << "nothing left to delete";
    EXPECT_TRUE(folder.Delete());
    EXPECT_FALSE(folder.Exists());
}

TEST(FolderItem, CreateAsFolderNeedsAParent)
{
    const QString root = freshFolder("mkdir");
    FolderItem made(root + "/new");
    EXPECT_TRUE(made.CreateAsFolder());
    EXPECT_TRUE(made.Directory());
    EXPECT_TRUE(made.CreateAsFolder()) << "already a folder";
    EXPECT_FALSE(FolderItem(root + "/no/such").CreateAsFolder());
    putFolderFile(root + "/file", "x");
    EXPECT_FALSE(FolderItem(root + "/file").CreateAsFolder());
}

TEST(FolderItem, FolderItemsByPositionFromOne)
{
    const QString root = freshFolder("items");
    for (const char *name : {"b.zorv", "a.jpg", ".hidden"})
        putFolderFile(root + "/" + name, "x");
    QDir().mkdir(root + "/c-folder");
    FolderItem folder(root);
    ASSERT_EQ(folder.Count(), 4);
    QStringList names;
    for (int i = 1; i <= folder.Count(); ++i)
        names << folder.Item(i)->Name();
    EXPECT_EQ(names, QStringList({".hidden", "a.jpg", "b.zorv", "c-folder"}));
    EXPECT_FALSE(folder.Item(0));
    EXPECT_FALSE(folder.Item(5));
    EXPECT_EQ(FolderItem(root + "/a.jpg").Count(), 0);
}

TEST(FolderItem, CopyIntoAFolder)
{
    const QString root = freshFolder("copy");
    QDir().mkdir(root + "/dest");
    putFolderFile(root + "/movie.mov", "new media");
    FolderItem source(root + "/movie.mov");
    FolderItem dest(root + "/dest");

    ASSERT_TRUE(source.CopyFileTo(dest));
    EXPECT_EQ(folderFileBytes(root + "/dest/movie.mov"), "new media");
    putFolderFile(root + "/movie.mov", "newer media");
    EXPECT_TRUE(source.CopyFileTo(dest)) << "a copy of the same name is replaced";
    EXPECT_EQ(folderFileBytes(root + "/dest/movie.mov"), "newer media");
    EXPECT_TRUE(source.CopyFileTo(FolderItem(root))) << "copying onto itself";
    EXPECT_EQ(folderFileBytes(root + "/movie.mov"), "newer media");

    QString error;
    EXPECT_FALSE(source.CopyFileTo(FolderItem(root + "/missing"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(FolderItem(root + "/gone.mov").CopyFileTo(dest));
    EXPECT_FALSE(dest.CopyFileTo(FolderItem(root)));
}

TEST(FolderItem, StoredReferenceFindsTheFileAgain)
{
    const QString root = freshFolder("saveinfo");
    putFolderFile(root + "/doc.zorv", "x");
    FolderItem doc(root + "/doc.zorv");
    const QString info = doc.GetSaveInfo();
    auto back = FolderItem::FromSaveInfo(info);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, doc);
    EXPECT_EQ(back->GetSaveInfo(), info) << "equal files give equal references";

    EXPECT_FALSE(FolderItem::FromSaveInfo(""));
    EXPECT_FALSE(FolderItem::FromSaveInfo("doc.zorv")) << "not an absolute path";
    EXPECT_FALSE(FolderItem::FromSaveInfo(root + "/gone.zorv"));
    EXPECT_FALSE(FolderItem::GetFolderItem(""));
    ASSERT_TRUE(FolderItem::GetFolderItem(root + "/gone.zorv"));
    EXPECT_FALSE(FolderItem::GetFolderItem(root + "/gone.zorv")->Exists());
}

TEST(FolderItem, LaunchHandsTheFileToTheDesktop)
{
    const QString root = freshFolder("launch");
    putFolderFile(root + "/page.html", "<html/>");
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    EXPECT_TRUE(FolderItem(root + "/page.html").Launch());
    EXPECT_FALSE(FolderItem(root + "/gone.html").Launch());
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(root + "/page.html"));
}

TEST(FolderItem, SpecialFoldersLieInTheUsersHomeAndAreMadeWhenMissing)
{
    const QString home = QDir::homePath();
    QDir(home + "/Desktop").removeRecursively();
    struct Case {
        FolderItemPtr item;
        QString path;
    };
    const Case cases[] = {
        {SpecialFolder::Preferences(), home + "/config"},
        {SpecialFolder::Documents(), home + "/Documents"},
        {SpecialFolder::Desktop(), home + "/Desktop"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(c.item) << c.path.toStdString();
        EXPECT_EQ(c.item->AbsolutePath(), c.path);
        EXPECT_TRUE(c.item->Directory()) << c.path.toStdString();
    }
    ASSERT_TRUE(SpecialFolder::Temporary());
    EXPECT_TRUE(SpecialFolder::Temporary()->Directory());
}

TEST(FileTypeSet, FilesMatchTheirDeclaredType)
{
    const QString root = freshFolder("types");
    putFolderFile(root + "/ZORVdatabase", QByteArray("SQLite format 3\0rest of header", 30));
    putFolderFile(root + "/ZORVpreferences", QByteArray("\x09VERSION,1\x10RecentFilesStart"));
    putFolderFile(root + "/blob", QByteArray("\x00\x01\xFE\xFF", 4));
    putFolderFile(root + "/notes", "just some words\nin a plain text file\n");
    QDir().mkdir(root + "/Media");
    QDir().mkdir(root + "/odd.zorv");
    const FileTypeSet types = sampleTypes();
    struct Case {
        QString name;
        QString type, macType, macCreator;
    };
    const Case cases[] = {
        {"trip.zorv", "ZORVdocument", "ZORV", "ZOVA"},
        {"Trip.ZORV", "ZORVdocument", "ZORV", "ZOVA"},
        {"photo.JPG", "image/jpeg", "JPEG", "????"},
        {"photo.jpeg", "image/jpeg", "JPEG", "????"},
        {"song.mp3", "audio/mp3", "Mp3 ", "TVOD"}, // two types claim .mp3: the first declared wins
        {"scan.jp2", "image/x-jpeg2000-image", "jp2 ", "????"},
        {"ZORVdatabase", "ZORV/database", "ZORD", "ZOVA"},
        {"ZORVpreferences", "ZORVprefs", "Pref", "ZOVA"}, // its content reads as text, but the sniff comes first
        {"blob", "", "", ""},
        {"notes", "text/plain", "TEXT", "????"},  // no extension: known by its content's MIME type
        {"Media", "FOLDER", "fold", "????"},
        {"odd.zorv", "FOLDER", "fold", "????"}, // a folder is a folder whatever its name
        {"unknown.qqq", "", "", ""},
    };
    for (const Case &c : cases) {
        FolderItem item(root + "/" + c.name);
        EXPECT_EQ(item.Type(types), c.type) << c.name.toStdString();
        EXPECT_EQ(item.MacType(types), c.macType) << c.name.toStdString();
        EXPECT_EQ(item.MacCreator(types), c.macCreator) << c.name.toStdString();
    }
}

TEST(FileTypeSet, RegisteredTypesServeEveryFileQuery)
{
    const QString root = freshFolder("registered");
    putFolderFile(root + "/a.zorv", "x");
    FolderItem doc(root + "/a.zorv");
    EXPECT_EQ(doc.MacType(), "");
    FileTypeSet::Registered().Add({"ZORVdocument", "zorv", "", "ZORV", "ZOVA", {}});
    EXPECT_EQ(doc.Type(), "ZORVdocument");
    EXPECT_EQ(doc.MacCreator(), "ZOVA");
    FileTypeSet::Registered().Add({"zorvDOCUMENT", "zorv", "", "ZRV2", "ZOVA", {}});
    EXPECT_EQ(FileTypeSet::Registered().Count(), 1) << "the same name replaces";
    EXPECT_EQ(doc.MacType(), "ZRV2");
    EXPECT_TRUE(FileTypeSet::Registered().Remove("ZORVdocument"));
    EXPECT_EQ(doc.MacType(), "");
}

TEST(FileTypeSet, DialogFilters)
{
    const FileTypeSet types = sampleTypes();
    EXPECT_EQ(types.Filters("ZORVdocument"), QStringList({"ZORVdocument (*.zorv)"}));
    EXPECT_EQ(types.Filters("image/jpeg"), QStringList({"image/jpeg (*.jfif *.jpe *.jpeg *.jpg)"}));
    EXPECT_EQ(types.Filters("ZORV/database"), QStringList({"ZORV/database (*)"}));
    EXPECT_EQ(types.Filters("zorvdocument;nonesuch;text/plain"),
              QStringList({"ZORVdocument (*.zorv)", "text/plain (*.txt *.text)"}));
}

TEST(FolderItem, StreamsOpenOnTheItem)
{
    const QString root = freshFolder("streams");
    FolderItem doc(root + "/doc.zorv");
    auto out = doc.CreateBinaryFile();
    ASSERT_TRUE(out);
    out->WritePString("ZORVversion,1.1");
    ASSERT_TRUE(out->Close());
    auto in = doc.OpenAsBinaryFile();
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ReadPString(), "ZORVversion,1.1");
    EXPECT_FALSE(FolderItem(root + "/gone").OpenAsBinaryFile());
    EXPECT_FALSE(FolderItem(root + "/gone").OpenAsTextFile());
}

#include "FolderItemTest.moc"
