#pragma once
// Whether the user asked to cancel the work in progress. Nothing here polls
// the keyboard during long work, so the answer is no unless a hook (tests)
// says otherwise.

#include <functional>

bool UserCancelled();
// Tests: while set, UserCancelled gives the hook's answer.
void setUserCancelHook(std::function<bool()> hook);
