// The media list: listing the document's and the database's media, finding
// missing files, deleting references, copying files into a folder,
// launching and file information, and the window's frame.

#include "MediaFixture.h"
#include "PrintedMessages.h"

#include "app/WHelp.h"
#include "app/WMessage.h"
#include "app/WindowPrefs.h"
#include "database/WDatabase.h"
#include "media/MediaFiles.h"
#include "media/MediaRefs.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

namespace {

class MediaList : public MediaFixture {
protected:
    // Gives document record key the entries (kind, name, path).
    static void media(const QString &key, const std::vector<std::array<QString, 3>> &entries)
    {
        std::vector<MediaRefs::Entry> list;
        for (const auto &[kind, name, path] : entries) {
            list.push_back({kind, name});
            RecordsModule::getfileinfodic.SetValue(key + kind + name, path);
        }
        RecordsModule::MediaDic.SetValue(key, MediaRefs::mediaString(list));
        RecordsModule::MediaCount += int(entries.size());
    }
    static WmediaList *listed()
    {
        WmediaList *w = WmediaList::Instance();
        w->setmeup();
        return w;
    }
    static QStringList column(WmediaList *w, int c)
    {
        QStringList cells;
        for (int r = 0; r < w->ListBox1()->ListCount(); ++r)
            cells << w->ListBox1()->Cell(r, c);
        return cells;
    }
    static void select(WmediaList *w, int row) { w->ListBox1()->setListIndex(row); }
    // The file-info dictionary as "key=location" texts.
    static QStringList fileInfo()
    {
        QStringList pairs;
        for (const auto &[key, location] : RecordsModule::getfileinfodic)
            pairs << key + '=' + location;
        return pairs;
    }
    QString missing(const QString &name) const { return dir.path() + "/gone/" + name; }
};

} // namespace

TEST_F(MediaList, TheDocumentIsListedEventsThenSpansWithEachFilesState)
{
    records({"one", "two", "three"}, {"span"});
    const QString a = picture("a.jpg");
    const QString c = file("c.aif", QByteArray(1048576 / 2, 'x'));
    media("S1", {{"s", "c.aif", c}});
    media("E3", {{"p", "a.jpg", a}, {"p", "b.jpg", missing("b.jpg")}, {"w", "museum", "http://www.museum.org"}});
    WmediaList *w = listed();
    EXPECT_EQ(column(w, WmediaList::ColKey), QStringList({"E3", "E3", "E3", "S1"}));
    EXPECT_EQ(column(w, WmediaList::ColNumber), QStringList({"1", "2", "3", "1"}));
    EXPECT_EQ(column(w, WmediaList::ColRecord), QStringList({"three", "three", "three", "span"}));
    EXPECT_EQ(column(w, WmediaList::ColRecordType), QStringList({"E", "E", "E", "S"}));
    EXPECT_EQ(column(w, WmediaList::ColPath), QStringList({a, missing("b.jpg"), "", c}));
    EXPECT_EQ(column(w, WmediaList::ColStatus), QStringList({"OK", "Nil", "N/A", "OK"}));
    EXPECT_EQ(w->ListBox1()->Cell(3, WmediaList::ColSize), "0.5MB");
    EXPECT_EQ(column(w, WmediaList::ColSize)[1], "?");
    EXPECT_EQ(text(w->STallfilesfound()), "1 File Nil");
    EXPECT_EQ(color(w->STallfilesfound()), QColor(255, 0, 0));
    EXPECT_TRUE(w->PBfindFiles()->isEnabled());
    EXPECT_FALSE(w->PBfindFiles()->isHidden());

    // Listing again replaces the rows; an entry without a location is missing.
    RecordsModule::getfileinfodic.Remove("S1sc.aif");
    w->setmeup();
    EXPECT_EQ(w->ListBox1()->ListCount(), 4);
    EXPECT_EQ(text(w->STallfilesfound()), "2 Files Nil");

    // Without playback, sound and movie rows are drawn in orange.
    RecordsModule::quicktimeisinstalled = false;
    w->setmeup();
    EXPECT_EQ(w->ListBox1()->CellTextColor(3, 1), QColor(255, 100, 40));
    EXPECT_FALSE(w->ListBox1()->CellTextColor(0, 1).isValid());
}

