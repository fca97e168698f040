#pragma once
// Tells the first arrival of a key event from the later ones: Qt hands a key
// event from the focus widget up through its parents, and an application
// event filter sees it at every step.

#include <QPointer>

class QEvent;
class QObject;

class KeyArrival {
public:
    // True when this is the event's first arrival at a widget.
    bool first(QObject *watched, const QEvent *event);

private:
    const QEvent *m_event = nullptr;
    QPointer<QObject> m_receiver;
};
