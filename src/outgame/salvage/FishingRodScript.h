#pragma once

#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

/// The rod of the fishing scene: it sways, strains at a bite, and pulls out the finds of a pending draw.
class FishingRodScript : public Component {
public:
    static void Describe(Fields<FishingRodScript>& fields);

    /// Begins the catch. The second time, it opens the salvage screen.
    void Do();

private:
    void Update() override;
    void PullOut(float tremble);
    void LandCatch();
    void PlaceFloat();

    /// The line, which hangs from the rod's tip.
    Ref<Object> m_threadTransform;
    Ref<SpriteRenderer> m_floatSprite;
    Ref<SpriteRenderer> m_threadSprite;
    /// The height of the water.
    float m_floatY = -1.35F;
    float m_elapsedTime = 0;
    /// The hidden original of the finds, and where they appear.
    Ref<Object> m_item;
    Ref<Object> m_objPos;
    bool m_isDoing = false;
    bool m_isHit = false;
};

}  // namespace hexfront
