#pragma once
// The display options of the span-size window, a sheet on it: the labels'
// font and size, the text and bar colours, and whether the spans' own
// colours are used. It starts from the window's settings (wakeup); every
// OK hands the choices to the window, which redraws at once, and leaves the
// sheet open; only cancel closes it.
//
// It works on the window it is a sheet of (owner()). A popup left without a
// row keeps the window's own font or size.

#include "platform/Color.h"
#include "platform/Window.h"

class CheckBox;
class Label;
class PopupMenu;
class QPushButton;
class Rectangle;

class WspcompairDisplay : public Window, public ImplicitInstance<WspcompairDisplay> {
    Q_OBJECT
public:
    WspcompairDisplay();

    PopupMenu *fontmenuSp = nullptr;     // the installed fonts
    PopupMenu *fontSizemenuSp = nullptr; // "8" to "16"
    Label *StaticText1 = nullptr;        // "text color"
    Label *StaticText2 = nullptr;        // ",  background color"
    CheckBox *CheckBox1 = nullptr;       // "Use Record Color"
    Rectangle *Rectangle1 = nullptr;     // the text colour
    Rectangle *Rectangle2 = nullptr;     // the bar colour
    QPushButton *PushButton1 = nullptr;  // "OK"
    QPushButton *PushButton2 = nullptr;  // "cancel"

    // The sizes offered, in menu order.
    static constexpr int sizes[] = {8, 9, 10, 12, 14, 16};

    // Fills the controls from the window's font, size, text and bar colours
    // and whether its fixed colours replace the spans' own.
    void wakeup(const QString &font, int size, const Color &text, const Color &rect, bool doNotUseRecColor);
    // Each picks the rectangle's colour, starting from it; a cancelled
    // picker keeps it. Never takes the press further.
    bool Rectangle1_MouseDown(int x, int y);
    bool Rectangle2_MouseDown(int x, int y);
    void PushButton1_Action();
    void PushButton2_Action();

private:
    void CreateControls();
    static void pickColour(Rectangle *swatch, QWidget *parent);
};
