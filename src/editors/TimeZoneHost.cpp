#include "editors/TimeZoneHost.h"

#include "editors/timezoneCC.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/Window.h"

Window *TimeZoneHost::zoneHostWindow()
{
    return dynamic_cast<Window *>(this);
}

void TimeZoneHost::closeTimeZoneDrawer()
{
    QPointer<Wtimezone> old = TZW;
    TZW = nullptr;
    if (old)
        old->Close();
}

void TimeZoneHost::openTimeZoneDrawer(int whichwindow)
{
    closeTimeZoneDrawer();
    Window *self = zoneHostWindow();
    if (!self)
        return;
    Wtimezone *drawer = Window::Make<Wtimezone>();
    TZW = drawer;
    drawer->whichwindow = whichwindow;
    drawer->ShowWithin(self, Window::EdgeDefault);
    drawer->wakeup();
}

void TimeZoneHost::reopenVisibleTimeZoneDrawer(int whichwindow)
{
    if (TZW && TZW->Visible())
        openTimeZoneDrawer(whichwindow);
}

void TimeZoneHost::followHostMove()
{
    Window *self = zoneHostWindow();
    if (!self || !TZW || !TZW->Visible())
        return;
    TZW->setSize(600, 425);
    TZW->ShowWithin(self);
    if (TZW->tz)
        TZW->tz->EFplace()->setFocus();
}

void TimeZoneHost::showZoneCode(const QString &code)
{
    if (Label *label = zoneLabel()) {
        label->setText(code);
        label->repaint();
    }
}
