// Damaged documents: cut short at every byte, bytes flipped at random,
// counts and indices that the rest of the file contradicts. The reader must
// never crash, hang or allocate without bound; it loads what is consistent
// and reports the file as damaged.

#include "ReaderSupport.h"

#include "document/DocumentItemBytes.h"
#include "document/DocumentMerge.h"
#include "document/DocumentReader.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/BinaryStream.h"
#include "platform/TextHelpers.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>

#include <cmath>

#include <random>

using namespace ReaderSupport;
using namespace RecordsModule;

namespace {

// Both loaders feed bytes straight into App::LoadTheFile through a BinaryStream, so a damaged
// document never has to be written to disk. They differ in how they reset the state left by the
// previous load, which must happen first or the checks could pass on old records or old messages.
class ReaderRobustness : public ReaderFixture {
protected:
    // Loads bytes from memory as the file the open command chose.
    bool loadBytes(const QByteArray &bytes)
    {
        resetDocument();
        return App::LoadTheFile(file(), std::make_shared<BinaryStream>(bytes));
    }

    // The same for the thousands of loads of one test: the record store's
    // own reset, and no menus, recent files or placement table to update,
    // which would take most of the time.
    bool quickLoad(const QByteArray &bytes)
    {
        // This stands in for resetDocument. The dialogs are cleared last, just before the load, so
        // the messages a test then finds belong to this load alone.
        App::setMenuBar(nullptr);
        RecordsModule::tempisopened = false;
        App::f = nullptr;
        RecordsModule::resetToEmptyDocument();
        ScriptedDialogs::clear();
        return App::LoadTheFile(file(), std::make_shared<BinaryStream>(bytes));
    }

    // Supplies only the name and place of the document being loaded. The content comes from the
    // stream, so no file of this name is created here.
    static FolderItemPtr file()
    {
        return FolderItem::GetFolderItem(TestSupport::scratchFolder() + QStringLiteral("/damaged.zorv"));
    }
};

TEST_F(ReaderRobustness, EveryTruncationIsReportedAsDamaged)
{
    // The uncut document is the source for each cut. The loop stops one byte short of its full
    // size, so whole input is not tried here.
    const QByteArray full = fullDocument(font).bytes();
    // Cut right before the views, the file is a whole document without views.
    const qsizetype withoutViews = full.indexOf(QByteArray("\x07VIEWS,2"));
    // The searched text is a line as the document stores it, a length byte of 7 and then the seven
    // characters VIEWS,2. If it were not found, indexOf would give -1, no cut would match it, and
    // the one legitimate exception would be reported as a failure.
    ASSERT_GT(withoutViews, 0);
    int unreported = 0;
    // Starts at 0, the empty file. A cut at n keeps bytes 0 to n-1, so at n equal to withoutViews
    // even the length byte of the views line is gone and the document ends cleanly.
    for (qsizetype n = 0; n < full.size(); ++n) {
        // Damage is not a failed load: LoadTheFile has to return true even for an empty or barely
        // started document, and the damage shows in the messages and in thefileissaved.
        ASSERT_TRUE(quickLoad(full.left(n))) << "cut at " << n;
        const bool reported = damagedReported();
        if (n == withoutViews) {
            EXPECT_FALSE(reported);
            EXPECT_TRUE(App::thefileissaved);
        } else if (!reported || App::thefileissaved) {
            // Counts cuts that slipped through, so that a broken reader ends the test after the
            // sixth instead of printing one failure for thousands of positions.
            ++unreported;
            ADD_FAILURE() << "cut at " << n << " of " << full.size() << " loaded as a whole document";
        }
        if (unreported > 5)
            break;
    }
}

TEST_F(ReaderRobustness, RandomByteFlipsLoadOrAreRefused)
{
    const QByteArray full = fullDocument(font).bytes();
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<qsizetype> place(0, full.size() - 1);
    // Any byte value may be drawn, including the one already there, and a place may be drawn
    // twice. A round with four flips can therefore change fewer than four bytes, or none.
    std::uniform_int_distribution<int> byte(0, 255), flips(1, 4);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = full;
        for (int k = flips(rng); k > 0; --k)
            bytes[place(rng)] = static_cast<char>(byte(rng));
        // The first byte is the length of the header line. The cast to uchar matters for flipped
        // values from 128 up: as a negative length, mid would return the whole rest of the
        // document instead of that many bytes.
        const QByteArray header = bytes.mid(1, static_cast<uchar>(bytes[0]));
        // An empty version means the header is not recognised. Such rounds are counted but still
        // loaded, so refusing a header must not crash either.
        refused += DocumentReader::versionOf(QString::fromUtf8(header)).isEmpty() ? 1 : 0;
        ASSERT_TRUE(quickLoad(bytes));
        // A record or view takes at least a byte of the file, so counts adding up to more than its
        // size would mean that a damaged count was believed.
        EXPECT_LE(Ecount + Scount + wviewpointscount, bytes.size());
    }
    // The limit is a tenth of the 2000 rounds. If more were refused at the header, the test would
    // hardly reach the code that reads the records.
    EXPECT_LT(refused, 200); // most flips leave the header alone
}

