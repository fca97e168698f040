#pragma once
// The picture's companion text window, as far as the picture window needs
// it until the listing is built: a hidden window, titled "Picture Text",
// that records what the picture window asked of it (addtext, wakemeup).

#include "platform/Window.h"

class wPicText : public Window {
    Q_OBJECT
public:
    wPicText();

    bool addtext = false;  // the listing includes each record's text
    int sourceW = 0;       // position of its picture window in w_LinePics
    int wakeups = 0;       // wakemeup calls so far
    bool shown = false;    // what the last wakemeup asked: show or hide

    void wakemeup(bool show, int index);
};
