#pragma once
// The timeline picture window. RecordsModule::w_LinePics lists the ones made in
// this run. It is a plain class until the picture window is built, when it
// becomes a window on the platform's window base.

class Window;

class NewGraph {
public:
    virtual ~NewGraph() = default;

    Window *mytextW = nullptr; // the picture's text window (a wPicText), made with the picture window
    bool my911 = false;        // the records changed: the picture is out of date
};
