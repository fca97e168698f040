// The view options of the picture window: time direction, event side,
// staggered labels, span boxes, background colours, display time and the
// spacing and text colour dialogs. The options live in the window only.

#include "picture/NewGraph.h"

#include "dialogs/WeventStaggarSpacing.h"
#include "dialogs/Wpictextcolor.h"
#include "picture/CL_spans.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

#include <utility>

// Changes one stored view option per command, then redraws what depends on it. Direction and side
// commands go through rebuildUnstaggered, which makes the whole picture anew and drops staggering,
// while the two stagger commands and the event box toggle go through restagger. The span, axis and
// time display commands redraw only their own pieces and keep the offsets of the last setpics.
bool NewGraph::rebuildUnstaggered(int direction, bool left)
{
    EventsStaggared = false;
    timearrow = direction;
    eventsLeft = left;
    dopicture();
    setpics();
    dotitles();
    Canvas1->Refresh();
    return false;
}

bool NewGraph::_TimeGoesup_Action() { return rebuildUnstaggered(0, eventsLeft); }
bool NewGraph::_TimeGoesdown_Action() { return rebuildUnstaggered(1, eventsLeft); }
bool NewGraph::_TimeGoesflat_Action() { return rebuildUnstaggered(2, eventsLeft); }
bool NewGraph::_EventsgoLeft_Action() { return rebuildUnstaggered(timearrow, true); }
bool NewGraph::_EventsgoRight_Action() { return rebuildUnstaggered(timearrow, false); }

// The box toggle comes here too, so using it on an unstaggered picture turns staggering on.
// doEventsStaggared ends with timearrow 2 and eventsLeft false, so a later direction command
// starts from those values.
bool NewGraph::restagger(bool low, bool boxes)
{
    EventsStaggared = true;
    staggarevents2 = low;
    drawEventBoxes = boxes;
    doEventsStaggared();
    return true;
}

bool NewGraph::_OptionsEventStaggerText_Action() { return restagger(false, drawEventBoxes); }
bool NewGraph::_OptionsStaggerEventText2_Action() { return restagger(true, drawEventBoxes); }
bool NewGraph::_OptionsBoxEvents_Action() { return restagger(staggarevents2, !drawEventBoxes); }

bool NewGraph::_drawBoxspans_Action()
{
    // The colours are exchanged before drawspans runs, because it fills a box with invertcolor and
    // frames it in the label's FillColor. Spans are counted from 1.
    sdrawbox = !sdrawbox;
    // The exchange is its own inverse: the labels follow sdrawbox.
    for (std::size_t i = 1; i < NGspan.size(); ++i)
        std::swap(NGspan[i]->name->FillColor, NGspan[i]->invertcolor);
    drawspans();
    Canvas1->Refresh();
    return false;
}

bool NewGraph::_backgroundcolorevents_Action()
{
    if (!Dialogs::SelectColor(eventscolor, QStringLiteral("Events Background Color"), this))
        return false;
    // Staggered rows come only from doEventsStaggared, so the new background has to be drawn
    // through it to keep them.
    if (EventsStaggared)
        doEventsStaggared();
    else
        drawevents();
    Canvas1->Refresh();
    return false;
}

bool NewGraph::_backgroundcolorspans_Action()
{
    if (!Dialogs::SelectColor(spanscolor, QStringLiteral("Spans Background Color"), this))
        return false;
    drawspans();
    Canvas1->Refresh();
    return false;
}

bool NewGraph::_backgroundcoloraxis_Action()
{
    if (!Dialogs::SelectColor(axiscolor, QStringLiteral("Axis Background Color"), this))
        return false;
    drawaxis();
    dotitles();
    Canvas1->Refresh();
    return false;
}

bool NewGraph::_optionsdisplaytime_Action()
{
    ngdisplaytime = !ngdisplaytime;
    dotitles();
    Canvas1->Refresh();
    return false;
}

bool NewGraph::_Optionsspacing_Action()
{
    (new WeventStaggarSpacing)->ShowWithin(this);
    return true;
}

bool NewGraph::_Optionstextcolor_Action()
{
    (new Wpictextcolor)->ShowWithin(this);
    return true;
}
