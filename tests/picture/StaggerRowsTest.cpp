// The rows of staggered labels: the worked table, the strict spacing, and
// the fast builders against the sweeps written out one label at a time.

#include "picture/StaggerRows.h"
#include "platform/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Rows = std::vector<std::vector<int>>;

// The High sweeps as the layout is described: an order of label numbers,
// each row one sweep over it, the taken entries removed last first.
StaggerRows literalHigh(const std::vector<double> &pxs, const std::vector<int> &widths, int spacing)
{
    StaggerRows r;
    std::vector<int> order;
    // Labels are numbered from 1. Slot 0 of both vectors is unused, so a size of 1 means no labels
    // and gives no rows.
    for (int k = 1; k < int(pxs.size()); ++k)
        order.push_back(k);
    // The order shrinks only by what a sweep takes, so emptyRowEnd must lie below the first
    // remaining position less the spacing, or this loop would not end.
    while (!order.empty()) {
        int end = StaggerRows::emptyRowEnd;
        std::vector<int> row, noted;
        for (int j = 0; j < int(order.size()); ++j) {
            const int k = order[std::size_t(j)];
            if (end < pxs[std::size_t(k)] - spacing) {
                row.push_back(k);
                noted.push_back(j);
                // The end goes through Int32 before the next comparison, so a fractional position
                // is converted here and not carried along the row.
                end = Int32(pxs[std::size_t(k)] + widths[std::size_t(k)]);
                r.rightmost = Int32(std::max(double(r.rightmost), double(end)));
            }
        }
        r.rows.push_back(row);
        // Erasing from the back keeps the smaller noted indices valid. With 0 and 2 noted, erasing
        // 0 first would move the entry at 2 to 1, and the wrong label would go.
        for (auto j = noted.rbegin(); j != noted.rend(); ++j)
            order.erase(order.begin() + *j);
    }
    return r;
}

// The Low passes as described: search from the last row up, open a row
// below with the spacing reserved once more; the first pass only counts.
StaggerRows literalLow(const std::vector<double> &pxs, const std::vector<int> &widths, int spacing)
{
    StaggerRows r;
    std::vector<int> ends;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int k = 1; k < int(pxs.size()); ++k) {
            const double x = pxs[std::size_t(k)];
            bool placed = false;
            for (int row = int(ends.size()) - 1; row >= 0 && !placed; --row) {
                // Ends left by the first pass for newly opened rows include the extra spacing, so
                // there a follower needs a gap of more than twice the spacing.
                if (ends[std::size_t(row)] < x - spacing) {
                    r.rows[std::size_t(row)].push_back(k);
                    ends[std::size_t(row)] = Int32(x + widths[std::size_t(k)]);
                    placed = true;
                }
            }
            if (!placed) {
                r.rows.push_back({k});
                ends.push_back(Int32(x + spacing + widths[std::size_t(k)]));
            }
        }
        // Only the contents and ends are reset. The number of rows stays, so the second pass
        // starts its search at the lowest row the first one opened, and a row may end up empty.
        if (pass == 1) {
            for (std::size_t row = 0; row < ends.size(); ++row) {
                r.rows[row].clear();
                ends[row] = StaggerRows::emptyRowEnd;
            }
        }
    }
    // This start value is the result when there are no rows at all.
    double rightmost = -1;
    for (int e : ends)
        rightmost = std::max(rightmost, double(e));
    r.rightmost = Int32(rightmost);
    return r;
}

TEST(StaggerRows, TheWorkedTableInBothLayouts)
{
    // Labels at 0, 10 and 50, each 30 wide, spacing 5.
    const std::vector<double> pxs{0, 0, 10, 50};
    const std::vector<int> widths{0, 30, 30, 30};
    // Label 1 ends at 30. Label 2 needs 30 < 5 and is passed over; label 3 needs 30 < 45 and
    // joins, ending at 80. The second sweep takes label 2.
    EXPECT_EQ(StaggerRows::high(pxs, widths, 5).rows, (Rows{{1, 3}, {2}}));
    EXPECT_EQ(StaggerRows::high(pxs, widths, 5).rightmost, 80);
    // The first pass opens rows ending at 35 and 45, so two rows exist. The second puts label 1 in
    // the lower row, label 2 above it, and label 3 after label 1, since 30 < 45.
    EXPECT_EQ(StaggerRows::low(pxs, widths, 5).rows, (Rows{{2}, {1, 3}})) << "the second pass fills the lowest row first";
    EXPECT_EQ(StaggerRows::low(pxs, widths, 5).rightmost, 80);
}

TEST(StaggerRows, SpacingIsStrictAndEqualInstantsNeverShareARow)
{
    struct Case {
        const char *what;
        std::vector<double> pxs;
        std::vector<int> widths;
        int spacing;
        Rows high, low;
    };
    // At 36 the first Low pass still opens a second row, because 35 < 31 fails. The second pass
    // fits both labels in the lower row, as 30 < 31 holds, leaving the upper one empty.
    const Case cases[] = {
        {"same instant", {0, 20, 20}, {0, 10, 10}, 5, {{1}, {2}}, {{2}, {1}}},
        {"a gap of exactly the spacing is refused", {0, 0, 35}, {0, 30, 30}, 5, {{1}, {2}}, {{2}, {1}}},
        {"one pixel more is taken", {0, 0, 36}, {0, 30, 30}, 5, {{1, 2}}, {{}, {1, 2}}},
        {"everything apart: one row", {0, 0, 100, 200}, {0, 50, 50, 50}, 5, {{1, 2, 3}}, {{1, 2, 3}}},
        {"no labels", {0}, {0}, 5, {}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StaggerRows::high(c.pxs, c.widths, c.spacing).rows, c.high) << c.what;
        EXPECT_EQ(StaggerRows::low(c.pxs, c.widths, c.spacing).rows, c.low) << c.what;
    }
}

TEST(StaggerRows, FastRowsEqualTheLiteralSweepsOnRandomLabels)
{
    // The fixed seed repeats the same labels on each run with the same library, so the trial
    // number in a failure is enough to find the case again.
    std::mt19937 random(20261214);
    for (int trial = 0; trial < 4000; ++trial) {
        const int n = std::uniform_int_distribution<int>(0, 14)(random);
        const int spacing = std::uniform_int_distribution<int>(1, 30)(random);
        // Order alternates by twos and quarter positions come by threes, so both sorted and
        // unsorted trials get fractions.
        const bool sorted = trial % 2 == 0;
        std::vector<double> pxs{0};
        std::vector<int> widths{0};
        for (int k = 1; k <= n; ++k) {
            // Fractions, ties and clusters, in time order or not.
            pxs.push_back(std::uniform_int_distribution<int>(0, 400)(random) / (trial % 3 == 0 ? 4.0 : 1.0));
            widths.push_back(std::uniform_int_distribution<int>(0, 80)(random));
        }
        // Sorting starts after slot 0 to leave the unused entry in place.
        if (sorted)
            std::sort(pxs.begin() + 1, pxs.end());
        const StaggerRows high = StaggerRows::high(pxs, widths, spacing), wantHigh = literalHigh(pxs, widths, spacing);
        ASSERT_EQ(high.rows, wantHigh.rows) << "trial " << trial;
        ASSERT_EQ(high.rightmost, wantHigh.rightmost) << "trial " << trial;
        const StaggerRows low = StaggerRows::low(pxs, widths, spacing), wantLow = literalLow(pxs, widths, spacing);
        ASSERT_EQ(low.rows, wantLow.rows) << "trial " << trial;
        ASSERT_EQ(low.rightmost, wantLow.rightmost) << "trial " << trial;
    }
}

} // namespace
