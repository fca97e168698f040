#pragma once
// The timeline window (the main one and the sub-timelines). RecordsModule::w_timeline
// lists the open ones. For now this holds only what the record store reads and
// resizes; it becomes a window on the platform's window base when the timeline
// window itself is built.

#include <vector>

class NewTimelineW {
public:
    virtual ~NewTimelineW() = default;

    int index = 0; // position in RecordsModule::w_timeline; 0 for the main window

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
};
