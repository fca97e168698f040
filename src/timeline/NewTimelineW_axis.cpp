// The axis picture of a timeline window: where its marks fall, which carry
// a label, and the shapes that draw them (or, for a picture window, only
// the list of placed marks).
#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "model/DateFields.h"
#include "model/GraphicsModule.h"
#include "model/GraphicsModule_axis.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Arrays.h"
#include "platform/CurveShape.h"
#include "platform/FigureShape.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"
#include "platform/TextHelpers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using ParametersModule::GetSeconds;

// The placed marks, 1-based like the module lists they are handed to.
struct AxisMarks {
    // Index 0 of each list is filler, so a mark's number is also its index. The four lists stay
    // the same length because marks go in only through add().
    std::vector<int> x{0};
    std::vector<QString> top{QString()};
    std::vector<QString> bottom{QString()};
    std::vector<Color> color{RGB(0, 0, 0)};
    int count() const { return int(x.size()) - 1; }
    void add(int at, const QString &t, const QString &b, const Color &c)
    {
        x.push_back(at);
        top.push_back(t);
        bottom.push_back(b);
        color.push_back(c);
    }
};

const QString timePattern = QStringLiteral("+###,###,###,###.##");

// A distance text ("5.5 h") as a time label: the number signed and grouped.
QString timeLabel(const QString &distance)
{
    // Val reads the leading number and the last character is kept as the unit, so the text has to
    // end in a one-letter unit.
    return Format(Val(distance), timePattern) + QLatin1Char(' ') + distance.right(1);
}

Graphics &axisMeasuring()
{
    // This is a shared buffer's graphics, so font and size must be set on it before a width is
    // measured.
    return deref(GraphicsModule::TextBuffer.get()).graphics();
}

// The examined marks end here even if the range is not done: no picture
// has room for more labels than this many per pixel.
constexpr int marksPerPixelLimit = 4;

// A duration k times as long as step: years and months multiplied field by
// field, days and the time of day as one count of seconds in whole days
// and a time of day (which the date addition carries correctly).
QString multipliedStep(const QString &step, long long k)
{
    using DateFields::fieldValue;
    // Years go from text straight into ExtInteger instead of through fieldValue, and an empty
    // field counts as 0.
    const ExtInteger years = ExtInteger(DateFields::field(step, 1).isEmpty() ? QStringLiteral("0")
                                                                             : DateFields::field(step, 1))
                           * ExtInteger(k);
    // Months are not carried into years: 5 months taken 4 times stays 20 months.
    const long long months = fieldValue(step, 2) * k;
    // For a step of 1 day 6 hours and k = 3 this gives 3 * 108000 = 324000 seconds, which the
    // lines below split into 3 days and 18 hours.
    const ExtInteger fixed = ExtInteger(k)
                           * ExtInteger(fieldValue(step, 3) * 86400LL + fieldValue(step, 4) * 3600LL
                                        + fieldValue(step, 5) * 60LL + fieldValue(step, 6));
    const ExtInteger days = fixed / ExtInteger(86400);
    long long rest = (fixed % ExtInteger(86400)).toInt64();
    const long long h = rest / 3600;
    rest %= 3600;
    return QStringList{years.ToString(), QString::number(months), days.ToString(), QString::number(h),
                       QString::number(rest / 60), QString::number(rest % 60)}
        .join(QLatin1Char(','));
}

} // namespace

