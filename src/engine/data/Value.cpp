/*
 * Builds data nodes from plain C++ values and finds or sets members by key. A map is a vector
 * scanned from the front, so the first of two equal keys wins.
 */
#include "engine/data/Value.h"

#include <algorithm>
#include <utility>

namespace hexfront {

Value::Value() = default;
Value::Value(bool flag) : m_data(flag) {}
// Widened because there is no `int` alternative: `As<std::int64_t>()` finds it.
Value::Value(int number) : m_data(std::int64_t{number}) {}
Value::Value(std::int64_t number) : m_data(number) {}
Value::Value(double number) : m_data(number) {}
Value::Value(const char* text) : m_data(std::string(text)) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(List list) : m_data(std::move(list)) {}
Value::Value(Map map) : m_data(std::move(map)) {}

const Value* Value::Find(std::string_view key) const {
    const Map* map = As<Map>();
    if (map == nullptr) return nullptr;
    const auto member = std::ranges::find(*map, key, &Member::key);
    return member != map->end() ? &member->value : nullptr;
}

Value* Value::Find(std::string_view key) {
    // `std::as_const` picks the const overload; without it this would call itself forever.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);
    if (As<Map>() == nullptr) m_data = Map{};
    // The reference points into the vector, so a later append may invalidate it.
    return As<Map>()->emplace_back(Member{std::string(key), std::move(value)}).value;
}

}  // namespace hexfront
