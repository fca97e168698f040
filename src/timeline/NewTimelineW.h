#pragma once
// The timeline window (the main one and the sub-timelines). RecordsModule::w_timeline
// lists the open ones. So far it holds what the record store reads and resizes
// and the window behaviour that start-up and the reset to an empty document
// rely on: the main window hides instead of closing, and a new main window
// hides at its first activation. Drawing, controls and the rest of the window
// join it when the timeline window itself is built.

#include "platform/ExtFloat.h"
#include "platform/Window.h"

#include <QString>
#include <vector>

class NewTimelineW : public Window {
public:
    NewTimelineW();
    // Leaves RecordsModule::w_timeline, so that no routine reaches a window
    // that is gone: a sub-timeline's place is removed and the later windows
    // move up; the main window's place is emptied.
    ~NewTimelineW() override;

    // A new main timeline window in place 0 of RecordsModule::w_timeline
    // (the one there is only dropped from the list), hidden until a document
    // or a timeline needs it: it hides itself at its first activation.
    static NewTimelineW *MakeMain();

    int index = 0; // position in RecordsModule::w_timeline; 0 for the main window
    bool AAAAdoNothing = false; // hide at the next activation (and clear this), so start-up shows no timeline
    bool clockeventflag = false; // a clock-view event is being handled
    bool z1isALine = true;       // the line view is shown (false: the clock view)

    // Selections and stamps; they hold nothing yet, so there is nothing to drop.
    void stampDeSelect() {}
    void stampsClear() {}
    void dumpselections() {}

    // Per-event working arrays, kept at least as large as the event arrays.
    std::vector<int> esorted2;       // indices of the events to draw, in time order, from 1
    std::vector<int> a1eventpoints;  // x of each drawn event in the line view
    std::vector<int> a1eventAngles;  // angle of each drawn event in the clock view
    std::vector<int> etoprint;       // event index of each drawn event mark
    std::vector<int> ebycat;         // events that pass the window's category filter

    // Per-span working arrays, kept at least as large as the span arrays.
    std::vector<int> ssorted2;       // indices of the spans to draw, in time order, from 1
    std::vector<int> a1spanpoints1;  // x of each drawn span's start in the line view
    std::vector<int> a1spanpoints2;  // x of each drawn span's end in the line view
    std::vector<int> a1spanAngle1;   // start angle of each drawn span in the clock view
    std::vector<int> a1spanangle2;   // end angle of each drawn span in the clock view
    std::vector<int> sbycat;         // spans that pass the window's category filter
    std::vector<int> printedspans;   // span index of each span drawn in the line view

    // Shown flags per category number (0 = "No Category"), sized with the
    // category tables. char rather than bool so that checked access can hand
    // out a reference to an element.
    std::vector<char> ShownEcategory;
    std::vector<char> ShownScategory;

    // Range, scale and axis unit, set up by the window's scale computation;
    // the extent and the statistics text read them.
    bool z1ParametersHaveChanged = false; // the extent moved: rebuild scale and pictures at the next activation
    QString W_tlstart;                    // start of the window's range, a record date string
    QString W_tlend;                      // end of the window's range, a record date string
    ExtFloat z1SecondsPerPixel;           // seconds per pixel of the line view
    ExtFloat z1secondsPerDegree;          // seconds per degree of the clock view
    int levelstodraw = 0;                 // levels on which the line view stacked overlapping spans
    int z1lineEndPointsAtNearest = 0;     // axis unit: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second

    // The events the window draws and the room their names take, which the
    // event band's height follows.
    int ecount2 = 0;  // events drawn: entries 1 to ecount2 of esorted2
    int maxename = 0; // last measured width of the widest drawn event name, in pixels

    // Layout values the document's window data carries.
    int Eventheight = 150; // height of the events area of the line view, in pixels
    int cmargin = 20;      // margin around the clock face, in pixels

    // What the document reader sets from a loaded document's window data and
    // axis defaults.
    int marginT = 135;     // top margin of the events area: Eventheight - 15
    int imageMultiply = 1; // stretch factor of the line picture
    // The record panel's frame, until the panel control joins the window.
    struct ControlFrame {
        int Top = 0;
        int Left = 0;
        int Width = 0;
        int Height = 0;
    };
    ControlFrame EditField1{50, 32, 200, 80};
    // Axis: the unit thresholds (years, months, days, hours, minutes), label
    // style (2 counts from the zero time), centring, least tick spacing in
    // pixels, and the zero time with its seconds.
    int AxisResYear = 4;
    int AxisResMonth = 3;
    int AxisResDay = 36;
    int AxisResHour = 4;
    int AxisResMin = 4;
    int AxisTextOption = 0;
    bool AxisIsCentered = false;
    int AxisHashWidth = 30;
    QString AxisZeroTime;
    ExtFloat AxisZeroTimesecs;

protected:
    void Event_Activate() override;
    // The main window only hides unless the application quits: the document
    // always keeps its main timeline.
    bool Event_Close() override;
};
