// The axis part (lines, ticks, the source's tick labels, the time-zero cue)
// and the start and end titles.

#include "picture/NewGraph.h"

#include "picture/PictureParts.h"
#include "platform/Arrays.h"
#include "platform/FigureShape.h"
#include "platform/Group2D.h"

#include <numbers>

using namespace PictureParts;

namespace {

// Where the zero cue stands and how it is turned.
struct CuePlace {
    double x, y, rotation;
};

} // namespace

// Lays out the axis strip in the order set by timearrow: 0 runs time upwards, 1 downwards and 2
// left to right. AxisPoints, AxisTextT and AxisTextB must be filled in step beforehand, as
// takeSourceAxis does.
void NewGraph::drawaxis()
{
    Axisgroup = std::make_shared<Group2D>();
    // This is the thickness across time, so it becomes the height of a flat axis and the width of
    // an upright one.
    axisheight = AxisTwoRows ? 31 : 19;
    const bool flat = timearrow == 2;
    const int length = partLength(GraphLength, Gpicmargin);
    // A flat staggered axis takes its length from the events picture, so eventpic must exist
    // before this runs; dopicture calls drawevents first for that reason.
    if (flat)
        AxisPic = Picture::Make(EventsStaggared ? deref(eventpic.get()).Width() : length, axisheight, 0);
    else
        AxisPic = Picture::Make(axisheight, length, 0);
    Picture &pic = deref(AxisPic.get());
    Group2D &objects = pic.Objects();
    const double W = pic.Width(), H = pic.Height();
    objects.Append(background(pic, axiscolor));

    const double A0 = Gpicmargin, A1 = Gpicmargin + GraphLength;
    // The argument is the coordinate at right angles to time: y when flat, x when upright.
    auto axisLine = [&](double across) {
        objects.Append(flat ? line(A0, across, A1, across, myaxiscolor) : line(across, A0, across, A1, myaxiscolor));
    };
    if (AxisTwoRows) {
        axisLine(0);
        // The last pixel row or column is size minus 1, so a strip 31 thick has its lines at 0 and
        // 30.
        axisLine(flat ? H - 1 : W - 1);
    } else if (flat) {
        // A single line stands 4 from the edge on the events' side. For a flat strip 19 high,
        // eventsLeft means events below, which gives y 15.
        axisLine(eventsLeft ? H - 4 : 4);
    } else {
        axisLine(eventsLeft ? 4 : W - 4);
    }

    // A label goes into the label group, its tick over the background.
    auto mark = [&](StringShape &label, double lx, double ly, double rotation, double x, double y, double x2,
                    double y2, const std::shared_ptr<StringShape> &shape) {
        label.X = lx;
        label.Y = ly;
        label.Rotation = rotation;
        // The group shares the label held in AxisTextT or AxisTextB, so label and shape must be
        // the same object for the new position to show.
        Axisgroup->Append(shape);
        objects.Append(line(x, y, x2, y2, myaxiscolor));
    };
    const double up = -quarterTurn, down = quarterTurn;
    // Slot 0 is a placeholder; ticks count from 1, and an axis without ticks skips the loop.
    for (std::size_t i = 1; i < AxisPoints.size(); ++i) {
        // This position is used without adding Gpicmargin, unlike the event positions. Time
        // upwards mirrors it as H - p, which matches drawevents only while H is GraphLength plus
        // two margins.
        const double p = AxisPoints[i];
        const auto &top = AxisTextT[i];
        StringShape &T = deref(top.get());
        const double s = T.TextSize;
        if (AxisTwoRows) {
            const auto &bottom = AxisTextB[i];
            StringShape &B = deref(bottom.get());
            const double ah = axisheight;
            if (flat) {
                // With text size 9 and thickness 31, the top label goes to y 13 with a tick from 0
                // to 3, and the bottom label to y 26 with a tick from 30 to 27.
                mark(T, p, s + 4, 0, p, 0, p, 3, top);
                mark(B, p, ah - 5, 0, p, ah - 1, p, ah - 4, bottom);
            } else if (timearrow == 0) {
                mark(T, s + 3, H - p, up, 0, H - p, 3, H - p, top);
                mark(B, W - 7, H - p, up, W - 1, H - p, W - 4, H - p, bottom);
            } else {
                // Text turned downwards has its upper side facing right, so the top row moves to
                // the right edge and the bottom row to the left.
                mark(T, W - 14, p, down, W - 1, p, W - 4, p, top);
                mark(B, 5, p, down, 1, p, 4, p, bottom);
            }
        } else if (flat) {
            // A single row shows AxisTextT alone, and its ticks start at the edge away from the
            // axis line or beside it according to eventsLeft.
            if (eventsLeft)
                mark(T, p, H - s, 0, p, H - 1, p, H - 7, top);
            else
                mark(T, p, 7 + s, 0, p, 1, p, 7, top);
        } else if (timearrow == 0) {
            if (eventsLeft)
                mark(T, s + 6, H - p, up, 1, H - p, 7, H - p, top);
            else
                mark(T, W - 1 - s, H - p, up, W - 1, H - p, W - 7, H - p, top);
        } else {
            if (eventsLeft)
                mark(T, s - 1, p, down, 1, p, 7, p, top);
            else
                mark(T, W - 7 - s, p, down, W - 1, p, W - 7, p, top);
        }
    }
    // Appending the group after the loop puts the labels over all the ticks.
    objects.Append(Axisgroup);
    if (!AxisIsTime)
        return;

    // The cue's tip marks the zero, or it stands beyond the axis end nearer
    // the zero and points along time toward it.
    const double mL = marginLpic, tp = trianglepoint, pi = std::numbers::pi;
    // The sign of trianglecue picks the case: negative is before the axis start, positive is past
    // its end. Only 0 reads trianglepoint.
    CuePlace place{};
    if (flat) {
        place = trianglecue < 0 ? CuePlace{mL - 2, H, up}
              : trianglecue == 0 ? CuePlace{tp, H, 0}
                                 : CuePlace{A1 + 2, H - 6, down};
    } else if (timearrow == 0) {
        // Time upwards has its start at the bottom, so with H 680 and mL 40 a zero before the
        // start puts the cue at y 642, turned upside down to point at earlier time.
        place = trianglecue < 0 ? CuePlace{W, H - mL + 2, -pi}
              : trianglecue == 0 ? CuePlace{W, H - tp, up}
                                 : CuePlace{W - 5, mL, 0};
    } else {
        place = trianglecue < 0 ? CuePlace{0, mL, 0}
              : trianglecue == 0 ? CuePlace{0, tp, down}
                                 : CuePlace{7, H - mL + 2, -pi};
    }
    auto cue = std::make_shared<FigureShape>();
    // Unturned, the triangle points up, with its tip at (3, -5).
    cue->AddPoint(0, 0);
    cue->AddPoint(5, 0);
    cue->AddPoint(3, -5);
    cue->FillColor = myaxiscolor;
    cue->Fill = 100;
    cue->Border = 0;
    cue->BorderWidth = 0;
    cue->X = place.x;
    cue->Y = place.y;
    cue->Rotation = place.rotation;
    objects.Append(cue);
}

