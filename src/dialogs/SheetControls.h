#pragma once
// Control making shared by the small settings sheets and the splash windows:
// each control is placed at its laid-out left, top, width and height and
// registered under its name, so the windows stay a list of their controls.
// ownerAs gives the window a sheet serves.

#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QString>
#include <functional>

class CheckBox;
class QPushButton;
class Slider;

class SheetControls {
public:
    explicit SheetControls(Window *window) : m_window(window) {}

    // A label in the system font; size 0 is the system size.
    Label *label(const char *name, const QString &text, int left, int top, int width, int height,
                 int align = Label::AlignDefault, int size = 0);
    // A horizontal slider with line step 1, no tick marks, reporting a
    // change only when the thumb is let go.
    Slider *slider(const char *name, int left, int top, int width, int height, int minimum, int maximum,
                   int pageStep);
    CheckBox *checkBox(const char *name, const QString &caption, int left, int top, int width, int height);
    // The default button (Return) and the cancel button (Escape).
    QPushButton *okButton(const char *name, const QString &caption, int left, int top, int width, int height,
                          std::function<void()> action);
    QPushButton *cancelButton(const char *name, const QString &caption, int left, int top, int width, int height,
                              std::function<void()> action);

private:
    QPushButton *button(const char *name, const QString &caption, int left, int top, int width, int height,
                        std::function<void()> action);
    template <class C> C *add(const char *name, C *control, int left, int top, int width, int height)
    {
        m_window->placeControl(control, left, top, width, height);
        m_window->registerControl(QString::fromLatin1(name), control);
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
