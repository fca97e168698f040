#pragma once
// The view name sheet of "Save Window View": the timeline window's name is
// already a view's, so the user gives the window another one, which no
// saved view may have (letter case ignored, spaces kept). Shown modally
// within the timeline window, a fresh one at every showing. OK with a free
// name sets the window's viewNameNew, title and W_Name; an empty or taken
// name keeps the sheet open; cancel clears viewNameNew.
//
// The clash test and the save-view command use only views 0 to
// wviewpointscount - 1; a new view is stored right after them.

#include "platform/Window.h"

class Label;
class NewTimelineW;
class QPushButton;
class TextField;

class Wrename : public Window {
    Q_OBJECT
public:
    Wrename();

    // Whether a saved view (0 to wviewpointscount - 1) is named name.
    static bool isViewName(const QString &name);

    Label *st1 = nullptr;               // the window's title, or the name refused
    Label *StaticText1 = nullptr;       // "is already the name of a view point."
    Label *StaticText2 = nullptr;       // "Use Name:"
    TextField *EditField1 = nullptr;    // the new name, proposed from the title
    QPushButton *wviewname = nullptr;   // "OK"
    QPushButton *PushButton2 = nullptr; // "cancel"

    void wviewname_Action();
    void PushButton2_Action();
    // Every activation proposes afresh from the window's title.
    void Event_Activate() override;

private:
    void CreateControls();
};
