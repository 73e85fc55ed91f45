#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of enumerators, read from the compiler so that no list can fall out of step with its enum. It
// covers scoped enums whose values lie from -1 to 62.
namespace hexfront {
namespace detail {

inline constexpr int kLowestEnumValue = -1;
inline constexpr std::size_t kEnumValueCount = 64;

template <auto kValue>
consteval std::string_view EnumeratorName() {
    // The signature ends in "[kValue = Side::Left]", or in "[kValue = (Side)7]" for a value without a name.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(": )") + 1);
    return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? std::string_view{} : name;
}

template <class E>
inline constexpr auto kEnumNames = []<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    return std::array{EnumeratorName<static_cast<E>(static_cast<int>(kIndex) + kLowestEnumValue)>()...};
}(std::make_index_sequence<kEnumValueCount>{});

}  // namespace detail

/// The enumerator's name, or the empty text for a value that has none.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value) - static_cast<std::size_t>(detail::kLowestEnumValue);
    return index < detail::kEnumValueCount ? detail::kEnumNames<E>[index] : std::string_view{};
}

/// The enumerator of exactly this name.
template <class E>
    requires std::is_enum_v<E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < detail::kEnumValueCount && !name.empty(); ++i) {
        if (detail::kEnumNames<E>[i] == name)
            return static_cast<E>(static_cast<int>(i) + detail::kLowestEnumValue);
    }
    return std::nullopt;
}

}  // namespace hexfront