TEST_F(ReaderRobustness, HugeCountsAreBoundedByTheFile)
{
    // The three counts fail in different ways: the first fits an int but not the file, the second
    // is negative, and the third, with twenty digits, does not fit even 64 bits.
    for (const char *count : {"2000000000", "-5", "99999999999999999999"}) {
        DocBytes d;
        // The count is placed ahead of a single event record, then twice more among the later
        // counts, so one document tries it in three places.
        d.lines({"ZORVversion,1.1", "FILETZNIL", count, "2000,01,01,00,00,00;1;a;0,0,0;0"}).block("x").line("RECORDNIL");
        d.lines({"0", count, "0", count, "0"});
        ASSERT_TRUE(loadBytes(d.bytes()));
        EXPECT_TRUE(damagedReported()) << count;
        EXPECT_LE(Ecount, 5) << count;
        EXPECT_LE(Scount, 5) << count;
        // Checks the array itself and not just the count: space reserved for two thousand million
        // names would show here even if the records were later counted correctly.
        EXPECT_LT(ubound(Ename), 100) << count;
        EXPECT_FALSE(App::thefileissaved);
    }
}

// A document with one part made inconsistent, and what the reader makes of it.
TEST_F(ReaderRobustness, InconsistentValuesAreRepaired)
{
    // The expected orders run by date, not by the stored places: event 2 of 1999 comes before
    // event 1 of 2001, and span 2 of 1980 before span 3 of 1985. One impossible place thus costs
    // the stored order, not the records.
    const struct {
        const char *name;
        // Literals such as "\x02" "E1" are split because a hex escape takes in all the hex digits
        // that follow, and E1 would become part of it. The stamp count gives its size of 4
        // explicitly because its zero bytes would otherwise end the string.
        QByteArray from, to;
        std::function<void()> check;
    } cases[] = {
        {"duplicate event place", "2001,05,06,07,08,09;2;", "2001,05,06,07,08,09;1;",
         [] { EXPECT_EQ((std::vector<int>{Esorted[1], Esorted[2]}), (std::vector<int>{2, 1})); }},
        {"event place beyond the events", "2001,05,06,07,08,09;2;", "2001,05,06,07,08,09;9;",
         [] { EXPECT_EQ((std::vector<int>{Esorted[1], Esorted[2]}), (std::vector<int>{2, 1})); }},
        {"span order not a permutation", "00,00;1;Gamma", "00,00;3;Gamma",
         [] { EXPECT_EQ((std::vector<int>{Ssorted[1], Ssorted[2], Ssorted[3]}), (std::vector<int>{2, 3, 1})); }},
        {"event category beyond the categories", "Late;255,0,0;1", "Late;255,0,0;7", [] { EXPECT_EQ(Ecategory[1], 0); }},
        {"negative span category", "Beta;0,0,0;0", "Beta;0,0,;-1", [] { EXPECT_EQ(Scategory[2], 0); }},
        {"flagged span that does not exist", "\x01" "30,2", "\x01" "30,9",
         [] {
             // The stored list 0,2 became 0,9 while the document has three spans. The 9 is dropped
             // and the leading 0 stays, so the text must read 0 and not be empty.
             EXPECT_EQ(D_update.Count(), 0);
             EXPECT_EQ(D_updateString, "0");
         }},
        {"media of an event that does not exist", "\x02" "E1", "\x02" "E7",
         [] {
             // Neither the media entry nor the file information may be filed under event 7, since
             // there are two events. The entry of span S2 shows that reading carries on correctly
             // after the rejected one.
             EXPECT_FALSE(MediaDic.HasKey("E7"));
             EXPECT_FALSE(getfileinfodic.HasKey("E7ppic.jpg"));
             EXPECT_TRUE(MediaDic.HasKey("S2"));
         }},
        {"media name leading out of the folder", "01,00,00,01;p\tpic.jpg", "01,00,00,01;p\t../x/pp",
         [] {
             // Only the picture whose name climbs out of the folder is dropped. Its first number
             // falls from 01 to 00, while the web entry Museum and its address are kept.
             EXPECT_EQ(MediaDic.Value("E1"), "00,00,00,01;w\tMuseum");
             EXPECT_EQ(MediaCount, 2);
             EXPECT_EQ(getfileinfodic.Value("E1wMuseum"), "http://example.org/");
         }},
        {"negative text length", "\x02" "10first text", "\x02" "-1first text",
         [] { EXPECT_EQ(Etext[1], ""); }},
        {"negative stamp count", QByteArray("StampData") + QByteArray("\0\0\0\x02", 4), QByteArray("StampData") + QByteArray("\xff\xff\xff\xfe", 4),
         [] { EXPECT_EQ(Wviewpoints[0]->stamps_Lcount, 0); }},
    };
    for (const auto &c : cases) {
        QByteArray bytes = fullDocument(font).bytes();
        ASSERT_TRUE(bytes.contains(c.from)) << c.name;
        // The enclosing line keeps its old length byte, so a replacement of another size would
        // shift all that follows and test the wrong damage. That is why the negative category
        // gives up a colour digit: Beta;0,0,0;0 becomes Beta;0,0,;-1.
        ASSERT_EQ(c.from.size(), c.to.size()) << c.name;
        bytes.replace(c.from, c.to);
        ASSERT_TRUE(loadBytes(bytes)) << c.name;
        EXPECT_TRUE(damagedReported()) << c.name;
        EXPECT_FALSE(App::thefileissaved) << c.name;
        c.check();
    }
}

