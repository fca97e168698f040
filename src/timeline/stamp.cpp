/*
 * Builds stamps from their stored fields and duplicates them into separate shared objects, so a
 * copy does not follow later changes to its source.
 */
#include "timeline/stamp.h"

stamp::stamp(int left, int top, int right, int bottom, int, int, bool isastringshape, const QString &text,
             bool frame, const QString &font, int size, int magnification, int width, int height,
             const Color &colour, bool circleisangled, int alignment)
    : box(left, top, right, bottom), mytext(text), magnification(magnification),
      isastringshape(isastringshape), mytextsize(size), mytextfont(font), frame(frame), mywidth(width),
      myheight(height), mycolor(colour), circleisangled(circleisangled), alignment(alignment)
{
}

// The box edges are cut to integers, which loses nothing for whole pixels. isastringshape is
// passed as false and selected keeps its default, whatever s holds.
std::shared_ptr<stamp> stamp::copyOf(const stamp &s)
{
    return std::make_shared<stamp>(int(s.box.left), int(s.box.top), int(s.box.right), int(s.box.bottom), -1, -1,
                                   false, s.mytext, s.frame, s.mytextfont, s.mytextsize, s.magnification,
                                   s.mywidth, s.myheight, s.mycolor, s.circleisangled, s.alignment);
}
