#include "platform/EventDelivery.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QTimer>

namespace {

// The delivery under way, outermost first; null when none.
const char *&currentDelivery()
{
    static const char *what = nullptr;
    return what;
}

bool closedWindow(QWidget *widget)
{
    auto *window = qobject_cast<Window *>(widget ? widget->window() : nullptr);
    return window && window->isClosed();
}

} // namespace

EventDelivery::EventDelivery(const char *what) : m_outer(currentDelivery())
{
    if (!m_outer)
        currentDelivery() = what;
}

EventDelivery::~EventDelivery()
{
    if (!m_outer)
        currentDelivery() = nullptr;
}

bool EventDelivery::inProgress()
{
    return currentDelivery() != nullptr;
}

void EventDelivery::refuseNestedLoop(const char *what)
{
    if (!inProgress())
        return;
    throw RuntimeException(QStringLiteral("%1 was started while Qt still delivered %2; it must be queued")
                               .arg(QLatin1String(what), QLatin1String(currentDelivery())));
}

void EventDelivery::later(QWidget *window, std::function<void()> code)
{
    const bool forWindow = window != nullptr;
    QTimer::singleShot(0, qApp, [target = QPointer<QWidget>(window), forWindow, code = std::move(code)] {
        if (forWindow && (!target || closedWindow(target)))
            return;
        const QuestionScope running(target);
        Application::guarded(code);
    });
}
