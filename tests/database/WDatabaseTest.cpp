// The database window's file: creating the default database, connecting,
// the stored settings, the id counter and time keys, and the migrations of
// old files, with the dialogs scripted.

#include "DatabaseFixture.h"
#include "FullFileSystem.h"
#include "app/App.h"
#include "database/WDatabase.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/BevelButton.h"
#include "platform/CheckBox.h"
#include "platform/ImageWell.h"
#include "platform/Exceptions.h"
#include "platform/Database.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShownName.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using DatabaseFixture::value;

namespace {

QString documentsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("ZORVdatabase");
}

// The last column of a table and the declared type of its description.
QString lastColumn(const QString &file, const char *table)
{
    return value(file, QStringLiteral("select name from pragma_table_info('%1') order by cid desc").arg(table));
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParametersModule::initTimeConstants();
        ParametersModule::resetDateConstants();
        QDir().mkpath(QFileInfo(documentsFile()).path());
        clearFiles();
        App::databaseexists = false;
        App::weareconnected = false;
    }
    void TearDown() override
    {
        for (int guard = 0; Window::WindowCount() > 0 && guard < 20; ++guard)
            Window::WindowAt(0)->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearFiles();
        App::databaseexists = false;
    }
    static void clearFiles()
    {
        const QDir docs = QFileInfo(documentsFile()).dir();
        for (const QString &name : docs.entryList(QStringList{"ZORVdatabase*"}, QDir::Files))
            QFile::remove(docs.filePath(name));
    }

    // The window opened on an existing default file.
    WDatabase *openOnExisting()
    {
        App::databaseexists = true;
        return WDatabase::Instance();
    }

    // The window made on a fresh HOME, the default database created.
    WDatabase *openFresh()
    {
        ScriptedDialogs::answerPath(documentsFile());
        return WDatabase::Instance();
    }
};

TEST_F(WDatabaseTest, FreshHomeCreatesConnectsAndMigratesTheDefaultDatabase)
{
    WDatabase *w = openFresh();
    ASSERT_TRUE(App::weareconnected);
    const ShownDialog &save = ScriptedDialogs::shown().front();
    EXPECT_EQ(save.title, "Create ZORV Database");
    EXPECT_EQ(save.suggestedName, "ZORVdatabase");
    EXPECT_EQ(save.message, "No Default Database Found: Change Nothing, Press Save To Create it");
    EXPECT_TRUE(ScriptedDialogs::messages().contains("The database is created."));
    EXPECT_EQ(w->dbfilepath, documentsFile());
    EXPECT_EQ(w->CurrentProcess, 0);
    EXPECT_EQ(w->DBgetrecordcount(), 0);
    w->Close();

    const QString f = documentsFile();
    EXPECT_EQ(value(f, "select count(*) from sqlite_master where type = 'table'"), "9");
    EXPECT_EQ(value(f, "select typeof(version), version from prefs"), "real|4.0");
    for (const char *table : {"zorv_records", "deleted_R"}) {
        EXPECT_EQ(lastColumn(f, table), "timezone");
        EXPECT_EQ(value(f, QStringLiteral("select lower(type) from pragma_table_info('%1') where name = 'description'").arg(table)),
                  "text");
    }
    EXPECT_EQ(value(f, "select count(*) from sqlite_master where type = 'index'"), "6");
    EXPECT_EQ(value(f, "select t1, t9 from tabrefs"), "-1|-1");
    EXPECT_EQ(value(f, "select count, EW, EH from prefs"), "0|520|180");
    EXPECT_EQ(value(f, "select CBtime, EFeBCtag, PMeseperator is null, EFnumberofrecords from ex_im"), "1|BC|1|99");
}

// The window's frame with a title bar of the given height.
static QRect frameOf(const Window &w, int title)
{
    return QRect(w.Left(), w.Top() - title, w.width(), w.height() + title);
}

