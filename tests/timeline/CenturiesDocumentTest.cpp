// tests/data/centuries.zorv: a realistic document for looking at the
// timeline (about 40 events from 1450 to 1950, 25 spans in four categories).
// With ZORV_WRITE_FIXTURES set this test writes it anew with the program's
// writer; otherwise it checks that the kept file opens with what it holds.

#include "TimelineFixture.h"

#include "model/ParametersModule_extent.h"
#include "model/RecordsModule_dates.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "platform/TextWidths.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QScreen>

#include <utility>

namespace {

// One event. The month counts from 1 and date() fixes the day at the first, so {"Hamlet first
// staged", 1601, 2} becomes "1601,02,01,00,00,00".
struct Named {
    const char *name;
    int year;
    int month;
};

// Rows must stay in ascending time order: fillCenturies sets Esorted[i] = i without sorting, so a
// late row put in the wrong place would leave the sorted index wrong. The first test expects
// exactly 40 events, so adding or removing a row changes that number and needs the kept file
// written anew.
const Named centuryEvents[] = {
    {"Printing press in Mainz", 1450, 3},      {"Fall of Constantinople", 1453, 5},
    {"Columbus reaches the Caribbean", 1492, 10}, {"Vasco da Gama in Calicut", 1498, 5},
    {"Mona Lisa begun", 1503, 6},              {"Ninety-five theses", 1517, 10},
    {"Magellan sets sail", 1519, 9},           {"Copernicus publishes", 1543, 5},
    {"Council of Trent opens", 1545, 12},      {"Gregorian calendar", 1582, 10},
    {"Spanish Armada", 1588, 7},               {"Hamlet first staged", 1601, 2},
    {"Telescope patented", 1608, 10},          {"Kepler's laws", 1609, 1},
    {"Mayflower lands", 1620, 11},             {"Peace of Westphalia", 1648, 10},
    {"Royal Society founded", 1660, 11},       {"Great Fire of London", 1666, 9},
    {"Newton's Principia", 1687, 7},           {"Bank of England", 1694, 7},
    {"Act of Union", 1707, 5},                 {"Steam engine of Newcomen", 1712, 4},
    {"Encyclopedie volume one", 1751, 6},      {"Lisbon earthquake", 1755, 11},
    {"Watt's separate condenser", 1769, 1},    {"Declaration of Independence", 1776, 7},
    {"Storming of the Bastille", 1789, 7},     {"Smallpox vaccine", 1796, 5},
    {"Battle of Waterloo", 1815, 6},           {"First public railway", 1825, 9},
    {"Telegraph message", 1844, 5},            {"Origin of Species", 1859, 11},
    {"Telephone patented", 1876, 3},           {"Eiffel Tower opens", 1889, 3},
    {"First powered flight", 1903, 12},        {"Relativity paper", 1905, 6},
    {"Penicillin found", 1928, 9},             {"First television broadcast", 1936, 11},
    {"United Nations founded", 1945, 10},      {"Transistor demonstrated", 1947, 12},
};

// One span in whole years. Both ends fall on 1 January, so "Interwar period" ends at the very
// moment "Second World War" starts, in 1939. The category counts from 1 and picks colours[category
// - 1]; it must stay within 1 to 4, or the read leaves the four-element array.
struct Period {
    const char *name;
    int from;
    int to;
    int category;
};

// Unlike the events, these rows may stand in any order, because fillCenturies sorts them by start.
// The overlaps matter: in 1590 six of these spans run at once, which is what forces the drawing
// onto several levels.
const Period centurySpans[] = {
    {"Renaissance", 1450, 1600, 1},           {"Age of Discovery", 1470, 1620, 2},
    {"Reformation", 1517, 1648, 3},           {"Tudor England", 1485, 1603, 4},
    {"Scientific Revolution", 1543, 1687, 1}, {"Baroque", 1600, 1750, 1},
    {"Thirty Years' War", 1618, 1648, 3},     {"Dutch Golden Age", 1588, 1672, 2},
    {"Enlightenment", 1685, 1815, 1},         {"Little Ice Age peak", 1645, 1715, 2},
    {"Georgian era", 1714, 1837, 4},          {"Industrial Revolution", 1760, 1840, 2},
    {"Napoleonic Wars", 1803, 1815, 3},       {"Romanticism", 1800, 1850, 1},
    {"Victorian era", 1837, 1901, 4},         {"Second Industrial Revolution", 1870, 1914, 2},
    {"Belle Epoque", 1871, 1914, 1},          {"Scramble for Africa", 1881, 1914, 3},
    {"First World War", 1914, 1918, 3},       {"Interwar period", 1918, 1939, 4},
    {"Great Depression", 1929, 1939, 2},      {"Second World War", 1939, 1945, 3},
    {"Cold War begins", 1947, 1950, 3},       {"Edwardian era", 1901, 1910, 4},
    {"Jazz Age", 1920, 1929, 1},
};

// Builds the comma-separated date text that GetSeconds is given. The month is padded to two
// digits, the year is not, and day and time are fixed: date(1618) gives "1618,01,01,00,00,00".
QString date(int year, int month = 1)
{
    return QStringLiteral("%1,%2,01,00,00,00").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace

class CenturiesDocument : public TimelineFixture {
protected:
    // Fills the record module's shared arrays directly instead of going through the user
    // interface. Those arrays are used from index 1, so record i takes table row i - 1. Events
    // come first, then spans, then the values worked out from the whole set.
    static void fillCenturies()
    {
        using namespace RecordsModule;
        // Starts from an empty document so that records of an earlier test cannot end up in the
        // saved file.
        resetToEmptyDocument();
        const char *eventCategories[] = {"Science", "Politics"};
        for (int c = 1; c <= 2; ++c)
            Ecategorys[std::size_t(c)] = QString::fromLatin1(eventCategories[c - 1]);
        ECategoryCount = 2;
        const char *spanCategories[] = {"Culture", "Economy", "War", "Reigns"};
        // Runs parallel to spanCategories. The same colour goes to the category and to each of its
        // spans, so the two agree in the document.
        const Color colours[] = {RGB(40, 90, 160), RGB(60, 140, 70), RGB(170, 50, 40), RGB(120, 80, 150)};
        for (int c = 1; c <= 4; ++c) {
            SCategorys[std::size_t(c)] = QString::fromLatin1(spanCategories[c - 1]);
            ScategoryColor[std::size_t(c)] = colours[c - 1];
        }
        ScategoryCount = 4;
        const int ne = int(std::size(centuryEvents));
        // The loop below only assigns to elements 1 to ne, so the arrays need their room
        // beforehand.
        EventsRedimension(ne);
        for (int i = 1; i <= ne; ++i) {
            const Named &e = centuryEvents[i - 1];
            Ename[std::size_t(i)] = QString::fromLatin1(e.name);
            Estring[std::size_t(i)] = date(e.year, e.month);
            ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(Estring[std::size_t(i)]);
            // Categories simply alternate and have nothing to do with the names: odd records get 2
            // (Politics), even ones 1 (Science). The colour on the next line follows the same
            // parity, so each category keeps one colour.
            Ecategory[std::size_t(i)] = i % 2 + 1;
            Ecolor[std::size_t(i)] = i % 2 ? RGB(30, 30, 30) : RGB(150, 40, 40);
            Esorted[std::size_t(i)] = i;
        }
        Ecount = ne;
        const int ns = int(std::size(centurySpans));
        SpansRedimension(ns);
        std::vector<int> order;
        for (int i = 1; i <= ns; ++i) {
            const Period &p = centurySpans[i - 1];
            Sname[std::size_t(i)] = QString::fromLatin1(p.name);
            // The first element is left empty so that index 1 is the start and index 2 the end,
            // matching Sseconds1 and Sseconds2.
            Sstring[std::size_t(i)] = {QString(), date(p.from), date(p.to)};
            Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(date(p.from));
            Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(date(p.to));
            Scategory[std::size_t(i)] = p.category;
            Scolor[std::size_t(i)] = colours[p.category - 1];
            scolorinv[std::size_t(i)] = RGB(255, 255, 255);
            order.push_back(i);
        }
        Scount = ns;
        // Sorts record numbers, not the records themselves. The result begins 1, 2, 4, 3, because
        // Tudor England (record 4, 1485) starts before the Reformation (record 3, 1517). The
        // vector counts from 0, so the copy into Ssorted shifts it by one.
        std::stable_sort(order.begin(), order.end(),
                         [](int a, int b) { return Sseconds1[std::size_t(a)] < Sseconds1[std::size_t(b)]; });
        for (int i = 1; i <= ns; ++i)
            Ssorted[std::size_t(i)] = order[std::size_t(i - 1)];
        // These two calls come last, when the seconds, the sorted order and both counts are in
        // place.
        S_findLeastUpperBounds();
        ParametersModule::FindGlobalEndpoints();
    }
};

TEST_F(CenturiesDocument, TheKeptDocumentOpensWithItsRecordsOnFourLevels)
{
    const QString path = TestSupport::dataPath(QStringLiteral("centuries.zorv"));
    // After writing, the test goes on to open the file and make the same checks, so a newly
    // written document is also proved readable.
    if (qEnvironmentVariableIsSet("ZORV_WRITE_FIXTURES")) {
        fillCenturies();
        ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(path)));
        // Cleared before the open below, so that the records filled in memory do not count as
        // unsaved changes when another document is opened.
        App::theFileIsChanged = false;
    }
    // Stops here when the file is absent, instead of failing later with puzzling counts.
    ASSERT_TRUE(QFile::exists(path));
    App::Event_OpenDocument(path);
    EXPECT_EQ(RecordsModule::Ecount, 40);
    EXPECT_EQ(RecordsModule::Scount, 25);
    NewTimelineW &w = main();
    EXPECT_EQ(w.Title(), QStringLiteral("main: centuries.zorv"));
    EXPECT_EQ(w.z1lineEndPointsAtNearest, 1);
    EXPECT_EQ(w.ecount2, 40);
    // The level number is one less than the count compared here, so 3 is the smallest value that
    // passes.
    EXPECT_GE(w.levelstodraw + 1, 4);
}

