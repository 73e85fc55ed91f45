#pragma once

#include "engine/Prelude.h"

namespace hexfront {

/// Rattles the battle's camera. However the shakes overlap, it comes back to where it rests.
class CameraShake : public Component {
public:
    static Ref<CameraShake> GetInstance() { return s_instance; }

    void Shake(float duration, float magnitude) { Run(ShakeCor(duration, magnitude)); }

    static inline Ref<CameraShake> s_instance;

private:
    void Awake() override {
        s_instance = this;
        m_rest = GetObject().LocalPosition();
    }

    Task ShakeCor(float duration, float magnitude) {
        co_await Tween(duration, [this, magnitude](float /*progress*/) {
            const Vec3 jolt{Random::Range(-1.F, 1.F), Random::Range(-1.F, 1.F), 0};
            GetObject().SetLocalPosition(m_rest + jolt * magnitude);
        });
        GetObject().SetLocalPosition(m_rest);
    }

    Vec3 m_rest{0};
};

}  // namespace hexfront
