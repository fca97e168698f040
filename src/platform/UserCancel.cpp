/*
 * Keeps one process-wide hook in a function-local static; while it is empty the answer is false.
 */
#include "platform/UserCancel.h"

namespace {
std::function<bool()> &cancelHook()
{
    static std::function<bool()> hook;
    return hook;
}
} // namespace

bool UserCancelled()
{
    return cancelHook() ? cancelHook()() : false;
}

void setUserCancelHook(std::function<bool()> hook)
{
    cancelHook() = std::move(hook);
}