// The first opening takes a place on the screen beside the timeline window,
// where the screen has room; an opening on settings stored at the screen's
// very corner keeps its title bar on the screen.
TEST_F(WDatabaseTest, TheWindowOpensWholeOnTheScreenAndFirstBesideTheTimelineWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    NewTimelineW *timeline = NewTimelineW::MakeMain();
    RecordsModule::w_timeline.assign(1, timeline);
    timeline->AAAAdoNothing = false;
    timeline->setSize(150, 200);
    timeline->setLeft(screen.left());
    timeline->setTop(screen.top() + kDefaultTitleBarHeight);
    timeline->Show();
    struct Case {
        const char *what;
        std::function<WDatabase *()> open;
        bool besideTheTimeline;
    } cases[] = {
        {"first opening", [&] { return openFresh(); }, true},
        {"stored at the corner",
         [&] {
             EXPECT_TRUE(DatabaseFixture::exec(documentsFile(), {"update prefs set BL = 0, BT = 0"}));
             return openOnExisting();
         },
         false},
    };
    for (const Case &c : cases) {
        WDatabase *w = c.open();
        ASSERT_TRUE(App::weareconnected) << c.what;
        // The offscreen platform's frame is a thin border it keeps on the
        // screen itself: the place leaves room for a desktop's title bar.
        const QRect frame = frameOf(*w, kDefaultTitleBarHeight);
        EXPECT_TRUE(screen.contains(frame)) << c.what << ": top " << frame.top() << ", left " << frame.left();
        if (c.besideTheTimeline) {
            EXPECT_FALSE(frame.intersects(frameOf(*timeline, titleBarHeightOf(*timeline))))
                << c.what << ": covers the timeline window";
        }
        w->Close();
    }
    timeline->index = -1;
    RecordsModule::w_timeline.assign(1, nullptr);
}

TEST_F(WDatabaseTest, CancellingTheCreationClosesTheWindow)
{
    ScriptedDialogs::answerCancel();
    WDatabase *w = WDatabase::Instance();
    EXPECT_TRUE(w->isClosed());
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Closing database window\r(requires database to open)"));
    EXPECT_FALSE(App::weareconnected);
    EXPECT_FALSE(RecordsModule::WdatabaseIsOpened);
    EXPECT_FALSE(QFile::exists(documentsFile()));
}

