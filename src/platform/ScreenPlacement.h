#pragma once
// Window places that come from a file or the placement table. Any number
// may be there, so before use the size is kept between the window's
// minimum and the available screen, and the position keeps the whole
// window, its title bar included, on that screen, where the user can take
// hold of it; the arithmetic runs in 64 bits, so no value overflows.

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

// wanted moved, at its size, to lie wholly on the screen that holds the
// centre of screenOf (else the primary screen), as far as it fits: for drawers and
// sheets, which have no title bar of their own to pull them back by.
ScreenPlacement placementWhollyOnScreen(const ScreenPlacement &wanted, const QRect &screenOf);

// Moves w to top, left and, when withSize, gives it width x height, all
// made to fit as above.
void placeWindow(Window &w, int top, int left, bool withSize = false, int width = 0, int height = 0);

// A pixel length from a file (a margin, an area's height) kept within
// 0 and the available screen's larger side.
int pixelsOnScreen(long long value);
