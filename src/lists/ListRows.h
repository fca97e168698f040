#pragma once
// Checked reads of the record store for the list rows: a document whose
// arrays or category numbers disagree with its counts lists blanks and
// "No Category" rather than failing.

#include <QString>

#include <memory>
#include <vector>

namespace ListRows {

template <class T> T at(const std::vector<T> &v, int i)
{
    return i >= 0 && i < int(v.size()) ? v[std::size_t(i)] : T();
}

// What element i points at, without copying the shared pointer; null outside v.
template <class T> const T *pointerAt(const std::vector<std::shared_ptr<T>> &v, int i)
{
    return i >= 0 && i < int(v.size()) ? v[std::size_t(i)].get() : nullptr;
}

// The name of category n, the name of category 0 for a number outside the table.
inline QString categoryName(const std::vector<QString> &names, int n)
{
    if (n >= 0 && n < int(names.size()))
        return names[std::size_t(n)];
    return names.empty() ? QString() : names.front();
}

} // namespace ListRows
