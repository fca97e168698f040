#pragma once
// "Fill in" placement of spans shown again: each span takes the first gap
// of the drawn list that holds it. The list runs level by level; a span
// that starts before the end of the one before it opens a level, and the
// gap before it then begins at the range's start. A gap after a level's
// last span takes only spans ending by the range's end; a span no gap
// holds goes after the last entry.
//
// The gaps are found through runs of the list and a tree over each run's
// latest gap that begins by the span's start, brought up to date through a
// queue of span ends as the starts grow; placeInGapsByScan is the rule as
// written, which a test compares with it.

#include "platform/ExtFloat.h"

#include <vector>

// Places candidates(1 .. candidates(0)) one after the other into
// list(1 .. list(0)) (entry 0 the count), spans placed earlier counting as
// members for the later ones; low and high are the range's ends in record
// seconds.
// Found through an index of the gaps: O(log) per span on level-shaped
// lists.
void placeInGaps(std::vector<int> &list, const std::vector<int> &candidates, const ExtFloat &low,
                 const ExtFloat &high);
// The same by walking the list for each span, the way the rule reads; the
// index falls back on it for spans that end before they start and for
// times that have no order (NaN).
void placeInGapsByScan(std::vector<int> &list, const std::vector<int> &candidates, const ExtFloat &low,
                       const ExtFloat &high);
