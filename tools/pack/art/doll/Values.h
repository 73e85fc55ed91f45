#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hexfront::pack::doll {

/// What a look chooses, by name: `hat` is "beret", `hair` is "#f5ac54".
using Values = std::map<std::string, std::string, std::less<>>;

/// `text` with each `{name}` replaced by its value, which may hold further names; `overrides` are asked
/// first. Empty when a name has no value, or is defined by itself.
std::optional<std::string> Fill(std::string_view text, const Values& values, const Values& overrides = {});

/// Sets the values of a list such as "bob: 8; tilt: -4".
void Assign(std::string_view list, Values& values);

}  // namespace hexfront::pack::doll
