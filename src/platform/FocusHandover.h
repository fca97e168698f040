#pragma once
// Qt hands the focus from one window to another in one routine (an
// activation from the window system): it runs the program's activation code
// (Event_Activate, Event_Deactivate, the controls' focus handlers) and uses
// the window it hands from again once that code has returned. That code may
// ask a question, and deferred deletes run in the question's loop, so the
// window the focus leaves (or the window a menu or dialog leaving it belongs
// to) is held as a question holds its window: closed at once if asked, but
// deleted only after the hand-over.

class QEvent;
class QObject;

namespace FocusHandover {

// Called for every event before it is delivered. The hand-over's first
// event (the focus about to leave a window) starts a hold that its last use
// of that window (the window's activeChanged signal) ends.
void noteEvent(QObject *receiver, QEvent *event);

} // namespace FocusHandover
