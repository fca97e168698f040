// The ways of setting the event's date besides the date box's own controls:
// quick entry, a date found in pasted or dropped text, the calendar, the
// computer's clock and zeroing the time. None of them stores anything.

#include "editors/Window1.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "editors/QuickDateEntry.h"
#include "editors/Wcalendar.h"
#include "editors/WrecordsDateParsing.h"
#include "model/ParametersModule.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QMimeData>

// The quick field and its order label lie over the date box; the box's
// day-of-year line, which they would cover in part, gives way meanwhile.
bool Window1::_RecordOptionsTextInput_Action()
{
    cbquick = !cbquick;
    m_EFQ1->setVisible(cbquick);
    m_StaticText10->setVisible(cbquick);
    m_EFQ1->setEnabled(cbquick);
    m_StaticText10->setEnabled(cbquick);
    datebox->stdayofyear()->setVisible(!cbquick);
    return false;
}

void Window1::StaticText10_Open()
{
    m_StaticText10->setText(QStringLiteral("y/m/d h:m:s"));
}

bool Window1::StaticText10_MouseDown(int, int)
{
    m_StaticText10->setText(QuickDateEntry::nextOrder(m_StaticText10->Text()));
    return false;
}

void Window1::EFQ1_GotFocus()
{
    efq1gotfocus = true;
}

void Window1::EFQ1_LostFocus()
{
    efq1gotfocus = false;
    QuickDateEntry::fill(*datebox, m_StaticText10->Text(), m_EFQ1->Text());
}

// ---- A date found in text ----------------------------------------------------------------

void Window1::takeDateFromText(const QString &text)
{
    const auto found = QuickDateEntry::findDate(text);
    if (!found) {
        Dialogs::MsgBox(QStringLiteral("No date could be found."), this);
        return;
    }
    D_P = found->date;
    QuickDateEntry::fill(*datebox, *found);
}

bool Window1::_EditDatePaste_Action()
{
    App::theErrorWindow = QStringLiteral("1zz");
    const Clipboard clipboard;
    if (clipboard.HasText())
        takeDateFromText(clipboard.Text());
    return false;
}

void Window1::Event_DropObject(const QMimeData *data, int, int)
{
    if (data && data->hasText())
        takeDateFromText(data->text());
}

bool Window1::_EditDatePasteSet_Action()
{
    Window::Make<WrecordsDateParsing>()->ShowModalWithin(this);
    return false;
}

// ---- Calendar, clock, zero time ----------------------------------------------------------

bool Window1::_editcalendar_Action()
{
    App::theErrorWindow = QStringLiteral("1b");
    // The calendar gets the date without its era: it serves only AD dates.
    const QString date = RecordEditing::trimYearField(*datebox) + RecordEditing::monthDayTime(*datebox);
    Wcalendar *calendar = Wcalendar::Instance();
    calendar->wakeUp(1, false, date);
    calendar->ShowWithin(this);
    return false;
}

bool Window1::_MacDatestartdate_Action()
{
    App::theErrorWindow = QStringLiteral("1m");
    QuickDateEntry::fillNow(*datebox);
    return false;
}

bool Window1::_RecordOptionsZeroSeconds_Action()
{
    TimeControl *t = datebox->TC1();
    t->setHours(0);
    t->setMinutes(0);
    t->setSeconds(0);
    return false;
}
