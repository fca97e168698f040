#pragma once
// The erase sheet of a timeline window's selected stamp: "Yes" or "cancel"
// becomes the window's Stamps_doErase. Quit closes the sheet and lets the
// application's Quit go on, setting no answer.
//
// Stamps_doErase is cleared before the sheet shows, so only a "Yes" of that
// showing erases.

#include "platform/Window.h"

class Label;
class NewTimelineW;
class QPushButton;

class Werasestamp : public Window {
public:
    explicit Werasestamp(NewTimelineW *timeline);

    Label *StaticText1 = nullptr;       // "Erase this stamp?"
    QPushButton *PushButton1 = nullptr; // "Yes"
    QPushButton *PushButton2 = nullptr; // "cancel"

    void PushButton1_Action();
    void PushButton2_Action();
    bool _filequit_Action();
    void Event_EnableMenuItems() override;

private:
    NewTimelineW *m_timeline;
};
