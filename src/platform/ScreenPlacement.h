#pragma once
// Window places that come from a file or the placement table. Any number
// may be there, so before use the size is kept between the window's
// minimum and the available screen, and the position keeps the title bar
// on a screen, where the user can take hold of it; the arithmetic runs in
// 64 bits, so no value overflows on the way.

class QRect;
class Window;

// A window's top, left, width and height in screen pixels.
struct ScreenPlacement {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

// wanted made to fit the screen that holds its top-left corner (else the
// primary screen), for a window of at least minWidth x minHeight.
ScreenPlacement placementOnScreen(const ScreenPlacement &wanted, int minWidth, int minHeight);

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
