#include "platform/Beep.h"

#include <QApplication>

namespace {

std::function<void()> &hook()
{
    static std::function<void()> replacement;
    return replacement;
}

} // namespace

void Beep()
{
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> replacement)
{
    hook() = std::move(replacement);
}
