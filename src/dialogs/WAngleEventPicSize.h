#pragma once
// The sheet that sets how much room a timeline window's clock view adds
// around its face for angled event names (AngleCircleExtraSpace, 100 to 300
// pixels). Shown modally within the timeline window, a fresh one at every
// showing. OK stores the slider's value and nothing else: no redraw, no
// document change; the clock view uses it when it next builds its pictures.

#include "platform/Window.h"

class Label;
class NewTimelineW;
class QPushButton;
class Slider;

class WAngleEventPicSize : public Window {
    Q_OBJECT
public:
    WAngleEventPicSize();

    Slider *Slider1 = nullptr;          // the room, 100 to 300
    Label *StaticText1 = nullptr;       // the slider's value
    QPushButton *PushButton1 = nullptr; // "OK"
    QPushButton *PushButton2 = nullptr; // "cancel"
    Label *StaticText2 = nullptr;       // what the value is for

    void Slider1_ValueChanged();
    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void Event_Open() override;

private:
    void CreateControls();
};
