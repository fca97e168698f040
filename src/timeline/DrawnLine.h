#pragma once
// One laid-out line: its sections left to right and the alignment it is
// placed by.

#include "timeline/DrawnSection.h"

#include <vector>

class DrawnLine {
public:
    std::vector<DrawnSection> Sections;
    int LineAlignment = 0; // 0 default, 1 left, 2 centre, 3 right

    // The greatest ascent and height of the sections (0 without sections).
    int LineTextAscent();
    int LineTextHeight();
    // The sum of the sections' widths.
    int LineWidth();
};