void NewTimelineW::WdrawAxis(std::shared_ptr<Picture> &axisPicture, std::shared_ptr<Picture> &windowPicture,
                             bool draw)
{
    App::theErrorMethod = QStringLiteral("G4");
    showlegend = false;
    // Without drawing, neither picture is touched and may be null; the width then comes from
    // Axisbuffer.
    if (draw) {
        deref(axisPicture.get());
        deref(windowPicture.get());
        // No room between the margins: the pictures stay as they were.
        if (axisPicture->Width() <= 2 * marginL)
            return;
    }
    // Kept at 1 or more because the spacing below divides by it.
    const int hashWidth = std::max(1, AxisHashWidth);
    // With option 1 the labels alternate between top and bottom, so neighbours in one row are two
    // hashes apart. A hash width of 60 allows 110 pixels there, otherwise 50.
    const int widest = AxisTextOption == 1 ? 2 * hashWidth - 10 : hashWidth - 10;
    Graphics &g = axisMeasuring();
    g.TextFont = GraphicsModule::fontaxis;
    g.TextSize = 9;

    // Every spacing-th mark gets a time label. The wider of the two window-end distances sets it:
    // 75 pixels of text plus 10 over a hash width of 40 is 2.125, so every third mark.
    int spacing = 1;
    if (AxisTextOption == 2) {
        const int w1 = int(g.StringWidth(Format(Val(axisgetTemporalDistance(W_tlstart, thelow)), timePattern)
                                         + QStringLiteral(" s")));
        const int w2 = int(g.StringWidth(Format(Val(axisgetTemporalDistance(W_tlend, thehigh)), timePattern)
                                         + QStringLiteral(" s")));
        spacing = std::max(1, int(std::ceil(double(std::max(w1, w2) + 10) / hashWidth)));
    }

    QString start, step;
    GraphicsModule::getaxiscounters(GMhashfraction, z1lineEndPointsAtNearest, z1Boundarylow, start, step);
    const int pictureWidth = draw ? axisPicture->Width() : deref(Axisbuffer.get()).Width();
    const int rightLimit = pictureWidth - marginL;

    QString markDate;
    // By date and by default the first mark lies one step past the start; a centred axis begins on
    // the centred date itself. Only the by-date axis replaces the step from getaxiscounters.
    if (AxisIsByDate) {
        step = AxisByDateAdd;
        markDate = RecordsModule::addDates(AxisbyDateStart, step);
    } else if (AxisIsCentered) {
        markDate = getcentered();
    } else {
        markDate = RecordsModule::addDates(start, step);
    }
    ExtFloat current = GetSeconds(markDate);
    const ExtFloat endSeconds = GetSeconds(z1Boundaryhigh);
    // The first mark is number 1, so with a spacing of 3 the third and sixth get time labels. A
    // jump below keeps only the remainder, which leaves that rhythm unchanged.
    long long counter = 1;

    // A step that does not move forward would never end the loop: no marks.
    const ExtFloat stepSeconds = GetSeconds(RecordsModule::addDates(markDate, step)) - current;
    const bool steps = stepSeconds > ExtFloat(0);
    // One step is held back so that the jump lands short of the window: a gap of 1000 seconds and
    // a step of 60 give 16 - 1 = 15 steps, or 900 seconds. The loop walks the rest.
    if (steps && current < z1TimeLow) {
        // A by-date start far before the window is reached in one jump.
        const long long k = (((z1TimeLow - current) / stepSeconds).Floor() - ExtFloat(1)).ToExtInteger().toInt64();
        if (k >= 1) {
            const QString jumped = RecordsModule::addDates(markDate, multipliedStep(step, k));
            const ExtFloat jumpedSeconds = GetSeconds(jumped);
            // Months and years differ in length, so k steps may overshoot the estimate made from
            // the first one. A landing past the window's low end is dropped and the loop starts
            // from the first mark.
            if (jumpedSeconds <= z1TimeLow && jumpedSeconds > current) {
                markDate = jumped;
                current = jumpedSeconds;
                // Only which marks the spacing labels is counted: k may be
                // the largest count there is.
                counter = (counter + k % spacing) % spacing;
            }
        }
    }

    AxisMarks marks;
    // Flipped only when a mark is kept, so skipped marks do not disturb the alternation.
    bool nextOnTop = true;
    // Rejected marks count too: a picture 800 pixels wide stops after 3200 examined dates.
    const long long examineLimit = std::max(1, pictureWidth) * (long long)marksPerPixelLimit;
    for (long long examined = 0; steps && current <= endSeconds && examined < examineLimit; ++examined) {
        const int x = xOfSeconds(current);
        QString label;
        Color color;
        AxisDoStringshape(label, color, markDate, widest);
        const int half = int(g.StringWidth(label)) / 2;
        // The centred label must fit between the margins, or the whole mark is dropped, its tick
        // included. With a margin of 20, a 30-pixel label at x = 30 would begin at 15 and is left
        // out.
        if (marginL <= x - half && x + half <= rightLimit) {
            if (AxisTextOption == 1) {
                marks.add(x, nextOnTop ? label : QString(), nextOnTop ? QString() : label, color);
                nextOnTop = !nextOnTop;
            } else {
                QString bottom;
                if (AxisTextOption == 2 && counter % spacing == 0) {
                    const QString t = timeLabel(axisgetTemporalDistance(markDate, current));
                    const int th = int(g.StringWidth(t)) / 2;
                    // A time label can be wider than the label above it; if it does not fit, only
                    // the bottom text stays empty.
                    if (marginL <= x - th && x + th <= rightLimit)
                        bottom = t;
                }
                marks.add(x, label, bottom, color);
            }
        }
        // The date is advanced, not the seconds, so calendar steps keep their true lengths. The
        // counter also moves on for dropped marks.
        markDate = RecordsModule::addDates(markDate, step);
        current = GetSeconds(markDate);
        ++counter;
    }

    if (AxisTextOption == 2) {
        if (AxisZeroTimesecs < thelow) {
            RecordsModule::AxisPicZeroCue = -1;
        } else if (AxisZeroTimesecs > thehigh) {
            RecordsModule::AxisPicZeroCue = 1;
        } else {
            RecordsModule::AxisPicZeroCue = 0;
            // The 3 subtracted puts the cue's tip, at x = 3 of its shape, on the zero time: 100
            // seconds at 2 pixels each with a margin of 20 give 217, and the tip lies at 220.
            RecordsModule::AxisPicZeroTime
                = int(((AxisZeroTimesecs - z1TimeLow) * z1pixelsPersecond).Round().ToDouble() - 3 + marginL);
        }
    }

    if (!draw) {
        // The lists are handed over with their filler at index 0, so readers start at 1.
        GraphicsModule::AxisPicPoints = marks.x;
        GraphicsModule::AxisPicLabelT = marks.top;
        GraphicsModule::AxisPicLabelB = marks.bottom;
        GraphicsModule::AxisPicColor = marks.color;
        return;
    }

    Picture &axis = *axisPicture;
    Group2D &group = axis.Objects();
    const int h = axis.Height();
    const int w = axis.Width();
    eventplacement = AxisTwoLines ? Eventheight : Eventheight - 4;
    auto line = [&](double x1, double y1, double x2, double y2) {
        group.Append(lineShape(x1, y1, x2, y2, myaxiscolor));
    };
    auto text = [&](const QString &t, double x, double baseline, const Color &color) {
        group.Append(axisText(t, GraphicsModule::fontAxisSize, color, x, baseline));
    };
    if (AxisTwoLines) {
        line(marginL, 0, w - marginL, 0);
        line(marginL, h - 4, w - marginL, h - 4);
    } else {
        line(marginL, 4, w - marginL, 4);
    }
    // With two lines the label hangs below the upper one; with a single line it sits near the
    // picture's bottom edge.
    const int topBaseline = AxisTwoLines ? GraphicsModule::fontAxisSize + 4 : h - 3;
    for (int i = 1; i <= marks.count(); ++i) {
        const int x = marks.x[std::size_t(i)];
        if (AxisTwoLines) {
            line(x, 0, x, 3);
            line(x, h - 7, x, h - 4);
        } else {
            line(x, 0, x, 6);
        }
        text(marks.top[std::size_t(i)], x, topBaseline, marks.color[std::size_t(i)]);
        if (AxisTextOption == 1)
            text(marks.bottom[std::size_t(i)], x, h - 9, marks.color[std::size_t(i)]);
        else if (AxisTextOption == 2)
            text(marks.bottom[std::size_t(i)], x, h - 9, GraphicsModule::AxisColor);
    }
    if (AxisTextOption == 2) {
        auto cue = std::make_shared<FigureShape>();
        // A small triangle, 5 wide and 5 high, with its tip upwards until it is rotated.
        cue->AddPoint(0, 0);
        cue->AddPoint(5, 0);
        cue->AddPoint(3, -5);
        cue->Y = h - 3;
        cue->Fill = 100;
        cue->FillColor = GraphicsModule::AxisColor;
        cue->Border = 0;
        cue->BorderWidth = 0;
        if (RecordsModule::AxisPicZeroCue == 0) {
            cue->X = RecordsModule::AxisPicZeroTime;
        } else if (RecordsModule::AxisPicZeroCue < 0) {
            // A zero time outside the window turns the cue a quarter turn and places it 2 pixels
            // beyond the margin on that side.
            cue->Rotation = -1.57079632;
            cue->X = marginL - 2;
        } else {
            cue->Rotation = 1.57079632;
            cue->Y = h - 9;
            cue->X = w - marginL + 2;
        }
        group.Append(cue);
    }
    AxisDrawEndLabels(windowPicture);
}
