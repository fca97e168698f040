/*
 * Creates the controls of a sheet, sets what the sheets have in common and passes each to add,
 * which places and registers it. The buttons all go through one private function that wires the
 * click; the default and cancel variants then add their role to the result.
 */
#include "dialogs/SheetControls.h"

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/Slider.h"

#include <QPushButton>

Label *SheetControls::label(const char *name, const QString &text, int left, int top, int width, int height,
                            int align, int size, int index)
{
    auto *l = new Label(text);
    l->setTextAlign(align);
    if (size > 0)
        l->setTextSize(size);
    return add(name, l, left, top, width, height, index);
}

Slider *SheetControls::slider(const char *name, int left, int top, int width, int height, int minimum, int maximum,
                              int pageStep)
{
    auto *s = new Slider(Qt::Horizontal);
    // Raising the minimum above 0 also moves the value: a range of 100 to 300 starts at 100.
    // Callers assign ValueChanged to the returned slider later, so this move reaches no handler of
    // theirs.
    s->setRange(minimum, maximum);
    s->setLineStep(1);
    s->setPageStep(pageStep);
    s->setTickPosition(QSlider::NoTicks);
    s->setLiveScroll(false);
    return add(name, s, left, top, width, height);
}

CheckBox *SheetControls::checkBox(const char *name, const QString &caption, int left, int top, int width, int height,
                                  int index)
{
    return add(name, new CheckBox(caption), left, top, width, height, index);
}

PopupMenu *SheetControls::popup(const char *name, int left, int top, int width, int height)
{
    return add(name, new PopupMenu, left, top, width, height);
}

Rectangle *SheetControls::rectangle(const char *name, int left, int top, int width, int height)
{
    auto *r = new Rectangle;
    r->setBorderColor(Qt::black);
    r->setBorderWidth(1);
    return add(name, r, left, top, width, height);
}

QPushButton *SheetControls::button(const char *name, const QString &caption, int left, int top, int width,
                                   int height, std::function<void()> action, int index)
{
    auto *b = add(name, new QPushButton(caption), left, top, width, height, index);
    // The window is the connection's context, so Qt drops the connection when the window is
    // destroyed and an action that captured it cannot run afterwards. The lambda holds the action
    // itself and nothing of this SheetControls, which may be a local that ends before the first
    // click.
    QObject::connect(b, &QPushButton::clicked, m_window,
                     [action = std::move(action)] { Application::guarded(action); });
    return b;
}

QPushButton *SheetControls::okButton(const char *name, const QString &caption, int left, int top, int width,
                                     int height, std::function<void()> action, int index)
{
    QPushButton *b = button(name, caption, left, top, width, height, std::move(action), index);
    b->setDefault(true);
    return b;
}

QPushButton *SheetControls::cancelButton(const char *name, const QString &caption, int left, int top, int width,
                                         int height, std::function<void()> action, int index)
{
    QPushButton *b = button(name, caption, left, top, width, height, std::move(action), index);
    // QPushButton has a default property but none for cancel, so the role is set through
    // DefaultButtons.
    DefaultButtons::setCancel(b, true);
    return b;
}
