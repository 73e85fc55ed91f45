#pragma once

#include <span>

#include "assets/PackageSet.h"

namespace hexfront {

/// Every template that the game builds by its name, each with what the code takes from what it built: the
/// shared panels of the boot, the screens of the scene table, the dialogs and the adverts.
std::span<const NamedTemplate> TemplatesBuiltByName();

}  // namespace hexfront
