#pragma once

#include <filesystem>

#include "engine/assets/Package.h"

namespace hexfront {

/// Opens a package of the cache, and reads every UI template and master table in it at once, through the same
/// loaders that the screens and the tables use later. Null when the file is not a package, and also, with an
/// error line that names the entry, when one of those does not read: a package that does not open is a failed
/// download, which the player is asked to try again, while a template or a table that never comes leaves the
/// game without a way on. What was read stays with the package, so nothing is read twice.
PackagePtr OpenReadablePackage(const std::filesystem::path& file);

}  // namespace hexfront
