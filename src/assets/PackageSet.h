#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/Problem.h"
#include "engine/host/Archive.h"
#include "engine/scene/Links.h"

namespace hexfront {

/// A template that the game builds by its name, and the component that it takes from what it built.
struct NamedTemplate {
    std::string_view name;
    /// The component's registered name, for the problem that tells of its absence.
    std::string_view controller;
    bool (*carries)(const Object& root);
    /// It is the screen of that name in the scene table, and what it must carry is asked of the template that
    /// the screen's row points at.
    bool isScreen = false;
};

/// The component must stand on the template's root, where the game looks for it.
template <class T>
constexpr NamedTemplate Named(std::string_view name, std::string_view controller) {
    return {name, controller, &part::IsCarrying<T>};
}

/// The packages of one manifest, by their names.
using PackageSet = std::map<std::string, std::shared_ptr<const Archive>, std::less<>>;

/// What would keep the game from running on these packages, the same for the packer and the game: a package,
/// an atlas or a table that the game waits for and that is missing, a template or a table that does not read
/// or is far larger than any real one, a template that its strict build refuses, a screen of the scene table
/// without its template or (but for the loading picture) its controller, and a template of `named` that is
/// missing or lacks what the game takes from it. Empty when the game can run. Each problem's origin is
/// "package/entry".
///
/// The templates are built as the game builds them, in the running engine, which must have every component
/// registered; each is freed again as soon as it has been looked at, and nothing that was read is kept.
Problems CheckPackageSet(const PackageSet& packages, std::span<const NamedTemplate> named);

/// What `CheckPackageSet` asks of a set, in a line, so that a verdict kept from an earlier run holds only for
/// the same check: the bounds, `named`, and a revision that is raised whenever the check comes to ask more.
std::string PackageSetRules(std::span<const NamedTemplate> named);

}  // namespace hexfront