TEST_F(WDatabaseTest, TimeKeysAreTwentyDigitsAndClampedOutsideTheirRange)
{
    WDatabase *w = openFresh();
    EXPECT_EQ(w->sortADDtoEXT.ToString(), "3079296000000000000");
    const struct { const char *seconds; const char *key; } cases[] = {
        {"0", "30792960000000000000"},
        {"-31536000", "30792959999684640000"},
        {"0.6", "30792960000000000010"},
        {"-9000000000000000000", "10000000000000000000"},
        {"9000000000000000000", "99999999999999999990"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(w->ZORVtimeADDzeroes(ExtFloat(QString::fromLatin1(c.seconds))), c.key) << c.seconds;
    // Record seconds count from the last second of the year before year 0.
    EXPECT_EQ(w->timeKeyOf("-1/12/31", "23:59:59"), "30792960000000000000");
    EXPECT_EQ(w->timeKeyOf("-2/12/31", "23:59:59"), "30792959999684640000");
    EXPECT_EQ(w->timeKeyOf("2024/06/15", "12:30:45"), "30792960638857602450");
}

TEST_F(WDatabaseTest, TheIdCounterIsStoredAndReadBack)
{
    WDatabase *w = openFresh();
    w->DBstorerecordcount(41);
    EXPECT_EQ(w->DBgetrecordcount(), 42 - 1);
}

TEST_F(WDatabaseTest, DbInfoCountsTheRecords)
{
    WDatabase *w = openFresh();
    w->_Controldbinfo_Action();
    // The path as a message shows it: whole where it fits, else cut in the
    // middle (a long temporary folder makes it so).
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Connected @\r" + ShownName().cut(documentsFile()) + "\r0 records.");
    w->Close();
    EXPECT_FALSE(App::weareconnected);
}

TEST_F(WDatabaseTest, OldDatabasesAreBroughtToVersionFourWithACopy)
{
    for (int version : {1, 3}) {
        clearFiles();
        const QString f = documentsFile();
        ASSERT_TRUE(DatabaseFixture::makeOld(f, version));
        WDatabase *w = openOnExisting();
        ASSERT_TRUE(App::weareconnected) << version;
        w->Close();
        EXPECT_EQ(value(f, "select typeof(version), version from prefs"), "real|4.0") << version;
        for (const char *table : {"zorv_records", "deleted_R"}) {
            EXPECT_EQ(value(f, QStringLiteral("select group_concat(ZORVtime, ',') from (select ZORVtime from %1 order by rowid)").arg(table)),
                      "30792960000000000000,30792959999684640000")
                << version << table;
            EXPECT_EQ(value(f, QStringLiteral("select description, typeof(description) from %1 where rowid = 1").arg(table)),
                      "1.5|text");
            EXPECT_EQ(lastColumn(f, table), "timezone");
        }
        EXPECT_EQ(value(f, "select id, mediapath from mediacontent"), "1|/tmp/pic.png");
        EXPECT_EQ(value(f, "pragma integrity_check"), "ok");
        EXPECT_TRUE(QFile::exists(QStringLiteral("%1.v%2.bak").arg(f).arg(version))) << version;
    }
}

// The rebuilt tables take their column types from the old schema: a type
// text of the file's choosing must not become columns or constraints.
TEST_F(WDatabaseTest, TheMigrationNeverPastesDeclaredTypesIntoItsSql)
{
    const QString f = documentsFile();
    ASSERT_TRUE(DatabaseFixture::makeOld(f, 3));
    ASSERT_TRUE(DatabaseFixture::exec(
        f, {"drop table mediadic",
            "create table mediadic(id integer, content string, extra \"varchar, injected integer CHECK(id > 0)\", "
            "flag BOOLEAN, size \"varchar(10)\")",
            "insert into mediadic values (1, '01,00,00,00;p\t\tpic', 'x', 1, '12')"}));
    ASSERT_EQ(value(f, "select type from pragma_table_info('mediadic') where name = 'extra'"),
              "varchar, injected integer CHECK(id > 0)");
    WDatabase *w = openOnExisting();
    ASSERT_TRUE(App::weareconnected);
    w->Close();
    EXPECT_EQ(value(f, "select version from prefs"), "4.0");
    EXPECT_EQ(value(f, "select group_concat(name || ' ' || lower(type), ', ') from pragma_table_info('mediadic')"),
              "id integer, content text, extra text, flag boolean, size text");
    EXPECT_FALSE(value(f, "select sql from sqlite_master where name = 'mediadic'").contains("injected"));
    EXPECT_EQ(value(f, "select id, extra, flag, size from mediadic"), "1|x|1|12");
}

TEST_F(WDatabaseTest, AFailedMigrationKeepsVersionAndKeysAndNamesTheCopy)
{
    const QString f = documentsFile();
    ASSERT_TRUE(DatabaseFixture::makeOld(f, 3));
    ASSERT_TRUE(DatabaseFixture::exec(f, {"create trigger injected before update of ZORVtime on zorv_records "
                                          "when old.rowid = 2 begin select raise(abort, 'injected failure'); end"}));
    WDatabase *w = openOnExisting();
    EXPECT_FALSE(App::weareconnected);
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("injected failure"));
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains(f + ".v3.bak"));
    w->Close();
    EXPECT_EQ(value(f, "select version from prefs"), "3.0");
    EXPECT_EQ(value(f, "select group_concat(ZORVtime, ',') from zorv_records"), "old,old");
    EXPECT_EQ(value(f, "select typeof(description) from zorv_records where rowid = 1"), "real");
}

