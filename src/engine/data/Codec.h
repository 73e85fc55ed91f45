#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Strings.h"
#include "engine/data/Reader.h"

namespace hexfront {

class CloneMap;

/// How a field of type `T` travels as a `Value`. A specialisation has
///
///     static void Read(const Value&, T&, Reader&);
///     static Value Write(const T&);               if records can store it
///     static void Rebind(T&, const CloneMap&);    if it points at objects, and must follow them into a copy
template <class T>
struct Codec;

template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };

/// A field that points at something the code goes on to use: an object, a component or a template. In a
/// strict read one left empty is a mistake, unless its record says that it may be (`Fields::MayBeEmpty`).
template <class T>
concept Pointing = requires(const T& value) {
    { Codec<T>::IsEmpty(value) } -> std::same_as<bool>;
};

template <class T>
concept PointingList = requires { typename T::value_type; } && Pointing<typename T::value_type>;

/// Whether a pointing field, or a list of them, points at nothing anywhere.
template <class T>
bool PointsAtNothing(const T& value) {
    if constexpr (Pointing<T>) {
        return Codec<T>::IsEmpty(value);
    } else if constexpr (PointingList<T>) {
        return std::ranges::any_of(
            value, [](const auto& each) { return Codec<typename T::value_type>::IsEmpty(each); });
    } else {
        return false;
    }
}

template <class T>
void ReadValue(const Value& value, T& target, Reader& reader) {
    if (!value.IsNull() || reader.IsStrict()) Codec<T>::Read(value, target, reader);
}

template <class T>
void Rebind(T& value, const CloneMap& copies) {
    if constexpr (requires { Codec<T>::Rebind(value, copies); }) Codec<T>::Rebind(value, copies);
}

/// The types whose codecs are written out in Codec.cpp. A vector is `[x, y]` or `{x: , y: }`, and one number
/// stands for all of its parts; a colour is "#rrggbb", "#rrggbbaa" or `[r, g, b, a]` from 0 to 1.
template <class T>
concept PlainValue = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                     std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2i> ||
                     std::is_same_v<T, Vec3> || std::is_same_v<T, Quat> || std::is_same_v<T, Color>;

template <class T>
struct PlainCodec {
    static void Read(const Value& value, T& target, Reader& reader);
    static Value Write(const T& value);
};

template <PlainValue T>
struct Codec<T> : PlainCodec<T> {};

/// An enumerator is read from its name or its number, and written as its number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Value& value, E& target, Reader& reader) {
        std::optional<E> found;
        if (const auto* name = value.As<std::string>()) found = ParseEnum<E>(*name);
        if (const auto* number = value.As<std::int64_t>(); number && *number == static_cast<int>(*number)) {
            const auto candidate = static_cast<E>(*number);
            if (!reader.IsStrict() || !EnumName(candidate).empty()) found = candidate;
        }
        if (found) {
            target = *found;
            return;
        }
        std::string reason = "expected one of";
        for (const std::string_view name : detail::kEnumNames<E>) {
            if (!name.empty()) reason.append(" ").append(name);
        }
        reader.Fail(value, reason);
    }

    static Value Write(E value) { return static_cast<int>(value); }
};

namespace detail {

template <class Container, class T = typename Container::value_type>
struct ListCodec {
    static Value Write(const Container& items)
        requires Writable<T>
    {
        Value::List list;
        list.reserve(items.size());
        for (const auto& item : items) list.push_back(Codec<T>::Write(item));
        return list;
    }

    static void Rebind(Container& items, const CloneMap& copies) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& item : items) hexfront::Rebind(item, copies);
        }
    }
};

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& target, Reader& reader) {
        const auto* list = value.As<Value::List>();
        if (list == nullptr) return reader.Fail(value, "expected a list");
        target.clear();
        target.reserve(list->size());
        for (const Value& element : *list) {
            T item{};
            ReadValue(element, item, reader);
            target.push_back(std::move(item));
        }
    }
};

/// An array keeps its length whatever was stored: missing elements keep their defaults, surplus ones are
/// dropped.
template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> : detail::ListCodec<std::array<T, kSize>> {
    static void Read(const Value& value, std::array<T, kSize>& target, Reader& reader) {
        const auto* list = value.As<Value::List>();
        if (list == nullptr || (list->size() != kSize && reader.IsStrict())) {
            return reader.Fail(value, "expected a list of " + std::to_string(kSize));
        }
        for (std::size_t i = 0; i < std::min(kSize, list->size()); ++i)
            ReadValue((*list)[i], target[i], reader);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target, Reader& reader) {
        if (value.IsNull()) return target.reset();
        Codec<T>::Read(value, target.emplace(), reader);
    }

    static Value Write(const std::optional<T>& value)
        requires Writable<T>
    {
        return value ? Codec<T>::Write(*value) : Value{};
    }

    static void Rebind(std::optional<T>& value, const CloneMap& copies) {
        if (value) hexfront::Rebind(*value, copies);
    }
};

/// A map's keys are texts or whole numbers.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(const Value& value, std::map<Key, T, Compare>& target, Reader& reader) {
        const auto* map = value.As<Value::Map>();
        if (map == nullptr) return reader.Fail(value, "expected a map");
        target.clear();
        for (const auto& [key, element] : *map) {
            if constexpr (std::is_same_v<Key, std::string>) {
                ReadValue(element, target[key], reader);
            } else if (const std::optional<int> number = ParseInt(key)) {
                ReadValue(element, target[*number], reader);
            } else {
                reader.Fail(element, "expected a whole number as the key");
            }
        }
    }

    static Value Write(const std::map<Key, T, Compare>& items)
        requires Writable<T>
    {
        Value::Map map;
        for (const auto& [key, item] : items) {
            if constexpr (std::is_same_v<Key, std::string>) {
                map.push_back({key, Codec<T>::Write(item)});
            } else {
                map.push_back({std::to_string(key), Codec<T>::Write(item)});
            }
        }
        return map;
    }

    static void Rebind(std::map<Key, T, Compare>& items, const CloneMap& copies) {
        for (auto& entry : items) hexfront::Rebind(entry.second, copies);
    }
};

}  // namespace hexfront
