#pragma once
// The container control: a group of controls made as one piece and embedded
// into a window at run time. Its controls are placed in its own coordinates
// and found by name (and index, for control arrays) in its own registry.
// Event_Open runs once, when the container is first embedded, after its
// controls exist; the controls work whether or not the window is shown.

#include "platform/ControlRegistry.h"

#include <QWidget>

class Window;

class ContainerControl : public QWidget {
    Q_OBJECT
public:
    explicit ContainerControl(QWidget *parent = nullptr);

    // Puts the container on window's surface at left, top; a width or height
    // of -1 keeps the container's own.
    void EmbedWithin(Window *window, int left, int top, int width = -1, int height = -1);
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Puts a control into the container at left, top with that size; a
    // caption that does not fit is made whole (CaptionFit).
    void placeControl(QWidget *control, int left, int top, int width, int height);
    // The by-name registry; index >= 0 for an element of a control array.
    void registerControl(const QString &name, QWidget *control, int index = -1)
    {
        m_registry.add(name, control, index);
    }
    QWidget *Control(const QString &name) const { return m_registry.find(name); }
    QWidget *Control(const QString &name, int index) const { return m_registry.find(name, index); }

protected:
    virtual void Event_Open() {}
    // A control whose caption changed asks for a layout: fit it again.
    bool event(QEvent *e) override;

private:
    bool m_opened = false;
    ControlRegistry m_registry;
};