TEST_F(MediaList, MissingFilesAreFoundByNameAndKindInsideTheChosenFolderOnly)
{
    records({"one"});
    const QString found = picture("photo.jpg", "moved");
    picture("x.jpg"); // beside the chosen folder, not in it
    media("E1", {{"p", "photo.jpg", missing("photo.jpg")}, {"s", "photo.jpg", missing("photo.jpg")},
                 {"p", "../x.jpg", missing("x.jpg")}});
    WmediaList *w = listed();
    WgetMedia::Instance()->Show();
    ScriptedDialogs::answerPath(folder("moved"));
    w->PBfindFiles_Action();
    EXPECT_EQ(column(w, WmediaList::ColStatus), QStringList({"OK", "Nil", "Nil"}));
    EXPECT_EQ(w->ListBox1()->Cell(0, WmediaList::ColPath), found);
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pphoto.jpg"), found);
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1sphoto.jpg"), missing("photo.jpg"));
    EXPECT_EQ(w->numberNils, 2);
    EXPECT_EQ(text(w->STallfilesfound()), "2 Files Nil");
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(WgetMedia::Instance()->isHidden());

    // With every file found: all OK in green and no find button.
    RecordsModule::MediaDic.SetValue("E1", "01,00,00,00;p" + TAB + "photo.jpg");
    RecordsModule::getfileinfodic.SetValue("E1pphoto.jpg", missing("photo.jpg"));
    w->setmeup();
    w->findthefiles(FolderItem(folder("moved")));
    EXPECT_EQ(text(w->STallfilesfound()), "ALL Files OK");
    EXPECT_EQ(color(w->STallfilesfound()), QColor(0, 255, 0));
    EXPECT_TRUE(w->PBfindFiles()->isHidden());
    EXPECT_FALSE(w->PBfindFiles()->isEnabled());
}

TEST_F(MediaList, ALoadedDocumentFindsItsMediaBesideIt)
{
    App::Event_Open(); // the main timeline window the writer and reader use
    App::initializeAll();
    records({"one"});
    media("E1", {{"p", "photo.jpg", missing("photo.jpg")}});
    const QString docPath = folder("moved") + "/doc.zorv";
    QDir().mkpath(folder("moved"));
    ASSERT_TRUE(App::Savethefile(FolderItem(docPath)));
    const QString found = picture("photo.jpg", "moved");
    App::initializeAll();
    ASSERT_TRUE(App::LoadTheFile(std::make_shared<FolderItem>(docPath)));
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pphoto.jpg"), found);
    EXPECT_TRUE(App::theFileIsChanged);
    ASSERT_TRUE(WmediaList::Find());
    EXPECT_TRUE(WmediaList::Find()->isHidden());
}

TEST_F(MediaList, DeletingADocumentEntryKeepsTheOthersAndTheirLocations)
{
    records({"one", "two"});
    media("E1", {{"p", "same.jpg", "/m/1.jpg"}, {"p", "same.jpg", "/m/1.jpg"}});
    media("E2", {{"p", "a.jpg", "/m/a.jpg"}, {"s", "b.aif", "/m/b.aif"}, {"p", "c.jpg", "/m/c.jpg"}});
    WmediaList *w = listed();
    select(w, 3); // E2's sound
    EXPECT_TRUE(w->PBdelete()->isEnabled());
    w->PBdelete_Action();
    EXPECT_EQ(RecordsModule::MediaDic.Value("E2"), "02,00,00,00;p" + TAB + "a.jpg" + TAB + TAB + "p" + TAB + "c.jpg");
    EXPECT_FALSE(RecordsModule::getfileinfodic.HasKey("E2sb.aif"));
    EXPECT_TRUE(RecordsModule::getfileinfodic.HasKey("E2pa.jpg"));
    EXPECT_TRUE(RecordsModule::getfileinfodic.HasKey("E2pc.jpg"));
    EXPECT_EQ(column(w, WmediaList::ColNumber), QStringList({"1", "2", "1", "2"}));
    EXPECT_FALSE(App::theFileIsChanged);

    // Of two entries sharing a name, the survivor keeps the shared location.
    select(w, 0);
    w->PBdelete_Action();
    EXPECT_EQ(RecordsModule::MediaDic.Value("E1"), "01,00,00,00;p" + TAB + "same.jpg");
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1psame.jpg"), "/m/1.jpg");
    select(w, 0);
    w->PBdelete_Action();
    EXPECT_FALSE(RecordsModule::MediaDic.HasKey("E1"));
    EXPECT_FALSE(RecordsModule::getfileinfodic.HasKey("E1psame.jpg"));
    EXPECT_EQ(column(w, WmediaList::ColKey), QStringList({"E2", "E2"}));
}

