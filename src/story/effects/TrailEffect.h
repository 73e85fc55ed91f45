#pragma once

#include "data/MapPos.h"
#include "engine/Prelude.h"

namespace hexfront {

/// Creeps from the board's first cell to the one above it.
class TrailEffect : public Component {
    void Awake() override {
        constexpr float kSeconds = 5;
        const Vec3 start{MapPosTranslateUtil::To3DPos(0, 0), 0};
        const Vec3 end{MapPosTranslateUtil::To3DPos(0, 1), 0};
        Run(Tween(kSeconds,
                  [this, start, end](float t) { GetObject().SetLocalPosition(Lerp(start, end, t)); }));
    }
};

}  // namespace hexfront
