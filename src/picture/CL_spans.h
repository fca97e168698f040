#pragma once
// One span bar of a timeline picture: its label as a string shape, the
// bar's ends along the time line, its start and end (after the build,
// counted from the picture's start and cut to its range, the cut ends
// noted), its record index
// and the label's alternate colour (the text colour on the span's colour,
// exchanged with the label's while the spans are drawn as boxes).

#include "platform/Color.h"
#include "platform/ExtFloat.h"
#include "platform/StringShape.h"

#include <memory>

class CL_spans {
public:
    // start, end: where the source window drew the bar; record: its index.
    CL_spans(int start, int end, int record);
    // The same with the label shape to fill given.
    CL_spans(int start, int end, int record, std::shared_ptr<StringShape> label);

    std::shared_ptr<StringShape> name; // the label: text, font, size, colour
    double px1s = 0;                   // start of the bar along the time line, pixels
    double px2s = 0;                   // end of the bar, pixels
    ExtFloat seconds1;                 // the span's start, seconds
    ExtFloat seconds2;                 // the span's end, seconds
    int record = 0;                    // the span's index in the record store
    bool cutStart = false;             // began before the picture's axis: no start tick
    bool cutEnd = false;               // ends after it: no end tick
    Color invertcolor;                 // the label's alternate colour; fills the span's box
};
