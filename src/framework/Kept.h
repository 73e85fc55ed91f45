#pragma once

#include "engine/scene/Object.h"

namespace hexfront {

/// For the `Awake` of a manager that outlives the screens. The first copy becomes `instance` and is kept
/// across scenes; a further one destroys its own object and gets false.
template <class T>
bool KeepAsOnly(T& manager, Ref<T>& instance) {
    if (instance) {
        manager.GetObject().Destroy();
        return false;
    }
    instance = &manager;
    manager.GetObject().KeepAcrossScenes();
    return true;
}

}  // namespace hexfront