TEST_F(MediaList, DatabaseRecordsAreListedAndDeletedByEntryNumber)
{
    Database &d = connectDatabase();
    const QString a = picture("a.jpg");
    databaseRecord(d, 417,
                   "02,00,00,01;p" + TAB + "a.jpg" + TAB + TAB + "w" + TAB + "museum" + TAB + TAB + "p" + TAB + "c.jpg",
                   {a, "http://www.museum.org", missing("c.jpg")});
    WmediaList *w = WmediaList::Instance();
    w->setdbup({"", "417", "8"}, {"", "Record", "None"});
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(column(w, WmediaList::ColNumber), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(w, WmediaList::ColRecordType), QStringList({"db", "db", "db"}));
    EXPECT_EQ(column(w, WmediaList::ColStatus), QStringList({"OK", "N/A", "Nil"}));
    EXPECT_EQ(column(w, WmediaList::ColName), QStringList({"a.jpg", "museum", "c.jpg"}));

    select(w, 1);
    w->PBdelete_Action();
    EXPECT_EQ(paths(d, 417), QStringList({"1:" + a, "2:" + missing("c.jpg")}));
    EXPECT_EQ(content(d, 417), "02,00,00,00;p" + TAB + "a.jpg" + TAB + TAB + "p" + TAB + "c.jpg");
    EXPECT_EQ(column(w, WmediaList::ColNumber), QStringList({"1", "2"}));
    // The renumbered row deletes its own entry next.
    select(w, 1);
    w->PBdelete_Action();
    EXPECT_EQ(paths(d, 417), QStringList({"1:" + a}));
    EXPECT_FALSE(App::theFileIsChanged);

    App::weareconnected = false;
    select(w, 0);
    w->PBdelete_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "No db connections.");
    EXPECT_EQ(w->ListBox1()->ListCount(), 1);

    w->setdbup({""}, {""});
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "no db connection!");
    EXPECT_FALSE(WmediaList::Find());
}

TEST_F(MediaList, ClosingTellsTheDatabaseWindowItsRecordsAreNoLongerListed)
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(docs);
    ScriptedDialogs::answerPath(QDir(docs).filePath("ZORVdatabase"));
    WDatabase *database = WDatabase::Instance();
    ScriptedDialogs::clear();
    connectDatabase();
    WmediaList *w = WmediaList::Instance();
    database->medialistisopened = true;
    w->setdbup({""}, {""});
    w->Close();
    EXPECT_FALSE(database->medialistisopened);
}

TEST_F(MediaList, ADatabaseRelocationCountsOnlyWhatWasStored)
{
    Database &d = connectDatabase();
    const QString found = picture("a.jpg", "moved");
    picture("b.jpg", "moved");
    databaseRecord(d, 3, "02,00,00,00;p" + TAB + "a.jpg" + TAB + TAB + "p" + TAB + "b.jpg",
                   {missing("a.jpg"), missing("b.jpg")});
    WmediaList *w = WmediaList::Instance();
    w->setdbup({"", "3"}, {"", "r"});
    d.SQLExecute("DELETE FROM mediacontent WHERE m_id = 2"); // gone since it was listed
    d.Commit();
    w->findthefiles(FolderItem(folder("moved")));
    EXPECT_EQ(paths(d, 3), QStringList({"1:" + found}));
    EXPECT_EQ(column(w, WmediaList::ColStatus), QStringList({"OK", "Nil"}));
    EXPECT_EQ(text(w->STallfilesfound()), "1 File Nil");
    EXPECT_FALSE(App::theFileIsChanged);
}

