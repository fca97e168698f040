/*
 * Runs a date and time picker between an opening call and a write-back. wakeUp or wakeup notes who
 * asked in sourcewindow, splits each comma-joined date into a calendar day and a time of day, and
 * loads the controls. The record button reads the controls, joins the halves again and hands the
 * text to the window that opener() finds by sourcewindow, so a wake call has to come before the
 * picker is used. time1 and time2 carry the time halves in both directions.
 */
#include "editors/Wcalendar.h"

#include "app/Menu.h"
#include "editors/CalendarOpener.h"
#include "editors/DateInputCC.h"
#include "platform/Arrays.h"
#include "platform/CalendarControl.h"
#include "platform/CaptionFit.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"

#include <QPushButton>

namespace {

// The numeric value of field n (from 1) of a comma-joined text: its leading
// decimal number, 0 when there is none; 64-bit, so no year is cut.
long long numericField(const QString &text, int n)
{
    return Int64(Val(NthField(text, QStringLiteral(","), n)));
}

// Cuts the time of day out of a full date text: "1987,6,5,14,30,0" gives "14,30,0". Two commas
// come out even when fields are empty, so setTime can count on three places.
QString fields456(const QString &date)
{
    QStringList parts;
    for (int n = 4; n <= 6; ++n)
        parts << NthField(date, QStringLiteral(","), n);
    return parts.join(QLatin1Char(','));
}

} // namespace

Wcalendar::Wcalendar()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Wcalendar::Layout()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("calendar"));
    setResizable(false);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(285, 240);
}

void Wcalendar::CreateControls()
{
    for (int i = 0; i < 2; ++i) {
        m_Calcon[i] = new CalendarControl;
        placeControl(m_Calcon[i], i == 0 ? 1 : 148, 0, 135, 143);
        registerControl(QStringLiteral("Calcon"), m_Calcon[i], i);
    }
    m_Calcon[0]->setHideYearArrows(true);
    for (int i = 0; i < 2; ++i) {
        m_EditField1[i] = new TextField;
        m_EditField1[i]->setTextSize(12);
        placeControl(m_EditField1[i], i == 0 ? 15 : 190, 144, 80, 22);
        registerControl(QStringLiteral("EditField1"), m_EditField1[i], i);
        m_EditField1[i]->KeyDown = [this, i](const QString &key) { return EditField1_KeyDown(i, key); };
    }
    m_EditField1[0]->setLimitText(4);

    m_PushButton1 = new QPushButton(QStringLiteral("record"));
    m_PushButton1->setDefault(true);
    ControlEvents::setTextSize(m_PushButton1, 12);
    placeControl(m_PushButton1, 172, 211, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });

    m_PushButton2 = new QPushButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_PushButton2, true);
    ControlEvents::setTextSize(m_PushButton2, 12);
    placeControl(m_PushButton2, 45, 211, 69, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });

    m_StaticText1 = new Label(QStringLiteral("<- goto year ->"));
    m_StaticText1->setTextAlign(Label::AlignCenter);
    m_StaticText1->setTextSize(10);
    placeControl(m_StaticText1, 102, 147, 80, 16);
    CaptionFit::fit(m_StaticText1);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);
    // The label works as a button: pressing makes it bold, leaving it drops the bold, and
    // releasing inside it moves the calendars.
    m_StaticText1->MouseExit = [this] { StaticText1_MouseExit(); };
    m_StaticText1->MouseUp = [this](int x, int y) { StaticText1_MouseUp(x, y); };
    m_StaticText1->MouseDown = [this](int x, int y) { return StaticText1_MouseDown(x, y); };

    for (int i = 0; i < 2; ++i) {
        m_TimeC[i] = new TimeControl;
        m_TimeC[i]->setShowSeconds(true);
        m_TimeC[i]->setTextSize(13);
        placeControl(m_TimeC[i], i == 0 ? 9 : 151, i == 0 ? 172 : 171, 119, 23);
        registerControl(QStringLiteral("TimeC"), m_TimeC[i], i);
    }
}

void Wcalendar::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("filequit"), [this] { return _filequit_Action(); });
}

CalendarControl *Wcalendar::Calcon(int index) const
{
    return at(m_Calcon, index);
}

TextField *Wcalendar::EditField1(int index) const
{
    return at(m_EditField1, index);
}

TimeControl *Wcalendar::TimeC(int index) const
{
    return at(m_TimeC, index);
}

// ---- Entry operations ----------------------------------------------------------

void Wcalendar::wakeUp(int source, bool flag, const QString &date)
{
    Q_UNUSED(flag);
    // Set first, because setRecordDefault at the end looks the opener up by this number.
    sourcewindow = source;
    time1 = fields456(date);
    m_Calcon[0]->setSelectedDate(unpackdate(date));
    m_Calcon[0]->setHideYearArrows(false);
    // The right column is switched off but not emptied: its controls may still hold the end date
    // of an earlier two-date call. With sourcewindow 1, PushButton1_Action sends an empty end
    // text, so those values do not travel.
    m_Calcon[1]->setEnabled(false);
    m_EditField1[1]->setEnabled(false);
    m_TimeC[1]->setEnabled(false);
    m_EditField1[0]->setText(NthField(date, QStringLiteral(","), 1));
    setTime(0, time1);
    setRecordDefault();
}

