#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Canvas.h"

namespace hexfront {

/// Nudges a pop-up that was opened near an edge back inside the canvas.
class KeepOnScreen : public Component {
    void Start() override {
        constexpr float kMargin = 12;
        const Rect rect = GetObject().LocalRect();
        const Vec2 position = GetObject().WorldPosition();
        const Vec2 inside =
            glm::min(glm::max(position, kMargin - rect.min), Canvas::Size() - kMargin - rect.max);
        GetObject().SetWorldPosition({inside, 0});
    }
};

}  // namespace hexfront
