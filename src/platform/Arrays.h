#pragma once
// Checked array and reference helpers. The program's arrays are sized by
// their upper bound ("upper bound n" = n + 1 elements); every access that could
// come from a file, a count or a stale window goes through these, so a bad
// index is an OutOfBoundsException and never undefined behaviour.

#include "platform/Exceptions.h"

#include <cstddef>
#include <memory>
#include <vector>

// Resizes v to upper bound n (n + 1 elements). An upper bound of -1 empties
// the array; anything below that is refused.
template <typename T>
void redim(std::vector<T> &v, long long n)
{
    if (n < -1)
        throw OutOfBoundsException(QStringLiteral("redim to a negative upper bound %1").arg(n));
    v.resize(static_cast<std::size_t>(n + 1));
}

// The upper bound of v: its size minus one (-1 when empty).
template <typename T>
long long ubound(const std::vector<T> &v)
{
    return static_cast<long long>(v.size()) - 1;
}

[[noreturn]] inline void throwOutOfBounds(long long index, std::size_t size)
{
    throw OutOfBoundsException(QStringLiteral("index %1 outside 0..%2").arg(index).arg(static_cast<long long>(size) - 1));
}

// Element i of v, checked.
template <typename T>
T &at(std::vector<T> &v, long long i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throwOutOfBounds(i, v.size());
    return v[static_cast<std::size_t>(i)];
}

template <typename T>
const T &at(const std::vector<T> &v, long long i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throwOutOfBounds(i, v.size());
    return v[static_cast<std::size_t>(i)];
}

// The object behind a shared pointer; a nil pointer is a NilObjectException.
template <typename T>
T &deref(const std::shared_ptr<T> &p)
{
    if (!p)
        throw NilObjectException();
    return *p;
}

template <typename T>
T &deref(T *p)
{
    if (!p)
        throw NilObjectException();
    return *p;
}
