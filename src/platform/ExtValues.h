#pragma once
// The Boost numbers behind ExtInteger and ExtFloat, for the few files that
// do their arithmetic; the rest of the program sees only the two classes.

#include "platform/ExtFloat.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <new>

using ExtIntegerValue = boost::multiprecision::cpp_int;
using ExtFloatValue = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<104, boost::multiprecision::digit_base_2>,
    boost::multiprecision::et_off>;

struct ExtValues {
    static ExtIntegerValue &of(ExtInteger &x) { return *std::launder(reinterpret_cast<ExtIntegerValue *>(x.m_storage)); }
    static const ExtIntegerValue &of(const ExtInteger &x)
    {
        return *std::launder(reinterpret_cast<const ExtIntegerValue *>(x.m_storage));
    }
    static ExtFloatValue &of(ExtFloat &x) { return *std::launder(reinterpret_cast<ExtFloatValue *>(x.m_storage)); }
    static const ExtFloatValue &of(const ExtFloat &x)
    {
        return *std::launder(reinterpret_cast<const ExtFloatValue *>(x.m_storage));
    }

    static ExtInteger integer(ExtIntegerValue v)
    {
        ExtInteger r;
        of(r) = std::move(v);
        return r;
    }
    static ExtFloat real(const ExtFloatValue &v)
    {
        ExtFloat r;
        of(r) = v;
        return r;
    }

    // The classes reserve room for these numbers without seeing their type.
    static void check()
    {
        static_assert(sizeof(ExtIntegerValue) <= sizeof(ExtInteger::m_storage));
        static_assert(alignof(ExtIntegerValue) <= alignof(ExtInteger));
        static_assert(sizeof(ExtFloatValue) <= sizeof(ExtFloat::m_storage));
        static_assert(alignof(ExtFloatValue) <= alignof(ExtFloat));
    }
};
