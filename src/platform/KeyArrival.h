#pragma once
// Tells the first arrival of a key event from the later ones: Qt hands a key
// event from the widget it is sent to up through that widget's parents, and
// an application event filter sees it at every step. The application marks
// each delivery of a key event to a widget (Application::notify), so the
// first arrival is the delivery's own receiver. An event is never told by
// its address: Qt builds one key event after another at the same place.

class QEvent;
class QObject;

namespace KeyArrival {

// Marks, for as long as it lives, the delivery of event to receiver when it
// is a key event for a widget. Deliveries nest: a key sent while another is
// delivered is marked over it, and the outer one is current again after.
class Delivery {
public:
    Delivery(QObject *receiver, const QEvent *event);
    ~Delivery();
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;

private:
    friend bool first(const QObject *watched, const QEvent *event);

// The key event whose delivery is innermost now (its handlers run); null
// outside every key delivery.
const QEvent *underDelivery();
    friend const QEvent *underDelivery();
    const QObject *m_receiver = nullptr;
    const QEvent *m_event = nullptr;
    Delivery *m_outer = nullptr;
};

// True when watched is where the key event under delivery arrives first.
bool first(const QObject *watched, const QEvent *event);

// The key event whose delivery is innermost now (its handlers run); null
// outside every key delivery.
const QEvent *underDelivery();

} // namespace KeyArrival