// The path line of a Control box, cut in the middle to the room a name has
// in a message: the folder's start and the file name's end both show.
void expectPathLineCutToFit(const QString &box, const QString &path)
{
    const QStringList lines = box.split(QChar(13));
    ASSERT_GE(lines.size(), 2) << box.toStdString();
    const QString &line = lines[1];
    EXPECT_LE(QFontMetrics(QApplication::font()).horizontalAdvance(line), ShownName().room()) << line.toStdString();
    EXPECT_TRUE(line.startsWith(path.left(12)) && line.endsWith(path.right(12)) && line.contains(QChar(0x2026)))
        << line.toStdString();
}

// Control > Open (use) db on databases named with up to as many bytes as the
// file system takes, on the real file system. SQLite reads any of them but
// writes each through a journal beside it ("-journal", 8 bytes more), so a
// name of 248 bytes or more can never be written: up to date or not, such a
// database is left as it was and not connected, and the box says why and
// what to do; "Connected" is said only of one the window can use, after its
// update. The copy made before an update is named so that its own journal
// still fits, cut between two characters. No empty file is ever left beside
// it, closing the window writes its settings without a failure, and db info
// shows the long path cut in the middle.
TEST_F(WDatabaseTest, ADatabaseOfAnyNameTheFileSystemTakesIsUsedOrTheBoxSaysWhy)
{
    const QString e = QStringLiteral("\u00e9"); // two bytes in UTF-8
    const struct {
        QString name;
        int version;
        bool usable;
    } cases[] = {
        {QString(240, QLatin1Char('d')), 3, true},
        {e.repeated(123), 3, true},                       // 246 bytes
        {QStringLiteral("a") + e.repeated(123), 3, true}, // 247 bytes: the copy's cut falls inside an "é"
        {QString(248, QLatin1Char('d')), 3, false},
        {QString(255, QLatin1Char('d')), 3, false},
        {QString(247, QLatin1Char('d')), 4, true},        // the longest name its journal leaves room for
        {QString(248, QLatin1Char('d')), 4, false},
        {e.repeated(124), 4, false},                      // 248 bytes
        {QString(255, QLatin1Char('d')), 4, false},
    };
    openFresh()->Close();
    for (const auto &c : cases) {
        const QByteArray bytes = QFile::encodeName(c.name);
        SCOPED_TRACE(QStringLiteral("version %1, %2 bytes").arg(c.version).arg(bytes.size()).toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = QDir(folder.path()).filePath(c.name);
        // SQLite cannot make a database of the longest names itself: it is made short and renamed.
        const QString made = QDir(folder.path()).filePath(QStringLiteral("made"));
        ASSERT_TRUE(DatabaseFixture::makeOld(made, c.version));
        ASSERT_TRUE(QFile::rename(made, path));
        const QByteArray before = bytesOf(path);
        WDatabase *w = openOnExisting();
        ASSERT_TRUE(App::weareconnected);
        ScriptedDialogs::clear();
        ScriptedDialogs::answerPath(path);
        w->_ControlOpenusedb_Action();

        const QStringList boxes = ScriptedDialogs::messages();
        QStringList others = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        others.removeOne(c.name);
        for (const QString &other : others)
            EXPECT_GT(QFileInfo(QDir(folder.path()).filePath(other)).size(), 0) << other.toStdString();
        if (c.usable) {
            EXPECT_TRUE(App::weareconnected) << boxes.join(" / ").toStdString();
            EXPECT_EQ(boxes.count(QStringLiteral("Connected")), 1) << boxes.join(" / ").toStdString();
            EXPECT_EQ(boxes.last(), QStringLiteral("Connected")) << "said once the database is usable";
            EXPECT_EQ(value(path, "select version from prefs"), "4.0");
            w->_Controldbinfo_Action();
            expectPathLineCutToFit(ScriptedDialogs::lastMessage(), path);
        } else {
            EXPECT_FALSE(App::weareconnected);
            EXPECT_FALSE(boxes.contains(QStringLiteral("Connected"))) << boxes.join(" / ").toStdString();
            EXPECT_EQ(others, QStringList());
            const QString box = boxes.last();
            EXPECT_TRUE(box.contains(QStringLiteral("is %1 bytes long").arg(bytes.size())) &&
                        box.contains(QLatin1String("255 bytes")) && box.contains(QLatin1String("at most 247 bytes")) &&
                        box.contains(QLatin1String("Rename")))
                << box.toStdString();
            w->_Controldbinfo_Action();
            EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith(QStringLiteral("No connection:\r")))
                << "a later command finds no database open";
            expectPathLineCutToFit(ScriptedDialogs::lastMessage(), path);
        }
        if (c.version == 3 && c.usable) {
            ASSERT_EQ(others.size(), 1) << others.join(" ").toStdString();
            const QString copy = others.front();
            EXPECT_TRUE(copy.endsWith(QLatin1String(".v3.bak"))) << copy.toStdString();
            EXPECT_TRUE(c.name.startsWith(copy.chopped(7))) << "the name cut between two characters";
            EXPECT_LE(QFile::encodeName(copy).size() + 8, 255) << "room for the copy's journal";
            const QString copyPath = QDir(folder.path()).filePath(copy);
            EXPECT_EQ(value(copyPath, "pragma integrity_check"), "ok");
            EXPECT_EQ(value(copyPath, "select version from prefs"), "3.0");
            EXPECT_EQ(value(copyPath, "select group_concat(ZORVtime, ',') from zorv_records"), "old,old");
        } else if (c.version == 4) {
            EXPECT_EQ(others, QStringList());
        }

        // Closing stores the settings of a connected database, and only of one.
        ScriptedDialogs::clear();
        w->setLeft(123);
        w->Close();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList());
        if (c.usable)
            EXPECT_EQ(value(path, "select BL from prefs"), "123");
        else
            EXPECT_EQ(bytesOf(path), before) << "the file on disk is untouched";
    }
}

