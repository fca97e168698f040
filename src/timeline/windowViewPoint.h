#pragma once
// A saved view of a timeline window: its frame, range, margins, filters, axis
// settings and the copies of its stamps, under a name. The document keeps its
// views in RecordsModule::Wviewpoints, shared by reference (std::shared_ptr).

#include "platform/Color.h"

#include <QString>

#include <memory>
#include <vector>

class stamp;

class windowViewPoint {
public:
    QString dimensions;       // the window's top,left,height,width when the view was saved ("44,10,400,700")
    QString setableMargins;   // top margin of the events area, then the clock-view margin ("15,20")
    QString windowActionsE;   // the window's event category filter string
    QString starttime;        // start of the window's range, a record date string
    QString endtime;          // end of the window's range, a record date string
    bool PlotExcessSpans = false; // spans running out of the range are drawn
    QString windowActionsS;   // the window's span category filter string
    QString name;             // the view's name, shown in the saved-view menu
    // Copies of the window's stamps, owned by the view. Positions 0 to the
    // count - 1 hold stamps; without stamps a list holds only an empty element 0.
    std::vector<std::shared_ptr<stamp>> Stamps_L = std::vector<std::shared_ptr<stamp>>(1); // line view
    std::vector<std::shared_ptr<stamp>> Stamps_C = std::vector<std::shared_ptr<stamp>>(1); // clock view
    int stamps_Lcount = 0;    // stamps of the line view
    int stamps_Ccount = 0;    // stamps of the clock view
    Color myaxiscolor = RGB(0, 0, 0); // axis colour
    Color mybccolor = RGB(0, 0, 0);   // colour of dates before year 0 on the axis
    Color myadcolor = RGB(0, 0, 0);   // colour of dates from year 0 on
    QString AxisZeroTime;     // time zero of axis label style 2, a record date string
    int AxisHashWidth = 0;    // least distance between axis hash marks in pixels
    int AxisTextOption = 0;   // axis label style 0, 1 or 2
    bool AxisIsCentered = false; // axis labels centred
    bool AxisIsByDate = false;   // the axis runs from a first date by a step
    QString AxisbyDateStart;  // first date of a by-date axis
    QString AxisByDateAdd;    // step of a by-date axis
    QString AxisParameters;   // the axis-unit thresholds for years, months, days, hours, minutes ("4,3,36,4,4")
};
