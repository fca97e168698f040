#pragma once
// Tests: while set, a SecondsToDateString for which the hook answers true
// fails as a date off the calendar does (its message, then "error"), so the
// callers' failure paths can be reached.

#include "platform/ExtFloat.h"

#include <functional>

namespace ParametersModule {

void setSecondsToDateStringFailureHook(std::function<bool(const ExtFloat &seconds)> hook);

} // namespace ParametersModule