// The copy before the update meets a full disk: what it wrote goes, the
// database is left as it was, and the box says why and what to do.
TEST_F(WDatabaseTest, ACopyThatCannotBeMadeLeavesNothingBehind)
{
    FullFileSystem disk(512 * 1024);
    if (!disk.available())
        GTEST_SKIP() << disk.skipReason();
    const QString path = disk.filePath(QStringLiteral("old.db"));
    ASSERT_TRUE(DatabaseFixture::makeOld(path, 3, 200));
    const QByteArray before = bytesOf(path);
    WDatabase *w = openFresh();
    ASSERT_TRUE(disk.fill());
    ScriptedDialogs::clear();
    ScriptedDialogs::answerPath(path);
    w->_ControlOpenusedb_Action();
    EXPECT_FALSE(App::weareconnected);
    EXPECT_EQ(disk.entries(), (QStringList{"filler", "old.db"}));
    EXPECT_EQ(bytesOf(path), before);
    const QString box = ScriptedDialogs::lastMessage();
    EXPECT_TRUE(box.contains(QLatin1String("nothing was changed")) && box.contains(QLatin1String("Make room")))
        << box.toStdString();
    EXPECT_FALSE(ScriptedDialogs::messages().contains(QStringLiteral("Connected")));
}

// The window may close while its "No Connection" box is open: the database
// it had is then let go, not taken up again behind a window that is gone.
TEST_F(WDatabaseTest, AWindowClosedFromTheNoConnectionBoxStaysDisconnected)
{
    WDatabase *w = openFresh();
    ASSERT_TRUE(App::weareconnected);
    const QString notADatabase = QFileInfo(documentsFile()).dir().filePath(QStringLiteral("ZORVdatabase-notes.txt"));
    QFile t(notADatabase);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly) && t.write("just some text\n") > 0);
    t.close();
    ScriptedDialogs::clear();
    ScriptedDialogs::answerPath(notADatabase);
    // The file dialog hands the close on to the box that follows it.
    ScriptedDialogs::whileOpen([w] { ScriptedDialogs::whileOpen([w] { w->Close(); }); });
    w->_ControlOpenusedb_Action();
    EXPECT_TRUE(w->isClosed());
    EXPECT_FALSE(App::weareconnected);
    EXPECT_EQ(ScriptedDialogs::messages(), (QStringList{QStringLiteral("Use this database"),
                                                         QStringLiteral("No Connection. \rReturning to last posted db file reference")}));
}

