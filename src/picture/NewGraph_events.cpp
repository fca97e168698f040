// The events part: every event's name beside its instant, with a short
// leader line across the strip next to the axis.

#include "picture/NewGraph.h"

#include "picture/PictureParts.h"
#include "platform/Arrays.h"
#include "platform/Group2D.h"
#include "platform/LineList.h"

using namespace PictureParts;

void NewGraph::drawevents()
{
    const LabelWidths widths(Efont, efontsize);
    egroup = std::make_shared<Group2D>();
    // The strip must hold the widest name plus its leader: a width of 120 with a margin of 15 and
    // a leader of 23 gives 160.
    eheight = emaxstringlength + eMargin + 2 + elineLength;
    gelinelength = elineLength;
    const int L = partLength(GraphLength, Gpicmargin);
    const bool flat = timearrow == 2;
    eventpic = flat ? Picture::Make(L, eheight, 0) : Picture::Make(eheight, L, 0);
    Picture &pic = deref(eventpic.get());
    const double W = pic.Width(), H = pic.Height();
    pic.Objects().Append(background(pic, eventscolor));

    // Drawn over the labels; kept as their ends alone (see LineList).
    auto leaders = std::make_shared<LineList>();
    leaders->reserve(NGevent.size(), 0);
    leaders->BorderWidth = linewidths;
    egroup->reserve(int(NGevent.size()));
    for (std::size_t i = 1; i < NGevent.size(); ++i) {
        CL_events &e = *NGevent[i];
        StringShape &label = *e.name;
        // A range of no length has a plotratio of 0, which puts every event at the start.
        const double p = (e.seconds * plotratio).ToDouble();
        // Time upwards counts from the far end: with GraphLength 600, an event at 150 gets 450.
        // The stored value leaves out the margin.
        e.pxs = timearrow == 0 ? GraphLength - p : p;
        const double t = e.pxs + Gpicmargin;
        // The width is measured at efontsize, so getparameters must already have given the labels
        // that size.
        const double w = widths.of(label.Text), s = label.TextSize;
        const double g = gelinelength;
        if (!flat) {
            // X is the middle of the text. With W 160, g 23 and w 60 it is 104, so the name ends
            // at 134, 3 short of the leader.
            label.X = eventsLeft ? (W - g - 3) - w / 2 : (g + 3) + w / 2;
            label.Y = t + s / 2;
            label.Rotation = 0;
            leaders->addLine(eventsLeft ? W : 0, t, eventsLeft ? W - g : g, t, label.FillColor);
        } else if (!eventsLeft) {
            label.X = t + s / 2;
            label.Y = (H - 3) - (g + w / 2);
            label.Rotation = -quarterTurn;
            leaders->addLine(t, H - g, t, H, label.FillColor);
        } else {
            // The opposite turn puts the letters on the other side of their line, so the half-size
            // shift changes sign.
            label.X = t - s / 2;
            label.Y = (g + 3) + w / 2;
            label.Rotation = quarterTurn;
            leaders->addLine(t, 0, t, g, label.FillColor);
        }
        egroup->Append(e.name);
    }
    pic.Objects().Append(egroup);
    if (!leaders->empty())
        pic.Objects().Append(std::move(leaders));
}
