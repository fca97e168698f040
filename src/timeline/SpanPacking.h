#pragma once
// Packing spans into levels: taken in list order, each span goes to the
// first level whose last span ends no later than it starts (a span that
// starts exactly at that end shares the level). This is the level a
// level-by-level pass over the list gives, found here in O(n log n) with a
// tree over the levels' last ends.

#include <vector>

// levels[k] for the span spans[k], k = 1 .. count (entry 0 unused), on the
// record seconds of the whole spans; levelCount is the number of levels.
struct SpanLevels {
    std::vector<int> level;
    int levelCount = 0;
};
SpanLevels packSpanLevels(const std::vector<int> &spans, int count);
