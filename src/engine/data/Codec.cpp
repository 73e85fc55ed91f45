/*
 * Turns flags, numbers, texts, vectors and colours into a `Value` and back. `PlainCodec` hands
 * each call to the `ReadPlain` or `WritePlain` overload for its type; vectors and colours go on
 * through `ReadParts` and `WriteParts`, which call the number overloads for their parts. A failed
 * read returns no status: it notes a problem in the `Reader`, and that is where callers must look.
 */
#include "engine/data/Codec.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

namespace hexfront {
namespace {

// When `value` holds no `T`, the problem is noted and `target` keeps what it had.
template <class T>
void ReadExactly(const Value& value, T& target, Reader& reader, std::string_view expected) {
    if (const T* found = value.As<T>()) {
        target = *found;
    } else {
        reader.Fail(value, expected);
    }
}

void ReadPlain(const Value& value, bool& target, Reader& reader) {
    ReadExactly(value, target, reader, "expected true or false");
}

void ReadPlain(const Value& value, std::string& target, Reader& reader) {
    ReadExactly(value, target, reader, "expected a text");
}

void ReadPlain(const Value& value, int& target, Reader& reader) {
    const auto* number = value.As<std::int64_t>();
    // The range is checked before the cast, so 3000000000 is refused instead of wrapping to a
    // negative `int`.
    if (number == nullptr || !std::in_range<int>(*number)) {
        return reader.Fail(value, "expected a whole number of at most 32 bits");
    }
    target = static_cast<int>(*number);
}

void ReadPlain(const Value& value, float& target, Reader& reader) {
    const auto* whole = value.As<std::int64_t>();
    const auto* real = value.As<double>();
    if (whole != nullptr) {
        // Whole numbers above 2^24 may be rounded: 16777217 becomes 16777216.
        target = static_cast<float>(*whole);
    } else if (real != nullptr && std::abs(*real) <= std::numeric_limits<float>::max()) {
        target = static_cast<float>(*real);
    } else {
        reader.Fail(value, "expected a number");
    }
}

/// Reads a list of at least `fewest` numbers, or a map by the one-letter `names`. Parts left out stay as they
/// are.
template <class Number>
void ReadParts(const Value& value, std::string_view names, std::initializer_list<Number*> parts,
               std::size_t fewest, Reader& reader) {
    if (const auto* list = value.As<Value::List>()) {
        if (list->size() < fewest || list->size() > parts.size()) {
            return reader.Fail(value, fmt::format("expected [{}]", fmt::join(names, ", ")));
        }
        // `parts` runs parallel to `names`. A `Vec3` given as `[1, 2]` gets x and y, and its z
        // stays.
        for (std::size_t i = 0; i < list->size(); ++i) ReadPlain((*list)[i], *parts.begin()[i], reader);
    } else if (const auto* map = value.As<Value::Map>()) {
        for (const auto& [key, element] : *map) {
            // The length is checked because `find` looks for substrings: in "xyz" it would find
            // both "xy" and an empty key at 0, and so write to x.
            const std::size_t i = key.size() == 1 ? names.find(key) : std::string_view::npos;
            if (i != std::string_view::npos) {
                ReadPlain(element, *parts.begin()[i], reader);
            } else if (reader.IsStrict()) {
                reader.Fail(element, fmt::format("unknown part \"{}\"", key));
            }
        }
    } else {
        // Read once into a local, so that a wrong value is noted once and not again for each part.
        Number all{};
        ReadPlain(value, all, reader);
        for (Number* part : parts) *part = all;
    }
}

template <class Number>
void ReadPlain(const Value& value, glm::vec<2, Number>& v, Reader& reader) {
    ReadParts(value, "xy", {&v.x, &v.y}, 2, reader);
}

void ReadPlain(const Value& value, Vec3& v, Reader& reader) {
    ReadParts(value, "xyz", {&v.x, &v.y, &v.z}, 2, reader);
}

void ReadPlain(const Value& value, Quat& q, Reader& reader) {
    ReadParts(value, "xyzw", {&q.x, &q.y, &q.z, &q.w}, 4, reader);
}

// Takes its text by value because it may append an opaque alpha. "#ffb92e" becomes "#ffb92eff",
// which gives the bytes 255, 185, 46 and 255.
std::optional<Color> ParseHexColor(std::string text) {
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    if (text.size() != std::string_view("#rrggbbaa").size() || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is not a hex digit, so only a parse that
    // reaches `end` used the whole text. Eight digits always fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

void ReadPlain(const Value& value, Color& c, Reader& reader) {
    const auto* text = value.As<std::string>();
    // Three parts are enough: `[r, g, b]` leaves the alpha as it was.
    if (text == nullptr) return ReadParts(value, "rgba", {&c.r, &c.g, &c.b, &c.a}, 3, reader);
    if (const std::optional<Color> color = ParseHexColor(*text)) {
        c = *color;
    } else {
        reader.Fail(value, "expected a colour such as \"#ffb92e\"");
    }
}

// The fallback for types that `Value` can be built from directly. Overloads that are not
// templates, such as the one for `float`, win over it.
template <class T>
Value WritePlain(const T& value) {
    return value;
}

/// Widens by way of the shortest decimal, so that 0.1 is not stored as 0.10000000149.
Value WritePlain(float value) {
    const std::string text = fmt::to_string(value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// The `WritePlain` overloads for single numbers must stand above this template. A later one for
// `float` would not be found here, and the fallback would be taken without a word.
template <class Number>
Value WriteParts(std::string_view names, std::initializer_list<Number> parts) {
    Value map;
    for (std::size_t i = 0; i < parts.size(); ++i) map.Set(names.substr(i, 1), WritePlain(parts.begin()[i]));
    return map;
}

template <class Number>
Value WritePlain(const glm::vec<2, Number>& v) {
    return WriteParts("xy", {v.x, v.y});
}

Value WritePlain(const Vec3& v) {
    return WriteParts("xyz", {v.x, v.y, v.z});
}

Value WritePlain(const Quat& q) {
    return WriteParts("xyzw", {q.x, q.y, q.z, q.w});
}

Value WritePlain(const Color& c) {
    return WriteParts("rgba", {c.r, c.g, c.b, c.a});
}

}  // namespace

template <class T>
void PlainCodec<T>::Read(const Value& value, T& target, Reader& reader) {
    ReadPlain(value, target, reader);
}

template <class T>
Value PlainCodec<T>::Write(const T& value) {
    return WritePlain(value);
}

// The member definitions are visible only in this file, so each type that `PlainValue` admits
// needs its line here, or its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec2i>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;

}  // namespace hexfront