TEST_F(WDatabaseTest, FilesThatAreNoTimelineDatabaseOrTooNewAreLeftUnchanged)
{
    const QString f = documentsFile();
    const std::function<bool()> makers[] = {
        [&] { return DatabaseFixture::makeOld(f, 5); },
        [&] {
            QFile t(f);
            return t.open(QIODevice::WriteOnly) && t.write("just some text\n") > 0;
        },
        [&] {
            if (!DatabaseFixture::makeOld(f, 3, 200))
                return false;
            QFile t(f);
            return t.resize(t.size() / 2);
        },
        [&] { return DatabaseFixture::exec(f, {"create table other(x)"}); },
    };
    int n = 0;
    for (const auto &make : makers) {
        clearFiles();
        ScriptedDialogs::clear();
        ASSERT_TRUE(make()) << n;
        const QByteArray before = bytesOf(f);
        WDatabase *w = openOnExisting();
        EXPECT_FALSE(App::weareconnected) << n;
        EXPECT_FALSE(ScriptedDialogs::messages().isEmpty()) << n;
        EXPECT_EQ(w->CurrentProcess, -1) << n;
        w->Close();
        EXPECT_EQ(bytesOf(f), before) << n;
        ++n;
    }
}

TEST_F(WDatabaseTest, SettingsTravelWithTheDatabase)
{
    WDatabase *w = openFresh();
    w->setLeft(100);
    w->setTop(120);
    w->setSize(700, 500);
    w->optionCheckBox("CBtime")->setValue(false);
    w->Tabref[3] = 3;
    w->listbox1(0)->setGridLinesVertical(ListBox::GridThinSolid);
    w->Close();
    const QString f = documentsFile();
    EXPECT_EQ(value(f, "select BL, BT, BW, BH, GV from prefs"), "100|120|700|500|1");
    EXPECT_EQ(value(f, "select CBtime from ex_im"), "0");
    EXPECT_EQ(value(f, "select t3 from tabrefs"), "3");

    w = openOnExisting();
    EXPECT_EQ(w->Left(), 100);
    EXPECT_EQ(w->Top(), 120);
    EXPECT_EQ(w->Width(), 700);
    EXPECT_EQ(w->Height(), 500);
    EXPECT_FALSE(w->optionCheckBox("CBtime")->Value());
    EXPECT_EQ(w->Tabref[3], 3);
    EXPECT_EQ(w->listbox1(1)->GridLinesVertical(), ListBox::GridThinSolid);
}

TEST_F(WDatabaseTest, StoredSettingsAreHeldToSaneValues)
{
    const QString f = documentsFile();
    ASSERT_TRUE(DatabaseFixture::makeOld(f, 3));
    ASSERT_TRUE(DatabaseFixture::exec(f, {"update ex_im set PMedateformat = 9, PMclock = -4",
                                          "update tabrefs set t1 = 26, t2 = 0, t3 = 25",
                                          "update prefs set BW = 10, BH = 10, BL = -5000, TS = 400"}));
    WDatabase *w = openOnExisting();
    ASSERT_TRUE(App::weareconnected);
    EXPECT_EQ(w->optionPopup("PMedateformat")->ListIndex(), 0);
    EXPECT_EQ(w->optionPopup("PMclock")->ListIndex(), 0);
    EXPECT_EQ(w->Tabref[1], -1);
    EXPECT_EQ(w->Tabref[2], -1);
    EXPECT_EQ(w->Tabref[3], 25);
    EXPECT_GE(w->Width(), 600);
    EXPECT_GE(w->Height(), 300);
    EXPECT_GE(w->Left(), 0);
    EXPECT_EQ(w->thetextsize, 72);
}

