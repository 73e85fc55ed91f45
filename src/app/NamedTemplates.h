#pragma once

#include <span>

#include "assets/PackageSet.h"

namespace hexfront {

/// Every template that the game's code builds by its name, with the component that it takes from it.
std::span<const NamedTemplate> TemplatesBuiltByName();

}  // namespace hexfront
