#pragma once
// The record editors change many items of the application's menu bar as
// they come and go. These set the items named by their accessors, and do
// nothing while the application has no bar (an editor made by the document
// writer before start-up, or in a test without menus).

#include "app/Menu.h"

#include <initializer_list>

namespace EditorMenus {

using Accessor = MenuItem *(*)();

void show(std::initializer_list<Accessor> items, bool visible);
void enable(std::initializer_list<Accessor> items, bool enabled);
void check(Accessor item, bool checked);

} // namespace EditorMenus
