#pragma once

#include "engine/ui/Widget.h"

namespace hexfront {

/// Cuts its object and everything below to the object's rectangle, for the eye and for the pointer. The cut
/// stays upright on a turned object.
class RectClip : public Widget {
public:
    void Influence(UiView& view) const override {
        const Rect bounds = view.Bounds(view.rect);
        view.clip = view.clip.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
    }
};

}  // namespace hexfront
