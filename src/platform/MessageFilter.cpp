#include "platform/MessageFilter.h"

#include <QString>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// What the living filters refuse, and where they pass the rest. The lock
// keeps a filter made or ended on one thread from changing the list while
// a message from another is tested against it.
struct FilterState {
    std::mutex lock;
    std::vector<MessageFilter::Drop> refused;
    QtMessageHandler handlerInPlace = nullptr;
};

// Never destroyed: a filter may be held by something that ends with the
// program's statics (the speech engine's), after a static list would have.
FilterState &filterState()
{
    static FilterState *s = new FilterState;
    return *s;
}

// The tests are run under the lock, the handler outside it: a handler may
// log in turn. A test only looks at the message.
void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    FilterState &s = filterState();
    QtMessageHandler next = nullptr;
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        if (std::any_of(s.refused.begin(), s.refused.end(), [&](MessageFilter::Drop drop) { return drop(type, message); }))
            return;
        next = s.handlerInPlace;
    }
    next(type, context, message);
}

} // namespace

MessageFilter::MessageFilter(Drop drop, Installer install) : m_drop(drop), m_install(install)
{
    FilterState &s = filterState();
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        s.refused.push_back(drop);
        // One filter is in already: this one joins it, and the handler it
        // found stays where messages go (the filter itself is no handler
        // to pass them to).
        if (s.refused.size() > 1)
            return;
    }
    // The handler in place is taken out first (Qt's default stands in for
    // that moment), so the filter, once in, always knows where messages go:
    // another thread may log the instant it is installed.
    const QtMessageHandler previous = m_install(nullptr);
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        s.handlerInPlace = previous;
    }
    m_install(&filterMessage);
}

MessageFilter::~MessageFilter()
{
    FilterState &s = filterState();
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        s.refused.erase(std::find(s.refused.begin(), s.refused.end(), m_drop));
        if (!s.refused.empty())
            return;
        previous = s.handlerInPlace;
    }
    // A handler installed over the filter while it lived (and not taken out
    // again) is the one in place now: it stays.
    const QtMessageHandler current = m_install(previous);
    if (current != &filterMessage)
        m_install(current);
}
