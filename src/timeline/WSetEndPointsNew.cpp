#include "timeline/WSetEndPointsNew.h"

#include "app/App.h"
#include "model/ParametersModule.h"
#include "platform/Dialogs.h"
#include "timeline/NewTimelineW.h"

#include <QLineEdit>

WSetEndPointsNew::WSetEndPointsNew(NewTimelineW *timeline) : m_timeline(timeline)
{
    setTitle(QStringLiteral("Window Settings"));
    setFrame(FrameSheet);
    setSize(662, 232);
    editfieldname = new QLineEdit;
    placeControl(editfieldname, 120, 150, 300, 22);
    registerControl(QStringLiteral("editfieldname"), editfieldname);
}

bool WSetEndPointsNew::set(const QString &start, const QString &end, bool overlap)
{
    App::theErrorWindow = QStringLiteral("8m");
    if (start.isEmpty() || end.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("No data in field."));
        return false;
    }
    if (!(ParametersModule::GetSeconds(end) > ParametersModule::GetSeconds(start))) {
        Dialogs::MsgBox(QStringLiteral("High <= Low"));
        return false;
    }
    NewTimelineW &w = *m_timeline;
    auto changed = [&w] {
        w.A1doFromSetup = true;
        w.z1ParametersHaveChanged = true;
    };
    if (start != w.W_tlstart) {
        w.W_tlstart = start;
        w.AxisIsByDate = false;
        changed();
    }
    if (end != w.W_tlend) {
        w.W_tlend = end;
        w.AxisIsByDate = false;
        changed();
    }
    if (overlap != w.overlapTrue) {
        w.overlapTrue = overlap;
        changed();
    }
    gotdata = true;
    w.W_Name = editfieldname->text();
    w.setTitle(w.W_Name);
    Close();
    return true;
}

void WSetEndPointsNew::cancel()
{
    m_timeline->iscanceled = true;
    Close();
}
