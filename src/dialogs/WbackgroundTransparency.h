#pragma once
// The record-picture settings of one timeline window, a sheet shown without
// waiting: the slider fades the record picture of the view shown at once
// (the window's background_transparency_value, 0 opaque to 230), and OK
// stores whether later pictures fit the window or the media rectangle
// (Background_scale_to_rectangle). There is no cancel.
//
// It works on the timeline window it belongs to (owner()), so it keeps
// serving that window while the user brings another one forward; each
// timeline window has at most one.
//
// The fading mask is alpha: level v leaves 255 - v.

#include "platform/Window.h"

#include <array>

class GroupBox;
class Label;
class NewTimelineW;
class QPushButton;
class RadioButton;
class Slider;

class WbackgroundTransparency : public Window {
    Q_OBJECT
public:
    WbackgroundTransparency();

    // The sheet of timeline, made when it has none, shown on it.
    static WbackgroundTransparency *ShowOn(NewTimelineW *timeline);

    Slider *Slider1 = nullptr;          // the transparency level
    Label *StaticText1 = nullptr;       // "Media Picture transparency"
    QPushButton *PushButton1 = nullptr; // "OK"
    GroupBox *GroupBox1 = nullptr;
    std::array<RadioButton *, 2> RadioButton1{}; // "window", "User selected rectangle"
    Label *StaticText2 = nullptr;                // how to draw the rectangle

    void Slider1_Open();
    // Refills the mask of the shown view's record picture with the level's
    // grey, repaints that view and stores the level in the window.
    void Slider1_ValueChanged();
    // OK: the fitting for the pictures placed from now on.
    void PushButton1_Action();
    void RadioButton1_Action(int index);
    void RadioButton1_Open(int index);

protected:
    void Event_Open() override;

private:
    void CreateControls();
};
