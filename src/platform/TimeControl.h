#pragma once
// The time-of-day control: Hours, Minutes and Seconds as integers, -1 for
// "no value". The values are held here and given back exactly as they were
// set, also those a clock cannot show (24:00:00 from a record, 60 minutes
// from a quick entry); the control then shows them as text until the user
// changes the time.
//
// A click or focus selects the section at the cursor (the hours when the
// cursor stands past the text), since Qt's editor takes typed digits only into
// a selected section.

#include <QWidget>

class QTimeEdit;

class TimeControl : public QWidget {
    Q_OBJECT
public:
    explicit TimeControl(QWidget *parent = nullptr);

    int Hours() const { return m_hours; }
    int Minutes() const { return m_minutes; }
    int Seconds() const { return m_seconds; }
    void setHours(int hours);
    void setMinutes(int minutes);
    void setSeconds(int seconds);
    bool ShowSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool shown);
    // The framework's format number; 0 is the system's 24-hour form here.
    int TimeFormat() const { return m_timeFormat; }
    void setTimeFormat(int format) { m_timeFormat = format; }
    void setTextSize(int points);
    void Refresh() { update(); }

    // What the control shows ("09:05:00", "24:00:00", "--:--:--").
    QString shownText() const;
    QTimeEdit *editor() const { return m_edit; }

private:
    void showValues();
    void userChanged();

    QTimeEdit *m_edit = nullptr;
    int m_hours = 0, m_minutes = 0, m_seconds = 0;
    bool m_showSeconds = true;
    int m_timeFormat = 0;
    bool m_showing = false; // the control is putting its values into the editor
};
