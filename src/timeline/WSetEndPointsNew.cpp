#include "timeline/WSetEndPointsNew.h"

#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "timeline/NewTimelineW.h"

#include <QLineEdit>

using ParametersModule::GetSeconds;

WSetEndPointsNew::WSetEndPointsNew(NewTimelineW *timeline) : m_timeline(timeline)
{
    setTitle(QStringLiteral("Window Settings"));
    setFrame(FrameSheet);
    setSize(662, 232);
    editfieldname = new QLineEdit;
    placeControl(editfieldname, 120, 150, 300, 22);
    registerControl(QStringLiteral("editfieldname"), editfieldname);
    Cbnewwindow = new CheckBox(QStringLiteral("New Window"));
    Cbnewwindow->setEnabled(false);
    placeControl(Cbnewwindow, 440, 150, 120, 22);
    registerControl(QStringLiteral("Cbnewwindow"), Cbnewwindow);
}

void WSetEndPointsNew::Event_Activate()
{
    if (isopened)
        return;
    isopened = true;
    Cbnewwindow->setValue(false);
    Cbnewwindow->setEnabled(AllowNewWindow && !RecordsModule::timelineWindowsFull());
}

// The range must run forward and share more than an instant with the
// document's extent; it may reach beyond the extent on either side.
bool WSetEndPointsNew::rangeIsUsable(const QString &start, const QString &end) const
{
    if (start.isEmpty() || end.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("No data in field."));
        return false;
    }
    const ExtFloat low = GetSeconds(start), high = GetSeconds(end);
    if (!(high > low)) {
        Dialogs::MsgBox(QStringLiteral("High <= Low"));
        return false;
    }
    const ExtFloat first = GetSeconds(ParametersModule::TLStart), last = GetSeconds(ParametersModule::TLEnd);
    if (!(high > first) || !(last > low)) {
        Dialogs::MsgBox(QStringLiteral("out of range"));
        return false;
    }
    return true;
}

bool WSetEndPointsNew::set(const QString &start, const QString &end, bool overlap)
{
    App::theErrorWindow = QStringLiteral("8m");
    if (!rangeIsUsable(start, end))
        return false;
    holdsstring1 = start;
    holdsstring2 = end;
    if (Cbnewwindow->isEnabled() && Cbnewwindow->Value())
        openInNewWindow(start, end);
    else
        applyToOwner(start, end, overlap);
    isopened = false;
    Close();
    return true;
}

// The owner stays as it was (its wake-up sees iscanceled); the new window
// takes the owner's size and wakes without a sheet of its own, to be built
// at its first activation.
void WSetEndPointsNew::openInNewWindow(const QString &start, const QString &end)
{
    m_timeline->iscanceled = true;
    NewTimelineW *w = RecordsModule::appendSubTimeline();
    w->AxisIsByDate = false;
    w->setSize(m_timeline->Width(), m_timeline->Height());
    w->DoNotDoDialog = true;
    w->Wakemeup(start, end, false, QStringLiteral("sub: ") + editfieldname->text());
}

void WSetEndPointsNew::applyToOwner(const QString &start, const QString &end, bool overlap)
{
    NewTimelineW &w = *m_timeline;
    auto differs = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) != 0; };
    auto changed = [&w] {
        w.AxisIsByDate = false;
        w.A1doFromSetup = true;
        w.z1ParametersHaveChanged = true;
    };
    if (differs(w.W_tlstart, start)) {
        w.W_tlstart = start;
        changed();
    }
    if (differs(w.W_tlend, end)) {
        w.W_tlend = end;
        changed();
    }
    if (overlap != w.overlapTrue) {
        w.overlapTrue = overlap;
        w.A1doFromSetup = true;
        w.z1ParametersHaveChanged = true;
    }
    gotdata = true;
    w.W_Name = editfieldname->text();
    w.setTitle(w.W_Name);
}

void WSetEndPointsNew::cancel()
{
    m_timeline->iscanceled = true;
    Close();
}
