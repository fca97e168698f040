#pragma once
// An event Qt is still delivering to a window: a drop, a show, an
// activation, a paint. Qt goes on with such an event after the program's
// handler returns (on X11, for a drop, it reads the dropped-on window's
// native window to tell the drag source the drop is done), so no nested
// loop may run inside one: a question or a search there leaves the other
// windows live, one of them may close the window Qt goes back to, and the
// program ends.
//
// The platform layer marks each such delivery for its length: a drop on any
// widget, a window's show, its activation by the window system and the one
// Show() runs, and the paints that run the program's code, a window
// surface's (Event_Paint) and a Canvas's (its Paint handler); a list's
// cell painting (ListBox::CellBackgroundPaint) is not marked. Meanwhile a
// message that only informs is shown from the event loop right after it,
// over its window if that is still open; a question that needs its answer,
// a window shown modally or a pump of events is a fault of the handler and
// is raised as one, before any loop starts: the handler takes what it
// needs and queues its question or run with later().

#include <QPointer>
#include <functional>

class QWidget;

class EventDelivery {
public:
    explicit EventDelivery(const char *what);
    ~EventDelivery();
    EventDelivery(const EventDelivery &) = delete;
    EventDelivery &operator=(const EventDelivery &) = delete;

    // Some event is being delivered now.
    static bool inProgress();
    // Raised where a nested loop (what: the question, the pump) would start
    // inside a delivery.
    static void refuseNestedLoop(const char *what);
    // Runs code from the event loop after the deliveries under way, as the
    // user's code runs (held and guarded); not at all when window (if not
    // null) has closed or gone meanwhile. Work for a window the user hid
    // waits, neither shown over it nor run in it, until it is shown again.
    static void later(QWidget *window, std::function<void()> code);
    // How much work waits for window (hidden) to be shown again.
    static int waitingForShow(const QWidget *window);
    // The work waiting for window goes now that it has closed: it would
    // never run, and a window kept after its close (a picture a list still
    // holds) would keep it until its deletion.
    static void dropWaiting(QWidget *window);

private:
    const char *m_outer;
};