TEST_F(MediaList, CopiesGoIntoTheFolderAndTheAnswerDecidesWhatTheDocumentUses)
{
    records({"one", "two"});
    const QString a = picture("a.jpg", "orig");
    const QString b = picture("b.jpg", "orig", 64);
    media("E1", {{"p", "a.jpg", a}, {"w", "museum", "http://www.museum.org"}});
    media("E2", {{"p", "b.jpg", b}});
    RecordsModule::getfileinfodic.SetValue("E9pstray.jpg", "/kept/as/is"); // not listed
    App::f = std::make_shared<FolderItem>(folder("orig") + "/doc.zorv");
    App::fname = "doc.zorv";
    const QStringList before = fileInfo();
    WmediaList *w = listed();
    const double total = MediaRefs::sizeOf(w->ListBox1()->Cell(0, 7)) + MediaRefs::sizeOf(w->ListBox1()->Cell(2, 7))
                         + 0.00043487548828125;
    QDir().mkpath(folder("out"));

    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath(folder("out"));
    ScriptedDialogs::answerButton(MessageDialogButton::Action); // "Original"
    w->PBMakeFiles_Action();
    const QStringList question = ScriptedDialogs::shown().first().message.split(QChar(13));
    EXPECT_EQ(question.mid(1), QStringList({"a.jpg  " + w->ListBox1()->Cell(0, 7), "b.jpg  " + w->ListBox1()->Cell(2, 7),
                                            "Total file size = " + Str(total) + "  MB"}));
    EXPECT_TRUE(QFile::exists(folder("out") + "/a.jpg"));
    EXPECT_TRUE(QFile::exists(folder("out") + "/b.jpg"));
    EXPECT_TRUE(QFile::exists(folder("out") + "/doc.zorv"));
    EXPECT_EQ(fileInfo(), before);
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_FALSE(App::iSiTaMediaCopy);
    EXPECT_FALSE(WMessage::Find());

    // "Copies": the document points into the folder. A different file of the
    // same name already there is never replaced; its entry keeps its first path.
    QDir().mkpath(folder("out2"));
    file("b.jpg", "someone else's", "out2");
    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath(folder("out2"));
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate); // "Copies"
    w->PBMakeFiles_Action();
    EXPECT_TRUE(ScriptedDialogs::messages().join('|').contains("could not be copied"));
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pa.jpg"), folder("out2") + "/a.jpg");
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E2pb.jpg"), b);
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1wmuseum"), "http://www.museum.org");
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(w->ListBox1()->Cell(0, WmediaList::ColPath), folder("out2") + "/a.jpg");
}

// Other windows stay live while the copy's questions are open: a list
// refilled meanwhile, with fewer rows or another file in a row, copies
// nothing the user was not shown, and says so.
TEST_F(MediaList, AListRefilledWhileTheCopyAsksCopiesNothing)
{
    for (const bool fewer : {true, false}) {
        SCOPED_TRACE(fewer ? "a row gone" : "another file");
        records({"one", "two"});
        media("E1", {{"p", "a.jpg", picture("a.jpg", "orig")}});
        media("E2", {{"p", "b.jpg", picture("b.jpg", "orig")}});
        App::f = std::make_shared<FolderItem>(folder("orig") + "/doc.zorv");
        App::fname = "doc.zorv";
        WmediaList *w = listed();
        const QString out = folder(fewer ? "out1" : "out2");
        QDir().mkpath(out);
        ScriptedDialogs::whileOpen([&] {
            RecordsModule::MediaDic.SetValue("E2", fewer ? QString()
                                                         : MediaRefs::mediaString({{"p", "c.jpg"}}));
            RecordsModule::getfileinfodic.SetValue("E2pc.jpg", picture("c.jpg", "orig"));
            w->setmeup();
        });
        ScriptedDialogs::answerYes(true);
        ScriptedDialogs::answerPath(out);
        EXPECT_NO_THROW(w->PBMakeFiles_Action());
        EXPECT_EQ(ScriptedDialogs::lastMessage(),
                  "The media list changed while the question was open: nothing was copied.");
        EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList());
    }
}

