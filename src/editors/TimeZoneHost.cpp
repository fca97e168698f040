/*
 * Keeps at most one time-zone drawer in TZW for a host window. Opening and reopening both go
 * through showTimeZoneDrawer, which closes the old drawer before making another.
 */
#include "editors/TimeZoneHost.h"

#include "editors/timezoneCC.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/Window.h"

Window *TimeZoneHost::zoneHostWindow()
{
    // A cast sideways between two bases of the host; it gives null if the object is no Window.
    return dynamic_cast<Window *>(this);
}

void TimeZoneHost::closeTimeZoneDrawer()
{
    // TZW is cleared before Close, so code that runs during the closing already finds no drawer
    // here.
    QPointer<Wtimezone> old = TZW;
    TZW = nullptr;
    if (old)
        old->Close();
}

void TimeZoneHost::openTimeZoneDrawer(int whichwindow)
{
    showTimeZoneDrawer(whichwindow, true);
}

void TimeZoneHost::reopenVisibleTimeZoneDrawer(int whichwindow)
{
    // holdsKeys is asked of the old drawer before the call closes it.
    if (TZW && TZW->Visible())
        showTimeZoneDrawer(whichwindow, TZW->holdsKeys());
}

void TimeZoneHost::showTimeZoneDrawer(int whichwindow, bool takeKeys)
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
    if (takeKeys)
        drawer->takeKeys();
}

// The drawer comes back at its full size beside the moved host, with the
// keys in its place field.
void TimeZoneHost::followHostMove()
{
    Window *self = zoneHostWindow();
    if (!self || !TZW || !TZW->Visible())
        return;
    TZW->Hide();
    TZW->setSize(600, 425);
    TZW->update();
    TZW->ShowWithin(self, Window::EdgeDefault);
    if (TZW->tz)
        TZW->tz->EFplace()->setFocus();
    TZW->takeKeys();
}

void TimeZoneHost::showZoneCode(const QString &code)
{
    if (Label *label = zoneLabel()) {
        label->setText(code);
        label->repaint();
    }
}
