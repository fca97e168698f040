/*
 * Puts staggered labels into rows, asking a segment tree at each step instead of scanning all
 * labels or rows. high asks LargestAhead for the next waiting label that clears the current row's
 * end, takes it out of the tree and searches on from there. low asks SmallestEnd for the lowest
 * row with room and writes that row's new end back. In both trees node 1 is the root and node i
 * has children 2i and 2i+1, so a changed leaf must be carried up to the root before the next
 * search.
 */
#include "picture/StaggerRows.h"

#include "platform/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a taken label. It lies below every finite double, so a search above none finds any label
// still waiting, even one that build stored as the lowest finite value.
constexpr double none = -std::numeric_limits<double>::infinity();

// The largest value of each range of label positions 1..n; a taken label
// holds -inf. Answers: the first position from a given one whose value is
// above a threshold.
class LargestAhead {
public:
    // m_n is declared before m_max and so is set first, as the tree's size needs it. An empty
    // vector gives m_n = -1, which the guards on m_n > 0 catch.
    explicit LargestAhead(const std::vector<double> &values) : m_n(int(values.size()) - 1), m_max(4 * std::size_t(std::max(1, m_n)), none)
    {
        if (m_n > 0)
            build(1, 1, m_n, values);
    }
    int firstAbove(int from, double threshold) const
    {
        return m_n > 0 ? first(1, 1, m_n, from, threshold) : -1;
    }
    void take(int position) { set(1, 1, m_n, position); }

private:
    void build(std::size_t node, int l, int r, const std::vector<double> &values)
    {
        if (l == r) {
            // A position that is not a number is never above a threshold.
            m_max[node] = std::isnan(values[std::size_t(l)]) ? -std::numeric_limits<double>::max() : values[std::size_t(l)];
            return;
        }
        const int m = l + (r - l) / 2;
        build(2 * node, l, m, values);
        build(2 * node + 1, m + 1, r, values);
        m_max[node] = std::max(m_max[2 * node], m_max[2 * node + 1]);
    }
    int first(std::size_t node, int l, int r, int from, double threshold) const
    {
        // Skips a range that ends before from or has nothing above threshold. The left half is
        // tried first: with values 5, 40, 20, a search from 2 above 10 gives 2, not 3.
        if (r < from || !(m_max[node] > threshold))
            return -1;
        if (l == r)
            return l;
        const int m = l + (r - l) / 2;
        const int left = first(2 * node, l, m, from, threshold);
        return left >= 0 ? left : first(2 * node + 1, m + 1, r, from, threshold);
    }
    void set(std::size_t node, int l, int r, int position)
    {
        if (l == r) {
            m_max[node] = none;
            return;
        }
        const int m = l + (r - l) / 2;
        if (position <= m)
            set(2 * node, l, m, position);
        else
            set(2 * node + 1, m + 1, r, position);
        m_max[node] = std::max(m_max[2 * node], m_max[2 * node + 1]);
    }

    int m_n;
    std::vector<double> m_max;
};

// The smallest end of each range of rows 0..capacity-1; rows not yet opened
// hold +inf. Answers: the last row whose end lies below a value.
class SmallestEnd {
public:
    explicit SmallestEnd(int capacity)
        : m_n(std::max(1, capacity)), m_min(4 * std::size_t(m_n), std::numeric_limits<double>::infinity())
    {
    }
    int lastBelow(double x) const { return last(1, 0, m_n - 1, x); }
    void set(int row, double end) { put(1, 0, m_n - 1, row, end); }

private:
    int last(std::size_t node, int l, int r, double x) const
    {
        // An unopened row's infinity is never below x, so -1 means no open row has room. Trying
        // the right half first gives the highest row number.
        if (!(m_min[node] < x))
            return -1;
        if (l == r)
            return l;
        const int m = l + (r - l) / 2;
        const int right = last(2 * node + 1, m + 1, r, x);
        return right >= 0 ? right : last(2 * node, l, m, x);
    }
    void put(std::size_t node, int l, int r, int row, double end)
    {
        if (l == r) {
            m_min[node] = end;
            return;
        }
        const int m = l + (r - l) / 2;
        if (row <= m)
            put(2 * node, l, m, row, end);
        else
            put(2 * node + 1, m + 1, r, row, end);
        m_min[node] = std::min(m_min[2 * node], m_min[2 * node + 1]);
    }

    int m_n;
    std::vector<double> m_min;
};

} // namespace

// With spacing 10, starts 0, 50, 120 and widths 80, 80, 30, label 1 ends the first row at 80.
// Label 2 needs 40 > 80 and waits, label 3 has 110 > 80 and fits. The rows are {1, 3} and {2},
// rightmost 150.
StaggerRows StaggerRows::high(const std::vector<double> &pxs, const std::vector<int> &widths, int spacing)
{
    StaggerRows result;
    const int n = int(pxs.size()) - 1;
    std::vector<double> starts(pxs.size());
    for (int k = 1; k <= n; ++k)
        starts[std::size_t(k)] = pxs[std::size_t(k)] - spacing;
    LargestAhead waiting(starts);
    int left = n;
    while (left > 0) {
        std::vector<int> row;
        int end = emptyRowEnd;
        auto take = [&](int k) {
            row.push_back(k);
            waiting.take(k);
            --left;
            end = Int32(pxs[std::size_t(k)] + widths[std::size_t(k)]);
            result.rightmost = std::max(result.rightmost, end);
        };
        for (int k = waiting.firstAbove(1, end); k > 0; k = waiting.firstAbove(k + 1, end))
            take(k);
        // A fresh row takes at least the first label left, whatever its place.
        if (row.empty())
            take(waiting.firstAbove(1, none));
        result.rows.push_back(std::move(row));
    }
    return result;
}

// For the same three labels the first pass opens two rows. The second puts 1 in the bottom row
// (end 80), 2 in the row above, and 3 in the bottom row again, giving {2}, {1, 3}.
StaggerRows StaggerRows::low(const std::vector<double> &pxs, const std::vector<int> &widths, int spacing)
{
    StaggerRows result;
    const int n = int(pxs.size()) - 1;
    // Each pass opens at most one row per label.
    SmallestEnd ends(2 * n);
    std::vector<double> rowEnd;
    auto place = [&](int k, bool keep) {
        const double x = pxs[std::size_t(k)] - spacing;
        int r = ends.lastBelow(x);
        if (r >= 0) {
            rowEnd[std::size_t(r)] = Int32(pxs[std::size_t(k)] + widths[std::size_t(k)]);
        } else {
            r = int(rowEnd.size());
            rowEnd.push_back(Int32(pxs[std::size_t(k)] + spacing + widths[std::size_t(k)]));
            result.rows.emplace_back();
        }
        // lastBelow reads only the tree, so every change to rowEnd must be copied into it.
        ends.set(r, rowEnd[std::size_t(r)]);
        if (keep)
            result.rows[std::size_t(r)].push_back(k);
    };
    for (int k = 1; k <= n; ++k)
        place(k, false);
    // Empties the rows but keeps them open, so the second pass can start from the bottom one.
    for (std::size_t r = 0; r < rowEnd.size(); ++r) {
        rowEnd[r] = emptyRowEnd;
        ends.set(int(r), emptyRowEnd);
    }
    for (int k = 1; k <= n; ++k)
        place(k, true);
    // A row left empty still holds emptyRowEnd and loses to -1, which is also the result when
    // there are no labels.
    double rightmost = -1;
    for (double e : rowEnd)
        rightmost = std::max(rightmost, e);
    result.rightmost = Int32(rightmost);
    return result;
}