void Wcalendar::wakeup(int source, bool flag, const QString &start, const QString &end)
{
    Q_UNUSED(flag);
    sourcewindow = source;
    time1 = fields456(start);
    time2 = fields456(end);
    m_Calcon[0]->setSelectedDate(unpackdate(start));
    m_Calcon[0]->setHideYearArrows(false);
    // An earlier wakeUp may have switched the right column off, so it has to be switched on again
    // here.
    m_Calcon[1]->setEnabled(true);
    m_EditField1[1]->setEnabled(true);
    m_Calcon[1]->setHideYearArrows(false);
    m_Calcon[1]->setSelectedDate(unpackdate(end));
    m_EditField1[0]->setText(NthField(start, QStringLiteral(","), 1));
    m_EditField1[1]->setText(NthField(end, QStringLiteral(","), 1));
    setTime(0, time1);
    setTime(1, time2);
    setRecordDefault();
}

// Return must not press "record" while the opener edits an existing record.
void Wcalendar::setRecordDefault()
{
    const CalendarOpener *o = opener();
    m_PushButton1->setDefault(!(o && o->saveEditVisible()));
}

void Wcalendar::setTime(int index, const QString &time)
{
    m_TimeC[index]->setHours(static_cast<int>(numericField(time, 1)));
    m_TimeC[index]->setMinutes(static_cast<int>(numericField(time, 2)));
    m_TimeC[index]->setSeconds(static_cast<int>(numericField(time, 3)));
}

QString Wcalendar::timeOf(int index) const
{
    const TimeControl *t = m_TimeC[index];
    return QStringLiteral("%1,%2,%3").arg(t->Hours()).arg(t->Minutes()).arg(t->Seconds());
}

Date Wcalendar::unpackdate(const QString &text) const
{
    // The time part is a constant because the real time of day travels in time1 or time2; packdate
    // takes just year, month and day from a Date.
    return Date(numericField(text, 1), static_cast<int>(numericField(text, 2)), static_cast<int>(numericField(text, 3)), 1, 1, 1);
}

QString Wcalendar::packdate(const Date &date, bool first) const
{
    // The comma after the day joins the halves: 5 June 1987 with time1 "14,30,0" gives
    // "1987,6,5,14,30,0". The time comes from the members, not from the Date, so they must be up
    // to date before the call.
    return QStringLiteral("%1,%2,%3,").arg(date.LongYear()).arg(date.Month()).arg(date.Day())
           + (first ? time1 : time2);
}

// The open editor of this picker's source, if any.
CalendarOpener *Wcalendar::opener() const
{
    // Any number but 1 is folded to 2, the initial 0 included. The first match in window order
    // wins.
    const int wanted = sourcewindow == 1 ? 1 : 2;
    for (int i = 0; i < WindowCount(); ++i) {
        if (auto *o = dynamic_cast<CalendarOpener *>(WindowAt(i)); o && o->calendarSource() == wanted)
            return o;
    }
    return nullptr;
}

// ---- Buttons -------------------------------------------------------------------

void Wcalendar::PushButton1_Action()
{
    // The times have to be read before packdate runs, since it appends time1 and time2; otherwise
    // the times from the wake call would go back unchanged.
    time1 = timeOf(0);
    time2 = timeOf(1);
    // The editor is looked up afresh on each press; if none matches, the picker closes with
    // nothing written.
    if (CalendarOpener *o = opener()) {
        // The date comes from the calendar, not from the year field: a year typed there counts
        // once gotoYear has moved the calendar.
        const QString start = packdate(m_Calcon[0]->SelectedDate(), true);
        o->takeCalendarDates(start, sourcewindow == 1 ? QString() : packdate(m_Calcon[1]->SelectedDate(), false));
    }
    Close();
}

void Wcalendar::PushButton2_Action()
{
    Close();
}

// ---- "<- goto year ->" ---------------------------------------------------------

bool Wcalendar::StaticText1_MouseDown(int, int)
{
    m_StaticText1->setBold(true);
    return true;
}

void Wcalendar::StaticText1_MouseExit()
{
    m_StaticText1->setBold(false);
}

void Wcalendar::StaticText1_MouseUp(int x, int y)
{
    // The edges are left out: at a width of 80, x counts from 1 to 79. A release outside changes
    // no year but still drops the bold.
    if (x > 0 && x < m_StaticText1->width() && y > 0 && y < m_StaticText1->height()) {
        gotoYear(0);
        if (sourcewindow != 1)
            gotoYear(1);
    }
    m_StaticText1->setBold(false);
}

// The calendar moves to the typed year, month and day kept; an empty field
// is year 0.
void Wcalendar::gotoYear(int index)
{
    Date d = m_Calcon[index]->SelectedDate();
    d.SetYear(Int64(Val(m_EditField1[index]->Text())));
    m_Calcon[index]->setSelectedDate(d);
}

// ---- Keys and menus ------------------------------------------------------------

bool Wcalendar::EditField1_KeyDown(int index, const QString &key)
{
    return DateInputCC::filterYearKey(at(m_EditField1, index), key);
}

bool Wcalendar::Event_KeyDown(const QString &key)
{
    if (DefaultButtons::pressFor(surface(), key))
        return true;
    const bool c = key.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0;
    const bool w = key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0;
    // This branch takes every key pressed with both Command and Option, so Cmd-Option-W does
    // nothing here, while plain Cmd-W reaches the branch below.
    if (Keyboard::CommandKey() && Keyboard::OptionKey()) {
        if (c)
            Close();
    } else if (Keyboard::CommandKey() && w) {
        Close();
    }
    return false;
}

bool Wcalendar::_filequit_Action()
{
    // The quit command closes this sheet as cancel does, writing nothing to the editor.
    Close();
    return false;
}

void Wcalendar::Event_EnableMenuItems()
{
    if (MenuItem *quit = FileQuit())
        quit->setEnabled(true);
}
