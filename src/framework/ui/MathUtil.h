#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hexfront {

namespace MathUtil {

/// How many decimal digits the value has; 1 for zero and below.
constexpr int GetDigit(int value) {
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

/// The decimal digits `m` to `n` of the value as a number, counting from 0 at the units. It keeps the sign.
constexpr int GetDigits(int value, int m, int n) {
    const auto powerOfTen = [](int exponent) {
        constexpr int kBeyondAnyInt = 10;
        std::int64_t power = 1;
        for (int i = 0; i < std::min(exponent, kBeyondAnyInt); ++i) power *= 10;
        return power;
    };
    return static_cast<int>(value % powerOfTen(n + 1) / powerOfTen(m));
}

}  // namespace MathUtil

namespace Math {

/// The lowest int, which has no opposite, gives the highest.
constexpr int Abs(int v) {
    return v < 0 ? -std::max(v, -std::numeric_limits<int>::max()) : v;
}

constexpr float Abs(float v) {
    return v < 0 ? -v : v;
}

}  // namespace Math

}  // namespace hexfront
