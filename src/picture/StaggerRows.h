#pragma once
// The rows of staggered event labels. Labels are numbered from 1 in the
// picture's order; label k starts at pxs[k] along time and is widths[k]
// pixels wide (pxs[0] and widths[0] unused). A row takes a label only when
// the row's end lies strictly before the label's start less the spacing, so
// two labels of one row never come closer than the spacing.
//
// High: rows are filled from the top, each by one sweep in label order over
// the labels no earlier row took. Low: two passes in label order put each
// label into the lowest row that has room, opening a row below the others
// (which reserves the spacing once more) when none has; the first pass only
// counts the rows, the second fills them, so the rows the second pass
// leaves empty stay at the top.
//
// Both run in O(N log N) through a segment tree (High: over the labels,
// the largest start still waiting; Low: over the rows, the smallest end), and
// give the same rows as the sweeps written out one label at a time.

#include <vector>

struct StaggerRows {
    std::vector<std::vector<int>> rows; // label numbers of each row, top row first
    int rightmost = 0;                  // the largest row end, in units of pxs

    static StaggerRows high(const std::vector<double> &pxs, const std::vector<int> &widths, int spacing);
    static StaggerRows low(const std::vector<double> &pxs, const std::vector<int> &widths, int spacing);

    // The end a row has before it takes a label.
    static constexpr int emptyRowEnd = -100000;
};
