#pragma once
// A window that stays at least as wide as its menu bar's titles need, so the
// bar never folds its last menus behind the extension button.
//
// The category list is the window that needs it: its menus come and go with
// the categories.

class Window;

// Keeps w no narrower than its shown menu bar's titles and minWidth, and no
// lower than minHeight (its content), now and whenever the bar's menus are
// added, removed, shown or hidden. A window without a menu bar keeps
// minWidth x minHeight. Calling it again for the same window does no harm.
void keepMenuBarWhole(Window &w, int minWidth, int minHeight);
