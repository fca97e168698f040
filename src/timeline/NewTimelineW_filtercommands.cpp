// The "Options" menu's category commands: each turns a choice into one
// filter step (the item's index is the category's menu position, its Tag
// the number); "Link" shows only the events of the category named like
// the selected span; "Placement..." sets where shown spans go.
#include "timeline/NewTimelineW.h"

#include "app/Menu.h"
#include "editors/WSpanPlacement.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/MenuItem.h"

#include <QPointer>

bool NewTimelineW::_eventCategoriesshowaLL_Action()
{
    MeventsShowAll();
    return false;
}

bool NewTimelineW::_eventCategoriesshowNONE_Action()
{
    MeventsShowNone();
    return false;
}

bool NewTimelineW::_hideNoCategory_Action(int index)
{
    MeventsHideCat(index, categoryOfItem(hideNoCategory(index)));
    return false;
}

bool NewTimelineW::_shownoCategory_Action(int index)
{
    MeventsShowCat(index, categoryOfItem(showNoCategory(index)));
    return false;
}

bool NewTimelineW::_spanCategoriesshowaLL_Action()
{
    MspansShowAll();
    return false;
}

bool NewTimelineW::_spanCategoriesshowNONE_Action()
{
    MspansShowNone();
    return false;
}

bool NewTimelineW::_hideNoCategory2_Action(int index)
{
    MspansHideCat(index, categoryOfItem(hideNoCategory2(index)));
    return false;
}

bool NewTimelineW::_shownoCategory2_Action(int index)
{
    MspansShowCat(index, categoryOfItem(showNoCategory2(index)));
    return false;
}

// The link pairs the span's own name with the event category of that name,
// whatever category the span itself belongs to.
bool NewTimelineW::_zorVoptionsLink_Action()
{
    MenuItem &link = deref(ZORVOptionsLink());
    if (LinkedSandE) {
        LinkedSandE = false;
        link.setChecked(false);
        MeventsShowNone();
        MeventsShowAll();
    } else {
        const QString name = at(RecordsModule::Sname, chosenSpan);
        const MenuItem &show = deref(EventCategoriesshow());
        for (int i = 0; i < show.Count(); ++i) {
            MenuItem *item = showNoCategory(i);
            if (deref(item).Text().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            MeventsShowNone();
            MeventsShowCat(i, categoryOfItem(item));
            LinkedSandE = true;
            link.setChecked(true);
            break;
        }
    }
    update();
    return false;
}

bool NewTimelineW::_spanCategoriesplacement_Action()
{
    QPointer<WSpanPlacement> sheet(Window::Make<WSpanPlacement>());
    sheet->ShowModalWithin(this);
    if (sheet && !sheet->isClosed())
        sheet->Close();
    return false;
}
