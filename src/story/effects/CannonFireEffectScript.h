#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

/// A muzzle flash: its frames in turn over a swelling glow. It removes itself after the last.
class CannonFireEffectScript : public Component {
public:
    static void Describe(Fields<CannonFireEffectScript>& fields) {
        fields.Add("objs", &CannonFireEffectScript::m_objs).Add("sr", &CannonFireEffectScript::m_sr);
    }

private:
    void Awake() override;
    Task FramesCor();

    std::vector<Ref<Object>> m_objs;
    Ref<SpriteRenderer> m_sr;
};

}  // namespace hexfront
