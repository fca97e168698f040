/*
 * Line measures are worked out afresh from the sections at each call, so nothing here goes stale
 * when Sections changes.
 */
#include "timeline/DrawnLine.h"

#include <algorithm>

int DrawnLine::LineTextAscent()
{
    int ascent = 0;
    // Taken by reference, since measuring may create the section's picture and a copy would lose
    // it.
    for (DrawnSection &s : Sections)
        ascent = std::max(ascent, s.SectionTextAscent());
    return ascent;
}

int DrawnLine::LineTextHeight()
{
    int height = 0;
    for (DrawnSection &s : Sections)
        height = std::max(height, s.SectionTextHeight());
    return height;
}

int DrawnLine::LineWidth()
{
    int width = 0;
    for (DrawnSection &s : Sections)
        width += s.SectionWidth();
    return width;
}
