// The event's time zone: the globe that opens the time-zone window, and
// keeping that window in step with the event shown.

#include "editors/Window1.h"

#include "editors/DateInputCC.h"
#include "editors/Wtimezone.h"
#include "editors/timezoneCC.h"
#include "platform/Dialogs.h"
#include "platform/ImageWell.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

void Window1::IWtz_Open()
{
    m_IWtz->setHelpTag(QStringLiteral("Earth TimeZones"));
}

// Years before 10 AD, and every BC year, take no zone.
bool Window1::IWtz_MouseDown(int, int)
{
    if (RecordEditing::refuseZone(*datebox, this))
        return true;
    // Each press opens a fresh drawer; an open one is replaced.
    openTimeZoneDrawer(1);
    return false;
}

bool Window1::zoneWindowVisible() const
{
    return TZW && TZW->Visible();
}

// Loading another event: a drawer on screen shows that event's zone.
void Window1::replaceVisibleZoneWindow()
{
    reopenVisibleTimeZoneDrawer(1);
}

void Window1::Event_Moved()
{
    followHostMove();
}