// A stamp placed beyond any screen, or sized as no stamp is, is damage: its
// values are held within the limits and each is named.
TEST_F(ReaderRobustness, StampValuesBeyondAnyScreenAreHeldAndNamed)
{
    // Builds a run of numbers in the document's own binary form, so stamp values can be found and
    // replaced as bytes.
    const auto values = [](std::initializer_list<qint32> v) {
        DocBytes d;
        for (const qint32 n : v)
            d.i32(n);
        return d.bytes();
    };
    QByteArray bytes = fullDocument(font).bytes();
    // The first stamp's box, and every stamp's text size, magnification, width and height.
    const QByteArray box = values({1, 20, 101, 60}), sizes = values({12, 2, 100, 40});
    // The box must occur exactly once so that one known stamp is moved. The sizes occur in three
    // stamps, and replace changes them all.
    ASSERT_EQ(bytes.count(box), 1);
    ASSERT_EQ(bytes.count(sizes), 3);
    bytes.replace(box, values({2000000, 20, 101, -300000}));
    bytes.replace(sizes, values({900, 2, -5, 400000}));
    ASSERT_TRUE(loadBytes(bytes));
    EXPECT_TRUE(damagedReported());
    EXPECT_FALSE(App::thefileissaved);
    const stamp &s = *Wviewpoints[0]->Stamps_L[0];
    // Each edge is held on its own between -100000 and 100000: 2000000 becomes 100000, -300000
    // becomes -100000, and 20 and 101 stay. The edges are not put back in order, so the right one
    // remains left of the left one.
    EXPECT_EQ(s.box, Rect(100000, 20, 101, -100000));
    // The limits differ by value: text size 900 is held at 500, width -5 rises to 0, and height
    // 400000 falls to 100000.
    EXPECT_EQ(s.mytextsize, 500);
    EXPECT_EQ(s.mywidth, 0);
    EXPECT_EQ(s.myheight, 100000);
    const QString said = ScriptedDialogs::messages().join(QLatin1Char('\n'));
    for (const char *named : {"a stamp's place of 2000000", "a stamp's place of -300000", "a stamp's text size of 900",
                              "a stamp's width of -5", "a stamp's height of 400000"})
        EXPECT_TRUE(said.contains(QLatin1String(named))) << named << " in " << said.toStdString();
}

