// Saving timeline documents: the bytes of every section, the atomic save and
// its flags, lines that must stay within 255 bytes, and the packed zone.

#include "FullFileSystem.h"
#include "PrintedMessages.h"
#include "TestSupport.h"
#include "UnnamedFiles.h"
#include "Unprivileged.h"
#include "app/App.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "app/WindowPrefs.h"
#include "document/DocumentWriter.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "platform/Database.h"
#include "platform/FolderItem.h"
#include "platform/MenuDispatcher.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace RecordsModule;

namespace {

// ---- Expected items ----------------------------------------------------------

QByteArray L(const QByteArray &text) { return char(text.size()) + text; }
// A block is its size as decimal text in a length-prefixed line, then the bytes themselves: "text"
// becomes the byte 1, the digit 4 and the four letters. The size is written out in digits, so a
// block may be longer than the 255 bytes that one length byte can express; an empty block is just
// the line "0".
QByteArray B(const QByteArray &bytes) { return L(QByteArray::number(bytes.size())) + bytes; }

// The shift field is not set here. It has no place in the packed text either, as the unpacking
// test further down shows.
std::shared_ptr<ZORVtimezone> zone(const QString &code, bool dst, int x, int y, const QString &place, float hours)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->code = code;
    z->dst = dst;
    z->mapX = x;
    z->mapY = y;
    z->place = place;
    z->zone = hours;
    return z;
}

// The width and height are not arguments: they are derived from the box, with fractions dropped by
// the cast, so a stamp built here cannot disagree with its own box.
std::shared_ptr<stamp> makeStamp(Rect box, const QString &text, bool frame, const QString &font, int size, int mag,
                                 Color c, bool angled, int alignment)
{
    auto s = std::make_shared<stamp>();
    s->box = box;
    s->mytext = text;
    s->frame = frame;
    s->mytextfont = font;
    s->mytextsize = size;
    s->magnification = mag;
    s->mywidth = static_cast<int>(box.width());
    s->myheight = static_cast<int>(box.height());
    s->mycolor = c;
    s->circleisangled = angled;
    s->alignment = alignment;
    return s;
}

// ---- The open document ---------------------------------------------------------

// An empty document with the start-up drawing values, the flags of a
// document that came from a file, and no placement database.
void setEmptyDocument()
{
    // The document lives in globals that outlast a test, so each one a test may touch has to be
    // put back here. Records are numbered from 1 and the arrays have 51 entries, which leaves
    // indexes 1 to 50 for records without growing them. A field added to the document needs its
    // reset here too, or one test's value reaches the next.
    Ecount = Scount = ECategoryCount = ScategoryCount = 0;
    Ename.assign(51, {});
    Etext.assign(51, {});
    Estring.assign(51, {});
    ESeconds.assign(51, ExtFloat());
    Esorted.assign(51, 0);
    Ecategory.assign(51, 0);
    Ecolor.assign(51, RGB(0, 0, 0));
    E_tz.assign(51, nullptr);
    Sname.assign(51, {});
    Stext.assign(51, {});
    Sstring.assign(51, {});
    Sseconds1.assign(51, ExtFloat());
    Sseconds2.assign(51, ExtFloat());
    Ssorted.assign(51, 0);
    Scategory.assign(51, 0);
    Scolor.assign(51, RGB(0, 0, 0));
    S_tz.assign(51, nullptr);
    Ecategorys.assign(21, {});
    EcategoryColor.assign(21, RGB(0, 0, 0));
    SCategorys.assign(21, {});
    ScategoryColor.assign(21, RGB(0, 0, 0));
    // Entry 0 of both category lists is the fixed "No Category", to which the zeros in Ecategory
    // and Scategory refer. Categories made by a test start at 1 and are counted without this
    // entry.
    Ecategorys[0] = SCategorys[0] = QStringLiteral("No Category");
    // The two note lists run in parallel, a name and its text at the same index, so they must keep
    // the same length. There is one note even in an empty document.
    notenames = {QStringLiteral("Note")};
    filenotes = {QString()};
    MediaDic.Clear();
    getfileinfodic.Clear();
    MediaCount = 0;
    D_updateString = QStringLiteral("0");
    // One empty slot each: a test puts its view or window at index 0 without resizing, and for
    // views it must also raise wviewpointscount.
    Wviewpoints.assign(1, nullptr);
    wviewpointscount = 0;
    w_timeline.assign(1, nullptr);
    w_LinePics.assign(1, nullptr);
    T_db.reset();
    NameTextLength = 18;

    using namespace GraphicsModule;
    fontaxis = QStringLiteral("Axis Font");
    fontnames = QStringLiteral("Names Font");
    fontboxes = QStringLiteral("Box Font");
    fontEventsize = 9;
    FontSpanSize = 10;
    fontboxsize = 10;
    CinvertRED = CinvertGreen = CinvertBlue = 85;
    cinvertpercentR = cinvertpercentG = cinvertpercentb = 20;
    cinvertlowR = cinvertlowG = cinvertlowB = 102;
    cinverthighR = cinverthighG = cinverthighB = 153;
    AxisColor = RGB(100, 100, 100);
    BCColor = RGB(180, 100, 100);
    ADColor = RGB(100, 100, 180);
    DoTheCircle = true;
    AxisTextOptionsDefault = 0;
    AxisHashWidthDefault = 30;
    AxisTimeZerodefault.clear();
    AxisIsCentereddefault = false;
    ParametersModule::AxisResYearFile = 4;
    ParametersModule::AxisResMonthFile = 3;
    ParametersModule::AxisResDayFile = 36;
    ParametersModule::AxisResHourFile = 4;
    ParametersModule::AxisResMinFile = 4;

    App::File_tz.reset();
    // The flags start opposite to what a successful save leaves: changed, not saved, code 0. A
    // save that does its work has to flip them, and one that fails has to leave them, so both
    // outcomes can be told apart.
    App::isNotNewFile = true;
    App::iSiTaMediaCopy = false;
    App::theFileIsChanged = true;
    App::thefileissaved = false;
    App::databasefilecode = 0;
    App::newgraphopen = App::newgraphtextopen = false;
    App::window1isnewfile = App::window2isnewfile = false;
    searchNotFirstRecent = false;
}

