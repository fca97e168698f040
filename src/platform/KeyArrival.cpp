#include "platform/KeyArrival.h"

#include <QEvent>
#include <QObject>

bool KeyArrival::first(QObject *watched, const QEvent *event)
{
    // The QWindow that hands a key event to its widgets is not an arrival.
    if (!watched->isWidgetType())
        return false;
    bool later = false;
    if (event == m_event && m_receiver) {
        for (QObject *o = m_receiver->parent(); o && !later; o = o->parent())
            later = (o == watched);
    }
    if (later)
        return false;
    m_event = event;
    m_receiver = watched;
    return true;
}