// Stretched three times and scrolled to the middle, the canvas shows event
// names, the axis and spans of that part (ZORV_SHOTS=<folder> keeps both
// pictures to look at).
TEST_F(CenturiesDocument, StretchedThreeTimesAndScrolledTheMiddleIsDrawn)
{
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = main();
    w.Show();
    QCoreApplication::processEvents();
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    if (!shots.isEmpty())
        w.grab().save(shots + QStringLiteral("/centuries.png"));
    // The point to stretch about has to be set before the action runs. It is measured from the
    // left margin, hence the subtraction, and it marks the middle of the canvas.
    w.Xforstretch = w.CLine->width() / 2 - w.marginL;
    // The argument is not the factor: 2 makes the picture three canvas widths wide, as the next
    // check expects.
    w._stretchLineX1_Action(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.dummyimagewidth, 3 * w.CLine->width());
    EXPECT_TRUE(w.ScrollBar1->isVisibleTo(&w));
    EXPECT_GT(w.ScrollBar1->Value(), 0);
    // The picture moves left as the bar moves right: a bar value of 300 puts its left edge at
    // -300.
    EXPECT_EQ(w.Lineleft, -w.ScrollBar1->Value());
    const QImage shown = w.CLine->grab().toImage();
    if (!shots.isEmpty())
        w.grab().save(shots + QStringLiteral("/centuries-x3.png"));
    // Something is drawn in each band: the names, the axis, the spans.
    auto inked = [&shown](int top, int bottom) {
        // Counts the pixels in rows top to bottom - 1 that are not white. Setting the alpha bits
        // first makes white count as blank whatever its alpha. Since the bottom row is excluded,
        // neighbouring bands share no row and ink is counted in one band only.
        int n = 0;
        for (int y = top; y < bottom && y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                n += (shown.pixel(x, y) | 0xff000000) != 0xffffffff;
        return n;
    };
    EXPECT_GT(inked(0, w.eventplacement), 200);
    EXPECT_GT(inked(w.eventplacement, w.spanplacement), 50);
    EXPECT_GT(inked(w.spanplacement, shown.height()), 200);
}

// The names drawn from kept glyphs give the very pixels of names shaped at
// each drawing: the line view's upright names, the clock's level and
// angled ones, and the spans' names along the rings.
TEST_F(CenturiesDocument, KeptGlyphsDrawTheSamePictures)
{
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = main();
    for (bool angled : {false, true}) {
        w.clockeventflag = angled;
        // Sets the reuse switch, redraws everything and returns both views as images, so a later
        // redraw cannot alter what is compared.
        auto pictures = [&w](bool reuse) {
            TextWidths::setReuseShapes(reuse);
            w.SetUpTimeline();
            return std::pair{w.PictureToGo->toImage(), w.cbuffer->toImage()};
        };
        const auto shaped = pictures(false);
        pictures(true); // the glyphs are kept
        // The pass before this one may still have had to shape names while filling the store. Only
        // this one is sure to find them there, so it is the one compared.
        const auto kept = pictures(true);
        TextWidths::setReuseShapes(true);
        EXPECT_TRUE(kept.first == shaped.first) << "line view, angled " << angled;
        EXPECT_TRUE(kept.second == shaped.second) << "clock view, angled " << angled;
    }
}

// X 2, a scroll sideways, then X 1 by its key: the window shows the X 1
// picture alone, as it showed it before the stretch, and no scroll bar.
TEST_F(CenturiesDocument, BackToXOneAfterAScrollShowsOnlyTheXOnePicture)
{
    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = main();
    w.Show();
    w.activateWindow();
    QCoreApplication::processEvents();
    // What the window shows is what its last paint left on screen, not a
    // fresh rendering of the canvas.
    auto shown = [&w] {
        // The grab takes coordinates relative to the window, so the canvas corner is mapped to the
        // window first.
        const QPoint at = w.CLine->mapTo(&w, QPoint(0, 0));
        return w.screen()->grabWindow(w.winId(), at.x(), at.y(), w.CLine->width(), w.CLine->height()).toImage();
    };
    // Taken after the window is shown and its events are processed, since a grab of the screen
    // sees only what has been painted.
    const QImage before = shown();
    // Sends Ctrl with a digit key as a press and a release; a factor of 2 gives Key_2, so only
    // single digits work. Events are processed afterwards so that the repaint is done before
    // anything is read.
    auto typeStretch = [&w](int factor) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_0 + factor, Qt::ControlModifier, QString::number(factor));
            QApplication::sendEvent(&w, &key);
        }
        QCoreApplication::processEvents();
    };
    typeStretch(2);
    ASSERT_EQ(w.imageMultiply, 2);
    ASSERT_TRUE(w.ScrollBar1->isVisibleTo(&w));
    w.ScrollBar1->setValue(w.ScrollBar1->Maximum() / 2);
    QCoreApplication::processEvents();
    // Without a real sideways shift the return to X 1 would prove nothing, so the test stops here
    // if the picture did not move.
    ASSERT_LT(w.Lineleft, 0);
    typeStretch(1);
    EXPECT_EQ(w.imageMultiply, 1);
    EXPECT_FALSE(w.ScrollBar1->isVisibleTo(&w));
    EXPECT_EQ(w.ScrollBar1->Value(), 0);
    EXPECT_EQ(w.Lineleft, 0);
    const QImage after = shown();
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        after.save(shots + QStringLiteral("/centuries-x2-scrolled-x1.png"));
    // The loop reads both images at the same coordinates, which is only valid when their sizes
    // match.
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels unlike the X 1 picture";
}
