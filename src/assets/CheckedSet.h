#pragma once

#include <string>

#include "assets/Manifest.h"

namespace hexfront {

/// What the cache remembers of the package set of a manifest: that this version of the game checked it and
/// found that it can run on it. A set is checked as it enters the cache, and again only by another version of
/// the game; the size and checksum of each cached file are still compared at every start.
class CheckedSet {
public:
    explicit CheckedSet(const Manifest& manifest);

    bool IsKept() const;
    /// A verdict that cannot be written only costs the next start a check.
    void Keep() const;
    static void Forget();

private:
    std::string m_identity;
};

}  // namespace hexfront
