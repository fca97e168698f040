#pragma once
// The rename dialog of "Save Window View": the timeline window's name is
// already a view's, so the user gives the window another one, which no view
// may have. Shown modally within the timeline window; OK with a free name
// sets the window's viewNameNew, title and W_Name, cancel clears viewNameNew.

#include "platform/Window.h"

class Label;
class NewTimelineW;
class QPushButton;
class TextField;

class Wrename : public Window {
public:
    explicit Wrename(NewTimelineW *timeline);

    Label *st1 = nullptr;            // the clashing name and the reason
    TextField *EditField1 = nullptr; // the new name, proposed from the title
    QPushButton *wviewname = nullptr;   // "OK"
    QPushButton *PushButton2 = nullptr; // "cancel"

    void wviewname_Action();
    void PushButton2_Action();
    void Event_Activate() override;

private:
    NewTimelineW *m_timeline;
};