// A merged document's copy is a file File > Open lists.
TEST_F(MediaList, TheCopyOfAMergedDocumentIsADocumentFile)
{
    records({"one"});
    media("E1", {{"p", "a.jpg", picture("a.jpg", "orig")}});
    App::f = std::make_shared<FolderItem>(folder("orig") + "/doc.zorv");
    App::fname = "doc.zorv(merged)";
    WmediaList *w = listed();
    QDir().mkpath(folder("out"));
    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath(folder("out"));
    ScriptedDialogs::answerButton(MessageDialogButton::Action); // "Original"
    w->PBMakeFiles_Action();
    EXPECT_EQ(QDir(folder("out")).entryList(QDir::Files), QStringList({"a.jpg", "doc(merged).zorv"}));
    EXPECT_EQ(App::fname, "doc.zorv(merged)");
}

TEST_F(MediaList, CopyingIsRefusedWhereItCouldMislead)
{
    records({"one"});
    const QString a = picture("a.jpg", "orig");
    media("E1", {{"p", "a.jpg", a}});
    App::f = std::make_shared<FolderItem>(folder("orig") + "/doc.zorv");
    App::fname = "doc.zorv";
    WmediaList *w = listed();

    // The document's own folder: its copy would replace the open document.
    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath(folder("orig"));
    w->PBMakeFiles_Action();
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("replace the open document"));

    QDir().mkpath(folder("Desktop"));
    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath(folder("Desktop"));
    w->PBMakeFiles_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Can not put items on the Desktop (could be messy)");

    ScriptedDialogs::answerYes(false);
    w->PBMakeFiles_Action();

    media("E1", {{"p", "a.jpg", a}, {"p", "gone.jpg", missing("gone.jpg")}});
    w->setmeup();
    w->PBMakeFiles_Action();
    EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith("Files Not Found will not be copied." + QString(QChar(13))));
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("Total file size = "));
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pa.jpg"), a);
}

// A document may name any file as a picture: only a file whose content is
// the media its entry says leaves for the folder, and the question says
// which files go, with their sizes, and which stay.
TEST_F(MediaList, OnlyFilesThatAreTheirEntrysKindOfMediaAreCopied)
{
    records({"one"});
    const QString a = picture("a.jpg", "orig");
    const QString key = file("id_ed25519", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n", "home");
    const QString notes = file("notes.jpg", "my passwords\n", "home");
    media("E1", {{"p", "a.jpg", a}, {"p", "id_ed25519", key}, {"p", "notes.jpg", notes}});
    App::f = std::make_shared<FolderItem>(folder("orig") + "/doc.zorv");
    App::fname = "doc.zorv";
    WmediaList *w = listed();
    QDir().mkpath(folder("out"));

    ScriptedDialogs::answerYes(true);
    ScriptedDialogs::answerPath(folder("out"));
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate); // "Copies"
    w->PBMakeFiles_Action();
    const QStringList question = ScriptedDialogs::shown().first().message.split(QChar(13));
    const QString why = ": its content is not the kind of media it is recorded as";
    EXPECT_EQ(question.mid(1, 4), QStringList({"a.jpg  " + w->ListBox1()->Cell(0, WmediaList::ColSize), "Not copied:",
                                               "id_ed25519" + why, "notes.jpg" + why}));
    EXPECT_EQ(question.last(), "Total file size = " + Str(MediaRefs::sizeOf(w->ListBox1()->Cell(0, WmediaList::ColSize)))
                                   + "  MB");
    EXPECT_EQ(QDir(folder("out")).entryList(QDir::Files), QStringList({"a.jpg", "doc.zorv"}));
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pa.jpg"), folder("out") + "/a.jpg");
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pid_ed25519"), key);
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1pnotes.jpg"), notes);

    // The copy itself checks too, whoever calls it.
    const MediaFiles::CopyResult copy = MediaFiles::copyInto(FolderItem(key), FolderItem(folder("out")), "p");
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(copy.error, "\"id_ed25519\"" + why);
    EXPECT_FALSE(QFile::exists(folder("out") + "/id_ed25519"));
}

