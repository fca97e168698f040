// The events part: every event's name beside its instant, with a short
// leader line across the strip next to the axis.

#include "picture/NewGraph.h"

#include "picture/PictureParts.h"
#include "picture/SharedBlock.h"
#include "platform/Arrays.h"
#include "platform/Group2D.h"

using namespace PictureParts;

void NewGraph::drawevents()
{
    const LabelWidths widths(Efont, efontsize);
    egroup = std::make_shared<Group2D>();
    eheight = emaxstringlength + eMargin + 2 + elineLength;
    gelinelength = elineLength;
    const int L = partLength(GraphLength, Gpicmargin);
    const bool flat = timearrow == 2;
    eventpic = flat ? Picture::Make(L, eheight, 0) : Picture::Make(eheight, L, 0);
    Picture &pic = deref(eventpic.get());
    const double W = pic.Width(), H = pic.Height();
    pic.Objects().Append(background(pic, eventscolor));

    std::vector<std::shared_ptr<Object2D>> leaders;
    leaders.reserve(NGevent.size());
    SharedBlock<CurveShape> leaderBlock(NGevent.size());
    for (std::size_t i = 1; i < NGevent.size(); ++i) {
        CL_events &e = *NGevent[i];
        StringShape &label = *e.name;
        const double p = (e.seconds * plotratio).ToDouble();
        e.pxs = timearrow == 0 ? GraphLength - p : p;
        const double t = e.pxs + Gpicmargin;
        const double w = widths.of(label.Text), s = label.TextSize;
        const double g = gelinelength;
        auto leader = leaderBlock.make();
        leader->BorderWidth = linewidths;
        leader->BorderColor = label.FillColor;
        if (!flat) {
            label.X = eventsLeft ? (W - g - 3) - w / 2 : (g + 3) + w / 2;
            label.Y = t + s / 2;
            label.Rotation = 0;
            leader->X = eventsLeft ? W : 0;
            leader->X2 = eventsLeft ? W - g : g;
            leader->Y = leader->Y2 = t;
        } else if (!eventsLeft) {
            label.X = t + s / 2;
            label.Y = (H - 3) - (g + w / 2);
            label.Rotation = -quarterTurn;
            leader->X = leader->X2 = t;
            leader->Y = H - g;
            leader->Y2 = H;
        } else {
            label.X = t - s / 2;
            label.Y = (g + 3) + w / 2;
            label.Rotation = quarterTurn;
            leader->X = leader->X2 = t;
            leader->Y = 0;
            leader->Y2 = g;
        }
        egroup->Append(e.name);
        leaders.push_back(std::move(leader));
    }
    pic.Objects().Append(egroup);
    for (auto &leader : leaders)
        pic.Objects().Append(std::move(leader));
}
