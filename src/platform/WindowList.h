#pragma once
// The window layer's bookkeeping: the application's open windows front to
// back, the active window, the implicit instances by class, the questions
// open in each window, the modal test hook and the listener told when
// windows show or hide. Used by Window, QuestionScope and DrawerKeys only.

#include <QPointer>
#include <functional>
#include <typeindex>
#include <vector>

class Window;

namespace WindowList {

void add(Window *w);
// Takes w out of every list (closed or destroyed).
void forget(Window *w);
void remove(Window *w);

int count();
Window *at(int position);

Window *active();
void setActive(Window *w);
// The drawer that holds the keys while its host is the active window, or
// null: a drawer is part of its host, which stays active and keeps its
// menus, but hears its own activation when it takes the keys.
Window *keyDrawer();
void setKeyDrawer(Window *w);
// w and the windows it belongs to (owner, owner's owner, ...), open ones only.
std::vector<QPointer<Window>> family(Window *w);

// w to position 0, its drawers right behind it.
void moveToFront(Window *w);
// w (and its drawers) behind every visible window.
void moveBehindVisible(Window *w);
// drawer right behind host.
void placeBehind(Window *drawer, Window *host);
// The open sheets shown within w.
std::vector<Window *> ownedSheets(Window *w);

Window *implicitInstance(std::type_index type);
void rememberInstance(std::type_index type, Window *w);

// A question began in w (or in a window w holds).
void questionOpened(Window *w);
// One returned; true when it was the last and w's deletion waits for it.
bool questionReturned(Window *w);
// The questions open in w.
int questionsOpen(Window *w);
// w is to be deleted once its last question has returned.
void deleteAfterQuestions(Window *w);

// Qt activates a window in one routine: it runs the program's activation
// code, then tells the windows it deactivates by pointers taken before. That
// code may close a window (a question there is refused, but a close is not),
// so deletions are held while activation code runs.
void holdDeletions();
// The last hold ended: each window held is deleted later, as it asked.
void releaseDeletions();
bool deletionsHeld();
void deleteWhenReleased(Window *w);

std::function<void(Window *)> modalHook();
void setModalHook(std::function<void(Window *)> hook);

void setVisibilityListener(std::function<void()> listener);
// A window hid, closed or was minimised: tells the listener at once.
void visibilityLost();
// Tells the listener from the event loop, once for a burst of changes.
void visibilityChanged();

} // namespace WindowList
