#pragma once
// The axis picker of a timeline window, as far as the window needs it
// until the axis settings are built: the values the window hands it, and
// "save", which writes the chosen settings back and redoes the axis.

#include "platform/Color.h"
#include "platform/ExtFloat.h"
#include "platform/Window.h"

#include <QPointer>

class NewTimelineW;

class WaxisPicker : public Window {
    Q_OBJECT
public:
    explicit WaxisPicker(NewTimelineW *timeline);

    // The selected record's dates: an event's and "NIL", a span's start
    // and end, or "NIL" twice.
    QString time1 = QStringLiteral("NIL");
    QString time2 = QStringLiteral("NIL");
    bool isbyDates = false;       // marks by dates
    QString startbydate;          // the first mark's date
    QString addbydate;            // the step between marks, a duration
    int LineLength = 0;           // the axis length in pixels
    int endpointatnearest = 0;    // the axis unit, 1 years to 6 seconds
    QString ByNumbersStartStr;    // the window's widened start
    QString starttime, endtime;   // the window's widened start and end
    ExtFloat PixPerSec, SecPerpix; // the window's scale
    QString AxisZeroTime;         // the zero time of the third label style
    bool CBcentered = false;      // marks centred
    Color Line1;                  // axis colour
    Color Sbc;                    // colour of years before 0
    Color sad;                    // colour of years from 0
    int SaxisWidth = 30;          // least distance between marks, pixels
    int PMTextOptions = 0;        // label style: 0 one line, 1 staggered, 2 time from the zero time

    // "save": the window takes the settings and draws its axis again.
    void PushButton1_Action();

private:
    QPointer<NewTimelineW> m_timeline;
};
