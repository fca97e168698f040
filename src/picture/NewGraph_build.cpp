// Building a picture once from its source timeline window: the window's
// state, its drawn events and spans as the picture's own records with times
// counted from the start of its axis, its axis ticks and headers; then the
// scale and the part pictures.

#include "picture/NewGraph.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "picture/SharedBlock.h"
#include "picture/wPicText.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/TextHelpers.h"
#include "platform/WaitCursor.h"
#include "timeline/NewTimelineW.h"

#include <utility>

void NewGraph::wakemeup(int source, std::int64_t ticks, int position)
{
    NewTimelineW &from = deref(at(RecordsModule::w_timeline, source));
    switch (from.AxisTextOption) {
    case 0: AxisTwoRows = AxisIsTime = false; break;
    case 1: AxisTwoRows = true, AxisIsTime = false; break;
    case 2: AxisTwoRows = AxisIsTime = true; break;
    default: break;
    }
    // The source's own headers, whichever window drew its axis last.
    AxisHeader1 = from.axisHeaderStart;
    AxisheaderT1 = from.axisHeaderStartTime;
    AxisHeader2 = from.axisHeaderEnd;
    AxisHeaderT2 = from.axisHeaderEndTime;

    thepicticks = ticks;
    index = position;
    my911 = false;
    dowindow();
    App::newgraphopen = true;
    Show();
    WaitCursor wait;

    eMargin = 15;
    smargin = 10;
    emaxstringlength = 1;
    NGevent.assign(1, nullptr);
    Efont = GraphicsModule::fontnames;
    axisfont = GraphicsModule::fontaxis;
    efontsize = GraphicsModule::fontEventsize;
    sfont = GraphicsModule::fontnames;
    linewidths = 1.0;
    sfontsize = GraphicsModule::FontSpanSize;
    elineLength = 23;
    eventscolor = spanscolor = axiscolor = RGB(255, 255, 255);
    sourcewindow = source;

    takeSourceState(source);
    takeSourceRecords(source);
    takeSourceAxis(source);

    labelcolor = myaxiscolor;
    dopicture();
    setpics();
    dotitles();
    Canvas1->Refresh();
    if (mytextW) {
        mytextW->addtext = true;
        mytextW->wakemeup(false, index);
    }
    setTitle(QStringLiteral("Timeline Pic: ") + mytitle);
    Show();
}

void NewGraph::takeSourceState(int source)
{
    const NewTimelineW &from = deref(at(RecordsModule::w_timeline, source));
    marginLpic = from.marginL;
    myaxiscolor = from.myaxiscolor;
    mytitle = from.W_Name;
    sdrawbox = from.drawbox_value;
    sourcelength = deref(from.PictureToGo.get()).Width() - 2 * from.marginL;
    // The axis's range (whole units around the window's own range): the
    // ticks come from that axis, so the records are placed on its scale.
    startseconds = from.z1TimeLow;
    endseconds = from.z1timehigh;
    Picmargin = from.marginL;
}

