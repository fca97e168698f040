#include "timeline/NewTimelineW.h"

#include "platform/Application.h"

NewTimelineW::NewTimelineW()
{
    setTitle(QStringLiteral("Main Timeline"));
    setSize(654, 314);
}

void NewTimelineW::Event_Activate()
{
    if (AAAAdoNothing) {
        AAAAdoNothing = false;
        Hide();
    }
}

bool NewTimelineW::Event_Close()
{
    if (index == 0 && !Application::isQuitting()) {
        Hide();
        return true;
    }
    return false;
}
