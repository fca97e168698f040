/*
 * Sounds the application beep unless a replacement function is set, which both entry points share
 * through one function-local static.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace {

std::function<void()> &beepHook()
{
    static std::function<void()> replacement;
    return replacement;
}

} // namespace

void Beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> replacement)
{
    beepHook() = std::move(replacement);
}
