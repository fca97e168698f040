#pragma once
// Control making shared by the small settings sheets and the splash windows:
// each control is placed at its laid-out left, top, width and height and
// registered under its name, so the windows stay a list of their controls.
// ownerAs gives the window a sheet serves. A control given an index >= 0 is
// registered as that element of the control array of its name.
//
// The small sheets (the picture window's WeventStaggarSpacing and
// Wpictextcolor, the timeline window's WAngleEventPicSize,
// WbackgroundTransparency and Wrename) are each made with new for their
// showing and work on the window they belong to (ownerAs<W>(*this);
// sheetOf<W>(owner) finds a window's sheet), never on whichever window is
// behind, so the sheets shown without waiting keep serving their own window
// when another comes forward. Their sliders report at the release
// (setTracking(false)); value labels are filled at opening even when the value
// is the slider's start.

#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QString>
#include <functional>

class CheckBox;
class PopupMenu;
class QPushButton;
class Rectangle;
class Slider;

class SheetControls {
public:
    explicit SheetControls(Window *window) : m_window(window) {}

    // A label in the system font; size 0 is the system size.
    Label *label(const char *name, const QString &text, int left, int top, int width, int height,
                 int align = Label::AlignDefault, int size = 0, int index = -1);
    // A horizontal slider with line step 1, no tick marks, reporting a
    // change only when the thumb is let go.
    Slider *slider(const char *name, int left, int top, int width, int height, int minimum, int maximum,
                   int pageStep);
    CheckBox *checkBox(const char *name, const QString &caption, int left, int top, int width, int height,
                       int index = -1);
    PopupMenu *popup(const char *name, int left, int top, int width, int height);
    // A rectangle with a 1-pixel black border.
    Rectangle *rectangle(const char *name, int left, int top, int width, int height);
    // The default button (Return) and the cancel button (Escape).
    QPushButton *okButton(const char *name, const QString &caption, int left, int top, int width, int height,
                          std::function<void()> action, int index = -1);
    QPushButton *cancelButton(const char *name, const QString &caption, int left, int top, int width, int height,
                              std::function<void()> action, int index = -1);

private:
    QPushButton *button(const char *name, const QString &caption, int left, int top, int width, int height,
                        std::function<void()> action, int index);
    template <class C> C *add(const char *name, C *control, int left, int top, int width, int height, int index = -1)
    {
        m_window->placeControl(control, left, top, width, height);
        m_window->registerControl(QString::fromLatin1(name), control, index);
        return control;
    }

    Window *m_window;
};

// The open window of class W that belongs to owner (its sheet), or null.
template <class W> W *sheetOf(const Window *owner)
{
    for (int i = 0; owner && i < Window::WindowCount(); ++i) {
        W *w = dynamic_cast<W *>(Window::WindowAt(i));
        if (w && w->owner() == owner)
            return w;
    }
    return nullptr;
}

// The window sheet belongs to, as a W: nil-object when it belongs to none,
// illegal cast when that window is of another class. Either ends the
// handler before it reads or writes anything.
template <class W> W &ownerAs(const Window &sheet)
{
    W *served = dynamic_cast<W *>(&deref(sheet.owner()));
    if (!served)
        throw IllegalCastException();
    return *served;
}
