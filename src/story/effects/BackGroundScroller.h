#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

/// An endless strip of one picture. Its children are the tiles, each with a sprite renderer; one that has
/// passed goes to the far end.
class BackGroundScroller : public Component {
public:
    static void Describe(Fields<BackGroundScroller>& fields);

    /// Shows the picture on every tile, and lays the strip out anew.
    void SetSprite(const SpritePtr& sprite);

    /// The way in which the tiles move along x. The strip lies the other way.
    float GetFrontNorm() const { return m_isFrontRight ? -1 : 1; }

private:
    void Awake() override;
    void Update() override;

    /// World units a second.
    float m_speed = 2;
    bool m_isFrontRight = true;
    SpritePtr m_sprite;
    std::vector<Ref<SpriteRenderer>> m_srs;
    /// The tile at the far end.
    Ref<Object> m_lastTransform;
};

}  // namespace hexfront
