#pragma once
// The class name of an open window as the program writes it ("Window1",
// "NewTimelineW"). Routines that act on windows of folders they do not
// otherwise depend on find those windows by name.

#include <QString>

class Window;

QString windowClassName(const Window *w);
