#pragma once
// The system beep. Tests replace the sound with a hook to count beeps.

#include <functional>

// Sounds the system beep (or calls the hook while one is set).
void Beep();

// Called instead of the sound while set; an empty function restores it.
void setBeepHook(std::function<void()> hook);
