#pragma once
// A block of text fixed onto the line view or the clock view of a timeline
// window: a frozen copy of what the record panel showed, with the font, size,
// colour and frame it is drawn in. Windows keep their stamps in lists; a
// saved view holds copies of them, and the document stores those copies.
//
// windowViewPoint and stamp are declarations with the members the document
// format needs.

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <QString>

#include <memory>

class stamp {
public:
    stamp() = default;
    // Every stored field; the two unnamed integers are not used (callers
    // pass -1).
    stamp(int left, int top, int right, int bottom, int, int, bool isastringshape, const QString &text, bool frame,
          const QString &font, int size, int magnification, int width, int height, const Color &colour,
          bool circleisangled, int alignment);
    // A new stamp with every stored field of s.
    static std::shared_ptr<stamp> copyOf(const stamp &s);

    // Whether the point (in the overlay's coordinates) lies in the box,
    // edges included.
    bool selectMe(const Point &p) const { return box.contains(p.x, p.y); }

    Rect box;                   // the stamp's rectangle in its view's overlay picture (whole pixels)
    QString mytext;             // the stamped text, plain; may be empty
    int magnification = 0;      // line stamps: the stretch factor they were made at; clock stamps: -1
    bool selected = false;      // never set; kept for the record's shape
    bool isastringshape = false; // false for every stamp
    int mytextsize = 0;         // text size in points
    QString mytextfont;         // font name of the text
    bool frame = false;         // a rectangle is drawn around the text
    int mywidth = 0;            // width of the text block in pixels
    int myheight = 0;           // height of the text block in pixels
    Color mycolor = RGB(0, 0, 0); // colour of the text and the frame
    bool circleisangled = false; // clock stamps: the "Angle Events" setting they were made under
    int alignment = 0;          // paragraph alignment: 0 default, 1 left, 2 centred, 3 right
};
