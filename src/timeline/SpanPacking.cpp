#include "timeline/SpanPacking.h"

#include "model/RecordsModule.h"
#include "platform/Arrays.h"

#include <algorithm>

namespace {

// The smallest last end below each node of a tree over the levels; an
// unused level has no end yet and takes any span.
class LevelTree {
public:
    explicit LevelTree(int capacity)
    {
        while (m_size < capacity)
            m_size *= 2;
        m_used.assign(std::size_t(2 * m_size), false);
        m_min.assign(std::size_t(2 * m_size), ExtFloat());
    }

    // The first level whose last end is at most start.
    int firstFitting(const ExtFloat &start) const
    {
        int node = 1;
        if (!fits(node, start))
            return -1;
        while (node < m_size)
            node = fits(2 * node, start) ? 2 * node : 2 * node + 1;
        return node - m_size;
    }

    void setEnd(int level, const ExtFloat &end)
    {
        int node = level + m_size;
        m_used[std::size_t(node)] = true;
        m_min[std::size_t(node)] = end;
        for (node /= 2; node >= 1; node /= 2) {
            const int l = 2 * node, r = 2 * node + 1;
            const bool usedL = m_used[std::size_t(l)], usedR = m_used[std::size_t(r)];
            // A node holding an unused level can always take a span.
            m_used[std::size_t(node)] = usedL && usedR;
            if (usedL && usedR)
                m_min[std::size_t(node)] = std::min(m_min[std::size_t(l)], m_min[std::size_t(r)]);
        }
    }

private:
    bool fits(int node, const ExtFloat &start) const
    {
        return !m_used[std::size_t(node)] || !(start < m_min[std::size_t(node)]);
    }

    int m_size = 1;
    std::vector<char> m_used;
    std::vector<ExtFloat> m_min;
};

} // namespace

SpanLevels packSpanLevels(const std::vector<int> &spans, int count)
{
    SpanLevels result;
    result.level.assign(std::size_t(count) + 1, 0);
    if (count <= 0)
        return result;
    LevelTree tree(count);
    for (int k = 1; k <= count; ++k) {
        const int s = at(spans, k);
        const int level = tree.firstFitting(at(RecordsModule::Sseconds1, s));
        tree.setEnd(level, at(RecordsModule::Sseconds2, s));
        result.level[std::size_t(k)] = level;
        result.levelCount = std::max(result.levelCount, level + 1);
    }
    return result;
}
