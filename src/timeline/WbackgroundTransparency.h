#pragma once
// The record-picture settings of one timeline window, shown as a sheet on
// it: the slider fades the picture shown at once (the window's
// background_transparency_value), OK stores whether later pictures fit the
// window or the media rectangle.

#include "platform/Window.h"

#include <array>

class GroupBox;
class Label;
class NewTimelineW;
class QPushButton;
class RadioButton;
class Slider;

class WbackgroundTransparency : public Window {
public:
    explicit WbackgroundTransparency(NewTimelineW *timeline);

    Slider *Slider1 = nullptr;
    Label *StaticText1 = nullptr;       // "Media Picture transparency"
    QPushButton *PushButton1 = nullptr; // "OK"
    GroupBox *GroupBox1 = nullptr;
    std::array<RadioButton *, 2> RadioButton1{}; // "window", "User selected rectangle"
    Label *StaticText2 = nullptr;

    // Refills the mask of the shown view's record picture with the slider's
    // grey and stores the level in the window.
    void Slider1_ValueChanged();
    void PushButton1_Action();

private:
    NewTimelineW *m_timeline;
};
