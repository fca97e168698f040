#pragma once
// File > Merge's own windows answered without a user, for the programs that
// merge unattended (benchmarks, fuzzing): a category clash merges the two
// categories, date duplicates are let be, any other modal window is hidden.
// Installed with Window::setModalHook.

#include "document/Wmerge.h"
#include "editors/Wmergedup.h"
#include "platform/Window.h"

namespace UnattendedMerge {

inline void answer(Window *w)
{
    if (auto *clash = dynamic_cast<Wmerge *>(w))
        clash->PushButton2_Action();
    else if (auto *question = dynamic_cast<Wmergedup *>(w))
        question->PushButton2_Action();
    else
        w->Hide();
}

} // namespace UnattendedMerge
