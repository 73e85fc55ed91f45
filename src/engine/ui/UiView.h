#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace hexfront {

class Transform;

/// A line around a text or a picture. Its width is in the object's own units.
struct Stroke {
    float width = 0;
    Color color = kBlack;
};

/// How one object appears on the screen, given all that lies above it in its tree. The UI is seen straight
/// on, without perspective.
struct UiView {
    /// The view of an object by its transforms alone: neither clipped nor tinted.
    static UiView Of(const Transform& transform);

    UiView Enter(const Transform& child) const;

    Vec2 ToScreen(Vec2 local) const {
        return Vec2(toScreen.origin) + Vec2(toScreen.x) * local.x + Vec2(toScreen.y) * local.y;
    }
    /// None when the object is seen edge on, or scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screen) const;

    /// The upright screen rectangle around a local one.
    Rect Bounds(const Rect& local) const;
    bool Covers(Vec2 screen) const;

    /// Screen pixels to a local unit, along each of the object's axes.
    Vec2 PixelScale() const { return {length(Vec2(toScreen.x)), length(Vec2(toScreen.y))}; }
    /// Not turned, though perhaps mirrored.
    bool IsUpright() const;
    /// Whether any of a local rectangle would reach the screen.
    bool Shows(const Rect& local) const { return tint.a > 0 && !Bounds(local).Intersection(clip).IsEmpty(); }

    Affine toScreen;
    /// In the object's own space.
    Rect rect;
    /// In screen pixels.
    Rect clip;
    /// Multiplies the colour of everything drawn.
    Color tint = kWhite;
    /// Screen pixels to a canvas unit.
    float canvasScale = 1;
    /// For this object alone; its children start without.
    Stroke outline;
    bool takesPointer = true;
};

}  // namespace hexfront
