#pragma once
// The class name of an open window as the program writes it ("Window1",
// "NewTimelineW"). Routines that act on windows of folders they do not
// otherwise depend on find those windows by name.
//
// Such routines only pick windows out of the window list: the reset keeps the
// iCalendar import window, quitting closes the calendar and search windows,
// the menu enabling asks whether an editor is in front, a zone retime closes
// the lists, and the timeline window finds the lists, the event editor and the
// media windows. Everything else names the classes themselves.

#include <QString>

class Window;

QString windowClassName(const Window *w);
