/*
 * Parses JSON text straight into a `Value` from the parser's events, and writes one by way of the
 * library's own JSON type. `ValueBuilder` keeps the containers still open on a stack: scalars go
 * into the innermost one, and a container goes into its parent when it closes. A handler that
 * returns false ends the parse, and `ParseJson` then gives none.
 */
#include "engine/data/Json.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace hexfront {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a `Value` from the parser's events.
class ValueBuilder final : public Json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // The parser reports non-negative whole numbers as unsigned, so a plain 5 comes this way
        // and must end up as `std::int64_t`. From 9223372036854775808 on, the number becomes a
        // `double` and may lose digits.
        return std::in_range<std::int64_t>(number) ? Add(static_cast<std::int64_t>(number))
                                                   : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string& /*text*/) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t& /*bytes*/) override { return false; }

    bool start_array(std::size_t /*size*/) override { return Open(Value::List{}); }
    bool end_array() override { return Close(); }
    bool start_object(std::size_t /*size*/) override { return Open(Value::Map{}); }
    bool end_object() override { return Close(); }
    bool key(std::string& name) override {
        // Adds the member with a null value, which the next `Add` at this level fills in. Repeated
        // keys are not merged: each gets an entry.
        m_open.back().As<Value::Map>()->push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Json::exception& /*error*/) override {
        return false;
    }

    Value TakeResult() { return std::move(m_result); }

private:
    // Values are read and destroyed recursively, so a hostile text must not choose the depth.
    static constexpr std::size_t kDeepest = 128;

    bool Open(Value container) {
        m_open.push_back(std::move(container));
        // The 128th nested container is still accepted; the 129th ends the parse.
        return m_open.size() <= kDeepest;
    }

    // The container must leave the stack before `Add`, which then sees its parent on top. For
    // `{"a":[1]}` the list closes into "a", and the map then becomes the result.
    bool Close() {
        Value container = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Value value) {
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (auto* list = m_open.back().As<Value::List>()) {
            list->push_back(std::move(value));
        } else {
            // The last member is the one that `key` has just added.
            m_open.back().As<Value::Map>()->back().value = std::move(value);
        }
        return true;
    }

    Value::List m_open;
    Value m_result;
};

Json ToLibraryJson(const Value& value) {
    if (const auto* flag = value.As<bool>()) return *flag;
    if (const auto* whole = value.As<std::int64_t>()) return *whole;
    if (const auto* real = value.As<double>()) return *real;
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* list = value.As<Value::List>()) {
        Json array = Json::array();
        for (const Value& element : *list) array.push_back(ToLibraryJson(element));
        return array;
    }
    if (const auto* map = value.As<Value::Map>()) {
        Json object = Json::object();
        // The ordered JSON type keeps members in the order of insertion, so the text follows the
        // order of the map.
        for (const auto& [key, element] : *map) object[key] = ToLibraryJson(element);
        return object;
    }
    return nullptr;
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    ValueBuilder builder;
    // Text left over after the first complete value also fails the parse.
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

std::string WriteJson(const Value& value) {
    // An indent of -1 keeps everything on one line. Without `replace`, `dump` would throw on bytes
    // that are not UTF-8.
    return ToLibraryJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hexfront
