// The timeline picture puts its records on the axis it takes from its
// source window: each event and span end stands where that axis reads its
// date, in the picture window and in its SVG, also when the window's range
// lies inside the whole units its axis runs over; a span that began before
// the axis, or ends after it, runs to the axis's end with no tick there.

#include "../timeline/AxisDocument.h"

#include "picture/CL_events.h"
#include "picture/CL_spans.h"
#include "picture/NewGraph.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace RecordsModule;

// The lines of an SVG picture, in its own coordinates, with their colours.
struct SvgLine {
    double x1, y1, x2, y2;
    QString stroke;
    bool vertical() const { return x1 == x2 && y1 != y2; }
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
};

std::vector<SvgLine> svgLines(const QByteArray &svg)
{
    std::map<QString, QString> strokes; // style class -> stroke colour
    const QRegularExpression rule(QStringLiteral(R"(\.(\w+)\{[^}]*stroke:(#[0-9a-f]{6}))"));
    for (auto m = rule.globalMatch(QString::fromUtf8(svg)); m.hasNext();) {
        const auto found = m.next();
        strokes[found.captured(1)] = found.captured(2);
    }
    std::vector<SvgLine> lines;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("line"))
            continue;
        const auto a = xml.attributes();
        EXPECT_FALSE(a.hasAttribute(QStringLiteral("transform"))) << "lines along the axes are not turned";
        lines.push_back({a.value(QStringLiteral("x1")).toDouble(), a.value(QStringLiteral("y1")).toDouble(),
                         a.value(QStringLiteral("x2")).toDouble(), a.value(QStringLiteral("y2")).toDouble(),
                         strokes[a.value(QStringLiteral("class")).toString()]});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lines;
}

class PictureOnAxis : public AxisDocumentFixture {
protected:
    void SetUp() override
    {
        RecordsModule::w_LinePics.assign(1, nullptr);
        RecordsModule::w_LinePicsCount = 0;
        AxisDocumentFixture::SetUp();
    }
    void TearDown() override
    {
        AxisDocumentFixture::TearDown();
        RecordsModule::w_LinePics.assign(1, nullptr);
        RecordsModule::w_LinePicsCount = 0;
    }

    NewGraph &picture()
    {
        win()._Timelinepicture_Action();
        return *RecordsModule::w_LinePics.back();
    }

    // Where a place along the picture's time line stands on its source's
    // axis: the axis part draws the source's tick x at p, or at its length
    // less p when time goes up.
    static double sourceX(const NewGraph &g, double along)
    {
        return g.timearrow == 0 ? deref(g.AxisPic.get()).Height() - along : along;
    }

    enum class End { Start, Finish };

    // The window's picture, flat, of the span cut by the axis at one end:
    // the span runs to where the axis line ends there, unmarked, and has
    // one tick, at its own other end, in the picture and in its SVG.
    void expectCutSpan(End cut, const QString &shot)
    {
        NewGraph &g = picture();
        g._TimeGoesflat_Action();
        keepPictureShot(g, shot);
        ASSERT_EQ(g.NGspan.size(), 2u);
        const CL_spans &s = *g.NGspan[1];
        if (cut == End::Start) {
            EXPECT_EQ(s.px1s, g.Gpicmargin) << "from the axis's start";
            EXPECT_LE(pixelsOff(s.px2s, Sseconds2[1]), 1);
        } else {
            EXPECT_LE(pixelsOff(s.px1s, Sseconds1[1]), 1);
        }

        const QString red = QStringLiteral("#ff0000");
        double barStart = 1e9, barEnd = -1e9, axisStart = 1e9, axisEnd = -1e9;
        std::vector<double> spanTicks;
        for (const SvgLine &l : svgLines(g.outputSVG())) {
            if (l.stroke == red && l.vertical()) {
                spanTicks.push_back(l.x1);
            } else if (l.stroke == red) {
                barStart = std::min({barStart, l.x1, l.x2});
                barEnd = std::max({barEnd, l.x1, l.x2});
            } else if (l.y1 == l.y2 && l.x1 != l.x2) {
                axisStart = std::min({axisStart, l.x1, l.x2});
                axisEnd = std::max({axisEnd, l.x1, l.x2});
            }
        }
        if (cut == End::Start) {
            EXPECT_EQ(barStart, axisStart) << "the bar runs in from where the axis line starts";
        } else {
            EXPECT_EQ(barEnd, axisEnd) << "the bar runs out to where the axis line ends";
        }
        ASSERT_EQ(spanTicks.size(), 1u) << "one tick, at the span's own end";
        if (cut == End::Start) {
            EXPECT_GT(spanTicks[0], barStart + 10);
        } else {
            EXPECT_LT(spanTicks[0], barEnd - 10);
        }
    }

