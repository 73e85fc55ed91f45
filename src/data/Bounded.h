#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

// Indexes and sums that stay within their bounds, whatever numbers a file or a server has sent.
namespace hexfront {

/// The element at `index`, or null when there is none.
template <class List>
auto* ElementAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The element at `index`, or else zero, false or the empty text.
template <class List>
typename List::value_type ValueAt(const List& list, int index) {
    const auto* element = ElementAt(list, index);
    return element != nullptr ? *element : typename List::value_type{};
}

/// Does nothing when there is no element at `index`.
template <class List>
void SetAt(List& list, int index, const typename List::value_type& value) {
    if (auto* element = ElementAt(list, index)) *element = value;
}

/// The nearest number that an int can hold.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Drops the fraction and saturates.
inline int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// `percent` per cent of `value`, rounded toward zero.
inline int PercentOf(int value, int percent) {
    return Truncate(static_cast<float>(std::int64_t{value} * percent) / 100);
}

}  // namespace hexfront
