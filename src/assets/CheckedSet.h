#pragma once

#include <span>
#include <string>

#include "assets/Manifest.h"
#include "assets/PackageSet.h"

namespace hexfront {

/// What the cache remembers of the package set of a manifest: that this version of the game checked it, by
/// the same rules, and found that it can run on it. A set is checked as it enters the cache, and again only
/// by another version of the game or of the check; the size and checksum of each cached file are still
/// compared at every start.
class CheckedSet {
public:
    CheckedSet(const Manifest& manifest, std::span<const NamedTemplate> named);

    bool IsKept() const;
    /// A verdict that cannot be written only costs the next start a check.
    void Keep() const;
    static void Forget();

private:
    std::string m_identity;
};

}  // namespace hexfront
