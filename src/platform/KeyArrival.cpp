#include "platform/KeyArrival.h"

#include <QEvent>
#include <QObject>

namespace KeyArrival {

namespace {

Delivery *&innermost()
{
    static Delivery *delivery = nullptr; // the main thread's; key events arrive only there
    return delivery;
}

bool isKeyEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

} // namespace

Delivery::Delivery(QObject *receiver, const QEvent *event)
{
    // The QWindow that hands a key event on to its widgets is no arrival.
    if (!isKeyEvent(event) || !receiver || !receiver->isWidgetType())
        return;
    m_receiver = receiver;
    m_event = event;
    m_outer = innermost();
    innermost() = this;
}

Delivery::~Delivery()
{
    if (m_receiver)
        innermost() = m_outer;
}

bool first(const QObject *watched, const QEvent *event)
{
    const Delivery *delivery = innermost();
    return delivery && delivery->m_event == event && delivery->m_receiver == watched;
}

const QEvent *underDelivery()
{
    const Delivery *delivery = innermost();
    return delivery ? delivery->m_event : nullptr;
}

} // namespace KeyArrival
