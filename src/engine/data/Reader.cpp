/*
 * Collects problems without stopping the read, each with the origin of the value at fault.
 */
#include "engine/data/Reader.h"

#include <utility>

#include <fmt/core.h>

namespace hexfront {

void Reader::Fail(const Value& value, std::string_view reason) {
    problems.push_back(
        {value.origin, field.empty() ? std::string(reason) : fmt::format("{}: {}", field, reason)});
}

void Reader::FailField(const Value& fields, std::string_view name, std::string_view reason) {
    const Value* written = fields.Find(name);
    const std::string_view outer = std::exchange(field, name);
    // A field that is not written has no place of its own, so the problem is put at the map.
    Fail(written != nullptr ? *written : fields, reason);
    field = outer;
}

}  // namespace hexfront
