/*
 * Works on arrays whose elements count from 1, so element 0 is never looked at; the order
 * timeOrder fills is the one hasEqualNeighbours walks.
 */
#include "import/IcsTimeOrder.h"

#include "platform/Arrays.h"

#include <algorithm>
#include <numeric>

namespace IcsTimeOrder {

void timeOrder(const std::vector<ExtFloat> &seconds, int count, std::vector<int> &order)
{
    if (count < 1)
        return;
    std::vector<int> indices(static_cast<std::size_t>(count));
    std::iota(indices.begin(), indices.end(), 1);
    std::sort(indices.begin(), indices.end(), [&](int a, int b) {
        const ExtFloat &sa = at(seconds, a);
        const ExtFloat &sb = at(seconds, b);
        // Indices settle equal seconds, so no two elements tie and std::sort, which is not stable,
        // has one possible result: seconds 5, 3, 5 give the order 2, 3, 1.
        return sa < sb || (!(sb < sa) && a > b);
    });
    for (int p = 1; p <= count; ++p)
        at(order, p) = indices[std::size_t(p - 1)];
}

int latestEnd(const std::vector<ExtFloat> &ends, int count)
{
    int held = count;
    for (int m = count - 1; m >= 1; --m)
        if (at(ends, held) < at(ends, m))
            held = m;
    return held;
}

bool hasEqualNeighbours(const std::vector<ExtFloat> &seconds, const std::vector<int> &order, int count)
{
    for (int k = 1; k < count; ++k)
        if (at(seconds, at(order, k)) == at(seconds, at(order, k + 1)))
            return true;
    return false;
}

} // namespace IcsTimeOrder
