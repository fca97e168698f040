// Damaged documents opened as File > Open opens them and then drawn as the
// user sees them: every timeline window set up and painted, every saved view
// shown. A value the program cannot use is damage the reader names and
// repairs; nothing that follows the damage message may fail because of it.

#include "ReaderSupport.h"
#include "../common/OpenAndDraw.h"

#include "document/DocumentReader.h"
#include "model/GraphicsModule.h"
#include "platform/TextWidths.h"
#include "timeline/windowViewPoint.h"

#include <QFontDatabase>
#include <QtEndian>

#include <climits>

using namespace ReaderSupport;
using namespace RecordsModule;

namespace {

// Replaces whole lines of a document, length byte and all.
QByteArray withLines(QByteArray bytes, const QString &from, const QString &to)
{
    const QByteArray old = DocBytes().line(from).bytes();
    EXPECT_TRUE(bytes.contains(old)) << from.toStdString();
    return bytes.replace(old, DocBytes().line(to).bytes());
}

// Number k (from 0) of the font globals set to value.
QByteArray withFontGlobal(QByteArray bytes, const QString &font, int k, qint32 value)
{
    const QByteArray tag = DocBytes().line(QStringLiteral("FontGlobals")).line(font).line(font).line(font).bytes();
    const qsizetype at = bytes.indexOf(tag);
    EXPECT_GT(at, 0);
    qToBigEndian(value, bytes.data() + at + tag.size() + 4 * k);
    return bytes;
}

class OpenDamaged : public ReaderFixture {};

TEST_F(OpenDamaged, ValuesTheProgramCannotUseAreNamedAndRepairedAndTheRestIsKept)
{
    const QString intMax = QString::number(INT_MAX);
    const struct {
        const char *what;
        std::function<QByteArray(const QByteArray &, const QString &)> damage;
        QString named; // what the damage message names
        std::function<void()> kept;
    } cases[] = {
        {"an event dated in month 13",
         [](const QByteArray &b, const QString &) {
             return withLines(b, "2001,05,06,07,08,09;2;Late;255,0,0;1", "2001,13,06,07,08,09;2;Late;255,0,0;1");
         },
         "2001,13,06,07,08,09",
         [] {
             EXPECT_EQ(Ename[1], "Late");
             EXPECT_NE(Estring[1], "2001,13,06,07,08,09");
             EXPECT_EQ(Estring[2], "1999,01,02,03,04,05");
         }},
        {"an axis zero time in month 13",
         [](const QByteArray &b, const QString &) { return withLines(b, "1970,01,01,00,00,00", "1970,13,01,00,00,00"); },
         "1970,13,01,00,00,00", [] { EXPECT_NE(GraphicsModule::AxisTimeZerodefault, "1970,13,01,00,00,00"); }},
        {"empty record dates with a time-zone shift",
         [](const QByteArray &b, const QString &) {
             const QByteArray e = withLines(b, "2001,05,06,07,08,09;2;Late;255,0,0;1", ";2;Late;255,0,0;1");
             return withLines(e, "1980,01,01,00,00,00;2000,01,01,00,00,00;3;Beta;0,0,0;0", ";;3;Beta;0,0,0;0");
         },
         "event 1",
         [] {
             EXPECT_EQ(Ename[1], "Late");
             EXPECT_EQ(Sname[2], "Beta");
             EXPECT_EQ(Sstring[3][1], "1985,01,01,00,00,00");
         }},
        {"a saved view whose range starts in month 13",
         [](const QByteArray &b, const QString &) { return withLines(b, "1980,01,01,00,00,00", "1980,13,01,00,00,00"); },
         "1980,13,01,00,00,00",
         [] {
             EXPECT_NE(Wviewpoints[0]->starttime, "1980,13,01,00,00,00");
             EXPECT_EQ(Wviewpoints[0]->endtime, "2001,01,01,00,00,00");
         }},
        {"an event font size of 2^31-1 and a span font size of -2^31",
         [](const QByteArray &b, const QString &font) {
             return withFontGlobal(withFontGlobal(b, font, 0, INT_MAX), font, 1, INT_MIN);
         },
         "event font size of 2147483647",
         [] {
             EXPECT_EQ(GraphicsModule::fontEventsize, 9);
             EXPECT_EQ(GraphicsModule::FontSpanSize, 10);
             EXPECT_EQ(GraphicsModule::fontboxsize, 13);
         }},
        {"a saved view's size and margins at 2^31-1",
         [intMax](const QByteArray &b, const QString &) {
             const QByteArray size = withLines(b, "44,10,400,700", "44,10," + intMax + "," + intMax);
             return withLines(size, "15,20", intMax + "," + intMax);
         },
         intMax,
         [] {
             EXPECT_EQ(Wviewpoints[0]->name, "view 0");
             EXPECT_EQ(Wviewpoints[1]->AxisZeroTime, "1990,01,01,00,00,00");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OpenAndDraw::Collector collector;
        resetDocument();
        const FolderItemPtr file = writeFile(c.damage(fullDocument(font).bytes(), font));
        OpenAndDraw::openAndDraw(file->AbsolutePath());
        EXPECT_EQ(collector.reached, QStringList()) << "File > Open";
        const QString said = ScriptedDialogs::messages().join(QLatin1Char('\n'));
        EXPECT_TRUE(said.contains(QLatin1String("damaged"))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.named)) << said.toStdString();
        EXPECT_FALSE(App::thefileissaved);
        EXPECT_EQ(Ecount, 2);
        EXPECT_EQ(Scount, 3);
        EXPECT_EQ(wviewpointscount, 2);
        EXPECT_EQ(Wviewpoints[1]->stamps_Ccount, 1);
        c.kept();
        // A value that lives on past the document (the axis zero time) must
        // not fail the next one either.
        collector.reached.clear();
        App::theFileIsChanged = false;
        Application::guarded([] {
            App::_FileNew_Action();
            OpenAndDraw::draw(*w_timeline[0]);
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(collector.reached, QStringList()) << "File > New";
    }
}

// A complete document of an older version: every section its version has,
// in its own form, with two views and a stamp in each view kind.
DocBytes olderDocument(const QString &header, const QString &font)
{
    const auto since = [&](const char *v) {
        return DocumentReader::compareVersions(DocumentReader::versionOf(header), QLatin1String(v)) >= 0;
    };
    const bool v093 = header == QLatin1String("ZORVversion,0.9.3.0"), v094 = header == QLatin1String("ZORVversion,0.9.4.0");
    DocBytes d;
    d.line(header).line("2").line("2001,05,06,07,08,09;2;Late;255,0,0;1").line("1999,01,02,03,04,05;1;Early;0,0,255;2");
    d.block("first text").block("second text");
    d.line("2").line("Work;10,20,30").line("Home;40,50,60");
    d.line("2").line("1990,01,01,00,00,00;1995,01,01,00,00,00;2;Alpha;200,200,200;1");
    d.line("1980,01,01,00,00,00;2000,01,01,00,00,00;1;Beta;0,0,0;0").block("a").block("bb");
    d.line("1").line("Trips;1,2,3");
    if (header != QLatin1String("ZORVversion,0.9"))
        d.block("0,2");
    if (v093 || v094 || since("0.943")) {
        d.lines({font, font, font, v093 ? "80,81,82,20" : "80,81,82,20,30,40"});
        d.line("1").line("beta").block("note B").line("alpha").block("note A");
        if (since("0.943")) {
            d.line("1,2").line("E1").block("01,00,00,00;w\tMuseum");
            d.line("E1wMuseum").block("http://example.org/").lines({"allforthat", "allforthat"});
        }
    }
    if (since("0.95104"))
        addWindowData(d);
    else
        d.lines({"MorePara", "dothecircle;true", "EndMpara"});
    d.line("VIEWS,2");
    for (int v = 0; v < 2; ++v) {
        d.lines({"44,10,400,700", "1980,01,01,00,00,00", "2001,01,01,00,00,00", QStringLiteral("view %1").arg(v), "15,20", "true"});
        d.block("NONE;+Work\t").block("ALL;").lines({"1,2,3", "4,5,6", "7,8,9"});
        if (since("0.96"))
            d.lines({"45", v == 0 ? "2" : "1", "1990,01,01,00,00,00", "True"});
        if (since("0.9601"))
            d.lines({v == 0 ? "false" : "true", "1991,01,01,00,00,00", "0001,00,00,00,00,00", "5,4,37,5,6"});
    }
    d.line("StampData");
    for (int v = 0; v < 2; ++v) {
        d.i32(1);
        addStamp(d, 1 + v, QStringLiteral("line %1").arg(v), font);
        d.i32(1);
        addStamp(d, 3 + v, QStringLiteral("clock %1").arg(v), font);
    }
    d.line("ENDVIEWS");
    addClosingBlocks(d, font);
    return d;
}

// A sound document of every version opens and draws without a word; with
// ZORV_FUZZ_SEEDS naming a folder they are written there as fuzzing seeds.
TEST_F(OpenDamaged, SoundDocumentsOfEveryVersionOpenAndDrawWithoutAWord)
{
    const QString seeds = qEnvironmentVariable("ZORV_FUZZ_SEEDS");
    for (const char *header : {"ZORVversion,0.9", "ZORVversion,0.9.3.0", "ZORVversion,0.9.4.0", "ZORVversion,0.94",
                               "ZORVversion,0.943", "ZORVversion,0.95", "ZORVversion,0.95104", "ZORVversion,0.96",
                               "ZORVversion,0.9601", "ZORVversion,1.0", "ZORVversion,1.1"}) {
        SCOPED_TRACE(header);
        OpenAndDraw::Collector collector;
        resetDocument();
        const QString h = QLatin1String(header);
        const QByteArray bytes = (h.endsWith(QLatin1String("1.1")) ? fullDocument(font) : olderDocument(h, font)).bytes();
        const FolderItemPtr file = writeFile(bytes);
        OpenAndDraw::openAndDraw(file->AbsolutePath());
        EXPECT_EQ(collector.reached, QStringList());
        EXPECT_FALSE(damagedReported()) << ScriptedDialogs::messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Ecount, 2);
        EXPECT_EQ(wviewpointscount, 2);
        EXPECT_EQ(Wviewpoints[1]->stamps_Ccount, 1);
        if (!seeds.isEmpty()) {
            QFile out(seeds + QLatin1Char('/') + h.section(QLatin1Char(','), 1) + QStringLiteral(".zorv"));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
        }
    }
}

// A sound document whose saved view holds a line stamp in each installed
// family at a text size of its own, shown as Window View > Show View shows
// it: what the program keeps of the fonts stays within a bound, after the
// view window is closed too, where each font used to keep megabytes.
TEST_F(OpenDamaged, AViewOfStampsInEveryFontAndSizeDrawsWithinABound)
{
    QStringList families;
    for (const QString &f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f) && families.size() < 6)
            families << f;
    ASSERT_FALSE(families.isEmpty());
    const int stamps = 500;
    DocBytes many;
    many.i32(stamps);
    for (int k = 0; k < stamps; ++k) {
        const QByteArray text = QStringLiteral("Stamp %1 of the view").arg(k).toUtf8();
        const int left = k % 20 * 20, top = k / 20 * 28;
        many.i32(left).i32(top).i32(left + 100).i32(top + 40).i32(qint32(text.size())).raw(text).z(false);
        many.line(families[k % families.size()]).i32(1 + k).i32(1).i32(100).i32(40).line(QStringLiteral("10,20,30"));
        many.z(false).i32(1);
    }
    DocBytes two;
    two.i32(2);
    addStamp(two, 1, QStringLiteral("first"), font);
    addStamp(two, 2, QString::fromUtf8("zw\xc3\xb6lf"), font);
    QByteArray bytes = fullDocument(font).bytes();
    ASSERT_TRUE(bytes.contains(two.bytes()));
    bytes.replace(two.bytes(), many.bytes());

    OpenAndDraw::Collector collector;
    resetDocument();
    TextWidths::forgetTexts();
    OpenAndDraw::openAndDraw(writeFile(bytes)->AbsolutePath());
    EXPECT_EQ(collector.reached, QStringList());
    EXPECT_FALSE(damagedReported()) << ScriptedDialogs::messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Wviewpoints[0]->stamps_Lcount, stamps);
    const TextWidths::Held held = TextWidths::held();
    EXPECT_EQ(held.fonts, 128) << "the bound TextWidths.h states";
    EXPECT_LE(held.learntBytes, std::size_t(8) << 20) << held.fonts << " fonts";
}

// A date may lie far beyond the clock's range without being damage: a day
// count in the quadrillions is a valid, very late date. On a clock of many
// turns its event's angle is more degrees than an int holds; it must stay
// past every angle a press can have, not wrap round to a negative one.
TEST_F(OpenDamaged, AnEventFarBeyondTheClocksRangeDrawsAndStaysOutOfReach)
{
    OpenAndDraw::Collector collector;
    resetDocument();
    OpenAndDraw::openAndDraw(TestSupport::dataPath(QStringLiteral("far-event-clock.zorv")));
    EXPECT_EQ(collector.reached, QStringList());
    int drawn = 0;
    for (const NewTimelineW *w : w_timeline) {
        for (int k = 1; w && k <= w->etoprint[0] && k < int(w->a1eventAngles.size()); ++k) {
            if (!Estring[std::size_t(w->etoprint[std::size_t(k)])].startsWith(QLatin1String("2001,05,0655")))
                continue;
            ++drawn;
            EXPECT_GT(w->a1eventAngles[std::size_t(k)], 360);
        }
    }
    EXPECT_GT(drawn, 0);
}

} // namespace
