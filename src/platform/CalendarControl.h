#pragma once
// The month calendar. The selected date lives here, with a 64-bit year, so
// year 0, years before it and years beyond 9999 are kept exactly as they
// were set. Qt's calendar cannot show those years, so its grid shows the
// same month of a stand-in year 2000 + (year mod 400), which has the same
// weekdays and leap days (the calendar repeats every 400 years), and the
// true year is shown above the grid between the month and year arrows.
// A click in the grid moves the true date by as much as it moved the
// stand-in's.

#include "platform/Date.h"

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QToolButton;

class CalendarControl : public QWidget {
    Q_OBJECT
public:
    explicit CalendarControl(QWidget *parent = nullptr);

    // The date as set or chosen; its time of day is kept as set.
    Date SelectedDate() const { return m_date; }
    void setSelectedDate(const Date &date);
    bool HideYearArrows() const { return m_hideYearArrows; }
    void setHideYearArrows(bool hidden);
    void Refresh() { update(); }

    // What the control shows: "Mar 1999" above a grid of the stand-in year.
    QString shownMonthText() const;
    QCalendarWidget *grid() const { return m_grid; }

private:
    void showDate(const Date &date);
    void stepMonths(int months);
    void gridSelectionChanged();

    Date m_date;
    bool m_hideYearArrows = false;
    QCalendarWidget *m_grid = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_prevYear = nullptr, *m_nextYear = nullptr;
};
