#include "timeline/NewTimelineW.h"

#include "model/RecordsModule.h"
#include "platform/Application.h"

NewTimelineW::NewTimelineW()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

NewTimelineW::~NewTimelineW()
{
    auto &list = RecordsModule::w_timeline;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] != this)
            continue;
        if (i == 0)
            list[0] = nullptr;
        else
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i])
            list[i]->index = static_cast<int>(i);
    }
}

NewTimelineW *NewTimelineW::MakeMain()
{
    auto *w = Window::Make<NewTimelineW>();
    if (RecordsModule::w_timeline.empty())
        RecordsModule::w_timeline.resize(1);
    RecordsModule::w_timeline[0] = w;
    w->AAAAdoNothing = true;
    w->index = 0;
    // The media windows serve the main window until another window chooses
    // a record for them; a window that has left the list serves no more.
    const auto &list = RecordsModule::w_timeline;
    NewTimelineW *served = RecordsModule::whichtimelineformedia;
    if (!served || std::find(list.begin(), list.end(), served) == list.end())
        RecordsModule::whichtimelineformedia = w;
    return w;
}
