#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace hexfront {

/// What one running game remembers across its restarts. It sits on a kept object of its own, apart from the
/// persistent layer that a restart replaces, and goes with the game: the next game begins without it.
class GameRun : public Component {
public:
    /// The running game's, made when first asked for.
    static GameRun& Get();

    /// The resource version that the game last restarted for.
    std::optional<int> m_restartedForResources;

private:
    static inline Ref<GameRun> s_instance;
};

}  // namespace hexfront