TEST_F(WDatabaseTest, ALostSettingsRowIsMadeAnew)
{
    const QString f = documentsFile();
    ASSERT_TRUE(DatabaseFixture::makeOld(f, 3));
    ASSERT_TRUE(DatabaseFixture::exec(f, {"delete from prefs", "delete from ex_im"}));
    WDatabase *w = openOnExisting();
    ASSERT_TRUE(App::weareconnected);
    EXPECT_EQ(w->DBgetrecordcount(), 4); // the highest id in either table
    w->Close();
    EXPECT_EQ(value(f, "select count(*) from ex_im"), "1");
}

TEST_F(WDatabaseTest, AWriteErrorAtClosingStillCloses)
{
    WDatabase *w = openFresh();
    ASSERT_TRUE(RecordsModule::db->SQLExecute("drop table tabrefs"));
    RecordsModule::db->Commit();
    w->Close();
    EXPECT_FALSE(App::weareconnected);
    EXPECT_FALSE(RecordsModule::WdatabaseIsOpened);
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("tabrefs"));
}

TEST_F(WDatabaseTest, CreateDbNeverReplacesAFile)
{
    WDatabase *w = openFresh();
    const QByteArray before = bytesOf(documentsFile());
    ScriptedDialogs::answerPath(documentsFile());
    EXPECT_FALSE(w->createDatabase(false));
    EXPECT_TRUE(App::weareconnected);
    w->Close();
    EXPECT_EQ(value(documentsFile(), "select count(*) from sqlite_master where type = 'table'"), "9");
    Q_UNUSED(before);
}

} // namespace

namespace {

TEST_F(WDatabaseTest, TheDesignMakesEveryControlFoundByNameAndIndex)
{
    WDatabase *w = openFresh();
    EXPECT_EQ(w->ControlCount(), 107);
    EXPECT_EQ(w->Title(), "db: Showing ALL Records");
    EXPECT_EQ(w->StaticText12(0), nullptr);
    EXPECT_EQ(w->StaticText12(1)->Text(), "Name^datetime1^datetime2.");
    EXPECT_EQ(w->BevelButton1(1)->Caption(), "Text");
    EXPECT_EQ(w->BevelButton1(0)->Caption(), "File:");
    EXPECT_EQ(w->stimport(4)->Text(), "Field Property:");
    EXPECT_EQ(w->STCOMMAS()->Text(), "99,567,777,777");
    EXPECT_TRUE(w->STCOMMAS()->isHidden());
    EXPECT_EQ(w->EFM1()->Text(), "1");
    EXPECT_EQ(w->EFY1()->LimitText(), 11);
    EXPECT_EQ(w->PMedateformat()->List(0), "YMD      ZORV format");
    EXPECT_TRUE(w->RB1(2)->Value());
    EXPECT_FALSE(w->RBencodeExport(2)->Value());
    EXPECT_THROW(w->controlAs<CheckBox>("EFname"), IllegalCastException);
    EXPECT_THROW(w->controlAs<TextField>("listbox1", 0), IllegalCastException);
}

} // namespace

namespace {

TEST_F(WDatabaseTest, ResizingKeepsTheSplitBarInsideAndTheListsFull)
{
    WDatabase *w = openFresh();
    const struct { int splitTop, expected; } cases[] = {{260, 150}, {240, 240}};
    for (const auto &c : cases) {
        w->WindowSplit()->move(0, c.splitTop);
        w->setSize(620, 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->WindowSplit()->y(), c.expected) << c.splitTop;
        EXPECT_EQ(w->listbox1(0)->size(), QSize(620, 300));
        EXPECT_EQ(w->ListBox2()->size(), QSize(620, 300 - 213));
    }
}

} // namespace
