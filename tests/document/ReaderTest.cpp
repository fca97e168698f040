// Reading timeline documents: every section of the current version, the
// version gates of the older ones, and what a load derives and sets.

#include "TestSupport.h"
#include "Unprivileged.h"
#include "ReaderSupport.h"

#include "app/Menu.h"
#include "app/WindowPrefs.h"
#include "document/DocumentReader.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/ZORVtimezone.h"
#include "platform/BinaryStream.h"
#include "platform/Database.h"
#include "platform/Date.h"
#include "platform/RecordSet.h"
#include "platform/ScreenPlacement.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

using namespace ReaderSupport;
using namespace RecordsModule;

namespace {

using Reader = ReaderFixture;

// The gates a header opens, as letters: z zones, u update list, f fonts and
// notes, 4 four-number inversion, m media, w window data, a view axis, d view
// by-date axis.
QString gatesOf(const QString &header)
{
    // A document holding nothing but its header line is enough here: ReadHeader sets what the gate
    // questions answer from, so no later section has to exist. The letters are joined in the fixed
    // order z, u, f, 4, m, w, a, d, and the expected strings must keep that order because they are
    // compared as text.
    DocumentReader r(std::make_shared<BinaryStream>(DocBytes().line(header).bytes()));
    r.ReadHeader();
    QString g;
    g += r.hasZones() ? "z" : "";
    g += r.hasUpdateList() ? "u" : "";
    g += r.hasFontBlock() ? "f" : "";
    g += r.hasFourFieldInversion() ? "4" : "";
    g += r.hasMedia() ? "m" : "";
    g += r.hasWindowData() ? "w" : "";
    g += r.hasViewAxis() ? "a" : "";
    g += r.hasViewAxisByDate() ? "d" : "";
    return g;
}

TEST(ReaderVersion, GatesByHeader)
{
    const struct {
        const char *header;
        const char *gates;
    } cases[] = {
        {"ZORVversion,0.9", ""},
        {"zorvversion,0.9.3.0", "uf4"},
        {"ZORVversion,0.9.4.0", "uf"},
        {"ZORVversion,0.94", "u"},
        {"ZORVversion,0.943", "ufm"},
        {"ZORVversion,0.95", "ufm"},
        {"ZORVversion,0.95104", "ufmw"},
        {"ZORVversion,0.96", "ufmwa"},
        {"ZORVversion,0.9601", "ufmwad"},
        {"ZORVversion,1.0", "ufmwad"},
        {"ZORVversion,1.00", "ufmwad"},
        {"ZORVversion,1.0.1", "u"},
        {"ZORVversion,1.1", "zufmwad"},
        {"ZORVversion,1.01", "zufmwad"},
        {"ZORVversion,12", "zufmwad"},
    };
    // The header is streamed after the comparison so that a failing row names itself; two rows may
    // expect the same letters, so the letters would not tell which one failed.
    for (const auto &c : cases)
        EXPECT_EQ(gatesOf(QString::fromLatin1(c.header)), QString::fromLatin1(c.gates)) << c.header;
}

TEST(ReaderVersion, DecimalComparisonIsExact)
{
    // Further digits after an equal beginning make the version higher, so a reader that stops at
    // two decimals would lose the view by-date axis, which 0.9601 has and 0.96 lacks.
    EXPECT_EQ(DocumentReader::compareVersions("0.9601", "0.96"), 1);
    EXPECT_EQ(DocumentReader::compareVersions("0.95104", "0.95104"), 0);
    // The two numbers differ by 1e-21, far less than a double can resolve near 1, so both would
    // parse to the same double and compare as equal. The expected -1 holds only if the digits
    // themselves are compared.
    EXPECT_EQ(DocumentReader::compareVersions("0.951039999999999999999", "0.95104"), -1);
    // Comparing as plain text would put 10.0 before 9.99, since "1" sorts before "9"; the whole
    // parts must be compared as numbers.
    EXPECT_EQ(DocumentReader::compareVersions("10.0", "9.99"), 1);
    // Missing decimals count as zeros, which is why 1.0 and 1.00 open the same gates above.
    EXPECT_EQ(DocumentReader::compareVersions("1.0", "1"), 0);
}

TEST(ReaderVersion, OnlyTimelineHeadersAreDocuments)
{
    EXPECT_EQ(DocumentReader::versionOf("ZORVversion,1.1"), "1.1");
    // A version with several dots comes out as "0", which is still not empty, so the header counts
    // as a document. That number alone cannot explain the update list and fonts which
    // GatesByHeader expects for the same header.
    EXPECT_EQ(DocumentReader::versionOf("ZORVversion,0.9.4.0"), "0");
    // An empty answer means "not a document". The rows cover a missing comma, nothing after the
    // comma, letters, a foreign first word, and a number with a trailing letter, which is refused
    // as a whole instead of being read as 1.1.
    for (const char *h : {"", "ZORVversion", "ZORVversion,", "ZORVversion,abc", "Something,1.1", "ZORVversion,1.1x"})
        EXPECT_TRUE(DocumentReader::versionOf(h).isEmpty()) << h;
}

// ---- the current version, every section ----

// The writer's own golden document: a web address is named after a piece of
// the address, "/" and all, and is no file name to refuse.
TEST_F(Reader, WebAddressNamesWithSlashesAreKept)
{
    QFile golden(TestSupport::dataPath(QStringLiteral("writer_full.zorv")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    ASSERT_TRUE(load(golden.readAll()));
    EXPECT_FALSE(damagedReported()) << ScriptedDialogs::messages().join(" | ").toStdString();
    // The key is built from the record (E1), the media letter (w) and the name, and here the name
    // itself contains slashes. Treating it like a file name would drop or alter this entry.
    EXPECT_EQ(getfileinfodic.Value(QStringLiteral("E1whttp://example.org")), "http://example.org");
}

TEST_F(Reader, FullDocumentRecords)
{
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    EXPECT_FALSE(damagedReported()) << ScriptedDialogs::messages().join(" | ").toStdString();

    // The zone is a pointer, so its presence is asserted before the next lines read through it; an
    // expectation would carry on and dereference null.
    ASSERT_TRUE(App::File_tz);
    EXPECT_EQ(App::File_tz->code, "EST");
    EXPECT_EQ(App::File_tz->zone, -5.0f);

    ASSERT_EQ(Ecount, 2);
    // Records keep the order of the file and count from 1; the sorted array holds their indexes by
    // time. Event 2 lies in 1999 and event 1 in 2001, so place 1 holds 2 and place 2 holds 1.
    EXPECT_EQ(Esorted[1], 2);
    EXPECT_EQ(Esorted[2], 1);
    EXPECT_EQ(Ename[1], "Late");
    // Fields of a record line are separated by semicolons, so a name holding one must come through
    // without shifting the colour and category checked below.
    EXPECT_EQ(Ename[2], "Early; with semicolon");
    EXPECT_EQ(Ecolor[2], RGB(0, 0, 255));
    EXPECT_EQ(Ecategory[2], 2);
    EXPECT_EQ(Etext[2], QString::fromUtf8("zweiter Text \xc3\xa4"));
    ASSERT_TRUE(E_tz[1]);
    EXPECT_EQ(E_tz[1]->code, "UTC");
    // An event without a zone of its own has a null entry, not a copy of the document's zone.
    EXPECT_FALSE(E_tz[2]);
    EXPECT_EQ(ECategoryCount, 2);
    EXPECT_EQ(Ecategorys[2], "Home");
    EXPECT_EQ(EcategoryColor[2], RGB(40, 50, 60));

    ASSERT_EQ(Scount, 3);
    EXPECT_EQ((std::vector<int>{Ssorted[1], Ssorted[2], Ssorted[3]}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Sstring[2][1], "1980,01,01,00,00,00");
    EXPECT_EQ(Sname[3], "Gamma");
    // An empty text must still take up its place in the file; if it were skipped, "ccc" would land
    // on span 2 instead of span 3.
    EXPECT_EQ(Stext[2], "");
    EXPECT_EQ(Stext[3], "ccc");
    EXPECT_TRUE(S_tz[2]);
    EXPECT_EQ(ScategoryCount, 1);
    EXPECT_EQ(SCategorys[1], "Trips");
}

TEST_F(Reader, FullDocumentSettingsNotesAndMedia)
{
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    EXPECT_EQ(D_updateString, "0,2");
    // The string "0,2" yields a single entry under the key "2"; the leading 0 makes none. The
    // string itself is kept unchanged beside the dictionary.
    EXPECT_EQ(D_update.Count(), 1);
    EXPECT_EQ(D_update.Value("2").toDouble(), 2.0);

    // Notes come in name order, each text with its name.
    EXPECT_EQ(notenames, (std::vector<QString>{"alpha", "beta"}));
    EXPECT_EQ(filenotes, (std::vector<QString>{"note A", "note B"}));

    EXPECT_EQ(MediaCount, 3);
    // The media text of a record lists letter and name pairs. Where an item leads is held apart,
    // in getfileinfodic, under record, letter and name: the w item Museum of E1 is found under
    // "E1wMuseum".
    EXPECT_EQ(MediaDic.Value("E1"), "01,00,00,01;p\tpic.jpg\t\tw\tMuseum");
    EXPECT_EQ(getfileinfodic.Value("E1wMuseum"), "http://example.org/");
    EXPECT_EQ(getfileinfodic.Value("S2ssong.mp3"), "/snd/song.mp3");

    // The font globals of a document with views stand over the earlier block.
    using namespace GraphicsModule;
    EXPECT_EQ(fontnames, font);
    EXPECT_EQ((std::vector<int>{fontEventsize, FontSpanSize, fontboxsize, CinvertRED, CinvertGreen, CinvertBlue}),
              (std::vector<int>{11, 12, 13, 70, 71, 72}));
    // The bounds fit a band around the middle of 0 to 255, as wide as the percentage, with
    // fractions cut off. For 30 percent, 127.5 * 0.7 = 89.25 gives 89 and 127.5 * 1.3 = 165.75
    // gives 165; for 50 percent, 63.75 and 191.25 give 63 and 191.
    EXPECT_EQ((std::vector<int>{cinvertpercentR, cinvertlowR, cinverthighR, cinvertpercentb, cinvertlowB, cinverthighB}),
              (std::vector<int>{30, 89, 165, 50, 63, 191}));
    // The parameter block of this document says false, as DocumentWithoutViewsKeepsTheAxisDefaults
    // shows, so true proves that the later block is applied last.
    EXPECT_TRUE(DoTheCircle);
    EXPECT_EQ(AxisColor, RGB(11, 12, 13));
    EXPECT_EQ(ADColor, RGB(17, 18, 19));
    EXPECT_EQ(AxisTextOptionsDefault, 2);
    EXPECT_EQ(AxisHashWidthDefault, 40);
    EXPECT_EQ(AxisTimeZerodefault, "1970,01,01,00,00,00");
    EXPECT_TRUE(AxisIsCentereddefault);
    EXPECT_EQ((std::vector<int>{ParametersModule::AxisResYearFile, ParametersModule::AxisResMonthFile,
                                ParametersModule::AxisResDayFile, ParametersModule::AxisResHourFile,
                                ParametersModule::AxisResMinFile}),
              (std::vector<int>{6, 5, 40, 7, 8}));
    EXPECT_EQ(NameTextLength, 24);
}

TEST_F(Reader, FullDocumentViewsAndStamps)
{
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    ASSERT_EQ(wviewpointscount, 2);
    const windowViewPoint &v0 = *Wviewpoints[0];
    EXPECT_EQ(v0.name, "view 0");
    EXPECT_TRUE(v0.PlotExcessSpans);
    EXPECT_EQ(v0.windowActionsE, "E filter 0");
    EXPECT_EQ(v0.mybccolor, RGB(4, 5, 6));
    EXPECT_EQ(v0.AxisHashWidth, 45);
    EXPECT_TRUE(v0.AxisIsCentered);
    EXPECT_FALSE(v0.AxisIsByDate);
    EXPECT_EQ(v0.AxisParameters, "5,4,37,5,6");
    EXPECT_FALSE(Wviewpoints[1]->PlotExcessSpans);

    ASSERT_EQ(v0.stamps_Lcount, 2);
    // Stamps count from 0, unlike events and spans, and the text is stored as UTF-8, where c3 b6
    // is one letter. Reading it byte by byte would give two.
    EXPECT_EQ(v0.Stamps_L[1]->mytext, QString::fromUtf8("zw\xc3\xb6lf"));
    EXPECT_EQ(v0.Stamps_L[1]->box, Rect(2, 20, 102, 60));
    EXPECT_EQ(v0.Stamps_L[0]->mycolor, RGB(10, 20, 30));
    EXPECT_EQ(v0.Stamps_L[0]->alignment, 1);
    EXPECT_EQ(v0.stamps_Ccount, 0);
    // An empty stamp list still has one slot, which holds null. Code that walks the stamps has to
    // go by the count, not by the size of the vector.
    EXPECT_EQ(v0.Stamps_C.size(), 1u);
    EXPECT_FALSE(v0.Stamps_C[0]);
    const windowViewPoint &v1 = *Wviewpoints[1];
    ASSERT_EQ(v1.stamps_Ccount, 1);
    EXPECT_EQ(v1.Stamps_C[0]->mytext, "clock");
    // Both font outcomes are checked: this stamp ends up with the system font that resetDocument
    // set, and the one below keeps the installed font.
    EXPECT_EQ(v1.Stamps_C[0]->mytextfont, ParametersModule::system_font);
    EXPECT_EQ(v0.Stamps_L[0]->mytextfont, font);
    ASSERT_TRUE(Wview(1));
    EXPECT_EQ(Wview(1)->Text(), "view 1");
}

TEST_F(Reader, WindowDataGoesToTheMainWindowAndTheFlags)
{
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    NewTimelineW &w = mainWindow();
    // A window is never larger than the screen (the test screen may be narrower).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The T1 line gives top, left, height and width of the window, in that order, so its 500,900
    // means 500 high and 900 wide. The panel's four numbers after them run top, left, width,
    // height instead.
    EXPECT_EQ(w.Width(), std::min(900, screen.width()));
    EXPECT_EQ(w.Height(), std::min(500, screen.height()));
    EXPECT_EQ(w.EditField1->y(), 60);
    EXPECT_EQ(w.EditField1->width(), 250);
    EXPECT_EQ(w.EditField1->height(), 90);
    EXPECT_EQ(w.Eventheight, 160);
    EXPECT_EQ(w.marginT, 145);
    EXPECT_EQ(w.cmargin, 25);
    EXPECT_TRUE(App::window1isnewfile && App::wcategoriesisnewfile && App::wmediaListisnewfile);
    // The flag let the resize that the stored frame caused skip its rebuild,
    // and that resize cleared it.
    EXPECT_FALSE(GraphicsModule::wtimelineisnewfile);
    // Axis from the defaults: 900 / 3 is at least 40.
    EXPECT_EQ(w.AxisHashWidth, 40);
    EXPECT_EQ(w.AxisResDay, 40);
    EXPECT_EQ(w.AxisTextOption, 2);
    EXPECT_EQ(w.AxisZeroTimesecs, ParametersModule::GetSeconds("1970,01,01,00,00,00"));
    EXPECT_TRUE(w.z1ParametersHaveChanged);
}

TEST_F(Reader, RecordPanelAndDrawingValuesFollowTheirRules)
{
    // Position and size of the panel are each taken or refused as a pair. In the second row a top
    // of 0 leaves 50 and 32 in place while 250 x 90 is taken; in the third 60 and 70 are taken,
    // but a width of 40 leaves both 200 and 80.
    const struct {
        const char *t1;
        const char *gs;
        int top, left, width, height; // panel
        int eventHeight;
    } cases[] = {
        {"T1,1,2,300,400", "GS,1,2,18", 50, 32, 200, 80, 150},          // five fields: panel stays; four: no values
        {"T1,1,2,300,400,0,70,250,90", "GS,1,2,18,200,9,9", 50, 32, 250, 90, 200},
        {"T1,1,2,300,400,60,70,40,90", "GS,1,2,18,150,9,9", 60, 70, 200, 80, 150},
    };
    for (const auto &c : cases) {
        resetDocument();
        // The starting values are set after the reset and before the load, so a refused value can
        // be recognised by them. Qt takes x first, so 32 is the left and 50 the top, whereas the
        // table lists top first.
        mainWindow().EditField1->setGeometry(32, 50, 200, 80);
        mainWindow().Eventheight = 150;
        DocBytes d;
        // The four zeros empty the record sections, which puts the window data under test as close
        // to the header as the format allows. The blocks between them cannot be left out, since
        // version 1.0 opens their gates and the reader expects them in this order.
        d.lines({"ZORVversion,1.0", "0", "0", "0", "0"}).block("0").lines({font, font, font, "85,85,85,20,20,20", "0", "n"}).block("");
        d.lines({"0,0", "WindowData", "Sys", "RE", "RS", "LE", "LS", c.t1, "T2", "LC", c.gs, "MG", "MS", "ML", "NGT,", "NG,"});
        ASSERT_TRUE(load(d.bytes()));
        const QRect p = mainWindow().EditField1->geometry();
        EXPECT_EQ((std::vector<int>{p.top(), p.left(), p.width(), p.height(), mainWindow().Eventheight}),
                  (std::vector<int>{c.top, c.left, c.width, c.height, c.eventHeight}))
            << c.t1;
        EXPECT_FALSE(damagedReported()) << c.t1;
    }
}

TEST_F(Reader, DerivedSecondsOrdersAndColours)
{
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    // Event 1 lies in UTC, the document in EST: five hours earlier.
    EXPECT_EQ(ESeconds[1], ParametersModule::GetSeconds("2001,05,06,07,08,09") - 5 * 3600);
    // The shift is the document's offset against the event's own zone: EST at -5 minus UTC at 0.
    // It is kept with the zone, and the seconds already include it.
    EXPECT_EQ(E_tz[1]->shift, -5.0f);
    EXPECT_EQ(ESeconds[2], ParametersModule::GetSeconds("1999,01,02,03,04,05"));
    EXPECT_EQ(Sseconds2[2], ParametersModule::GetSeconds("2000,01,01,00,00,00") - 5 * 3600);
    // Place 0 of the sorted spans is no part of the order. It holds the index of the span that
    // ends last, so loops over the order start at 1.
    EXPECT_EQ(Ssorted[0], 2);
    // This is the inverse of Ssorted. The order 2, 3, 1 puts span 2 first, span 3 second and span
    // 1 third, so read by span index the places are 3, 1, 2. The two must change together.
    EXPECT_EQ((std::vector<int>{SLUB[1], SLUB[2], SLUB[3]}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(scolorinv[2], getinvertcolor(RGB(0, 0, 0)));
    // Deriving seconds, orders and colours during a load must not count as an edit, or a document
    // just opened would pass for changed.
    EXPECT_TRUE(App::thefileissaved);
    EXPECT_TRUE(App::isNotNewFile);
    EXPECT_EQ(App::fname, "doc.zorv");
}

TEST_F(Reader, LatestEndingSpanTakesTheHighestIndexOnATie)
{
    // Spans 2 and 5 both end in 2005 in the second row and 5 wins; in the third they are 2 and 4,
    // and 4 wins although span 5 comes after it. The result is thus the last of the equals, not
    // simply the last span. With no spans it is 0, which is no valid index.
    const struct {
        std::vector<const char *> ends;
        int latest;
    } cases[] = {
        {{}, 0},
        {{"2000", "2005", "2001", "2002", "2005"}, 5},
        {{"2000", "2005", "2001", "2005", "2002"}, 4},
    };
    for (const auto &c : cases) {
        resetDocument();
        DocBytes d;
        d.lines({"ZORVversion,1.0", "0", "0", QString::number(c.ends.size())});
        for (std::size_t j = 0; j < c.ends.size(); ++j)
            d.line(QStringLiteral("1990,01,01,00,00,00;%1,01,01,00,00,00;%2;n;0,0,0;0").arg(c.ends[j]).arg(j + 1));
        // The texts follow in a loop of their own because the format puts the record lines first
        // and the text blocks after them. Writing each text right behind its record would make the
        // reader take a block for the next span.
        for (std::size_t j = 0; j < c.ends.size(); ++j)
            d.block("");
        d.line("0");
        ASSERT_TRUE(load(d.bytes()));
        EXPECT_EQ(Ssorted[0], c.latest);
    }
}

// ---- the older versions ----

// The records every old fixture starts with: one event, one span.
DocBytes oldRecords(const char *header)
{
    DocBytes d;
    // A count comes first, then that many record lines, then their texts. Tests append their
    // sections behind these records, so changing a count without its records would shift whatever
    // follows.
    d.lines({header, "1", "2000,01,01,00,00,00;1;E;1,2,3;0"}).block("event text");
    d.lines({"0", "1", "2000,01,01,00,00,00;2001,01,01,00,00,00;1;S;4,5,6;0"}).block("span text").line("0");
    return d;
}

TEST_F(Reader, Version09ReadsOnlyTheRecords)
{
    DocBytes d = oldRecords("ZORVversion,0.9");
    d.lines({"MorePara", "dothecircle;false", "EndMpara"});
    // The flag starts opposite to what the parameter block says, so the false expected below must
    // come from the load and not from the state before it.
    GraphicsModule::DoTheCircle = true;
    ASSERT_TRUE(load(d.bytes()));
    EXPECT_EQ(Ename[1], "E");
    EXPECT_EQ(Etext[1], "event text");
    EXPECT_EQ(Stext[1], "span text");
    // A version without an update list still leaves a usable string, "0", instead of an empty one.
    EXPECT_EQ(D_updateString, "0");
    EXPECT_FALSE(GraphicsModule::DoTheCircle);
    EXPECT_FALSE(damagedReported());
}

TEST_F(Reader, Version0930HasFourNumberInversionAndNoMedia)
{
    DocBytes d = oldRecords("ZORVversion,0.9.3.0");
    // The first font is not installed and gives way to the reader's substitute, while the other
    // names are kept. The inversion line has three colours and a single percentage. The 0 ahead of
    // the note name still announces one note, as the expected list shows.
    d.block("0,1").lines({"Nope Font", font, font, "90,80,70,30"}).lines({"0", "only"}).block("the note");
    ASSERT_TRUE(load(d.bytes()));
    using namespace GraphicsModule;
    EXPECT_EQ(D_updateString, "0,1");
    EXPECT_EQ(fontaxis, fontZORVsys);
    EXPECT_EQ(fontnames, font);
    // The one percentage of the old form is spread over the colour channels, so green and blue
    // both show 30 and get the same bounds, 89 and 165, that 30 percent gives in the current form.
    EXPECT_EQ((std::vector<int>{CinvertRED, CinvertGreen, CinvertBlue, cinvertpercentG, cinvertpercentb}),
              (std::vector<int>{90, 80, 70, 30, 30}));
    EXPECT_EQ((std::vector<int>{cinvertlowG, cinverthighB}), (std::vector<int>{89, 165}));
    EXPECT_EQ(notenames, std::vector<QString>{"only"});
    EXPECT_EQ(MediaCount, 0);
    EXPECT_FALSE(damagedReported());
}

// Window data, then one view of the given number of items and no font globals.
DocBytes windowDataAndOneView(const char *header, const QString &font, const QStringList &viewAxisLines)
{
    DocBytes d = oldRecords(header);
    d.block("0").lines({font, font, font, "85,85,85,20,20,20", "0", "n"}).block("").line("0,0");
    // The line after NG belongs to no section. The reader has to pass over it until VIEWS turns
    // up, and must not report damage for it.
    d.lines({"WindowData", "Sys", "RE,5,6", "RS", "LE", "LS", "T1,1,2,300,400", "T2", "LC", "GS,1,2", "MG", "MS", "ML",
             "NGT,9", "NG,8", "garbage before the views", "VIEWS,1"});
    d.lines({"1,2,3,4", "s", "e", "old view", "15,20", "TRUE"}).block("ef").block("sf").lines({"1,1,1", "2,2,2", "3,3,3"});
    // View items carry no names and are told apart by position alone, so the number of axis lines
    // must match the header. One line too many or too few would be read as the next item, and
    // StampData would not be found where it is expected. The two zero counts stand for a view
    // without stamps.
    d.lines(viewAxisLines).line("StampData").i32(0).i32(0).line("ENDVIEWS");
    return d;
}

TEST_F(Reader, ViewItemsByVersion)
{
    // Version 0.96 adds these four items to a view and 0.9601 the four after them, whose first is
    // the by-date flag. A view from before 0.96 has neither, so its hash width is expected to be 0
    // and its flag false.
    const QStringList axis{"45", "2", "1990", "true"};
    const QStringList byDate{"true", "1991", "0001", "5,4,37,5,6"};
    const struct {
        const char *header;
        QStringList lines;
        int hashWidth;
        bool byDate;
    } cases[] = {
        {"ZORVversion,0.95104", {}, 0, false},
        {"ZORVversion,0.96", axis, 45, false},
        {"ZORVversion,0.9601", axis + byDate, 45, true},
        {"ZORVversion,1.0", axis + byDate, 45, true},
    };
    for (const auto &c : cases) {
        resetDocument();
        ASSERT_TRUE(load(windowDataAndOneView(c.header, font, c.lines).bytes()));
        ASSERT_EQ(wviewpointscount, 1) << c.header;
        const windowViewPoint &v = *Wviewpoints[0];
        EXPECT_EQ(v.name, "old view");
        EXPECT_TRUE(v.PlotExcessSpans);
        EXPECT_EQ(v.windowActionsS, "sf");
        EXPECT_EQ(v.myadcolor, RGB(3, 3, 3));
        EXPECT_EQ(v.AxisHashWidth, c.hashWidth) << c.header;
        EXPECT_EQ(v.AxisIsByDate, c.byDate) << c.header;
        EXPECT_EQ(v.stamps_Lcount, 0);
        EXPECT_FALSE(App::File_tz);
        EXPECT_FALSE(damagedReported()) << c.header << ": " << ScriptedDialogs::messages().join(" | ").toStdString();
    }
}

TEST_F(Reader, DocumentWithoutViewsKeepsTheAxisDefaults)
{
    GraphicsModule::AxisColor = RGB(100, 100, 100);
    GraphicsModule::AxisTimeZerodefault.clear();
    DocBytes full = fullDocument(font);
    // A line is stored as a length byte and its text: VIEWS,2 has seven characters, hence the 7.
    // Searching with the length byte finds the start of the line, so the cut leaves a document
    // that ends cleanly before its views.
    const qsizetype views = full.bytes().indexOf(QByteArray("\x07VIEWS,2"));
    ASSERT_GT(views, 0);
    ASSERT_TRUE(load(full.bytes().left(views)));
    EXPECT_EQ(wviewpointscount, 0);
    // The colour set before the load survives because the axis defaults come with the font globals
    // behind the views, and those were cut off too.
    EXPECT_EQ(GraphicsModule::AxisColor, RGB(100, 100, 100));
    EXPECT_FALSE(GraphicsModule::DoTheCircle); // from the parameter block
    EXPECT_TRUE(GraphicsModule::AxisTimeZerodefault.isEmpty());
    EXPECT_FALSE(damagedReported());
    EXPECT_TRUE(App::thefileissaved);
}

TEST_F(Reader, AxisHashWidthFromTheWindowWidth)
{
    const struct {
        int width, defaultWidth, expected;
    } cases[] = {{80, 30, 30}, {90, 30, 30}, {900, 100, 100}, {240, 100, 30}};
    // The default is used when a third of the window width is at least as large, otherwise 30. A
    // width of 240 gives 80, less than 100, so 30; 90 gives exactly 30, which is enough; 900 gives
    // 300, which leaves 100 in force.
    for (const auto &c : cases) {
        resetDocument();
        DocBytes d = fullDocument(font);
        QByteArray bytes = d.bytes();
        // The width is padded to three digits, 80 becoming 080, so that the line keeps its length
        // and the length byte in front of it stays right.
        bytes.replace("T1,40,50,500,900,", QStringLiteral("T1,40,50,500,%1,").arg(c.width, 3, 10, QLatin1Char('0')).toLatin1());
        // Here the item grows from two characters to three, so its length byte changes as well.
        // The closing 13 hex is the length of the time that follows, 19 characters, and pins the
        // match to this 40. The literal is split because the digits would otherwise be read as
        // part of the hex escape.
        bytes.replace(QByteArray("\x02" "40\x13"), QByteArray("\x03") + QByteArray::number(c.defaultWidth).rightJustified(3, '0') + "\x13");
        ASSERT_TRUE(load(bytes));
        // This confirms that the replacement hit the bytes; without it a pattern that no longer
        // matches would leave the default at 40 and test the wrong thing.
        ASSERT_EQ(GraphicsModule::AxisHashWidthDefault, c.defaultWidth);
        EXPECT_EQ(mainWindow().AxisHashWidth, c.expected) << c.width << " wide, default " << c.defaultWidth;
    }
}

TEST_F(Reader, MalformedAxisZeroTimeBecomesThePresent)
{
    // The clock is fixed before the load because a time that cannot be read is replaced by the
    // present. Month, day and time have one digit here, so the expected text also proves the
    // padding to two.
    Date::setNowForTests(Date(2024, 3, 5, 6, 7, 8));
    QByteArray bytes = fullDocument(font).bytes();
    // The time shrinks from 19 characters to 4 and its length byte with it, so the stream itself
    // stays sound and only the value is malformed. The TRUE behind it is part of the pattern to
    // pick out this one time.
    bytes.replace(QByteArray("\x13" "1970,01,01,00,00,00\x04TRUE"), QByteArray("\x04" "1970\x04TRUE"));
    ASSERT_TRUE(load(bytes));
    Date::setNowForTests(std::nullopt);
    EXPECT_EQ(GraphicsModule::AxisTimeZerodefault, "2024,03,05,06,07,08");
}

// ---- opening ----

// Each says why in plain words, under the message, as its explanation.
TEST_F(Reader, FilesThatCannotBeReadChangeNothingAndSayWhy)
{
    App::fname = QStringLiteral("kept.zorv");
    const QString folder = TestSupport::scratchFolder();
    const FolderItemPtr locked = writeFile(fullDocument(font).bytes(), QStringLiteral("locked.zorv"));
    // Leaving the owner the right to write but not to read makes the opening fail on permission
    // while the file still exists, which keeps this reason apart from the missing file.
    ASSERT_TRUE(QFile::setPermissions(locked->AbsolutePath(), QFileDevice::WriteOwner));
    QDir().mkpath(folder + "/folder.zorv");
    const struct {
        const char *what;
        FolderItemPtr file;
        QString reason;
        bool asNobody = false;
    } cases[] = {
        {"no file", FolderItemPtr(), QString()},
        {"a missing file", FolderItem::GetFolderItem(folder + "/missing.zorv"), "The file does not exist."},
        {"not a document", writeFile("\x0bNot a timeline", QStringLiteral("other.zorv")),
         "The file is not a timeline document."},
        {"a folder", FolderItem::GetFolderItem(folder + "/folder.zorv"), "It is a folder, not a file."},
        {"a file nobody may read", locked, "You do not have permission to read the file.", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs::clear();
        {
            // Root may read a file whatever its permissions, so this row gives up its privileges
            // first. The inner block ends that before the checks run. The row stands last because
            // a skip leaves the whole test, and the rows before it have been checked by then.
            std::optional<Unprivileged> nobody;
            if (c.asNobody && !nobody.emplace().ok())
                GTEST_SKIP() << "cannot drop privileges to read as nobody";
            EXPECT_FALSE(App::LoadTheFile(c.file));
        }
        ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
        EXPECT_EQ(ScriptedDialogs::shown()[0].message, "could not open file.");
        EXPECT_EQ(ScriptedDialogs::shown()[0].explanation, c.reason);
        // The old name must survive each failure: the reader has to refuse the file before it
        // touches the open document.
        EXPECT_EQ(App::fname, "kept.zorv");
    }
}

TEST_F(Reader, PlacementRowIsReplacedByTheDocumentsRow)
{
    ASSERT_TRUE(RecordsModule::tempisopened);
    ASSERT_TRUE(load(fullDocument(font).bytes()));
    std::shared_ptr<RecordSet> rs = T_db->SQLSelect("SELECT * FROM windowprefs");
    ASSERT_TRUE(rs);
    // One row after the load shows that the document's placements replace the row that was there
    // and are not added beside it.
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("window1T").IntegerValue(), 11);
    EXPECT_EQ(rs->Field("wcategoriesW").IntegerValue(), 420);
    EXPECT_EQ(rs->Field("wmedialistW").IntegerValue(), 440);
    EXPECT_EQ(rs->Field("NGtext").StringValue(), "NGT,1,2,3,4");
    EXPECT_EQ(rs->Field("NGraph").StringValue(), "NG,5,6,7,8");

    // A document without window data leaves the row alone.
    resetDocument();
    // Version 0.95 has fonts and media but no window data, so the 11 from the first document must
    // still be there after the reset and this load.
    ASSERT_TRUE(load(oldRecords("ZORVversion,0.95").block("0").lines({font, font, font, "1,2,3,4,5,6", "0", "n"}).block("").line("0,0").bytes()));
    rs = T_db->SQLSelect("SELECT * FROM windowprefs");
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("window1T").IntegerValue(), 11);
}

} // namespace

// ---- write, reset, read, write ----

namespace {

// An unreadable file gives an empty array, and two of those would compare as equal. Callers
// therefore also look for known text in the result.
QByteArray folderItemBytes(const FolderItem &f)
{
    QFile file(f.AbsolutePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A document whose windows were never opened gives every placement it
// brought back when saved, fitted only to this screen and to each window's
// smallest size.
TEST_F(Reader, EveryWindowPlacementComesBackWhenSaved)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QStringList within = {"RE,11,12", "RS,53,14", "LE,70,70,300,500", "LS,80,80,300,500",
                                "T1,40,50,400,600,60,70,250,90", "T2,40,50,400,600,60,70,250,90", "LC,59,60,450,600",
                                "GS,61,62,24,160,25,25", "MG,23,24", "MS,25,26,330,430", "ML,27,28,340,440"};
    QStringList tall = within;
    // Placement lines run top, left, height, width. The event list is made 400 too high and the
    // span list 400 too wide, so that each direction is fitted on its own.
    tall[2] = QStringLiteral("LE,70,70,%1,500").arg(screen.height() + 400);
    tall[3] = QStringLiteral("LS,80,80,300,%1").arg(screen.width() + 400);
    QStringList tallSaved = within;
    // Fitted whole onto the screen, title bar included.
    const int titleBar = kDefaultTitleBarHeight;
    // A list too high moves up to just below its title bar and loses the bar's height, while its
    // left of 70 stays. One too wide moves to the left edge and takes the full width, while its
    // top of 80 stays.
    tallSaved[2] = QStringLiteral("LE,%1,70,%2,500").arg(screen.top() + titleBar).arg(screen.height() - titleBar);
    tallSaved[3] = QStringLiteral("LS,80,%1,300,%2").arg(screen.left()).arg(screen.width());
    // The event list is no smaller than 500 x 300, the span list 500 x 250.
    QStringList small = within;
    small[2] = QStringLiteral("LE,70,70,200,400");
    small[3] = QStringLiteral("LS,80,80,100,300");
    QStringList smallSaved = within;
    // Only this line differs from the ordinary placements: 100 x 300 grows to 250 high and 500
    // wide. The event list's 200 x 400 grows to 300 and 500, which is what the ordinary line
    // already holds.
    smallSaved[3] = QStringLiteral("LS,80,80,250,500");
    const QStringList display = {"MorePara", "dothecircle;false", "EndMpara", "NGT,1,2,3,4", "NG,5,6,7,8"};
    const auto windowData = [&display](const QStringList &placements) {
        return DocBytes().lines(placements).lines(display).bytes();
    };
    DocBytes standard;
    addWindowData(standard);
    // The first two lines are cut off by measuring their bytes, so the replacement below leaves
    // them in the document and swaps just the placements and display lines.
    const QByteArray standardData = standard.bytes().mid(DocBytes().lines({"WindowData", "Sys,900,1400"}).bytes().size());
    const struct {
        const char *what;
        QStringList placements, saved;
    } cases[] = {
        {"placements on this screen", within, within},
        {"lists larger than the screen", tall, tallSaved},
        {"lists below their smallest size", small, smallSaved},
    };
    for (const auto &c : cases) {
        resetDocument();
        QByteArray document = fullDocument(font).bytes();
        // A replacement that finds nothing changes nothing, and the standard placements would be
        // tested under the wrong name; hence the check first.
        ASSERT_TRUE(document.contains(standardData));
        document.replace(standardData, windowData(c.placements));
        ASSERT_TRUE(load(document)) << c.what;
        const FolderItem saved(TestSupport::scratchFolder() + "/saved.zorv");
        ASSERT_TRUE(App::Savethefile(saved)) << c.what;
        QFile file(saved.AbsolutePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The placements in their order (the display lines after them are
        // the document's other settings, which its closing blocks may override).
        EXPECT_TRUE(written.contains(DocBytes().lines(c.saved).bytes())) << c.what;
        // The lines are looked up singly as well, so that a failure names the placement that went
        // wrong and not just the whole run.
        for (const QString &line : c.saved)
            EXPECT_TRUE(written.contains(DocBytes().line(line).bytes())) << c.what << ": " << line.toStdString();
    }
}

TEST_F(Reader, WriteResetReadWriteGivesTheSameBytes)
{
    const QByteArray full = fullDocument(font).bytes();
    const struct {
        const char *name;
        QByteArray document;
    } cases[] = {
        {"every section", full},
        {"no document zone", fullDocument(font, QStringLiteral("FILETZNIL")).bytes()},
        {"no views", full.left(full.indexOf(QByteArray("\x07VIEWS,2")))},
    };
    for (const auto &c : cases) {
        resetDocument();
        ASSERT_TRUE(load(c.document)) << c.name;
        const FolderItem first(TestSupport::scratchFolder() + "/first.zorv");
        const FolderItem second(TestSupport::scratchFolder() + "/second.zorv");
        ASSERT_TRUE(App::Savethefile(first)) << c.name;

        resetDocument();
        // The saved file is opened through the application directly, since the load helper would
        // write a new file from bytes first.
        App::f = std::make_shared<FolderItem>(first);
        ASSERT_TRUE(App::LoadTheFile(App::f)) << c.name;
        EXPECT_FALSE(damagedReported()) << c.name;
        ASSERT_TRUE(App::Savethefile(second)) << c.name;

        const QByteArray written = folderItemBytes(first);
        // The two saves are compared with each other and not with the source, because a save may
        // add sections the source lacked: the document cut before its views is written with
        // FontGlobals all the same.
        EXPECT_EQ(written, folderItemBytes(second)) << c.name;
        EXPECT_TRUE(written.contains("FontGlobals")) << c.name << ": written with or without saved views";
        EXPECT_TRUE(written.contains("Early; with semicolon")) << c.name;
    }
}

// Each record editor, opened by its key, moved and put away by its cancel
// button, comes back where the user left it once the document is saved
// and opened again.
TEST_F(Reader, AnEditorPutAwayKeepsItsPlaceThroughASaveAndAnOpening)
{
    // The editors are looked up through functions at each use and not held as pointers, because
    // the key press may be what brings the window into being.
    const struct {
        const char *what;
        Qt::Key key; // EventRecord, SpanRecord
        std::function<Window *()> editor;
        std::function<QPushButton *()> cancel;
        QPoint place; // left, top
    } editors[] = {
        {"event editor", Qt::Key_E, [] { return Window1::Find(); }, [] { return Window1::Find()->cancel(); },
         QPoint(60, 120)},
        {"span editor", Qt::Key_R, [] { return Window2::Find(); }, [] { return Window2::Find()->scancel(); },
         QPoint(40, 100)},
    };
    NewTimelineW &main = mainWindow();
    // The main window has to be shown before the keys are sent: a widget has no window handle
    // until its native window exists.
    main.Show();
    for (const auto &e : editors) {
        main.systemActivated();
        QTest::keyClick(main.windowHandle(), e.key, Qt::ControlModifier);
        Window *editor = e.editor();
        ASSERT_TRUE(editor && editor->Visible()) << e.what;
        editor->setLeft(e.place.x());
        editor->setTop(e.place.y());
        e.cancel()->click();
        ASSERT_FALSE(editor->Visible()) << e.what;
    }
    const FolderItem saved(TestSupport::scratchFolder() + "/editors.zorv");
    ASSERT_TRUE(App::Savethefile(saved));
    const QByteArray written = folderItemBytes(saved);
    // The file has top before left, so the place 60, 120 is written as RE,120,60.
    EXPECT_TRUE(written.contains(DocBytes().lines({"RE,120,60", "RS,100,40"}).bytes()));

    // Elsewhere meanwhile, then the document again.
    for (const auto &e : editors) {
        // Both editors are moved away after the save. Otherwise their windows would still stand at
        // the expected place and the last check would pass without the document being read.
        e.editor()->setLeft(5);
        e.editor()->setTop(5);
    }
    resetDocument();
    App::f = std::make_shared<FolderItem>(saved);
    ASSERT_TRUE(App::LoadTheFile(App::f));
    for (const auto &e : editors) {
        main.systemActivated();
        QTest::keyClick(main.windowHandle(), e.key, Qt::ControlModifier);
        Window *editor = e.editor();
        ASSERT_TRUE(editor && editor->Visible()) << e.what;
        EXPECT_EQ(QPoint(editor->Left(), editor->Top()), e.place) << e.what;
    }
}

} // namespace
