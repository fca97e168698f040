#pragma once
// The timeline picture window. RecordsModule::w_LinePics lists the ones made in
// this run. It is a plain class until the picture window is built, when it
// becomes a window on the platform's window base.

#include <cstdint>

class Window;

class NewGraph {
public:
    virtual ~NewGraph() = default;

    Window *mytextW = nullptr; // the picture's text window (a wPicText), made with the picture window
    bool my911 = false;        // the records changed: the picture is out of date

    // Where the picture comes from: the timeline window's index, its
    // thepicticks when it made this picture (a later picture command of
    // that window makes the two differ: "source window lost"), and this
    // picture window's position in RecordsModule::w_LinePics.
    int sourceIndex = 0;
    std::int64_t picticks = 0;
    int mypos = 0;

    // Takes the picture's source; the picture window builds and shows its
    // picture from there.
    virtual void wakemeup(int source, std::int64_t ticks, int position)
    {
        sourceIndex = source;
        picticks = ticks;
        mypos = position;
    }
};