// The window placement table with one row of distinct values; the columns
// of windows the document does not carry stay empty.
std::shared_ptr<Database> placementDatabase(const QString &folder)
{
    // The global's hold on an earlier database is given up before its file is removed and made
    // anew. Tests that call setSmallDocument in a loop come through here repeatedly with the same
    // folder.
    T_db.reset();
    const QString file = folder + QStringLiteral("/placements.sqlite");
    QFile::remove(file);
    auto db = std::make_shared<Database>(file);
    EXPECT_TRUE(db->CreateDatabaseFile());
    EXPECT_TRUE(db->SQLExecute(WindowPrefs::CreateTable));
    // The order of the columns is the order of the values below. The last digit of each number
    // tells its column: 1 for T, 2 for L, 3 for H and 4 for W. wcategoriesW stands before
    // wcategoriesH, which is why 54 comes before 53. The one negative number, -92, checks that a
    // sign survives.
    const QStringList columns{"window1T", "window1L", "window2T", "window2L", "window3T", "window3L", "window3H",
                              "window3W", "spanlistT", "spanlistL", "spanlistH", "spanlistW", "wcategoriesT",
                              "wcategoriesL", "wcategoriesW", "wcategoriesH", "wglobalsettingsT", "wglobalsettingsL",
                              "wgetmediaT", "wgetmediaL", "wshowmediaT", "wshowmediaL", "wshowmediaH", "wshowmediaW",
                              "wmedialistT", "wmedialistL", "wmedialistH", "wmedialistW", "NGtext", "NGraph"};
    const QVariantList values{11, 12, 21, 22, 31, 32, 33, 34, 41, 42, 43, 44, 51, 52, 54, 53, 61, 62, 71, 72,
                              81, 82, 83, 84, 91, -92, 93, 94, "NGT,100,110,200,520", "NG,40,60,300,500"};
    // One placeholder for each value; the column list must have the same length, thirty at
    // present, or the insert fails.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    EXPECT_TRUE(db->SQLExecute(
        QStringLiteral("INSERT INTO windowprefs (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), values));
    EXPECT_TRUE(db->Commit());
    return db;
}

// Two events (one with a zone), a span, categories, two notes, media on an
// event and on a span, a saved view with a line stamp and a clock stamp, and
// the placement row.
void setSmallDocument(const QString &folder)
{
    // Starting from the empty document makes this repeatable: a test can call it again in a loop
    // and lose the changes of the round before.
    setEmptyDocument();
    App::File_tz = zone(QStringLiteral("EST"), false, 120, 80, QStringLiteral("New York"), -5);
    Ecount = 2;
    Estring[1] = QStringLiteral("2001,03,04,10,20,30");
    // The accented letter makes the byte length differ from the character count: ten characters,
    // eleven bytes in UTF-8. A length byte counted in characters would be one short.
    Ename[1] = QStringLiteral("Crête trip");
    Ecolor[1] = RGB(10, 20, 30);
    Ecategory[1] = 1;
    Etext[1] = QStringLiteral("First line\rsecond ü");
    // Event 1 has a zone and event 2 keeps its null pointer, so the zone lines of one document
    // cover both cases. The empty place gives two tabs in a row in the packed text.
    E_tz[1] = zone(QStringLiteral("CET+"), true, -150, -150, QString(), 1);
    Estring[2] = QStringLiteral("1999,12,31,23,59,59");
    Ename[2] = QStringLiteral("Eve");
    Ecolor[2] = RGB(255, 0, 128);
    Esorted[1] = 2; // event 2 is the earlier one
    Esorted[2] = 1;
    ECategoryCount = 1;
    Ecategorys[1] = QStringLiteral("Travel");
    EcategoryColor[1] = RGB(1, 2, 3);

    Scount = 1;
    Sstring[1][1] = QStringLiteral("2000,01,01,00,00,00");
    Sstring[1][2] = QStringLiteral("2000,02,01,00,00,00");
    Sname[1] = QStringLiteral("Winter");
    Scolor[1] = RGB(5, 6, 7);
    Scategory[1] = 1;
    Stext[1] = QStringLiteral("Cold");
    Ssorted[0] = Ssorted[1] = 1;
    ScategoryCount = 1;
    SCategorys[1] = QStringLiteral("Seasons");
    ScategoryColor[1] = RGB(9, 8, 7);
    D_updateString = QStringLiteral("0,1");

    notenames = {QStringLiteral("Note"), QStringLiteral("Ideas")};
    filenotes = {QString(), QStringLiteral("Look up dates")};

    // An entry is four flags, a semicolon, then media as a kind letter, a tab and a name, with two
    // tabs between one medium and the next. The path is held in the other dictionary, under the
    // record's key, the letter and the name joined: "E1", "p" and "map.png" give "E1pmap.png". A
    // name changed in one dictionary must be changed in the other.
    MediaDic.SetValue(QStringLiteral("E1"), QStringLiteral("01,00,00,01;p\tmap.png\t\tw\thttp://example.org"));
    getfileinfodic.SetValue(QStringLiteral("E1pmap.png"), QStringLiteral("/pics/map.png"));
    getfileinfodic.SetValue(QStringLiteral("E1whttp://example.org"), QStringLiteral("http://example.org"));
    MediaDic.SetValue(QStringLiteral("S1"), QStringLiteral("00,01,00,00;s\tsong.mp3"));
    getfileinfodic.SetValue(QStringLiteral("S1ssong.mp3"), QStringLiteral("/music/song.mp3"));
    // Two media on event 1 and one on span 1; the number is kept by hand and does not follow the
    // dictionary.
    MediaCount = 3;

    auto v = std::make_shared<windowViewPoint>();
    v->dimensions = QStringLiteral("44,-12,400,700");
    v->starttime = QStringLiteral("1999,12,01,00,00,00");
    v->endtime = QStringLiteral("2001,04,01,00,00,00");
    v->name = QStringLiteral("Overview");
    v->setableMargins = QStringLiteral("15,20");
    v->PlotExcessSpans = true;
    v->windowActionsE = QStringLiteral("ALL;");
    v->myaxiscolor = RGB(100, 100, 100);
    v->mybccolor = RGB(180, 100, 100);
    v->myadcolor = RGB(100, 100, 180);
    v->AxisHashWidth = 30;
    v->AxisTextOption = 2;
    v->AxisZeroTime = QStringLiteral("2000,01,01,00,00,00");
    v->AxisIsByDate = true;
    v->AxisbyDateStart = QStringLiteral("2000,01,01");
    v->AxisByDateAdd = QStringLiteral("0,1,0");
    v->AxisParameters = QStringLiteral("4,3,36,4,4");
    // The two stamps differ on purpose in text, frame, angle, alignment and sign of magnification,
    // the second with an empty text. Each list has its own count beside it, which must be raised
    // by hand for the writer to see the stamp.
    v->Stamps_L[0] = makeStamp(Rect(10, 20, 110, 60), QStringLiteral("Stamp ü"), true, QStringLiteral("Sans"), 12, 1,
                               RGB(1, 2, 3), false, 2);
    v->stamps_Lcount = 1;
    v->Stamps_C[0] = makeStamp(Rect(-5, 7, 95, 27), QString(), false, QStringLiteral("Serif"), 9, -1,
                               RGB(200, 0, 0), true, 0);
    v->stamps_Ccount = 1;
    Wviewpoints[0] = v;
    wviewpointscount = 1;

    T_db = placementDatabase(folder);
    // As a document just read leaves them: the editors go to the row's
    // placements when they next come forward.
    App::window1isnewfile = App::window2isnewfile = true;
}

// ---- Reading a document back ---------------------------------------------------

// The lines of a document, section by section, walked in the order they are
// written; complete is true only when the walk ends exactly at the last byte.
struct Walked {
    // Lists for just those lines that tests look at; the walk reads the others as well, to stay in
    // step, and drops them. Entries count from 0, so event 2 is entry 1 of events, whereas note 1
    // is entry 1 of noteNames, because the notes themselves start at 0.
    QList<QByteArray> events, spans, eventCategories, spanCategories, fonts, noteNames, mediaKeys, windowData,
        display, viewNames, stampFonts, fontGlobals;
    bool complete = false;
};

// Reads the format on its own, without the application's reader, so an error shared by writer and
// reader cannot hide. There are no markers to find the way by: each section is reached only by
// reading the one before it exactly, and a single field too many or too few throws off what
// follows. A change of the file format has to be made here as well.
Walked walkDocument(const QByteArray &doc)
{
    Walked w;
    BinaryStream in(doc);
    const auto line = [&in] { return in.ReadPStringBytes(); };
    // The size comes from a line of digits. A line that is no number counts as 0, and then nothing
    // more is read.
    const auto block = [&in, &line] { return in.Read(line().toInt()); };
    // Events and spans share this layout: a count, that many record lines, as many texts, as many
    // zone lines, then a count of categories and their lines. Texts and zones are three separate
    // runs with the record lines, not interleaved record by record.
    const auto records = [&](QList<QByteArray> &lines, QList<QByteArray> &categories) {
        const int n = line().toInt();
        for (int j = 0; j < n; ++j)
            lines << line();
        for (int j = 0; j < n; ++j)
            block();
        for (int j = 0; j < n; ++j)
            line();
        const int c = line().toInt();
        for (int k = 0; k < c; ++k)
            categories << line();
    };
    line();
    line();
    records(w.events, w.eventCategories);
    records(w.spans, w.spanCategories);
    block();
    for (int i = 0; i < 3; ++i)
        w.fonts << line();
    line();
    // The stored number is the highest note index, not the number of notes: two notes are stored
    // as 1, hence the loop that includes u.
    const int u = line().toInt();
    for (int j = 0; j <= u; ++j) {
        w.noteNames << line();
        block();
    }
    // The line holds two numbers, as in "3,3"; the first is the number of groups, one for each
    // record with media.
    const int groups = line().split(',').value(0).toInt();
    for (int g = 0; g < groups; ++g) {
        line();
        block();
        // The check for reading past the end is needed here: in a document cut short the
        // terminator never comes, and the loop would otherwise go on adding keys for good.
        for (QByteArray key = line(); key != "allforthat" && !in.ReadPastEnd(); key = line()) {
            w.mediaKeys << key;
            block();
        }
        // Event groups end in a plain line "allforthat", which is no number and so reads as size
        // 0. Span groups end in a block, where the line "10" is read first and then the ten
        // letters. Reading a block leaves the stream at the right place after both.
        block(); // either terminator reads as an empty or a 10-byte block
    }
    for (int i = 0; i < 13; ++i)
        w.windowData << line();
    for (int i = 0; i < 5; ++i)
        w.display << line();
    if (!in.Eof()) {
        // The first six characters, "VIEWS,", are skipped to get at the number: "VIEWS,0" gives 0.
        const int views = line().mid(6).toInt();
        for (int v = 0; v < views; ++v)
            for (int field = 0; field < 19; ++field) {
                // Each view has nineteen fields. The two filter strings can outgrow a line, so
                // they are blocks, and reading them as lines would leave their bytes to be taken
                // for the next field.
                if (field == 6 || field == 7) {
                    block(); // the two filter strings
                    continue;
                }
                const QByteArray l = line();
                if (field == 3)
                    w.viewNames << l;
            }
        line();
        // The stamps do not stand with their views: they follow after the fields of the last view,
        // view by view, the line stamps first and the clock stamps second. That is why the clock
        // stamp's font is entry 1 of stampFonts in the small document.
        for (int v = 0; v < views; ++v)
            for (int list = 0; list < 2; ++list)
                for (int n = in.ReadLong(), k = 0; k < n; ++k) {
                    // Within a stamp, numbers are four-byte integers, while the font and one more
                    // field are lines. The text has a four-byte length in front of it, not a line
                    // of digits as blocks have.
                    for (int i = 0; i < 4; ++i)
                        in.ReadLong();
                    in.Read(in.ReadLong());
                    in.ReadBoolean();
                    w.stampFonts << line();
                    for (int i = 0; i < 4; ++i)
                        in.ReadLong();
                    line();
                    in.ReadBoolean();
                    in.ReadLong();
                }
        line();
        for (int i = 0; i < 4; ++i)
            line();
        line();
        for (int i = 0; i < 3; ++i)
            w.fontGlobals << line();
        for (int i = 0; i < 15; ++i)
            in.ReadLong();
        in.ReadBoolean();
        for (int i = 0; i < 5; ++i)
            line();
    }
    // Both halves are needed: a document that is too short trips the first, one with bytes left
    // over trips the second.
    w.complete = !in.ReadPastEnd() && in.Eof();
    return w;
}

// ---- The fixture ------------------------------------------------------------------

class WriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        target = dir.path() + QStringLiteral("/doc.zorv");
        setEmptyDocument();
    }

    // This runs while the temporary folder still exists, so the placement database kept in it is
    // let go before the folder is removed.
    void TearDown() override { setEmptyDocument(); }

    // Saves to the target; the file's bytes, or nothing when the save failed.
    QByteArray save()
    {
        // The target is read back whatever the outcome, so when an older file survives a failed
        // save, its bytes are what comes back. Tests therefore look at saved to learn how the save
        // went, and one of them compares the result with "old document".
        saved = App::Savethefile(FolderItem(target));
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A golden file that cannot be opened reads as empty, so the comparison with a written
    // document fails instead of being skipped.
    static QByteArray golden(const QString &name)
    {
        QFile f(TestSupport::dataPath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // ZORV_WRITE_GOLDEN=1 stores a new golden file, to be checked by hand.
    static void maybeStoreGolden(const QString &name, const QByteArray &bytes)
    {
        // Called before the comparison, so with the variable set a test compares the document with
        // the file it has just stored and passes. Such a run proves nothing about the bytes, which
        // is why they must be looked at by hand.
        if (qEnvironmentVariableIsSet("ZORV_WRITE_GOLDEN")) {
            QFile f(TestSupport::dataPath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
    }

    QTemporaryDir dir;
    QString target;
    // The outcome of the latest save. Tests that call Savethefile directly set it themselves.
    bool saved = false;
};

// The "Sys," line holds the screen's available height and width; the golden
// files hold them as 800 by 800, so a document made on another screen is
// compared with its own screen's line put back to those values.
QByteArray withGoldenScreen(const QByteArray &doc)
{
    // Without a screen the empty rectangle gives "Sys,0,0".
    const QScreen *screen = QGuiApplication::screens().value(0);
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    // The line is rebuilt with its length byte, since that changes with the numbers:
    // "Sys,1040,1920" has 13 bytes, "Sys,800,800" has 11. Replacing the digits alone would leave a
    // wrong length. The "WindowData" line is matched along with it, so the same bytes in a text
    // elsewhere are left alone.
    const QByteArray own = L("Sys," + QByteArray::number(avail.height()) + ',' + QByteArray::number(avail.width()));
    EXPECT_TRUE(doc.contains(L("WindowData") + own));
    QByteArray d = doc;
    return d.replace(L("WindowData") + own, L("WindowData") + L("Sys,800,800"));
}

TEST_F(WriterTest, SmallDocumentWithEverySectionMatchesGoldenFile)
{
    setSmallDocument(dir.path());
    const QByteArray doc = withGoldenScreen(save());
    ASSERT_TRUE(saved);
    maybeStoreGolden(QStringLiteral("writer_full.zorv"), doc);
    EXPECT_EQ(doc, golden(QStringLiteral("writer_full.zorv")));
    EXPECT_TRUE(walkDocument(doc).complete);
    // A save with nothing shortened and nothing failed shows no dialog.
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(WriterTest, EmptyDocumentWithoutPlacementRowMatchesGoldenFile)
{
    const QByteArray doc = withGoldenScreen(save());
    ASSERT_TRUE(saved);
    maybeStoreGolden(QStringLiteral("writer_empty.zorv"), doc);
    EXPECT_EQ(doc, golden(QStringLiteral("writer_empty.zorv")));
    const Walked w = walkDocument(doc);
    EXPECT_TRUE(w.complete);
    // Without a placement row every window line is still there, with zeros.
    EXPECT_EQ(w.windowData.value(4), "LE,0,0,0,0");
    EXPECT_EQ(w.display, QList<QByteArray>({"MorePara", "dothecircle;true", "EndMpara", "", ""}));
    // No saved view: an empty views section, and the document's axis
    // defaults, font globals and unit thresholds after it all the same.
    EXPECT_TRUE(doc.contains(L("VIEWS,0") + L("StampData") + L("ENDVIEWS") + L("AxisDefaults")));
    EXPECT_TRUE(doc.endsWith(L("4,3,36,4,4")));
    // The stored order is names, axis, boxes, which differs from the order in which
    // setEmptyDocument sets them.
    EXPECT_EQ(w.fontGlobals, QList<QByteArray>({"Names Font", "Axis Font", "Box Font"}));
}

TEST_F(WriterTest, FourByteIntegersAreBigEndian)
{
    setSmallDocument(dir.path());
    // Four different bytes in one number show up a swap of any two of them. A value such as 10
    // would not tell a right order from a half-swapped one as clearly.
    Wviewpoints[0]->Stamps_L[0]->box = Rect(0x01020304, 20, 110, 60);
    Wviewpoints[0]->stamps_Ccount = 0;
    const QByteArray doc = save();
    // The twelve bytes are the count 1, then 0x01020304, then 20 as 0x14. The length has to be
    // given, because the text begins with a zero byte and would otherwise be taken as empty.
    const QByteArray expected = L("StampData") + QByteArray("\x00\x00\x00\x01\x01\x02\x03\x04\x00\x00\x00\x14", 12);
    EXPECT_TRUE(doc.contains(expected));
    // The clock list's count of 0, then a clock-view stamp's magnification of -1 elsewhere.
    Wviewpoints[0]->stamps_Ccount = 1;
    // After the font name come the size 9 and the magnification -1, which in two's complement is
    // four bytes of 0xff.
    EXPECT_TRUE(save().contains(L("Serif") + QByteArray("\x00\x00\x00\x09\xff\xff\xff\xff", 8)));
}

TEST_F(WriterTest, SuccessfulSaveUpdatesDocumentFlags)
{
    struct Case {
        bool mediaCopy;
        bool changedAfter, savedAfter;
        int databaseCodeAfter;
    };
    // After an ordinary save the document counts as unchanged and saved, with code 1. After a
    // media copy these three keep the values from setEmptyDocument, because the open document
    // itself has not been stored. The copy flag is cleared either way, so it holds for one save.
    for (const Case &c : {Case{false, false, true, 1}, Case{true, true, false, 0}}) {
        setEmptyDocument();
        App::iSiTaMediaCopy = c.mediaCopy;
        save();
        EXPECT_TRUE(saved);
        EXPECT_FALSE(App::iSiTaMediaCopy);
        EXPECT_EQ(App::theFileIsChanged, c.changedAfter) << "media copy " << c.mediaCopy;
        EXPECT_EQ(App::thefileissaved, c.savedAfter) << "media copy " << c.mediaCopy;
        EXPECT_EQ(App::databasefilecode, c.databaseCodeAfter) << "media copy " << c.mediaCopy;
        EXPECT_TRUE(searchNotFirstRecent);
    }
}

TEST_F(WriterTest, SavingANewDocumentEntersItInTheRecentFiles)
{
    // The menu, its handlers and the menu bar belong to the whole process. They are set up here
    // for the list of recent files and taken down by the last three lines; an early return between
    // the two would leave them for the tests that follow.
    Menu::ReleaseInstance();
    Startup::_Startup();
    App::RecentFilesCount = 0;
    App::isNotNewFile = false;
    save();
    EXPECT_TRUE(saved);
    // Stops the test before entry 0 is read from a list that may have stayed empty.
    ASSERT_GE(App::RecentFilesCount, 1);
    EXPECT_EQ(App::RecentFilesNAMES[0], QStringLiteral("doc.zorv"));
    // A document that came from a file leaves the list alone.
    App::RecentFilesCount = 0;
    // The same save with the flag for an existing document: the count stays at 0, so the flag, not
    // the save as such, decides about the entry.
    App::isNotNewFile = true;
    save();
    EXPECT_EQ(App::RecentFilesCount, 0);
    MenuDispatcher::clearAppMenuHandlers();
    App::setMenuBar(nullptr);
    Menu::ReleaseInstance();
}

// The one dialog of a failed save: its message, and the reason in plain
// words as its explanation.
void expectSaveFailureSaid(const QString &reason)
{
    // Exactly one dialog is expected, so a test with several saves has to clear the recorded
    // dialogs before the one that should fail. The assertion leaves just this helper, before the
    // first dialog is read; the calling test goes on.
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    EXPECT_EQ(ScriptedDialogs::shown()[0].message, QStringLiteral("could not save file."));
    EXPECT_EQ(ScriptedDialogs::shown()[0].explanation, reason);
}

const QString kNoPermission = QStringLiteral("You do not have permission to write in that folder.");
const QString kNoSpace = QStringLiteral("There is no space left on the disk.");

TEST_F(WriterTest, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile)
{
    // Nobody must reach the folder that refuses the save.
    const QString reachable = Unprivileged::temporaryFolder();
    if (reachable.isEmpty())
        GTEST_SKIP() << Unprivileged::noTemporaryFolder();
    // The fixture's own folder will not do here, because a QTemporaryDir is open to its owner
    // alone and another user could not even enter it.
    QTemporaryDir shared(reachable + QStringLiteral("/zorv-ro-XXXXXX"));
    ASSERT_TRUE(shared.isValid());
    target = shared.path() + QStringLiteral("/doc.zorv");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old document");
    }
    // The file is anyone's to change: only the folder refuses.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    // Read and execute for everyone, write for no one: the folder can be entered and listed, but
    // no entry can be created, renamed or removed in it. That is what stops a save that puts a new
    // file in place of the old one.
    QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The placement database goes to the fixture's folder, since the shared one no longer takes
    // new files and is checked below to hold nothing but the document.
    setSmallDocument(dir.path());
    // Marked as a new document, which a successful save would enter in the recent files; the count
    // below must still be 0.
    App::isNotNewFile = false;
    App::RecentFilesCount = 0;
    QString printed;
    {
        // The inner block ends both helper objects before the permissions are put back and the
        // results checked. The printed text is fetched while the object that collects it still
        // lives.
        Unprivileged nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "cannot drop privileges";
        const PrintedMessages terminal;
        saved = App::Savethefile(FolderItem(target));
        printed = terminal.text();
    }
    // The folder must be writable again, or the temporary folder's own clean-up could not remove
    // the document from it.
    QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    expectSaveFailureSaid(kNoPermission);
    EXPECT_EQ(printed, QString()) << "the user is told in the box, not on the terminal";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old document");
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.zorv")});
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(App::thefileissaved);
    EXPECT_EQ(App::databasefilecode, 0);
    EXPECT_EQ(App::RecentFilesCount, 0);
    EXPECT_FALSE(searchNotFirstRecent);
}

// A save that fails after the old document was there: reported, the old
// bytes whole, no temporary file left, the document still unsaved.
void expectFailedSaveKeeps(bool saved, const QString &target, const QByteArray &old, const QString &reason)
{
    // Shared by the tests of failed saves that start from an existing file. The flags are checked
    // as well, so a caller sets them to changed and not saved before its save.
    EXPECT_FALSE(saved);
    expectSaveFailureSaid(reason);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // The pattern with the leading dot and the Hidden flag also find a leftover temporary file
    // with a hidden name. Other files in the folder, such as the filler or the placement database,
    // do not match and do no harm.
    EXPECT_EQ(QDir(QFileInfo(target).path()).entryList({QStringLiteral("doc.zorv*"), QStringLiteral(".doc.zorv*")},
                                                        QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("doc.zorv")});
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(App::thefileissaved);
}

// A small document fits in any write buffer: only a real file system, full
// or mounted read-only (which stops the superuser too), shows that its bytes
// are checked before the old file goes, and that the user learns why.
TEST_F(WriterTest, SaveOntoAFullOrReadOnlyDiskFailsSaysWhyAndKeepsTheOldDocument)
{
    // Each case brings its way to spoil the disk, the reason the user should read, and the entries
    // expected afterwards. The filler is the file that takes up the space, so on the full disk it
    // belongs to the right result.
    const struct {
        const char *what;
        std::function<bool(const FullFileSystem &)> spoil;
        QString reason;
        QStringList entries;
    } cases[] = {
        {"full", [](const FullFileSystem &d) { return d.fill(); }, kNoSpace,
         {QStringLiteral("doc.zorv"), QStringLiteral("filler")}},
        {"read-only", [](const FullFileSystem &d) { return d.makeReadOnly(); },
         QStringLiteral("The disk is read-only."), {QStringLiteral("doc.zorv")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FullFileSystem disk;
        if (!disk.available())
            GTEST_SKIP() << disk.skipReason();
        target = disk.filePath(QStringLiteral("doc.zorv"));
        // The first save goes through while the disk still works and gives the bytes that must
        // survive. Only then is the disk spoiled and the document changed.
        const QByteArray old = save();
        ASSERT_TRUE(saved);
        ASSERT_FALSE(old.isEmpty());
        ASSERT_TRUE(c.spoil(disk));
        setSmallDocument(dir.path());
        App::theFileIsChanged = true;
        App::thefileissaved = false;
        // Drops dialogs from before this save, since the check that follows counts exactly one.
        ScriptedDialogs::clear();
        saved = App::Savethefile(FolderItem(target));
        expectFailedSaveKeeps(saved, target, old, c.reason);
        EXPECT_EQ(disk.entries(), c.entries);
    }
}

TEST_F(WriterTest, ADiskThatFillsFailsTheSaveWhereverItHappens)
{
    // The writer's seam for a failing disk: it takes `room` bytes, then no more.
    const struct {
        const char *what;
        qint64 room;
        bool large;
    } cases[] = {
        {"no room at all", 0, false},
        {"room for part of a small document", 100, false},
        {"room for most of a large document", 200 * 1024, true},
    };
    // Takes the hook away on each way out of the test, a failed assertion included. The hook
    // refers to local variables here and must not be called once they are gone; for the same
    // reason no save may run between the end of a round and the setting of the next hook.
    const struct NoHookAfter {
        ~NoHookAfter() { AtomicWriter::setWriteHook(nullptr); }
    } noHookAfter;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("old document");
        }
        setSmallDocument(dir.path());
        // 300 * 1024 one-byte characters make the document larger than the 200 * 1024 bytes of
        // room, so the disk fills in the middle of this text.
        if (c.large)
            Etext[1] = QString(300 * 1024, QLatin1Char('x'));
        App::theFileIsChanged = true;
        App::thefileissaved = false;
        ScriptedDialogs::clear();
        qint64 used = 0;
        AtomicWriter::setWriteHook([&](qint64 wanted) {
            // Takes what still fits and no more. With room for 100 bytes and writes of 60, the
            // first takes 60, the second 40 and the next 0, so the writer meets a short write as
            // well as a refused one.
            const qint64 taken = std::clamp<qint64>(c.room - used, 0, wanted);
            used += taken;
            return taken;
        });
        saved = App::Savethefile(FolderItem(target));
        // The room was used to the last byte: the save went on writing up to the limit and did not
        // fail earlier for another reason.
        EXPECT_EQ(used, c.room);
        expectFailedSaveKeeps(saved, target, "old document", kNoSpace);
    }
}

namespace {

// The immutable flag on a file for as long as this lives: then nobody, the
// superuser included, may change or replace the file. ok() is false where
// the flag cannot be set (not root, or a file system without it).
class ImmutableFile {
public:
    // Opening for reading is enough to get and set the flags. The descriptor is kept open for the
    // object's whole life, because the file could not be opened for writing later, and it is not
    // passed on to child processes.
    explicit ImmutableFile(const QString &path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        // The steps depend on one another from left to right: a file that did not open is not
        // asked for its flags, and flags that could not be read are not written. m_flags keeps the
        // original value without the new bit, which is what the destructor writes back.
        m_ok = m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0 && setFlags(m_flags | FS_IMMUTABLE_FL);
    }
    ~ImmutableFile()
    {
        // The flags go back only if they were changed, and before the descriptor is closed. A file
        // left immutable could be neither rewritten in a later round nor removed with its folder,
        // so a failure here is reported.
        if (m_ok) {
            EXPECT_TRUE(setFlags(m_flags));
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would restore the flags and close the same descriptor a second time.
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;
    bool ok() const { return m_ok; }

private:
    // The flags are taken by value, so the call gets the address of a local copy and the stored
    // original stays as it was.
    bool setFlags(int flags) const { return ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0; }

    int m_fd;
    int m_flags = 0;
    bool m_ok = false;
};

} // namespace

// A file the user may not change, in a folder the user may write in: the
// reason is the file's, not the folder's. Permission bits do not stop the
// superuser, so the first case acts as nobody; an immutable file stops the
// superuser too.
TEST_F(WriterTest, SaveOverAFileTheUserMayNotChangeSaysSoAndKeepsIt)
{
    const struct {
        const char *what;
        bool immutable;
    } cases[] = {{"a read-only file", false}, {"an immutable file", true}};
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                     | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                     | QFileDevice::ExeOther;
    // Nobody must reach the folder, to be refused by the file alone.
    const QString reachable = Unprivileged::temporaryFolder();
    if (reachable.isEmpty())
        GTEST_SKIP() << Unprivileged::noTemporaryFolder();
    QTemporaryDir folder(reachable + QStringLiteral("/zorv-open-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    target = folder.filePath(QStringLiteral("doc.zorv"));
    // Everyone may write in the folder, so a refusal can come only from the file.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), all));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("old document");
        }
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // The placement database lands beside the document this time; its name does not match the
        // patterns by which leftovers are looked for.
        setSmallDocument(folder.path());
        App::theFileIsChanged = true;
        App::thefileissaved = false;
        ScriptedDialogs::clear();
        if (c.immutable) {
            // Lives to the end of this branch: the flag is off again before the results are
            // checked and before the next write to the file.
            const ImmutableFile immutable(target);
            if (!immutable.ok())
                GTEST_SKIP() << "cannot make a file immutable here (needs root and a file system with the flag)";
            saved = App::Savethefile(FolderItem(target));
        } else {
            Unprivileged nobody;
            if (!nobody.ok())
                GTEST_SKIP() << "cannot drop privileges";
            saved = App::Savethefile(FolderItem(target));
        }
        expectFailedSaveKeeps(saved, target, "old document", QStringLiteral("You do not have permission to change the file."));
        // Gives the owner write permission back, so that opening the file for writing at the start
        // of the next round is not refused by the bits set above.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// The folder is flushed after the rename: a save whose folder the disk
// fails to store is not reported as done (the seam stands in for the disk).
TEST_F(WriterTest, ASaveWhoseFolderCannotBeStoredFailsAndSaysWhy)
{
    const struct NoHookAfter {
        ~NoHookAfter() { AtomicWriter::setStepHook(nullptr); }
    } noHookAfter;
    // The hook answers each step with an error number, 0 meaning that the step goes ahead. Just
    // the flush of the folder fails, so the writing and the rename before it have already taken
    // place.
    AtomicWriter::setStepHook([](AtomicWriter::Step step) { return step == AtomicWriter::Step::SyncFolder ? EIO : 0; });
    setSmallDocument(dir.path());
    App::theFileIsChanged = true;
    App::thefileissaved = false;
    saved = App::Savethefile(FolderItem(target));
    // The bytes are on disk under the right name by now, yet the document must still count as
    // unsaved, so that the user is led to save again.
    EXPECT_FALSE(saved);
    expectSaveFailureSaid(QStringLiteral("The disk reported an error."));
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(App::thefileissaved);
}

// ---- A save cut off -----------------------------------------------------------

namespace {

// Sent by the stopped process and looked for by the test that started it. The text must not occur
// in the ordinary output of the test run, or the process would be killed too early.
const QByteArray kStopped = "save stopped part way\n";
constexpr qint64 kMegabyte = 1024 * 1024;

} // namespace

// Run by WriterTest.ASaveKilledPartWayLeavesOnlyTheDocument in a process of
// its own: saves a document of 3 MB (three texts of 1 MB) to
// ZORV_SAVE_TARGET through the real writer and, at the write that would take
// it past ZORV_SAVE_STOP_AFTER bytes, says so on its standard output and
// stops for good, to be killed there.
TEST_F(WriterTest, DISABLED_SaveThatStopsPartWay)
{
    target = qEnvironmentVariable("ZORV_SAVE_TARGET");
    ASSERT_FALSE(target.isEmpty()) << "run only by the kill test";
    const qint64 stopAfter = qEnvironmentVariable("ZORV_SAVE_STOP_AFTER").toLongLong();
    setSmallDocument(dir.path());
    // One-byte characters, so each text is exactly one megabyte in the file, and with the other
    // sections the document is a little over three.
    Etext[1] = Etext[2] = Stext[1] = QString(kMegabyte, QLatin1Char('x'));
    qint64 written = 0;
    AtomicWriter::setWriteHook([&](qint64 wanted) {
        // The sum is tested before the bytes are let through, so the limit is never passed. With a
        // limit of 0 the very first write stops; with one and a half megabytes the stop comes
        // during the second megabyte. The message goes out by a direct system call, which no
        // output buffer can hold back.
        if (written + wanted > stopAfter) {
            (void)!::write(STDOUT_FILENO, kStopped.constData(), size_t(kStopped.size()));
            // pause returns when a signal has been handled, so it stands in an endless loop: the
            // process must not go on to finish the save.
            for (;;)
                ::pause();
        }
        written += wanted;
        return wanted;
    });
    App::Savethefile(FolderItem(target));
    // Reached only when the document was too small for the limit. The process then ends without
    // the message, and the test that waits for it fails.
    ADD_FAILURE() << "the save ended before " << stopAfter << " bytes were written";
}

// A save killed while it writes leaves the folder as it was: the old
// document whole, or no file at all for a new one; no temporary file.
TEST_F(WriterTest, ASaveKilledPartWayLeavesOnlyTheDocument)
{
    // An unnamed file disappears with the process that holds it open, even when that is killed.
    // Where the file system has none, a leftover would be possible and the check below could not
    // hold.
    if (!makesUnnamedFiles(dir.path()))
        GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " makes no unnamed files";
    const struct {
        const char *what;
        bool old;
        // The largest limit, 3,145,728 bytes, is still reached, because the three texts alone fill
        // it and the lines of the document come on top.
        qint64 stopAfter;
    } cases[] = {
        {"a new document, before its first byte", false, 0},
        {"a new document, after its first megabyte", false, 3 * kMegabyte / 2},
        {"over the old document, before its first byte", true, 0},
        {"over the old document, after its first megabyte", true, 3 * kMegabyte / 2},
        {"over the old document, before its last megabyte", true, 3 * kMegabyte},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        if (c.old) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old document");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORV_SAVE_TARGET"), target);
        env.insert(QStringLiteral("ZORV_SAVE_STOP_AFTER"), QString::number(c.stopAfter));
        child.setProcessEnvironment(env);
        // The same test program is started again and told to run this one test. Without the first
        // option the DISABLED_ in its name would keep it from running; a renamed test must be
        // renamed here too.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=WriterTest.DISABLED_SaveThatStopsPartWay")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        // The output may come in pieces, so it is gathered until the message is whole. There is no
        // time limit; the wait ends without the message only when the process gives no more
        // output, and the next assertion then shows what it said.
        while (!said.contains(kStopped) && child.waitForReadyRead(-1))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains(kStopped)) << said.toStdString() << child.readAllStandardError().toStdString();
        // On Unix this sends SIGKILL, which cannot be handled: no destructor or clean-up code runs
        // in the process, so whatever it had in the folder stays as it was.
        child.kill();
        ASSERT_TRUE(child.waitForFinished(-1));
        // Confirms that the process was ended by the kill and had not finished on its own.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        // The stopped process has a fixture and temporary folder of its own for the placement
        // database, so this folder should hold the document and nothing else. Hidden and system
        // entries are listed too, to find a temporary file under such a name.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        EXPECT_EQ(left, c.old ? QStringList{QStringLiteral("doc.zorv")} : QStringList());
        if (c.old) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "old document");
        }
    }
}

// Each name too long for a line is cut there at a character boundary, and
// the message after the save names what was cut as the user knows it: a
// record by its number, a view by its name (a long one cut in the middle,
// so that the message stays narrower than the screen).
TEST_F(WriterTest, OverlongNamesAreShortenedAtACharacterBoundaryAndReported)
{
    const QString longName = QString(300, QChar(0x00E9)); // 600 bytes of "é"
    struct Case {
        const char *what;
        // set makes one name too long, and line picks the line that carries it from the walked
        // document. What stands between prefix and suffix is the shortened name; these parts hold
        // the record's other fields, which must come through whole.
        std::function<void()> set;
        std::function<QByteArray(const Walked &)> line;
        QByteArray prefix, suffix;
        const char *told; // the message's end, as a pattern
    };
    const QList<Case> cases{
        {"event 2", [&] { Ename[2] = longName; }, [](const Walked &w) { return w.events.value(1); },
         "1999,12,31,23,59,59;1;", ";255,0,128;0", ": event 2\\.$"},
        {"span 1", [&] { Sname[1] = longName; }, [](const Walked &w) { return w.spans.value(0); },
         "2000,01,01,00,00,00;2000,02,01,00,00,00;1;", ";5,6,7;1", ": span 1\\.$"},
        {"event category 1", [&] { Ecategorys[1] = longName; },
         [](const Walked &w) { return w.eventCategories.value(0); }, "", ";1,2,3", ": event category 1\\.$"},
        {"span category 1", [&] { SCategorys[1] = longName; },
         [](const Walked &w) { return w.spanCategories.value(0); }, "", ";9,8,7", ": span category 1\\.$"},
        {"note 1", [&] { notenames[1] = longName; }, [](const Walked &w) { return w.noteNames.value(1); }, "", "",
         ": note 1\\.$"},
        {"font name", [&] { GraphicsModule::fontnames = longName; },
         [](const Walked &w) { return w.fontGlobals.value(0); }, "", "", ": font name\\.$"},
        {"view", [&] { Wviewpoints[0]->name = longName; }, [](const Walked &w) { return w.viewNames.value(0); },
         "", "", ": view \"é{5,30}…é{5,30}\"\\.$"},
        {"stamp font", [&] { Wviewpoints[0]->Stamps_C[0]->mytextfont = longName; },
         [](const Walked &w) { return w.stampFonts.value(1); }, "", "", ": stamp font in view \"Overview\"\\.$"},
    };
    for (const Case &c : cases) {
        // Starts each round afresh, so that one name alone is too long and the message has one
        // thing to report.
        setSmallDocument(dir.path());
        c.set();
        ScriptedDialogs::clear();
        const Walked w = walkDocument(save());
        EXPECT_TRUE(saved) << c.what;
        EXPECT_TRUE(w.complete) << c.what;
        const QByteArray line = c.line(w);
        // The limit is 255 bytes, but a two-byte letter may not fit in the last one. For event 2
        // the prefix takes 22 bytes and the suffix 12, which leaves 221; 110 letters fill 220 of
        // them, and the line ends up with 254.
        EXPECT_GE(line.size(), 254) << c.what;
        EXPECT_TRUE(line.startsWith(c.prefix) && line.endsWith(c.suffix)) << c.what << ": " << line.toStdString();
        const QByteArray name = line.mid(c.prefix.size(), line.size() - c.prefix.size() - c.suffix.size());
        // Each letter is two bytes, so half the size is the number expected. A letter cut in two
        // would decode to something else and break the comparison.
        EXPECT_EQ(QString::fromUtf8(name), QString(name.size() / 2, QChar(0x00E9))) << c.what;
        ASSERT_EQ(ScriptedDialogs::messages().size(), 1) << c.what;
        EXPECT_TRUE(ScriptedDialogs::lastMessage().contains(QRegularExpression(QString::fromUtf8(c.told))))
            << c.what << ": " << ScriptedDialogs::lastMessage().toStdString();
    }
}

TEST_F(WriterTest, OverlongZoneKeepsItsHoursAndFlags)
{
    setSmallDocument(dir.path());
    E_tz[2] = zone(QStringLiteral("XYZ"), true, 3, 4, QString(400, QLatin1Char('p')), 5.5);
    ScriptedDialogs::clear();
    const QByteArray doc = save();
    // The other fields and tabs take 14 bytes: ten in front of the place and four in "\t5.5"
    // behind it. So 241 of the 400 letters remain. The place is what gives way; had the whole text
    // been cut at its end, the hours would have been lost.
    const QByteArray packed = "XYZ\tT\t3,4\t" + QByteArray(255 - 14, 'p') + "\t5.5";
    EXPECT_TRUE(doc.contains(L("CET+\tT\t-150,-150\t\t1") + L(packed)));
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains(QStringLiteral("time zone of event 2")));
}

TEST_F(WriterTest, MediaGroupsCountOnlyRecordsThatExist)
{
    setSmallDocument(dir.path());
    // Keys of no existing record, and an entry whose path went missing.
    MediaDic.SetValue(QStringLiteral("E9"), QStringLiteral("01,00,00,00;p\tlost.png"));
    // With two events and one span, only E1, E2 and S1 name a record. E9 is beyond the last event,
    // E01 is not accepted as another way to write E1, S0 lies below the first span, and X1 has
    // neither letter. None of them may get a group or be counted.
    MediaDic.SetValue(QStringLiteral("E01"), QStringLiteral("01,00,00,00;p\tlost.png"));
    MediaDic.SetValue(QStringLiteral("S0"), QStringLiteral("01,00,00,00;p\tlost.png"));
    MediaDic.SetValue(QStringLiteral("X1"), QStringLiteral("01,00,00,00;p\tlost.png"));
    // Event 2 exists, so it gets its group although no path is known for its picture; the path is
    // then written as an empty block.
    MediaDic.SetValue(QStringLiteral("E2"), QStringLiteral("01,00,00,00;p\tgone.png"));
    const QByteArray doc = save();
    const QByteArray e1 = "01,00,00,01;p\tmap.png\t\tw\thttp://example.org";
    // The groups come in record order, events before spans, and the first number in "3,3" counts
    // them. The event groups close with two plain lines, the span group with a line and a block.
    const QByteArray expected = L("3,3") + L("E1") + B(e1) + L("E1pmap.png") + B("/pics/map.png")
                                + L("E1whttp://example.org") + B("http://example.org") + L("allforthat")
                                + L("allforthat") + L("E2") + B("01,00,00,00;p\tgone.png") + L("E2pgone.png") + B("")
                                + L("allforthat") + L("allforthat") + L("S1") + B("00,01,00,00;s\tsong.mp3")
                                + L("S1ssong.mp3") + B("/music/song.mp3") + L("allforthat") + B("allforthat")
                                + L("WindowData");
    EXPECT_TRUE(doc.contains(expected));
    EXPECT_TRUE(walkDocument(doc).complete);
}

TEST_F(WriterTest, MediaEntryKeyTooLongFailsTheSaveAndKeepsTheOldFile)
{
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old document");
    }
    setSmallDocument(dir.path());
    // The entry itself is a block and may be this long. Its path, however, is stored under a key
    // that must fit in a line, and "S1s" with 260 letters makes 263 bytes. Unlike the name of a
    // record, this key is not shortened: the save fails.
    MediaDic.SetValue(QStringLiteral("S1"), QStringLiteral("00,01,00,00;s\t") + QString(260, QLatin1Char('n')));
    EXPECT_EQ(save(), "old document");
    EXPECT_FALSE(saved);
    expectSaveFailureSaid(QStringLiteral("The media entry \"S1s%1\" has a name too long to be saved.")
                              .arg(QString(260, QLatin1Char('n'))));
    EXPECT_TRUE(App::theFileIsChanged);
}

TEST_F(WriterTest, TextsAreWrittenInUtf8WhateverTheirCharacters)
{
    const QList<QString> texts{
        QStringLiteral("plain"),
        QStringLiteral("Crête, 1€"),
        QString::fromUtf8("\xF0\x9F\x98\x80 laugh"),                   // outside the basic plane
        QString(QChar(0xD800)) + QStringLiteral("lone"),                 // an unpaired surrogate
        QString(400, QChar(0x4E2D)),                                      // longer than a short buffer
    };
    Ecount = 1;
    Esorted[1] = 1;
    for (const QString &text : texts) {
        Etext[1] = text;
        // The first twenty UTF-16 units. The text with the character outside the basic plane is
        // shorter than that, so its surrogate pair is not split here.
        Ename[1] = text.left(20);
        const QByteArray doc = save();
        // The event has no time, so its line begins with the semicolon. With a single event its
        // text follows directly, which lets line and block be matched as one run of bytes. The
        // long text takes 1200 bytes in UTF-8, far more than a line could hold.
        EXPECT_TRUE(doc.contains(L(";1;" + text.left(20).toUtf8() + ";0,0,0;0") + B(text.toUtf8())))
            << text.toStdString();
    }
}

TEST_F(WriterTest, BrokenTimeOrderIsRebuiltFromTheSeconds)
{
    Ecount = 3;
    for (int j = 1; j <= 3; ++j)
        Estring[j] = QString::number(j);
    ESeconds[1] = ExtFloat(30);
    ESeconds[2] = ExtFloat(10);
    ESeconds[3] = ExtFloat(20);
    // Three times rank 1 is no valid order, so the ranks have to come from the seconds: 30, 10 and
    // 20 give 3, 1 and 2. These are the second fields expected below, while the records keep their
    // own sequence in the file.
    Esorted[1] = Esorted[2] = Esorted[3] = 1;
    const Walked w = walkDocument(save());
    EXPECT_EQ(w.events, QList<QByteArray>({"1;3;;0,0,0;0", "2;1;;0,0,0;0", "3;2;;0,0,0;0"}));
}

TEST_F(WriterTest, MainTimelineWindowGivesItsFrameTwiceAndItsMargins)
{
    auto *main = new NewTimelineW;
    main->setLeft(30);
    main->setTop(-20);
    main->setSize(640, 480);
    main->Eventheight = 170;
    main->cmargin = 24;
    main->EditField1->setGeometry(12, 10, 200, 90); // the record panel: left, top, width, height
    w_timeline[0] = main;
    NameTextLength = 25;
    const Walked w = walkDocument(save());
    // The frame is written as top, left, height, width, but the panel as top, left, width, height:
    // 640 by 480 becomes "480,640", and the panel's 200 by 90 stays "200,90". The position is read
    // back from the window instead of being taken from the values set.
    const QByteArray t = QByteArray::number(main->Top()) + ',' + QByteArray::number(main->Left()) + ",480,640,10,12,200,90";
    EXPECT_EQ(main->Top(), -20);
    EXPECT_EQ(w.windowData.value(6), "T1," + t);
    EXPECT_EQ(w.windowData.value(7), "T2," + t);
    // The 25 is NameTextLength, the 170 the event height, and the margin of 24 is given twice.
    EXPECT_EQ(w.windowData.value(9), "GS,0,0,25,170,24,24");
    // The slot is emptied before the window is deleted, so the global list does not keep a pointer
    // to it. The window is made by this test and has to be deleted by it; resetting the document
    // merely overwrites the slot.
    w_timeline[0] = nullptr;
    delete main;
}

// ---- The packed time zone ------------------------------------------------------------

TEST(WriterPackTz, PacksFiveTabSeparatedFields)
{
    struct Case {
        std::shared_ptr<ZORVtimezone> tz;
        QString packed;
    };
    // The fields are code, T or F, map position, place and hours. A tab inside a code or place
    // becomes a space, because it would otherwise count as a separator and shift the fields after
    // it. Hours are written without needless decimals, and negative zero as plain "0".
    const QList<Case> cases{
        {zone("", false, -150, -150, "", 0), "\tF\t-150,-150\t\t0"},
        {zone("EST", false, 120, 80, "New York", -5), "EST\tF\t120,80\tNew York\t-5"},
        {zone("IST+", true, 300, -7, "Delhi, India", 5.5f), "IST+\tT\t300,-7\tDelhi, India\t5.5"},
        {zone("NPT", false, 0, 0, "", 5.75f), "NPT\tF\t0,0\t\t5.75"},
        {zone("A\tB", false, 1, 2, "x\ty", -0.0f), "A B\tF\t1,2\tx y\t0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(App::pack_tz(*c.tz), c.packed);
}

TEST(WriterPackTz, UnpacksWhatWasPackedAndToleratesShortTexts)
{
    for (const auto &tz : {zone("EST", false, 120, 80, "New York", -5), zone("", true, -150, -150, "", 12.75f),
                           zone("A\tB", false, 1, 2, "x", -9.5f)}) {
        // The shift is not part of the packed text, so the value set here must be gone afterwards
        // and read as 0.
        tz->shift = 3;
        const auto back = App::Unpack_tz(App::pack_tz(*tz));
        EXPECT_EQ(back->code, QString(tz->code).replace('\t', ' '));
        EXPECT_EQ(back->dst, tz->dst);
        EXPECT_EQ(back->mapX, tz->mapX);
        EXPECT_EQ(back->mapY, tz->mapY);
        EXPECT_EQ(back->place, tz->place);
        // Exact comparison works for these hours: -5, 12.75 and -9.5 have exact binary values and
        // short decimal forms.
        EXPECT_EQ(back->zone, tz->zone);
        EXPECT_EQ(back->shift, 0);
    }
    struct Case {
        QString text;
        QString code;
        bool dst;
        int x, y;
        QString place;
        float hours;
    };
    // Fields that are missing become empty, false or 0. Both "t" and "True" count as true, a sixth
    // field is ignored, and a position without a comma, such as "-3", gives x and leaves y at 0.
    // An empty text still gives a zone, not a null pointer.
    const QList<Case> cases{
        {"only a code", "only a code", false, 0, 0, "", 0},
        {"C\tt\t5,6\tP\t2\textra", "C", true, 5, 6, "P", 2},
        {"C\tTrue\t-3\t\t-1.5", "C", false, -3, 0, "", -1.5f},
        {"", "", false, 0, 0, "", 0},
    };
    for (const Case &c : cases) {
        const auto tz = App::Unpack_tz(c.text);
        EXPECT_EQ(tz->code, c.code) << c.text.toStdString();
        EXPECT_EQ(tz->dst, c.dst) << c.text.toStdString();
        EXPECT_EQ(tz->mapX, c.x) << c.text.toStdString();
        EXPECT_EQ(tz->mapY, c.y) << c.text.toStdString();
        EXPECT_EQ(tz->place, c.place) << c.text.toStdString();
        EXPECT_EQ(tz->zone, c.hours) << c.text.toStdString();
    }
}

} // namespace
