#pragma once
// The span-size graph of a timeline window, as far as the timeline window
// needs it until the list options and span sizes are built: the window it
// compares the spans of, its title, and showing itself.

#include "platform/Window.h"

class WSpanCompare : public Window, public ImplicitInstance<WSpanCompare> {
    Q_OBJECT
public:
    WSpanCompare();

    int Windex = 0; // the timeline window whose spans it compares, a place in RecordsModule::w_timeline

    // Titles the graph after timeline window n and shows it.
    void wakeup(int n);
};
