/*
 * Each pump measures time on its own clock, while the slice and the hook are shared by all;
 * DoEvents() bypasses the clock.
 */
#include "platform/EventPump.h"

#include "platform/EventDelivery.h"

#include <QCoreApplication>

namespace {
int &slice()
{
    static int ms = 20;
    return ms;
}

std::function<void()> &pumpHook()
{
    static std::function<void()> h;
    return h;
}
} // namespace

EventPump::EventPump()
{
    m_since.start();
}

bool EventPump::Pump()
{
    if (m_since.elapsed() < slice())
        return false;
    DoEvents();
    // Restarted after the events and the hook, so their running time doesn't use up the next
    // slice.
    m_since.restart();
    return true;
}

void EventPump::DoEvents()
{
    EventDelivery::refuseNestedLoop("A pump of events");
    QCoreApplication::processEvents();
    if (pumpHook()) {
        const std::function<void()> h = pumpHook(); // the hook may replace itself
        h();
    }
}

int EventPump::SliceMs()
{
    return slice();
}

void EventPump::setSliceMs(int ms)
{
    // At 0, elapsed() is never below the slice, so no Pump() returns early.
    slice() = ms < 0 ? 0 : ms;
}

void EventPump::setHook(std::function<void()> h)
{
    pumpHook() = std::move(h);
}
