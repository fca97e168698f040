// New records from a timeline window: the event editor at the date the
// window's readout shows, the span editor between the ends of its tape.
// The editors are then set up as the application's own commands set them.

#include "timeline/NewTimelineW.h"

#include "app/App.h"
#include "editors/RecordEditing.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "platform/Placard.h"

#include <QLineEdit>

void NewTimelineW::filldatebox(DateInputCC &box, const QString &s)
{
    RecordEditing::fillDateBox(box, s, true);
}

// Only the readout of the view shown counts. The clock's readout is the
// one on screen: a flag nothing sets would leave an older date in the box.
bool NewTimelineW::_newevent_Action()
{
    Window1 *editor = Window1::Instance();
    if (!z1isALine && !placardCirclePlot->isHidden())
        filldatebox(*editor->datebox, circledatestring);
    else if (z1isALine && !PlacardLineplot->isHidden())
        filldatebox(*editor->datebox, a1HoldString);
    App::_newevent_Action();
    return false;
}

// An end that gives no date leaves its box as it was, so the editor never
// offers a date made from a failed conversion.
bool NewTimelineW::_newinterval_Action()
{
    Window2 *editor = Window2::Instance();
    if (!EditField2->isHidden()) {
        App::theErrorWindow = QStringLiteral("4AA");
        QString date;
        if (tapeEndDate(false, date))
            filldatebox(*editor->datebox1, date);
        if (tapeEndDate(true, date))
            filldatebox(*editor->datebox2, date);
    } else {
        filldatebox(*editor->datebox1, QString());
        filldatebox(*editor->datebox2, QString());
    }
    App::_newinterval_Action();
    return false;
}
