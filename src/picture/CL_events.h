#pragma once
// One event label of a timeline picture: the event's record index, its name
// as a string shape that the events part places, its place along the
// picture's time line and its instant (after the build, counted from the
// picture's start).

#include "platform/ExtFloat.h"
#include "platform/StringShape.h"

#include <memory>

class CL_events {
public:
    // position: where the source window drew the event; record: its index.
    CL_events(int position, int record);
    // The same with the label shape to fill given.
    CL_events(int position, int record, std::shared_ptr<StringShape> label);

    int record = 0;                    // the event's index in the record store
    std::shared_ptr<StringShape> name; // the label: text, font, size, colour
    double pxs = 0;                    // place along the time line, pixels
    ExtFloat seconds;                  // the event's instant, seconds
};
