#pragma once
// The explorer's hands: mouse, keys and the window manager's close, sent
// along the window system's path into a top-level window, as a user's input
// arrives. Qt drops input to a window that a modal dialog blocks on that
// path, so the explorer meets modality as a user does. Nothing here waits or
// runs the event loop: a step that opens a dialog returns only when the
// dialog's own loop ends, and further steps run inside that loop.

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace ExplorerInput {

// Positions are in target's coordinates; the input goes to target's window.
void click(QWidget *target, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClick(QWidget *target, QPoint at);
void press(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void moveTo(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void release(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key pressed and released in window (its focus widget gets it).
void key(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString());
// Text typed character by character: tabs and line breaks as their keys.
void type(QWidget *window, const QString &text);

// The window manager's close button: under the X window system the window
// manager itself is asked, and its close comes back through the window
// system later; elsewhere a close is sent to the window, which Qt's own
// check refuses for a window a modal dialog blocks.
void closeByWindowManager(QWidget *window);

} // namespace ExplorerInput
