// The timeline window's share of the search: Find... and the dialog's
// hand-over.

#include "timeline/NewTimelineW.h"

#include "search/WSearch.h"
#include "search/Wfind.h"

bool NewTimelineW::_EditFind_Action()
{
    Window::Make<WSearch>()->ShowModalWithin(this);
    return false;
}

// Closes the dialog in front and runs a new search in the Found window.
void NewTimelineW::SearchDo()
{
    if (auto *dialog = dynamic_cast<WSearch *>(FrontVisibleWindow()))
        dialog->Close();
    Wfind::Instance()->wakeup(false);
}
