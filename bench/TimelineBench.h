#pragma once
// What the timeline benchmarks share to build their documents: record date
// strings and the time order of the records.

#include "platform/ExtFloat.h"

#include <QString>

#include <algorithm>
#include <numeric>
#include <vector>

namespace TimelineBench {

// A record date string at midnight.
inline QString dateText(int year, int month, int day)
{
    return QStringLiteral("%1,%2,%3,00,00,00")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

// Records 1..count in time order (stable), at positions 1..count; 0 at 0.
inline std::vector<int> inOrderOf(const std::vector<ExtFloat> &seconds, int count)
{
    std::vector<int> order(std::size_t(count) + 1, 0);
    std::iota(order.begin() + 1, order.end(), 1);
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](int a, int b) { return seconds[std::size_t(a)] < seconds[std::size_t(b)]; });
    return order;
}

} // namespace TimelineBench
