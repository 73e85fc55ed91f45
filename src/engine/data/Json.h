#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"

namespace hexfront {

/// None when the text is not JSON, or is nested deeper than any record of ours.
std::optional<Value> ParseJson(std::string_view text);

/// One line of JSON. Bytes that are not UTF-8 become replacement characters.
std::string WriteJson(const Value& value);

/// Reads a record. Members that the text lacks keep their defaults and unknown ones are passed over; none
/// when the text is not a JSON object or a member is of the wrong kind.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    const std::optional<Value> value = ParseJson(text);
    if (!value) return std::nullopt;
    std::optional<T> record(std::in_place);
    Reader reader{.mode = Reader::Mode::Lenient};
    Codec<T>::Read(*value, *record, reader);
    if (!reader.problems.empty()) record.reset();
    return record;
}

/// Writes a record's fields in the order of its `Describe`.
template <class T>
std::string ToJson(const T& record) {
    return WriteJson(Codec<T>::Write(record));
}

}  // namespace hexfront
