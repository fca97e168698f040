// The list commands of a timeline window: the event or span list of the
// records this window shows.
#include "timeline/NewTimelineW.h"

#include "lists/SpanList.h"
#include "lists/Window3.h"

bool NewTimelineW::_windowseventList_Action()
{
    Window3::Instance()->showFor(index);
    return true;
}

bool NewTimelineW::_windowsspanslist_Action()
{
    SpanList::Instance()->showFor(index);
    return true;
}
