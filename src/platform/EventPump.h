#pragma once
// The framework's "handle pending events" call, time-sliced. A long loop
// (a search over many records) calls Pump() after every item; the events
// are handled only when at least SliceMs has passed since the last time,
// so the loop costs little while the window still answers (and a Stop
// button acts) many times a second.
//
// Tests set the slice to 0 to pump at every call, and can hook each pump
// to act in the middle of a loop as a user would.
//
// SliceMs is 20 ms.

#include <QElapsedTimer>
#include <functional>

class EventPump {
public:
    EventPump();
    // Handles pending events when the slice has run out; true when it did.
    bool Pump();
    // Handles pending events now.
    static void DoEvents();

    static int SliceMs();
    static void setSliceMs(int ms);
    // Called at every real pump, after the events were handled.
    static void setHook(std::function<void()> hook);

private:
    QElapsedTimer m_since;
};
