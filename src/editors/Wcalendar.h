#pragma once
// The calendar picker: a sheet in which the user picks a date on a month
// calendar and a time of day, and hands them to the editor that opened it.
// One-date mode (wakeUp, the event editor) uses the left column only;
// two-date mode (wakeup, the span editor) the start on the left and the end
// on the right. "record" writes back and closes; "cancel", the close box,
// Cmd-W and Cmd-Option-C close without writing. The picker checks nothing:
// the editors check the dates when they save the record.
//
// Years travel as 64-bit values all the way: the calendars keep years they
// cannot show (0, beyond 9999) and give them back unchanged.

#include "platform/Date.h"
#include "platform/Window.h"

#include <QString>
#include <vector>

class CalendarControl;
class CalendarOpener;
class Label;
class QPushButton;
class TextField;
class TimeControl;

class Wcalendar : public Window, public ImplicitInstance<Wcalendar> {
    Q_OBJECT
public:
    Wcalendar();

    int sourcewindow = 0; // 1 the event editor; any other value the span editor
    QString time1;        // the left time of day: hours, minutes, seconds joined by ","
    QString time2;        // the same for the right column

    // ---- Controls (index 0 the left column, 1 the right) ---------------------
    CalendarControl *Calcon(int index) const;
    TextField *EditField1(int index) const;
    QPushButton *PushButton1() const { return m_PushButton1; } // "record"
    QPushButton *PushButton2() const { return m_PushButton2; } // "cancel"
    Label *StaticText1() const { return m_StaticText1; }       // "<- goto year ->"
    TimeControl *TimeC(int index) const;

    // ---- Handlers ------------------------------------------------------------
    bool EditField1_KeyDown(int index, const QString &key);
    void PushButton1_Action();
    void PushButton2_Action();
    void StaticText1_MouseExit();
    void StaticText1_MouseUp(int x, int y);
    bool StaticText1_MouseDown(int x, int y);
    bool _filequit_Action();

    // ---- Entry operations (flag has no effect) -------------------------------
    void wakeUp(int source, bool flag, const QString &date);
    void wakeup(int source, bool flag, const QString &start, const QString &end);
    // Year, month and day of fields 1 to 3 of text, at 01:01:01.
    Date unpackdate(const QString &text) const;
    // The date's year, month and day without padding, then time1 (first) or
    // time2, all joined by ",".
    QString packdate(const Date &date, bool first) const;

protected:
    void Event_EnableMenuItems() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    CalendarOpener *opener() const;
    void setRecordDefault();
    void setTime(int index, const QString &time);
    QString timeOf(int index) const;
    void gotoYear(int index);

    std::vector<CalendarControl *> m_Calcon = std::vector<CalendarControl *>(2);
    std::vector<TextField *> m_EditField1 = std::vector<TextField *>(2);
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    Label *m_StaticText1 = nullptr;
    std::vector<TimeControl *> m_TimeC = std::vector<TimeControl *>(2);
};
