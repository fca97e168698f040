#pragma once
// The text colour sheet of a picture window: the event labels, the span
// labels or both take one picked colour (the swatch, black at first) or,
// label by label, their records' colours. A new sheet is made for every
// opening, with every box unchecked; only OK recolours, through the
// picture's textColorChange.
//
// It works on the picture window it belongs to (owner()), so it keeps
// serving that window while the user brings another one forward.

#include "platform/Color.h"
#include "platform/Window.h"

class CheckBox;
class Label;
class NewGraph;
class QPushButton;
class Rectangle;

class Wpictextcolor : public Window {
    Q_OBJECT
public:
    Wpictextcolor();

    Color holdcolor = RGB(0, 0, 0); // the colour picked in the swatch

    QPushButton *PushButton1 = nullptr; // "OK"
    QPushButton *PushButton2 = nullptr; // "Cancel"
    Label *StaticText1 = nullptr;       // "Text Colors"
    Rectangle *Rectangle1 = nullptr;    // the colour swatch
    CheckBox *CBevents = nullptr;       // "Events"
    CheckBox *CBspans = nullptr;        // "Spans"
    CheckBox *CBuseRecords = nullptr;   // "Use Record Colors"

    // OK: the picture's labels take the chosen colours, then it closes.
    void PushButton1_Action();
    // Cancel: the picture is not touched.
    void PushButton2_Action();
    void Rectangle1_Open();
    // Picks holdcolor, starting from the swatch's colour; a cancelled
    // picker keeps it. Never takes the press further.
    bool Rectangle1_MouseDown(int x, int y);

protected:
    void Event_Open() override;

private:
    void CreateControls();
};
