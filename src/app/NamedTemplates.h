#pragma once

#include <span>

#include "assets/PackageSet.h"

namespace hexfront {

/// Every template that the game builds by its name, each with what the code takes from what it built: the
/// shared panels of the boot, the dialogs, the adverts, the start screen, the hub and the battle with its
/// board. The other screens of the scene table need only the loader's controller, which the check asks of
/// each of them itself.
std::span<const NamedTemplate> TemplatesBuiltByName();

}  // namespace hexfront
