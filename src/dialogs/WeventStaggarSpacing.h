#pragma once
// The spacing sheet of a picture window whose event labels stand in
// staggered rows: the gap between two rows (the picture's Vspacing) and the
// least gap between two labels of one row (its Hspacing). A new sheet is
// made for every opening; it starts from the picture's spacings and only OK
// hands them back and lays the labels out again.
//
// It works on the picture window it belongs to (owner()), so it keeps
// serving that window while the user brings another one forward.

#include "platform/Window.h"

class Label;
class NewGraph;
class QPushButton;
class Slider;

class WeventStaggarSpacing : public Window {
    Q_OBJECT
public:
    WeventStaggarSpacing();

    Slider *Slider1 = nullptr;          // Vspacing, 2 to 20
    Label *StaticText1 = nullptr;       // "Vertical Event Rows Spacing:"
    Label *StaticText2 = nullptr;       // "Minimum Horizontal text spacing:"
    Slider *Slider2 = nullptr;          // Hspacing, 1 to 30
    QPushButton *PushButton1 = nullptr; // "OK"
    QPushButton *PushButton2 = nullptr; // "cancel"
    Label *StaticText3 = nullptr;       // readout of Slider1
    Label *StaticText4 = nullptr;       // readout of Slider2

    void Slider1_ValueChanged();
    void Slider2_ValueChanged();
    // OK: Hspacing, then Vspacing, then the labels are staggered anew.
    void PushButton1_Action();
    // cancel: the picture is not touched.
    void PushButton2_Action();

protected:
    void Event_Open() override;

private:
    void CreateControls();
    NewGraph &picture() const;
};
