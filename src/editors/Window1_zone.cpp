// The event's time zone: the globe that opens the time-zone window, and
// keeping that window in step with the event shown.

#include "editors/Window1.h"

#include "editors/DateInputCC.h"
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
    return false;
}

bool Window1::zoneWindowVisible() const
{
    return false;
}

void Window1::replaceVisibleZoneWindow()
{
}
