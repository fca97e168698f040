#pragma once
// A block of text fixed onto the line view or the clock view of a timeline
// window: a frozen copy of what the record panel showed, with the font, size,
// colour and frame it is drawn in. Windows keep their stamps in lists; a
// saved view holds copies of them, and the document stores those copies.

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <QString>

class stamp {
public:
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