// A file with more problems than a message can hold names its first twelve,
// then says there are more.
TEST_F(ReaderRobustness, TheDamageMessageNamesTwelveProblemsThenMore)
{
    // Fourteen stamps, each placed beyond any screen at both its edges: two
    // problems each, every one with its own value.
    const QByteArray full = fullDocument(font).bytes();
    // The stamp section is cut out between its two marker lines and a new one is put in its place,
    // leaving the parts before and after as they were.
    const qsizetype stampsAt = full.indexOf(DocBytes().line(QStringLiteral("StampData")).bytes());
    const qsizetype stampsEnd = full.indexOf(DocBytes().line(QStringLiteral("ENDVIEWS")).bytes());
    ASSERT_GT(stampsAt, 0);
    ASSERT_GT(stampsEnd, stampsAt);
    DocBytes stamps;
    stamps.line(QStringLiteral("StampData")).i32(14);
    // addStamp takes the left edge and puts the right one 100 further on. The edges run from
    // 200001 to 200014 and from 200101 to 200114, so the 28 problems never share a value.
    for (int k = 0; k < 14; ++k)
        addStamp(stamps, 200001 + k, QStringLiteral("s"), font);
    // Each of the two views has a count for each of its two stamp kinds. The fourteen stamps fill
    // the first of the four, and these zeros supply the rest.
    stamps.i32(0).i32(0).i32(0);
    ASSERT_TRUE(loadBytes(full.left(stampsAt) + stamps.bytes() + full.mid(stampsEnd)));
    QStringList named;
    // Six stamps give the twelve expected names, in reading order: 200001, 200101, 200002, 200102
    // and so on, left edge before right.
    for (int k = 0; k < 6; ++k)
        named << QStringLiteral("a stamp's place of %1").arg(200001 + k) << QStringLiteral("a stamp's place of %1").arg(200101 + k);
    const QString said = ScriptedDialogs::messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("(%1; more)").arg(named.join(QStringLiteral("; "))))) << said.toStdString();
    // The limit applies to the message only: stamps whose problems went unnamed are still loaded.
    EXPECT_EQ(Wviewpoints[0]->stamps_Lcount, 14);
}

// Replaces one line of a document by another, length byte and all.
QByteArray withLine(QByteArray bytes, const QString &from, const QString &to)
{
    // Going through DocBytes gives both lines their own length byte, so unlike a plain byte
    // replacement the new line may be longer or shorter.
    const QByteArray old = DocBytes().line(from).bytes();
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. If the line is
    // absent, the document comes back unchanged and the test goes on.
    EXPECT_TRUE(bytes.contains(old)) << from.toStdString();
    return bytes.replace(old, DocBytes().line(to).bytes());
}

