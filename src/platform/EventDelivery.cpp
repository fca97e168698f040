#include "platform/EventDelivery.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QEvent>
#include <QTimer>

#include <utility>
#include <vector>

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

// A window put out of sight (Hide All, its own command); one that has yet
// to show first has nothing on screen to come back to.
bool hiddenWindow(QWidget *widget)
{
    auto *window = qobject_cast<Window *>(widget ? widget->window() : nullptr);
    return window && window->keptHidden();
}

// The work queued for a hidden window, in the order it came, queued again
// when the window is shown. It lives as the window's child, so the work
// goes with a window that is deleted, and goes at the window's close.
class WorkWaitingForShow : public QObject {
public:
    static void add(QWidget *target, std::function<void()> code)
    {
        QWidget *window = target->window();
        WorkWaitingForShow *waiting = of(window);
        if (!waiting)
            waiting = new WorkWaitingForShow(window);
        waiting->m_work.emplace_back(target, std::move(code));
    }
    // Known by its name: the class has no meta-object of its own.
    static WorkWaitingForShow *of(const QWidget *window)
    {
        return static_cast<WorkWaitingForShow *>(window->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly));
    }
    static int count(const QWidget *window)
    {
        const WorkWaitingForShow *waiting = of(window);
        return waiting ? int(waiting->m_work.size()) : 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            setObjectName(QString()); // work hidden again meanwhile waits anew
            for (auto &[target, code] : std::exchange(m_work, {}))
                if (target)
                    EventDelivery::later(target, std::move(code));
            deleteLater();
        }
        return false;
    }

private:
    explicit WorkWaitingForShow(QWidget *window) : QObject(window)
    {
        setObjectName(name());
        window->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("zorv-work-waiting-for-show"); }

    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> m_work;
};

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
    QTimer::singleShot(0, qApp, [target = QPointer<QWidget>(window), forWindow, code = std::move(code)]() mutable {
        if (forWindow && (!target || closedWindow(target)))
            return;
        if (forWindow && hiddenWindow(target)) {
            WorkWaitingForShow::add(target, std::move(code));
            return;
        }
        const QuestionScope running(target);
        Application::guarded(code);
    });
}

int EventDelivery::waitingForShow(const QWidget *window)
{
    return WorkWaitingForShow::count(window->window());
}

void EventDelivery::dropWaiting(QWidget *window)
{
    delete WorkWaitingForShow::of(window);
}
