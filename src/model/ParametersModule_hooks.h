#pragma once
// Tests: while set, a SecondsToDateString or DateOfSeconds for which the
// hook answers true fails as a count that is no number does (the message,
// then "error"), so the callers' failure paths can be reached.

#include "platform/ExtFloat.h"

#include <functional>

namespace ParametersModule {

void setSecondsToDateStringFailureHook(std::function<bool(const ExtFloat &seconds)> hook);

} // namespace ParametersModule
