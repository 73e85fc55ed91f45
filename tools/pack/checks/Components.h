#pragma once

#include <string_view>
#include <vector>

#include "pack/Content.h"

namespace hexfront::pack {

/// The fields of each component of that name, on a written-out node and on all below it.
std::vector<const Value*> FindComponents(const Value& node, std::string_view component);

/// The same in every template and scene.
std::vector<const Value*> FindComponents(const Content& content, std::string_view component);

/// What a node or a component holds under `key`: the elements of a list, a single value, or nothing.
std::vector<const Value*> ValuesOf(const Value& map, std::string_view key);

}  // namespace hexfront::pack
