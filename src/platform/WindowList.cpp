/*
 * Keeps one shared record of the open windows, front to back, and of what outlasts a single call:
 * the active window, implicit instances, open questions and postponed deletions. Functions that
 * reorder the list lift a window out together with its drawers and put the group back as one
 * block. Deletion can be put off in two ways: until the last question over a window returns, or
 * until the last hold is released. QuestionScope drives the first by counting a question on its
 * windows when built and giving it back when destroyed.
 */
#include "platform/WindowList.h"

#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>

namespace {

struct State {
    // Raw pointers, which do not clear themselves: a window has to leave this list before it is
    // destroyed.
    std::vector<Window *> order; // open windows, front first
    QPointer<Window> active;
    QPointer<Window> keyDrawer;
    std::map<std::type_index, QPointer<Window>> instances;
    struct Questions {
        int open = 0;
        bool deleteAfter = false;
    };
    std::map<Window *, Questions> questions; // windows with questions open
    unsigned documentsReplaced = 0;          // documents replaced so far
    int deletionHolds = 0;                   // activations whose code runs
    std::vector<QPointer<Window>> heldDeletions;
    std::function<void(Window *)> modalHook;
    std::function<void()> visibilityListener;
    bool inVisibilityListener = false;   // the listener runs; no nested call
    bool visibilityQueued = false;
};

State &state()
{
    // Built on the first call, so it is ready for callers that run during static initialisation.
    static State s;
    return s;
}

void erase(Window *w)
{
    auto &order = state().order;
    order.erase(std::remove(order.begin(), order.end(), w), order.end());
}

// w's drawers in their current order, taken out of the list.
std::vector<Window *> takeDrawers(Window *w)
{
    std::vector<Window *> drawers;
    for (Window *o : state().order) {
        if (o->drawerHost() == w)
            drawers.push_back(o);
    }
    // Erased in a second pass, since erasing inside the loop above would invalidate its iterators.
    for (Window *d : drawers)
        erase(d);
    return drawers;
}

// Expects w and its drawers to be out of the list already, or they would appear twice. With order
// A, B, position 0 and drawers D, E the result is w, D, E, A, B.
void insertWithDrawers(size_t position, Window *w, const std::vector<Window *> &drawers)
{
    auto &order = state().order;
    position = std::min(position, order.size());
    order.insert(order.begin() + long(position), w);
    order.insert(order.begin() + long(position) + 1, drawers.begin(), drawers.end());
}

} // namespace

namespace WindowList {

void add(Window *w)
{
    if (std::find(state().order.begin(), state().order.end(), w) == state().order.end())
        state().order.push_back(w);
}

// Unlike remove, leaves the question counts alone, so questions still open over w can return
// normally. The loop also sweeps out instances whose window has been deleted.
void forget(Window *w)
{
    erase(w);
    for (auto it = state().instances.begin(); it != state().instances.end();) {
        if (it->second == w || !it->second)
            it = state().instances.erase(it);
        else
            ++it;
    }
    if (state().active == w)
        state().active = nullptr;
    if (state().keyDrawer == w)
        state().keyDrawer = nullptr;
}

void remove(Window *w)
{
    forget(w);
    state().questions.erase(w);
}

int count()
{
    return int(state().order.size());
}

Window *at(int position)
{
    if (position < 0 || position >= count())
        return nullptr;
    return state().order[size_t(position)];
}

Window *active()
{
    return state().active;
}

void setActive(Window *w)
{
    state().active = w;
}

Window *keyDrawer()
{
    return state().keyDrawer;
}

void setKeyDrawer(Window *w)
{
    state().keyDrawer = w;
}

// Runs from w up through its owners, stopping at a closed window or at one already met, so a ring
// of owners cannot loop forever.
std::vector<QPointer<Window>> family(Window *w)
{
    std::vector<QPointer<Window>> chain;
    for (Window *o = w; o && !o->isClosed(); o = o->owner()) {
        if (std::find(chain.begin(), chain.end(), o) != chain.end())
            break;
        chain.emplace_back(o);
    }
    return chain;
}

void moveToFront(Window *w)
{
    if (std::find(state().order.begin(), state().order.end(), w) == state().order.end())
        return;
    const std::vector<Window *> drawers = takeDrawers(w);
    erase(w);
    insertWithDrawers(0, w, drawers);
}

void moveBehindVisible(Window *w)
{
    if (std::find(state().order.begin(), state().order.end(), w) == state().order.end())
        return;
    const std::vector<Window *> drawers = takeDrawers(w);
    erase(w);
    // The slot after the last visible window: for visible, hidden, visible, hidden it is 3. With
    // nothing visible it stays 0, the front.
    size_t position = 0;
    const auto &order = state().order;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->isVisible())
            position = i + 1;
    }
    insertWithDrawers(position, w, drawers);
}

