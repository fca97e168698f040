#pragma once
// Window places that come from a file or the placement table. Any number
// may be there, so before use the size is kept between the window's
// minimum and the available screen, and the position keeps the whole
// window, its title bar included, on that screen, where the user can take
// hold of it; the arithmetic runs in 64 bits, so no value overflows.
//
// Lengths from data (margins, areas) are kept within the screen too. Drawers
// and sheets, with no title bar of their own, are kept wholly on their
// window's screen, a default drawer taking the side that fits or else the one
// with more room. A new window is staggered a title bar's height down and
// right of the window it comes from (staggeredFrom), a first place beside
// another takes the first side with room (besideOf), and a window widened to
// read its list grows right, moving left only where the screen has no room
// (widenOnScreen).

class QMargins;
class QPoint;
class QRect;
class Window;

// A window's top, left, width and height in screen pixels.
struct ScreenPlacement {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

// What a window's frame adds above its top when the window system has not
// said yet (a window not yet shown).
inline constexpr int kDefaultTitleBarHeight = 30;

// wanted made to fit the screen that holds its top-left corner (else the
// primary screen), for a window of at least minWidth x minHeight whose title
// bar, titleBarHeight high, sits above its top and stays on the screen.
ScreenPlacement placementOnScreen(const ScreenPlacement &wanted, int minWidth, int minHeight,
                                  int titleBarHeight = kDefaultTitleBarHeight);

// The height of w's title bar: what its frame adds above it once shown.
int titleBarHeightOf(const Window &w);

// w with the frame its window system has put around it, each side rounded
// out to whole points (w itself before it is framed).
QRect frameOnScreen(const Window &w);

// wanted moved, at its size, to lie wholly on the screen that holds the
// centre of screenOf (else the primary screen), as far as it fits: for drawers and
// sheets, which have no title bar of their own to pull them back by.
ScreenPlacement placementWhollyOnScreen(const ScreenPlacement &wanted, const QRect &screenOf);

// The frame of w with its title bar (a window not yet shown is given the
// usual title bar's height).
QRect frameWithTitleBar(const Window &w);

// The top and left of a new window of width x height (its content and
// menu bar) that comes from source: a title bar's height down and to the
// right of it, else up and to the left where the screen has no room that
// way; so both title bars stay in sight, as new windows are staggered.
QPoint staggeredFrom(const Window &source, int width, int height);

// The top and left of window w opened for the first time next to other:
// on its right, below it, on its left or above it, the first side with
// room on other's screen; else staggered from it.
QPoint besideOf(const Window &other, const Window &w);

// What the window manager's frame adds beside and below w (its top is
// titleBarHeightOf): its own once framed; before, the most it adds on each
// side to the other shown windows, as a desktop frames its windows alike
// (one that can be resized may have a grip along its bottom); else nothing.
QMargins frameSidesOf(const Window &w);

// Moves w to top, left and, when withSize, gives it width x height, all
// made to fit as above, its frame's sides on the screen too.
void placeWindow(Window &w, int top, int left, bool withSize = false, int width = 0, int height = 0);

// Widens w to at least width, as far as its screen allows, moving it to
// the left where the screen has no room on its right; never narrows it.
void widenOnScreen(Window &w, int width);

// A pixel length from a file (a margin, an area's height) kept within
// 0 and the available screen's larger side.
int pixelsOnScreen(long long value);