// Record lines of every shape give the same fields whether the line is
// ASCII, UTF-8 or MacRoman text ("@" marks where a letter outside ASCII goes).
TEST_F(ReaderRobustness, RecordLinesReadTheSameInEveryEncoding)
{
    // The record being replaced already has a semicolon in its name, so it must be matched as a
    // whole line.
    const QByteArray original = DocBytes().line(QStringLiteral("1999,01,02,03,04,05;1;Early; with semicolon;0,0,255;2")).bytes();
    // Date and place are taken from the front, category and colour from the back, and what lies
    // between is the name. So a;b@;;c;7,8,9;1 gives category 1, colour 7,8,9 and the name a;b@;;c.
    // Missing or empty colours count as black. In 300,-5,7.9 the parts become 255, 0 and 7, and 2x
    // is read as 2.
    const struct {
        const char *line, *name;
        Color colour;
        int category;
    } cases[] = {
        {"1999,01,02,03,04,05;1;N@;0,0,255;2", "N@", RGB(0, 0, 255), 2},
        {"1999,01,02,03,04,05;1;a;b@;;c;7,8,9;1", "a;b@;;c", RGB(7, 8, 9), 1},
        {"1999,01,02,03,04,05;1;N@", "N@", RGB(0, 0, 0), 0},
        {"1999,01,02,03,04,05;1;N@;300,-5,7.9;2x", "N@", RGB(255, 0, 7), 2},
        {"1999,01,02,03,04,05;1;N@;0255,1,2,3;0", "N@", RGB(255, 1, 2), 0},
        {"1999,01,02,03,04,05;1;@;;2", "@", RGB(0, 0, 0), 2},
    };
    // The UTF-8 and MacRoman letters are the same character in different bytes, so both must read
    // alike. A lone 8a is not valid UTF-8. For ASCII the mark is simply removed, which makes the
    // name in the last case empty.
    const struct {
        const char *encoding;
        QByteArray letter;
        QString read;
    } encodings[] = {
        {"ASCII", "", QString()},
        {"UTF-8", "\xc3\xa4", QString::fromUtf8("\xc3\xa4")},
        {"MacRoman", "\x8a", QString::fromUtf8("\xc3\xa4")},
    };
    for (const auto &e : encodings) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(e.encoding) + ": " + c.line);
            const QByteArray line = QByteArray(c.line).replace('@', e.letter);
            QByteArray bytes = fullDocument(font).bytes();
            ASSERT_TRUE(bytes.contains(original));
            // The length byte is counted after the letter is put in, because the UTF-8 form is one
            // byte longer than the MacRoman one.
            bytes.replace(original, char(line.size()) + line);
            ASSERT_TRUE(loadBytes(bytes));
            // Odd colours and categories are read leniently here: a 300 or a 2x is adjusted
            // without being reported as damage.
            EXPECT_FALSE(damagedReported());
            EXPECT_EQ(Estring[2], QStringLiteral("1999,01,02,03,04,05"));
            EXPECT_EQ(Ename[2], QString::fromLatin1(c.name).replace(QLatin1Char('@'), e.read));
            EXPECT_EQ(Ecolor[2], c.colour);
            EXPECT_EQ(Ecategory[2], c.category);
            EXPECT_EQ(Esorted[1], 2) << "the place field";
        }
    }
}

TEST_F(ReaderRobustness, ZoneHoursThatNoClockHasAreDamage)
{
    // These fail for different reasons: nan and inf parse as numbers but are not finite, 1e39 is
    // too large for a float, 25 is finite but no clock's offset, and the last two are not numbers
    // at all.
    for (const char *hours : {"nan", "inf", "-inf", "1e39", "25", "", "5,5"}) {
        SCOPED_TRACE(hours);
        const QString zone = QStringLiteral("EST\tF\t10,20\tNew York\t") + QLatin1String(hours);
        ASSERT_TRUE(loadBytes(fullDocument(font, zone).bytes()));
        EXPECT_TRUE(damagedReported());
        EXPECT_FALSE(App::thefileissaved);
        ASSERT_TRUE(App::File_tz);
        EXPECT_EQ(App::File_tz->zone, 0.0f) << "it counts as GMT, as a bad date counts 0";
        // A zone that is not finite would spread into the seconds of the dates worked out with it,
        // so the records are checked as well as the zone.
        for (int i = 1; i <= Ecount; ++i)
            EXPECT_TRUE(std::isfinite(ESeconds[i].ToDouble())) << "event " << i;
        for (int i = 1; i <= Scount; ++i)
            EXPECT_TRUE(std::isfinite(Sseconds1[i].ToDouble()) && std::isfinite(Sseconds2[i].ToDouble())) << "span " << i;
    }
    // A sound half-hour zone must still pass, which shows that the check does not simply refuse
    // fractions. 5.5 is exact in a float, so it can be compared for equality.
    ASSERT_TRUE(loadBytes(fullDocument(font, QStringLiteral("IST\tF\t1,2\tDelhi\t5.5")).bytes()));
    EXPECT_FALSE(damagedReported());
    EXPECT_EQ(App::File_tz->zone, 5.5f);
}