void placeBehind(Window *drawer, Window *host)
{
    auto &order = state().order;
    if (std::find(order.begin(), order.end(), drawer) == order.end())
        return;
    erase(drawer);
    // Looked up after the erase, which shifts positions. The drawer lands ahead of drawers already
    // behind host, or at the end when host is not listed.
    auto hostAt = std::find(order.begin(), order.end(), host);
    order.insert(hostAt == order.end() ? order.end() : hostAt + 1, drawer);
}

std::vector<Window *> ownedSheets(Window *w)
{
    std::vector<Window *> sheets;
    for (Window *o : state().order) {
        // Drawers have an owner too, so they are ruled out, as are owned windows that are not w's
        // direct children.
        if (o->owner() == w && !o->drawerHost() && o->parentWidget() == w)
            sheets.push_back(o);
    }
    return sheets;
}

Window *implicitInstance(std::type_index type)
{
    auto it = state().instances.find(type);
    if (it == state().instances.end() || !it->second || it->second->isClosed())
        return nullptr;
    return it->second;
}

void rememberInstance(std::type_index type, Window *w)
{
    state().instances[type] = w;
}

void questionOpened(Window *w)
{
    ++state().questions[w].open;
}

// True only for the last open question, and only if deletion was requested meanwhile. With two
// open, the first return leaves 1 and gives false; the second erases the entry and gives the flag.
bool questionReturned(Window *w)
{
    auto found = state().questions.find(w);
    if (found == state().questions.end() || --found->second.open > 0)
        return false;
    const bool deleteNow = found->second.deleteAfter;
    state().questions.erase(found);
    return deleteNow;
}

int questionsOpen(Window *w)
{
    auto found = state().questions.find(w);
    return found == state().questions.end() ? 0 : found->second.open;
}

// Has no effect when w has no open question, as there is then no entry to carry the flag.
void deleteAfterQuestions(Window *w)
{
    auto found = state().questions.find(w);
    if (found != state().questions.end())
        found->second.deleteAfter = true;
}

void holdDeletions()
{
    ++state().deletionHolds;
}

void releaseDeletions()
{
    if (--state().deletionHolds > 0)
        return;
    // Holds nest, so this runs only at the outermost release. The list is emptied before the walk,
    // and windows deleted in the meantime read as null.
    for (const QPointer<Window> &w : std::exchange(state().heldDeletions, {})) {
        if (w)
            w->deleteLater();
    }
}

bool deletionsHeld()
{
    return state().deletionHolds > 0;
}

void deleteWhenReleased(Window *w)
{
    state().heldDeletions.emplace_back(w);
}

std::function<void(Window *)> modalHook()
{
    return state().modalHook;
}

void setModalHook(std::function<void(Window *)> hook)
{
    state().modalHook = std::move(hook);
}

void setVisibilityListener(std::function<void()> listener)
{
    state().visibilityListener = std::move(listener);
}

void visibilityLost()
{
    // Called when a window went out of sight: the listener hears of it at
    // once, so the application window shows before anything else happens
    // and the user is never left without a window and its menu bar.
    if (!state().visibilityListener || state().inVisibilityListener)
        return;
    state().inVisibilityListener = true;
    state().visibilityListener();
    state().inVisibilityListener = false;
}

void visibilityChanged()
{
    if (state().visibilityQueued || !state().visibilityListener)
        return;
    state().visibilityQueued = true;
    QTimer::singleShot(0, [] {
        // Cleared before the listener runs, so a change it causes queues another call. Changes
        // made before then share this one.
        state().visibilityQueued = false;
        if (state().visibilityListener)
            state().visibilityListener();
    });
}

} // namespace WindowList

// ---- Questions -------------------------------------------------------------
// The scope is the face of the question bookkeeping above.

QuestionScope::QuestionScope(QWidget *asker, Window *owner) : m_document(state().documentsReplaced)
{
    hold(asker);
    hold(owner);
}

void QuestionScope::hold(QWidget *from)
{
    // Goes up through all parents, so a question asked from a nested control counts on every
    // window above it. One already held is skipped: asker and owner often share parents, and each
    // scope must count a window once.
    for (QWidget *w = from; w; w = w->parentWidget()) {
        auto *window = qobject_cast<Window *>(w);
        if (!window
            || std::any_of(m_windows.begin(), m_windows.end(), [window](const Held &h) { return h.window == window; }))
            continue;
        m_windows.push_back({window, !window->isClosed()});
        WindowList::questionOpened(window);
    }
}

QuestionScope::~QuestionScope()
{
    for (const Held &h : m_windows) {
        if (h.window && WindowList::questionReturned(h.window))
            h.window->deleteLater();
    }
}

bool QuestionScope::finished() const
{
    // A window already closed when the question began does not count here; otherwise such a
    // question would be finished from the start.
    return m_document != state().documentsReplaced
        || std::any_of(m_windows.begin(), m_windows.end(),
                       [](const Held &h) { return h.wasOpen && (!h.window || h.window->isClosed()); });
}

bool QuestionScope::overClosedWindow() const
{
    return std::any_of(m_windows.begin(), m_windows.end(), [](const Held &h) { return !h.wasOpen; });
}

void QuestionScope::documentReplaced()
{
    ++state().documentsReplaced;
}
