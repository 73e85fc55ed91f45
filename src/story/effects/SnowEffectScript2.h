#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// A flake that stays where it is and slowly melts away.
class SnowEffectScript2 : public Component {
public:
    static void Describe(Fields<SnowEffectScript2>& fields) {
        fields.Add("image", &SnowEffectScript2::m_image);
    }

protected:
    /// Shrinks the flake from `scale` to nothing, and removes the effect.
    Task MeltCor(float scale, float seconds) {
        co_await Tween(seconds,
                       [this, scale](float t) { m_image->GetObject().SetLocalScale(scale * (1 - t)); });
        GetObject().Destroy();
    }

private:
    void Awake() override { Run(MeltCor(1, 10)); }

    Ref<Image> m_image;
};

}  // namespace hexfront