TEST_F(MediaList, LaunchOpensOnlyAFoundFileWhoseContentFitsItsKind)
{
    records({"one"});
    const QString a = picture("a.jpg");
    const QString script = file("photo.jpg", "#!/bin/sh\necho hi\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString fake = file("fake.jpg", "#!/bin/sh\necho hi\n");
    const QString gone = picture("gone.jpg");
    media("E1", {{"p", "a.jpg", a}, {"p", "photo.jpg", script}, {"p", "fake.jpg", fake}, {"w", "museum", "http://x.y"},
                 {"p", "gone.jpg", gone}});
    WmediaList *w = listed();
    QFile::remove(gone);

    select(w, 0);
    EXPECT_TRUE(w->PBlaunch()->isEnabled());
    w->PBlaunch_Action();
    EXPECT_EQ(launched, QStringList({a}));
    for (int row : {1, 2}) {
        select(w, row);
        w->PBlaunch_Action();
        EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith("This file is not opened")) << row;
    }
    select(w, 3);
    EXPECT_FALSE(w->PBlaunch()->isEnabled());
    EXPECT_FALSE(w->PBfileinfo()->isEnabled());
    w->PBlaunch_Action();
    select(w, 4);
    w->PBlaunch_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "File not found.");
    EXPECT_EQ(w->ListBox1()->Cell(4, WmediaList::ColStatus), "Nil");
    EXPECT_EQ(text(w->STallfilesfound()), "1 File Nil");
    EXPECT_EQ(launched.size(), 1);
}

// A file the system cannot open (no program for it, no launcher at all):
// the user is told in a message, and Qt's own notice stays off the terminal.
TEST_F(MediaList, ALaunchTheSystemCannotOpenIsToldInAMessageNotOnTheTerminal)
{
    const QString cannot = "This file is not opened: the system has no program that opens it.";
    records({"one"});
    media("E1", {{"p", "a.jpg", picture("a.jpg")}});
    WmediaList *w = listed();
    select(w, 0);
    FolderItem::setLauncher([](const QString &) { return false; });
    w->PBlaunch_Action();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({cannot}));

    // The machine's own desktop services, where they find no launcher.
    if (!QStandardPaths::findExecutable("xdg-open").isEmpty())
        GTEST_SKIP() << "this machine has xdg-open: the launch would open the picture in a viewer";
    FolderItem::setLauncher(nullptr);
    ScriptedDialogs::clear();
    QString printed;
    {
        const PrintedMessages terminal;
        w->PBlaunch_Action();
        printed = terminal.text();
    }
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({cannot}));
    EXPECT_EQ(printed, QString());
}

TEST_F(MediaList, FileInformationNamesTheKindTypeAndPath)
{
    records({"one"});
    const QString a = picture("a.jpg");
    media("E1", {{"p", "a.jpg", a}});
    WmediaList *w = listed();
    select(w, 0);
    w->PBfileinfo_Action();
    w->PBfileinfo_Action();
    WHelp *help = WHelp::Find();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Title(), "File info for a.jpg");
    EXPECT_EQ(help->EditField1()->toPlainText().section("If you have", 0, 0),
              "ZORV media type = Picture.\nMedia File Creator = ????\nMedia File Mac Type = JPEG\n"
              "Media File Code Type = image/jpeg\n\nPath = "
                  + a + "\n\n");
}

TEST_F(MediaList, TheWindowFitsItsListAndKeepsAUsablePlacement)
{
    WmediaList *w = WmediaList::Instance();
    EXPECT_EQ(w->ListBox1()->Heading(1), "Record Name");
    EXPECT_EQ(w->ListBox1()->ColumnWidthActual(0), 0);
    w->Show();
    w->setSize(500, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ListBox1()->width(), 500);
    EXPECT_EQ(w->ListBox1()->height(), 190);

    w->setSize(700, 450);
    w->setLeft(40);
    w->setTop(30);
    EXPECT_TRUE(typeKey(w, Qt::Key_W, "w", true));
    EXPECT_FALSE(WmediaList::Find());
    w = WmediaList::Instance();
    EXPECT_EQ(w->Width(), 700);
    EXPECT_EQ(w->Left(), 40);
    w->Close();

    // A stored placement of zeros (a row never written) is not applied.
    const auto row = WindowPrefs::selectRow();
    row->Edit();
    for (const char *c : {"wmedialistT", "wmedialistL", "wmedialistH", "wmedialistW"})
        row->Field(c).setIntegerValue(0);
    row->Update();
    RecordsModule::T_db->Commit();
    w = WmediaList::Instance();
    EXPECT_EQ(w->Width(), 650);
    EXPECT_EQ(w->Height(), 400);
}
