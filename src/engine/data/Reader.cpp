#include "engine/data/Reader.h"

#include <fmt/core.h>

namespace hexfront {

void Reader::Fail(const Value& value, std::string_view reason) {
    problems.push_back(
        {value.origin, field.empty() ? std::string(reason) : fmt::format("{}: {}", field, reason)});
}

}  // namespace hexfront
