#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/draw/DrawList.h"
#include "engine/world/Triggers.h"
#include "engine/world/WorldPainter.h"

namespace hexfront {

class WorldRenderer;

/// Steps the triggers, and draws what the cameras see.
class WorldSystem : public Service<WorldSystem> {
public:
    void FixedStep() { m_triggers.Step(); }
    /// The cameras paint in the order of their creation.
    void Draw(DrawList& list);

    /// Effects roll dice of their own, so that retouching one never changes how a battle goes.
    std::uint32_t NextEffectSeed() { return ++m_effectCount; }

private:
    struct Part {
        const WorldRenderer* renderer;
        int index;
        Affine toView;
    };

    /// A part's place in the painting order; the members count in turn.
    struct Rank {
        int order;
        float nearness;
        int group;
        int orderInGroup;
        std::uint32_t part;

        auto operator<=>(const Rank&) const = default;
    };

    void Queue(const WorldRenderer& renderer);

    Triggers m_triggers;
    WorldPainter m_painter;
    std::vector<Part> m_parts;
    std::vector<Rank> m_ranks;
    std::uint32_t m_effectCount = 0;
};

void RegisterWorldComponents();

}  // namespace hexfront
