#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace hexfront {

/// Pairs the objects and components of a tree that is being cloned with their copies.
class CloneMap {
public:
    void Add(const Referent& original, Referent& copy) { m_copies.emplace(&original, &copy); }

    /// The copy of the handle's target, or the handle as it is when it points out of the tree.
    template <class T>
    Ref<T> Follow(Ref<T> original) const {
        const auto pair = m_copies.find(original.Get());
        return pair != m_copies.end() ? static_cast<T*>(pair->second) : original;
    }

private:
    std::unordered_map<const Referent*, Referent*> m_copies;
};

}  // namespace hexfront
