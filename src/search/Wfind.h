#pragma once
// The "Found" window, as far as the windows around it need it so far: the
// flags that ask it to search again, and wakeup, which shows it under the
// title of the stored search. The search itself and its result list are
// still to come.

#include "platform/Window.h"

class Wfind : public Window, public ImplicitInstance<Wfind> {
    Q_OBJECT
public:
    Wfind();

    bool eventschanged = false; // events were changed or deleted: search again at the next activation
    bool spanschanged = false;  // the same for spans

    // again false: closes a search dialog in front, shows the window and
    // starts a new search of the stored text; true only shows it again.
    void wakeup(bool again);
};
