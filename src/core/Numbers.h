#pragma once
// Arithmetic on stored values that never overflows: a value that would pass its type's limit stops at
// the limit instead, and an amount the player typed is read as a checked 64-bit integer.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace num {

template <class T>
T 饱和加(T a, T b) {
    T r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <class T>
T 饱和减(T a, T b) {
    T r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <class T>
T 饱和乘(T a, T b) {
    T r;
    if (__builtin_mul_overflow(a, b, &r)) {
        return ((a < 0) != (b < 0)) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return r;
}

// Reads an amount typed into a field: ASCII digits and nothing else (no sign, space, point or
// exponent), must fit a signed 64-bit integer, and must be above 0. Anything else, the empty field
// included, gives nothing: a field is refused as a whole rather than read for the digits it holds, so
// the amount used is always the one the player sees.
std::optional<int64_t> 读取数额(std::string_view txt);

// The same, but any integer that fits (0 and negatives included); nothing for non-numbers.
std::optional<int64_t> 读取整数(std::string_view txt);

}  // namespace num