TEST_F(ReaderRobustness, WindowPlacesAndSizesAreMadeToFitTheScreen)
{
    // The first four numbers are the window's top, left, height and width. The last four place the
    // panel checked through EditField1.
    const QString frame = QStringLiteral("T1,40,50,500,900,60,70,250,90");
    const QString drawing = QStringLiteral("GS,21,22,24,160,25,25");
    const struct {
        const char *what;
        QString from, to;
    } cases[] = {
        {"a top at the largest number", frame, QStringLiteral("T1,2147483647,50,500,900,60,70,250,90")},
        {"a size at the largest number", frame, QStringLiteral("T1,40,50,2147483647,2147483647,60,70,250,90")},
        {"places far below the smallest number", frame,
         QStringLiteral("T1,-99999999999,-99999999999,-5,-5,-99999999999,-99999999999,99999999999,99999999999")},
        {"an events area far below the smallest number", drawing, QStringLiteral("GS,21,22,24,-99999999999,25,25")},
        {"an events area and margin beyond any screen", drawing,
         QStringLiteral("GS,21,22,24,99999999999,99999999999,99999999999")},
    };
    // The limits come from the screen the test runs on, less the room taken by system bars, so no
    // fixed screen size is assumed.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(loadBytes(withLine(fullDocument(font).bytes(), c.from, c.to)));
        const NewTimelineW &w = mainWindow();
        EXPECT_GE(w.Width(), 1);
        EXPECT_LE(w.Width(), screen.width());
        EXPECT_LE(w.Height(), screen.height());
        EXPECT_GE(w.Top(), screen.top());
        EXPECT_LT(w.Top(), screen.bottom()) << "the title bar stays on the screen";
        // The window may hang over the left or right edge, but together with the next check some
        // part of its width has to stay on the screen.
        EXPECT_LT(w.Left(), screen.right());
        EXPECT_GT(w.Left() + w.Width(), screen.left());
        EXPECT_GE(w.Eventheight, 0);
        EXPECT_LE(w.Eventheight, std::max(screen.width(), screen.height()));
        // marginT has to follow the height after it was made to fit, not the stored one. An events
        // area held at 0 gives -15.
        EXPECT_EQ(w.marginT, w.Eventheight - 15);
        EXPECT_GE(w.cmargin, 0);
        const QRect panel = w.EditField1->geometry();
        for (int v : {panel.top(), panel.left(), panel.width(), panel.height()})
            EXPECT_LE(std::abs(v), std::max(screen.width(), screen.height()));
    }
}

