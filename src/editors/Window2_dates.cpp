// The ways of setting the span's dates besides the date boxes' own
// controls: dates found in pasted or dropped text, quick entry, the
// calendar, the computer's clock, switching the two dates and zeroing the
// time. None of them stores anything.

#include "editors/Window2.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "editors/QuickDateEntry.h"
#include "editors/Wcalendar.h"
#include "editors/WrecordsDateParsing.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dateText.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"

#include <QKeyEvent>

namespace {

// A found date with the year its text gives and its era; a numeric date
// (5/6/80) takes the year the year rule chose.
struct ReadDate {
    Date date;
    QString year;
    bool bc = false;
};

ReadDate yearRuled(const QuickDateEntry::Found &found)
{
    ReadDate r{found.date, RecordsModule::parseYear(QString::number(found.date.LongYear()), found.head, found.date)};
    r.bc = RecordsModule::parseR_bcFlag;
    if (RecordsModule::is_abbrev)
        r.date.SetYear(Int64(Val(r.year)));
    return r;
}

// The instant a box shows for a found date: its year is the year text the
// box receives, not the parser's, which reads "50" as 1950.
qint64 shownSeconds(const ReadDate &r)
{
    bool isNumber = false;
    const qint64 year = r.year.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return r.date.TotalSeconds();
    Date shown = r.date;
    shown.SetYear(year);
    return shown.TotalSeconds();
}

// Whether two found dates go into the boxes crossed (the second to the
// start): the earlier instant, as the boxes show it, starts the span, and a
// BC date's own calendar counts backwards.
bool crossed(const ReadDate &first, const ReadDate &second)
{
    const bool firstEarlier = shownSeconds(first) < shownSeconds(second);
    if (first.bc != second.bc)
        return !first.bc;
    return first.bc ? firstEarlier : !firstEarlier;
}

} // namespace

// ---- Dates in free text ------------------------------------------------------------------

void Window2::Parsethedate(const QString &text)
{
    const std::vector<QuickDateEntry::Found> found = QuickDateEntry::findTwoDates(text);
    if (found.empty()) {
        Dialogs::MsgBox(QStringLiteral("No date could be found."), this);
        return;
    }
    const ReadDate first = yearRuled(found[0]);
    d_P1 = first.date;
    year1 = first.year;
    if (found.size() == 1) {
        if (whichfocus == 1)
            QuickDateEntry::put(*datebox1, year1, first.bc, first.date);
        else
            QuickDateEntry::put(*datebox2, QString::number(first.date.LongYear()), first.bc, first.date);
        return;
    }
    const ReadDate second = yearRuled(found[1]);
    d_P2 = second.date;
    year2 = second.year;
    const bool cross = crossed(first, second);
    const ReadDate &start = cross ? second : first;
    const ReadDate &end = cross ? first : second;
    QuickDateEntry::put(*datebox1, start.year, start.bc, start.date);
    QuickDateEntry::put(*datebox2, end.year, end.bc, end.date);
}

bool Window2::_EditDatePaste_Action()
{
    Parsethedate(Clipboard().Text());
    return false;
}

bool Window2::_EditDatePasteSet_Action()
{
    Window::Make<WrecordsDateParsing>()->ShowModalWithin(this);
    return false;
}

// ---- Quick entry -----------------------------------------------------------------------------

// The quick fields and their order label lie over the end box; its
// day-of-year line, which they would cover in part, gives way meanwhile.
bool Window2::_RecordOptionsTextInput_Action()
{
    cbquick = !cbquick;
    for (QWidget *w : std::initializer_list<QWidget *>{m_EFQ1, m_EFQ2, m_StaticText13}) {
        w->setVisible(cbquick);
        w->setEnabled(cbquick);
    }
    datebox2->stdayofyear()->setVisible(!cbquick);
    return false;
}

void Window2::StaticText13_Open()
{
    m_StaticText13->setText(QStringLiteral("y/m/d h:m:s"));
}

bool Window2::StaticText13_MouseDown(int, int)
{
    m_StaticText13->setText(QuickDateEntry::nextOrder(m_StaticText13->Text()));
    return false;
}

void Window2::EFQ1_LostFocus()
{
    QuickDateEntry::fill(*datebox1, m_StaticText13->Text(), m_EFQ1->Text());
}

void Window2::EFQ2_GotFocus()
{
    eq2gotfocus = true;
}

void Window2::EFQ2_LostFocus()
{
    eq2gotfocus = false;
    QuickDateEntry::fill(*datebox2, m_StaticText13->Text(), m_EFQ2->Text());
}

// Tab never reaches a window through Qt's focus chain, so the two fields
// of the quick-entry order hand it to the key handler first.
bool Window2::eventFilter(QObject *watched, QEvent *event)
{
    if (RecordEditing::tabToKeyHandler(watched, event, {m_EFQ2, m_EditField2},
                                       [this](const QString &key) { return Event_KeyDown(key); }))
        return true;
    return Window::eventFilter(watched, event);
}

// ---- Calendar, clock, switching, zero time -----------------------------------------------

// The calendar gets the dates without their eras: it serves only AD dates.
bool Window2::_editcalendar_Action()
{
    App::theErrorWindow = QStringLiteral("1b");
    const auto plain = [](DateInputCC &box) {
        return RecordEditing::trimYearField(box) + RecordEditing::monthDayTime(box);
    };
    const QString start = plain(*datebox1);
    const QString end = plain(*datebox2);
    Wcalendar *calendar = Wcalendar::Instance();
    calendar->wakeup(2, true, start, end);
    calendar->ShowWithin(this);
    return false;
}

bool Window2::_MacDatestartdate_Action()
{
    App::theErrorWindow = QStringLiteral("2m");
    QuickDateEntry::fillNow(*datebox1);
    return false;
}

bool Window2::_MacDateenddate_Action()
{
    App::theErrorWindow = QStringLiteral("2n");
    QuickDateEntry::fillNow(*datebox2);
    return false;
}

namespace {

struct BoxDate {
    QString year;
    int month, day, hours, minutes, seconds;
    bool ad;
};

BoxDate take(const DateInputCC &b)
{
    const TimeControl *t = b.TC1();
    return {b.EFyear()->Text(), b.PMmonths()->ListIndex(), b.PMday()->ListIndex(), t->Hours(), t->Minutes(),
            t->Seconds(), b.RBad()->Value()};
}

void give(DateInputCC &b, const BoxDate &d)
{
    b.EFyear()->setText(d.year);
    b.PMmonths()->setListIndex(d.month);
    b.PMday()->setListIndex(d.day);
    b.TC1()->setHours(d.hours);
    b.TC1()->setMinutes(d.minutes);
    b.TC1()->setSeconds(d.seconds);
    b.RBad()->setValue(d.ad);
    b.RBbc()->setValue(!d.ad);
}

} // namespace

bool Window2::_RecordOptionsSwitchDates_Action()
{
    const BoxDate start = take(*datebox1);
    give(*datebox1, take(*datebox2));
    give(*datebox2, start);
    return false;
}

bool Window2::_RecordOptionsZeroSeconds_Action()
{
    for (DateInputCC *box : {datebox1, datebox2}) {
        box->TC1()->setHours(0);
        box->TC1()->setMinutes(0);
        box->TC1()->setSeconds(0);
    }
    return false;
}
