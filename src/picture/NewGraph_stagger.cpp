// Staggered event labels: the labels laid out in rows above a flat time
// line, each joined to its instant by a leader line down to the axis; and
// the label colours, after which the picture is drawn again in its layout.

#include "picture/NewGraph.h"

#include "model/RecordsModule.h"
#include "picture/PictureParts.h"
#include "picture/StaggerRows.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Group2D.h"

#include <algorithm>

using namespace PictureParts;

namespace {

// The label's box: white and framed in the label's colour when boxes are
// shown, else in the background's colour (it still hides the leader lines
// of higher rows behind the label).
std::shared_ptr<RectShape> labelBox(const StringShape &label, double w, double height, bool framed,
                                    const Color &background)
{
    auto box = std::make_shared<RectShape>();
    box->BorderColor = framed ? label.FillColor : background;
    box->FillColor = framed ? RGB(255, 255, 255) : background;
    box->Fill = 100;
    box->Border = 100;
    box->X = label.X - 1;
    box->Y = label.Y - label.TextSize / 2;
    box->Width = w + 2;
    box->Height = height;
    return box;
}

} // namespace

void NewGraph::doEventsStaggared()
{
    // The labels are measured unturned, as a picture with time going down draws them.
    if (timearrow == 2) {
        timearrow = 1;
        dopicture();
        setpics();
        dotitles();
    }
    // Measured in the picture's own label font, whatever the settings say now.
    const LabelWidths widths(Efont, efontsize);
    std::shared_ptr<Picture> scratch = Picture::Make(30, 20, 16);
    Graphics &measure = deref(scratch.get()).graphics();
    measure.TextFont = Efont;
    measure.TextSize = efontsize;

    const std::size_t n = NGevent.size() - 1;
    std::vector<double> pxs(n + 1, 0);
    std::vector<int> whole(n + 1, 0);
    for (std::size_t k = 1; k <= n; ++k) {
        CL_events &e = *NGevent[k];
        e.pxs = pxs[k] = (e.seconds * plotratio).ToDouble();
        whole[k] = Int32(widths.of(e.name->Text));
    }
    const StaggerRows layout = staggarevents2 ? StaggerRows::low(pxs, whole, Hspacing)
                                              : StaggerRows::high(pxs, whole, Hspacing);
    drawStaggeredRows(layout.rows, layout.rightmost, widths, measure);

    timearrow = 2;
    eventsLeft = false;
    getparameters();
    drawspans();
    drawaxis();
    setpics();
    dotitles();
    Canvas1->Refresh();
}

void NewGraph::drawStaggeredRows(const std::vector<std::vector<int>> &rows, int rightmost,
                                 const LabelWidths &widths, const Graphics &measure)
{
    const double h = measure.StringHeight(QStringLiteral("P"), 100);
    const double boxHeight = measure.StringHeight(QStringLiteral("Hjg"), 200);
    const int count = int(rows.size());
    // A label placed further out than a picture reaches (a damaged record,
    // vast margins) is cut at the picture's edge rather than wrapping the sum.
    const int width = Int32(std::min(double(std::max(sourcelength, rightmost)) + 2.0 * Gpicmargin,
                                     double(Picture::maxVectorSide)));
    // Without rows the part is a strip of background that is never empty.
    const int height = count > 0 ? Int32(h * count + (count - 1) * Vspacing + 10) : std::max(10 - Vspacing, 10);
    eventpic = Picture::Make(std::max(1, width), std::max(1, height), 0);
    Picture &pic = deref(eventpic.get());
    pic.Objects().Append(background(pic, eventscolor));
    egroup = std::make_shared<Group2D>();

    for (int i = 1; i <= count; ++i) {
        const double y = h * i + (i - 1) * Vspacing;
        const std::vector<int> &row = rows[std::size_t(i - 1)];
        for (int k : row) {
            const CL_events &e = *NGevent[std::size_t(k)];
            auto leader = line(Int32(e.pxs + Gpicmargin), y, Int32(e.pxs + Gpicmargin), pic.Height(), e.name->FillColor);
            leader->BorderWidth = linewidths;
            pic.Objects().Append(std::move(leader));
        }
        for (int k : row) {
            const CL_events &e = *NGevent[std::size_t(k)];
            StringShape &label = *e.name;
            const double w = widths.of(label.Text);
            label.X = Int32(e.pxs + Gpicmargin) + w / 2 + 1;
            label.Y = y;
            label.Rotation = 0;
            label.Border = 100;
            pic.Objects().Append(labelBox(label, w, boxHeight, drawEventBoxes, eventscolor));
            pic.Objects().Append(e.name);
        }
    }
}

void NewGraph::textColorChange(bool events, bool spans, bool recordColors, const Color &color)
{
    // A label whose record is no longer in the store keeps its colour.
    auto recolour = [&](StringShape &label, int record, const std::vector<Color> &colors, int count) {
        if (!recordColors)
            label.FillColor = color;
        else if (record >= 1 && record <= count && std::size_t(record) < colors.size())
            label.FillColor = colors[std::size_t(record)];
    };
    if (events) {
        for (std::size_t i = 1; i < NGevent.size(); ++i)
            recolour(*NGevent[i]->name, NGevent[i]->record, RecordsModule::Ecolor, RecordsModule::Ecount);
    }
    if (spans) {
        for (std::size_t i = 1; i < NGspan.size(); ++i)
            recolour(*NGspan[i]->name, NGspan[i]->record, RecordsModule::Scolor, RecordsModule::Scount);
    }
    if (EventsStaggared)
        doEventsStaggared();
    else
        dopicture();
    Canvas1->Refresh();
}