// A document that stores no window size (zeros, as documents made before a
// window was ever placed hold) opens the window at its design size, not at
// its minimum; each side on its own.
TEST_F(ReaderRobustness, AStoredSizeOfZeroOpensTheWindowAtItsDesignSize)
{
    // The third number is the height and the fourth the width, so 300,0 must give a height of 300
    // and the design width.
    const QString frame = QStringLiteral("T1,40,50,500,900,60,70,250,90");
    const struct {
        const char *line;
        int height, width;
    } cases[] = {
        {"T1,40,50,0,0,60,70,250,90", NewTimelineW::DesignHeight, NewTimelineW::DesignWidth},
        {"T1,40,50,300,0,60,70,250,90", 300, NewTimelineW::DesignWidth},
        {"T1,40,50,0,500,60,70,250,90", NewTimelineW::DesignHeight, 500},
        {"T1,40,50,300,500,60,70,250,90", 300, 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(loadBytes(withLine(fullDocument(font).bytes(), frame, QString::fromLatin1(c.line))));
        EXPECT_EQ(mainWindow().Height(), c.height);
        EXPECT_EQ(mainWindow().Width(), c.width);
    }
}

TEST_F(ReaderRobustness, OnlyRegularFilesAreOpened)
{
    // A sound document is opened first, so the checks below can tell whether a refused file
    // disturbed it.
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    App::theFileIsChanged = false;
    const QString path = TestSupport::scratchFolder() + QStringLiteral("/x.zorv");
    const QByteArray native = QFile::encodeName(path);
    const QString notAFile = QStringLiteral("It is not an ordinary file.");
    // Reading these to the end would never finish: a FIFO without a writer blocks and the two
    // devices have no end. They have to be refused for what they are before any content is read.
    const struct {
        const char *what;
        std::function<bool()> make;
        QString reason;
    } specials[] = {
        {"a FIFO", [&] { return ::mkfifo(native.constData(), 0600) == 0; }, notAFile},
        {"a link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }, notAFile},
        {"a link to a device that never ends", [&] { return QFile::link(QStringLiteral("/dev/urandom"), path); },
         notAFile},
        {"a folder", [&] { return QDir().mkdir(path); }, QStringLiteral("It is a folder, not a file.")},
    };
    for (const auto &[what, make, reason] : specials) {
        SCOPED_TRACE(what);
        // The previous case may have left a file, a link or a folder, so both removals are tried
        // and the one that does not fit just fails. Removing a link leaves its device alone.
        QFile::remove(path);
        QDir().rmdir(path);
        ASSERT_TRUE(make());
        ScriptedDialogs::clear();
        App::prefileopen(1, path);
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{DocumentReader::couldNotOpenText()});
        // value(0) gives an empty entry when no dialog was shown, so the test fails here instead
        // of reading past the end.
        EXPECT_EQ(ScriptedDialogs::shown().value(0).explanation, reason);
        EXPECT_EQ(Ecount, 2) << "the open document stays";
        EXPECT_EQ(App::fname, QStringLiteral("doc.zorv"));
    }
    QFile::remove(path);
    QDir().rmdir(path);
}

TEST_F(ReaderRobustness, HugeFilesAreJudgedByTheirFirstBytesAndRefusedBeyondAnyDocument)
{
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    App::theFileIsChanged = false;
    const QByteArray doc = fullDocument(font).bytes();
    const QByteArray headerLine = doc.left(1 + static_cast<unsigned char>(doc[0]));
    // The limit is 4096 MB and the file is one byte larger, so the size in the message is rounded
    // up. Rounded down, it would say that 4096 MB is more than 4096 MB.
    const QString tooLarge = QStringLiteral("At 4097 MB it is larger than any timeline document can be (4096 MB at most).");
    // Sparse files: gigabytes that take no room and no time to make.
    const struct {
        const char *what;
        // Only these bytes are written; resize fills the rest with zeros. The first file is below
        // the size limit and fails on its header alone, while the second has a good header and can
        // fail only on its size.
        QByteArray start;
        qint64 size;
        QString reason; // the explanation under "could not open / merge file."
    } cases[] = {
        {"2 GB of zero bytes", QByteArray(), qint64(2) << 30, QStringLiteral("The file is not a timeline document.")},
        {"a document's header line, then more than any document", headerLine, DocumentItemBytes::maxDocument + 1,
         tooLarge},
    };
    const QString path = TestSupport::scratchFolder() + QStringLiteral("/x.zorv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block closes the file before it is opened for reading.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(c.start), c.start.size());
            ASSERT_TRUE(f.resize(c.size));
        }
        // Requires exactly one dialog, so the list must be cleared before each command. An ASSERT
        // that fails in here leaves only the lambda, but it does protect the two lines that read
        // the first entry.
        const auto expectSaid = [&](const QString &message) {
            ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
            EXPECT_EQ(ScriptedDialogs::shown()[0].message, message);
            EXPECT_EQ(ScriptedDialogs::shown()[0].explanation, c.reason);
        };
        // Taken once before all three ways of reading the file, so opening, merging and walking
        // together must stay below 1 MB.
        const qint64 before = TestSupport::bytesReadSoFar();
        ASSERT_GE(before, 0) << "the kernel keeps no read counts (/proc/self/io)";
        ScriptedDialogs::clear();
        App::prefileopen(1, path);
        expectSaid(DocumentReader::couldNotOpenText());
        ScriptedDialogs::clear();
        EXPECT_EQ(DocumentMerge::Merge(FolderItem(path), QStringLiteral("doc.zorv")), DocumentMerge::Result::Unreadable);
        expectSaid(DocumentMerge::couldNotMergeText());
        EXPECT_EQ(DocumentReader::WalkRecords(FolderItem::GetFolderItem(path), [](const auto &) { return true; }),
                  DocumentReader::WalkResult::Unreadable);
        EXPECT_LT(TestSupport::bytesReadSoFar() - before, qint64(1) << 20) << "only the first bytes are read";
        EXPECT_EQ(Ecount, 2) << "the open document stays";
        EXPECT_EQ(App::fname, QStringLiteral("doc.zorv"));
    }
    QFile::remove(path);
}

} // namespace