// Reads the sizes of the events, axis and span pictures, so it must follow dopicture; wakemeup
// also calls setpics first.
void NewGraph::dotitles()
{
    auto text = [this](const QString &t) {
        auto s = std::make_shared<StringShape>();
        s->TextSize = 10;
        s->TextFont = axisfont;
        s->FillColor = labelcolor;
        s->Text = t;
        return s;
    };
    const auto startHeader = text(AxisHeader1), startNote = text(AxisheaderT1);
    const auto endHeader = text(AxisHeader2), endNote = text(AxisHeaderT2);
    // The strip needs 23 to hold a second line of text placed at 20; the header alone fits in 12.
    const int d = AxisIsTime ? 23 : 12;
    const Picture &e = deref(eventpic.get()), &a = deref(AxisPic.get()), &s = deref(spanpic.get());
    auto place = [](StringShape &shape, double x, double y, double rotation) {
        shape.X = x;
        shape.Y = y;
        shape.Rotation = rotation;
    };
    if (timearrow != 2) {
        picstart = Picture::Make(picwidth, d, 0);
        picend = Picture::Make(picwidth, d, 0);
        // Titles centre on the three parts together: widths of 200, 31 and 150 give 190.5.
        const double Xc = (e.Width() + a.Width() + s.Width()) / 2.0;
        place(*startHeader, Xc, 10, 0);
        place(*startNote, Xc, 20, 0);
        place(*endHeader, Xc, 10, 0);
        place(*endNote, Xc, 20, 0);
    } else {
        picstart = Picture::Make(d, picheight, 0);
        picend = Picture::Make(d, picheight, 0);
        const double Yc = (e.Height() + a.Height() + s.Height()) / 2.0;
        place(*startHeader, 10, Yc, -quarterTurn);
        place(*startNote, 20, Yc, -quarterTurn);
        place(*endHeader, 1, Yc, quarterTurn);
        place(*endNote, 12, Yc, quarterTurn);
    }
    Picture &start = deref(picstart.get()), &end = deref(picend.get());
    start.Objects().Append(background(start, axiscolor));
    end.Objects().Append(background(end, axiscolor));
    start.Objects().Append(startHeader);
    end.Objects().Append(endHeader);
    if (AxisIsTime) {
        start.Objects().Append(startNote);
        end.Objects().Append(endNote);
    }
}
