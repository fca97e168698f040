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
    if (Val(datebox->EFyear()->Text()) < 10 || datebox->RBbc()->Value()) {
        MessageDialog d;
        d.icon = MessageDialog::Note;
        d.Message = QStringLiteral("No timezones for year < 10 AD");
        d.ActionButton = {QStringLiteral("OK"), true};
        Dialogs::ShowMessageDialog(d, this);
        return true;
    }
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

// The drawer follows the editor at its full size, ready for typing.
void Window1::Event_Moved()
{
    if (!zoneWindowVisible())
        return;
    TZW->setSize(600, 425);
    TZW->ShowWithin(this);
    if (TZW->tz)
        TZW->tz->EFplace()->setFocus();
}
