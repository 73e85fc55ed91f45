#pragma once

#include <array>
#include <optional>

#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"

namespace hexfront {

/// An object's transform as a template writes it.
struct Placement {
    /// A name such as `top-left` or `stretch`, a point `[x, y]`, or `[left, bottom, right, top]`, in
    /// fractions of the parent. Unless a pivot is given, it lies where the anchors do.
    struct Anchor {
        Rect fractions{Vec2(0.5F), Vec2(0.5F)};
    };

    /// Insets from stretched anchors: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
    struct Margin {
        Vec2 low{0};
        Vec2 high{0};
    };

    static void Describe(Fields<Placement>& fields);
    void ApplyTo(Transform& transform) const;

    /// Whether the size is below zero along an axis that the anchors do not stretch, which leaves nothing
    /// there to see or to tap. Along a stretched one it only takes from the parent's width.
    bool IsInsideOut() const;

    Anchor anchor;
    std::optional<Vec2> pivot;
    Vec3 position{0};
    Vec2 size{0};
    Margin margin;
    /// Degrees about x, y and z.
    Vec3 rotation{0};
    Vec3 scale{1};
};

}  // namespace hexfront
