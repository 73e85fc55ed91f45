#pragma once

#include <string>

#include "engine/Prelude.h"

namespace hexfront {

/// What `--scene` does: once start-up is over, it loads the save and opens a screen or an engine scene in
/// place of the title.
class SceneShortcut : public Component {
public:
    /// Throws a `platform::StartupError` when `name` is neither.
    static void Arm(const std::string& name);

    /// Whether one is still waiting for its turn.
    static bool IsPending() { return static_cast<bool>(s_pending); }

private:
    Task OpenCor(std::string name);

    static inline Ref<SceneShortcut> s_pending;
};

}  // namespace hexfront
