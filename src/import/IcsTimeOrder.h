#pragma once
// The time orders of a timeline built from an import: records by their
// seconds, where a record goes before the records already placed at the
// same instant, so among equal seconds the higher index comes first.
// Sorted in O(n log n); the result is the one inserting the records one by
// one in index order gives.

#include "platform/ExtFloat.h"

#include <vector>

namespace IcsTimeOrder {

// order[1..count] = the indices 1..count by seconds (equal: higher first).
void timeOrder(const std::vector<ExtFloat> &seconds, int count, std::vector<int> &order);

// The index among 1..count whose end is the latest (equal: the highest); 0
// when count is 0.
int latestEnd(const std::vector<ExtFloat> &ends, int count);

// Whether two consecutive records of the order share an instant.
bool hasEqualNeighbours(const std::vector<ExtFloat> &seconds, const std::vector<int> &order, int count);

} // namespace IcsTimeOrder
