#pragma once
// A window reads its records' arrays in time order, which is no order in
// memory: each of a hundred thousand reads waits for main memory unless
// the record is asked for a few records ahead. Only a hint: nothing is
// read, and a record outside an array is not asked for.

#include <QString>

#include <cstddef>
#include <vector>

inline constexpr std::size_t recordLookahead = 16;

// Asks for the arrays' entries of the record recordLookahead places after
// position i of order, the order the loop walks.
template <class... Arrays> inline void prefetchAhead(const std::vector<int> &order, std::size_t i, const Arrays &...arrays)
{
    if (i + recordLookahead >= order.size())
        return;
    const int record = order[i + recordLookahead];
    (
        [&](const auto &array) {
            if (record >= 0 && std::size_t(record) < array.size())
                __builtin_prefetch(array.data() + record);
        }(arrays),
        ...);
}

// The characters of a record's name (with the count its copies change),
// asked for once the name itself has come: half the lookahead later.
inline void prefetchNameAhead(const std::vector<int> &order, std::size_t i, const std::vector<QString> &names)
{
    if (i + recordLookahead / 2 >= order.size())
        return;
    const int record = order[i + recordLookahead / 2];
    if (record >= 0 && std::size_t(record) < names.size())
        __builtin_prefetch(names[std::size_t(record)].constData());
}
