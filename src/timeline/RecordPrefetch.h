#pragma once
// A window reads its records' arrays in time order, which is no order in
// memory: each of a hundred thousand reads waits for main memory unless
// the record is asked for a few records ahead. Only a hint: nothing is
// read, and a record past an array's end is not asked for.

#include <QString>

#include <cstddef>
#include <vector>

inline constexpr int recordLookahead = 16;

template <class... Arrays> inline void prefetchRecord(int record, const Arrays &...arrays)
{
    (
        [&](const auto &array) {
            if (record >= 0 && std::size_t(record) < array.size())
                __builtin_prefetch(array.data() + record);
        }(arrays),
        ...);
}

// The characters of a record's name (with the count its copies change),
// asked for once the name itself has come: half the lookahead later.
inline void prefetchName(int record, const std::vector<QString> &names)
{
    if (record >= 0 && std::size_t(record) < names.size())
        __builtin_prefetch(names[std::size_t(record)].constData());
}
