#include "timeline/SpanPacking.h"

#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "timeline/RecordPrefetch.h"

#include <algorithm>

namespace {

// An end kept in the tree: its double decides every comparison it can
// (a hundred thousand spans take a million of them), the number itself
// the rest (see lessBy).
struct End {
    double approx = 0;
    const ExtFloat *exact = nullptr;
};

// The smallest last end below each node of a tree over the levels; an
// unused level has no end yet and takes any span. The tree grows as levels
// are used: a range of 100,000 spans packs into a few hundred levels.
class LevelTree {
public:
    LevelTree() { grow(64); }

    // The first level whose last end is at most start (a new one when all
    // levels are in use and none fits).
    int firstFitting(const End &start)
    {
        int node = 1;
        if (!fits(node, start)) {
            const int level = m_size;
            grow(2 * m_size);
            return level;
        }
        while (node < m_size)
            node = fits(2 * node, start) ? 2 * node : 2 * node + 1;
        return node - m_size;
    }

    void setEnd(int level, const End &end)
    {
        int node = level + m_size;
        m_used[std::size_t(node)] = true;
        m_min[std::size_t(node)] = end;
        for (node /= 2; node >= 1; node /= 2)
            update(node);
    }

private:
    static bool less(const End &a, const End &b) { return lessBy(a.approx, b.approx, *a.exact, *b.exact); }

    bool fits(int node, const End &start) const
    {
        return !m_used[std::size_t(node)] || !less(start, m_min[std::size_t(node)]);
    }

    void update(int node)
    {
        const int l = 2 * node, r = 2 * node + 1;
        const bool usedL = m_used[std::size_t(l)], usedR = m_used[std::size_t(r)];
        // A node holding an unused level can always take a span.
        m_used[std::size_t(node)] = usedL && usedR;
        if (usedL && usedR) {
            const End &left = m_min[std::size_t(l)], &right = m_min[std::size_t(r)];
            m_min[std::size_t(node)] = less(right, left) ? right : left; // as std::min picks
        }
    }

    // Room for size levels, those in use kept: the new levels are unused,
    // after the others, so the first fitting level stays the same.
    void grow(int size)
    {
        const int old = m_size;
        std::vector<char> used(std::size_t(2 * size), false);
        std::vector<End> ends(std::size_t(2 * size));
        for (int level = 0; level < old && !m_used.empty(); ++level) {
            used[std::size_t(size + level)] = m_used[std::size_t(old + level)];
            ends[std::size_t(size + level)] = m_min[std::size_t(old + level)];
        }
        m_size = size;
        m_used = std::move(used);
        m_min = std::move(ends);
        for (int node = size - 1; node >= 1; --node)
            update(node);
    }

    int m_size = 0;
    std::vector<char> m_used;
    std::vector<End> m_min;
};

} // namespace

SpanLevels packSpanLevels(const std::vector<int> &spans, int count)
{
    SpanLevels result;
    result.level.assign(std::size_t(count) + 1, 0);
    if (count <= 0)
        return result;
    LevelTree tree;
    for (int k = 1; k <= count; ++k) {
        const int s = at(spans, k);
        prefetchAhead(spans, std::size_t(k), RecordsModule::Sseconds1, RecordsModule::Sseconds2);
        const ExtFloat &start = at(RecordsModule::Sseconds1, s), &end = at(RecordsModule::Sseconds2, s);
        const int level = tree.firstFitting({start.Approximate(), &start});
        tree.setEnd(level, {end.Approximate(), &end});
        result.level[std::size_t(k)] = level;
        result.levelCount = std::max(result.levelCount, level + 1);
    }
    return result;
}