    // ZORV_SHOTS=<folder> keeps a picture of the window to look at.
    static void keepPictureShot(NewGraph &g, const QString &name)
    {
        const QString shots = qEnvironmentVariable("ZORV_SHOTS");
        if (shots.isEmpty())
            return;
        g.setSize(g.picwidth + 20, std::min(g.picheight + 20, 700));
        g.setpics();
        QCoreApplication::processEvents();
        g.grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

TEST_F(PictureOnAxis, EventsAndSpanEndsStandAtTheirDatesInEveryDirection)
{
    NewGraph &g = picture();
    using Direction = bool (NewGraph::*)();
    for (Direction d : {&NewGraph::_TimeGoesup_Action, &NewGraph::_TimeGoesdown_Action,
                        &NewGraph::_TimeGoesflat_Action}) {
        (g.*d)();
        SCOPED_TRACE(g.timearrow);
        ASSERT_EQ(g.NGevent.size(), std::size_t(AxisDocument::eventCount) + 1);
        for (std::size_t i = 1; i < g.NGevent.size(); ++i) {
            const CL_events &e = *g.NGevent[i];
            const ExtFloat &at = ESeconds[std::size_t(e.record)];
            const double x = sourceX(g, e.pxs + g.Gpicmargin);
            EXPECT_LE(pixelsOff(x, at), 1) << e.name->Text.toStdString();
            EXPECT_NEAR(x, win().xOfSeconds(at), 1) << "where the line view draws it";
        }
        ASSERT_EQ(g.NGspan.size(), 2u);
        const CL_spans &s = *g.NGspan[1];
        EXPECT_LE(pixelsOff(sourceX(g, s.px1s), Sseconds1[1]), 1);
        EXPECT_LE(pixelsOff(sourceX(g, s.px2s), Sseconds2[1]), 1);
        EXPECT_NEAR(sourceX(g, s.px1s), win().a1spanpoints1[1], 1);
        EXPECT_NEAR(sourceX(g, s.px2s), win().a1spanpoints2[1], 1);
    }
}

// Flat, the saved picture's leader lines stand where its own axis ticks
// say their dates lie.
TEST_F(PictureOnAxis, TheSvgPutsEventsWhereItsAxisReadsTheirDates)
{
    NewGraph &g = picture();
    g._TimeGoesflat_Action();
    keepPictureShot(g, QStringLiteral("picture-flat"));
    const std::vector<SvgLine> lines = svgLines(g.outputSVG());
    std::vector<double> leaders, ticks;
    for (const SvgLine &l : lines) {
        if (l.vertical() && l.length() == g.gelinelength)
            leaders.push_back(l.x1);
        else if (l.vertical() && l.length() == (g.AxisTwoRows ? 3 : 6))
            ticks.push_back(l.x1);
    }
    std::sort(leaders.begin(), leaders.end());
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end()); // two rows tick both lines
    ASSERT_EQ(leaders.size(), std::size_t(AxisDocument::eventCount));
    ASSERT_EQ(ticks.size() + 1, g.AxisPoints.size()) << "a tick for each of the source's";
    // The SVG's x of a source x: the ticks are the source's, moved as one.
    const double shift = ticks.front() - g.AxisPoints[1];
    for (int e = 1; e <= AxisDocument::eventCount; ++e) {
        const double x = leaders[std::size_t(e - 1)] - shift;
        EXPECT_LE(pixelsOff(x, ESeconds[std::size_t(e)]), 1) << Ename[std::size_t(e)].toStdString();
        EXPECT_NEAR(x, win().xOfSeconds(ESeconds[std::size_t(e)]), 1) << "where the line view draws it";
    }
}

// After a zoom from the Mar tick to the Jul tick, the span that began on
// Jan 15 runs in from the axis's start in the picture and its SVG, with a
// tick at its own end only.
TEST_F(PictureOnAxis, AZoomedPictureRunsASpanInFromTheAxisUnmarked)
{
    zoomBetween("2026,03,01,00,00,00", "2026,07,01,00,00,00");
    ASSERT_NE(win().W_tlstart, ParametersModule::TLStart);
    expectCutSpan(End::Start, QStringLiteral("picture-zoomed"));
}

// A span ending after the axis runs out to the axis's end in the picture
// and its SVG, with a tick at its own start only.
TEST_F(PictureOnAxis, ASpanEndingAfterTheAxisRunsOutToItsEndUnmarked)
{
    Sstring[1][2] = QStringLiteral("2027,02,20,00,00,00");
    Sseconds2[1] = AxisDocument::seconds("2027,02,20,00,00,00");
    win().SetUpTimeline();
    ASSERT_LT(win().z1timehigh, Sseconds2[1]);
    expectCutSpan(End::Finish, QStringLiteral("picture-cut-end"));
}

} // namespace
