/*
 * Does colour arithmetic in floats and converts to and from bytes. Operators work on all four
 * channels, opacity included, and do not clamp, so sums and differences may leave 0 to 1 until
 * Color32::From brings them back.
 */
#pragma once

#include <cstdint>

namespace hexfront {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        // 51 becomes 0.2, and From turns that back into 51.
        const auto fraction = [](int byte) { return static_cast<float>(byte) / 255; };
        return {fraction(red), fraction(green), fraction(blue), fraction(alpha)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as the renderer takes it.
struct Color32 {
    // The default here is transparent black, whereas a default Color is opaque white.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 From(Color color) {
        const auto byte = [](float v) {
            // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Values from 1
            // up give 255, and NaN fails the first test and gives 0, so the cast stays in range.
            return static_cast<std::uint8_t>(v > 0 ? (v < 1 ? v * 255 + 0.5F : 255) : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Color32&) const = default;
};

}  // namespace hexfront
