#pragma once
// One window of every kind the program opens, each made as a user meets it
// (with the rows, zones, spans and pages that fill its controls), for the
// tests that hold every window to a rule: captions whole, on the screen.
// Made in an application started with a timeline window (AppStartFixture);
// a new window kind joins the list.

#include <functional>
#include <vector>

class Window;

// Each makes and returns its window, not yet shown; a drawer or a sheet is
// shown on its host. Some are made anew, some shown again on another page.
std::vector<std::function<Window *()>> everyWindowKind();