void NewGraph::takeSourceRecords(int source)
{
    const NewTimelineW &from = deref(at(RecordsModule::w_timeline, source));
    const LabelWidths widths(GraphicsModule::fontnames, GraphicsModule::fontEventsize);
    const int events = at(from.a1eventpoints, 0);
    NGevent.reserve(std::size_t(std::max(0, events)) + 1);
    SharedBlock<CL_events> eventRecords(std::size_t(std::max(0, events)));
    SharedBlock<StringShape> eventLabels(std::size_t(std::max(0, events)));
    for (int i = 1; i <= events; ++i) {
        auto e = eventRecords.make(at(from.a1eventpoints, i), at(from.etoprint, i), eventLabels.make());
        // The source measured the same names in the same font: its kept
        // texts serve the labels, where each label would keep one of its own.
        if (const auto r = std::size_t(e->record); r < from.keptEventNames.size())
            e->name->useKept(from.keptEventNames[r]);
        const double w = widths.of(e->name->Text);
        if (emaxstringlength < w)
            emaxstringlength = Int32(w);
        e->seconds = e->seconds - startseconds;
        NGevent.push_back(std::move(e));
    }

    spansperlevel = from.psperlevel;
    const QString comma = QStringLiteral(",");
    // Counted from the level texts, so a source that drew no span has no levels.
    NumberOfSpanLevels = CountFields(spansperlevel, comma);
    int spans = 0;
    for (int k = 1; k <= NumberOfSpanLevels; ++k)
        spans = Int32(double(spans) + Val(NthField(spansperlevel, comma, k)));
    NGspan.assign(1, nullptr);
    NGspan.reserve(std::size_t(std::max(0, spans)) + 1);
    const ExtFloat length = endseconds - startseconds;
    SharedBlock<CL_spans> spanRecords(std::size_t(std::max(0, spans)));
    SharedBlock<StringShape> spanLabels(std::size_t(std::max(0, spans)));
    for (int i = 1; i <= spans; ++i) {
        auto s = spanRecords.make(at(from.a1spanpoints1, i), at(from.a1spanpoints2, i), at(from.printedspans, i),
                                  spanLabels.make());
        s->cutStart = s->seconds1 < startseconds;
        s->cutEnd = s->seconds2 > endseconds;
        s->seconds1 = s->cutStart ? ExtFloat(0) : s->seconds1 - startseconds;
        s->seconds2 = s->cutEnd ? length : s->seconds2 - startseconds;
        if (sdrawbox) {
            const Color label = s->name->FillColor;
            s->name->FillColor = s->invertcolor;
            s->invertcolor = label;
        }
        NGspan.push_back(std::move(s));
    }
}

// The source window's ticks and labels, asked of its axis with drawing off;
// the zero cue is the one that request leaves.
void NewGraph::takeSourceAxis(int source)
{
    using namespace GraphicsModule;
    NewTimelineW &from = deref(at(RecordsModule::w_timeline, source));
    std::shared_ptr<Picture> first = Picture::Make(10, 10, 0), second = Picture::Make(10, 10, 0);
    from.WdrawAxis(first, second, false);
    trianglecue = RecordsModule::AxisPicZeroCue;
    trianglepoint = RecordsModule::AxisPicZeroTime;

    const int ticks = int(ubound(AxisPicPoints));
    redim(AxisTextT, ticks);
    redim(AxisTextB, ticks);
    redim(AxisPoints, ticks);
    for (int i = 1; i <= ticks; ++i) {
        auto top = std::make_shared<StringShape>(), bottom = std::make_shared<StringShape>();
        top->Text = at(AxisPicLabelT, i);
        bottom->Text = at(AxisPicLabelB, i);
        top->FillColor = at(AxisPicColor, i);
        bottom->FillColor = AxisIsTime ? myaxiscolor : at(AxisPicColor, i);
        top->TextSize = bottom->TextSize = 9;
        top->TextFont = bottom->TextFont = axisfont;
        AxisTextT[std::size_t(i)] = std::move(top);
        AxisTextB[std::size_t(i)] = std::move(bottom);
        AxisPoints[std::size_t(i)] = at(AxisPicPoints, i);
    }
    redim(AxisPicColor, 0);
    redim(AxisPicLabelB, 0);
    redim(AxisPicLabelT, 0);
    redim(AxisPicPoints, 0);
}

void NewGraph::getparameters()
{
    GraphLength = sourcelength;
    Gpicmargin = Picmargin;
    // A range of no length has no scale: everything stands at its start.
    const ExtFloat range = endseconds - startseconds;
    plotratio = range > ExtFloat(0) ? ExtFloat(GraphLength) / range : ExtFloat(0);
    for (std::size_t i = 1; i < NGevent.size(); ++i)
        NGevent[i]->name->TextSize = efontsize;
    for (std::size_t i = 1; i < NGspan.size(); ++i)
        NGspan[i]->name->TextSize = sfontsize;
}

void NewGraph::dopicture()
{
    getparameters();
    drawevents();
    drawspans();
    drawaxis();
}
