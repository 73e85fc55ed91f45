#pragma once

#include "engine/core/Geometry.h"

namespace hexfront {

// The sides by which any component hears of the pointer. An event goes to the object that was hit or else to
// its nearest ancestor that has a running component with the side, and there to the first such component.

/// Positions are screen pixels from the lower left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Whether a release now would be a click.
    bool isOverPressed = false;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Every later frame of the press.
    virtual void OnPointerHold(const PointerEvent& /*event*/) {}
    /// The press is over: released, cancelled, or turned into the drag of another object.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was released over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// While it does not, drags go to the next handler up the tree.
    virtual bool TakesDrags() const { return true; }
    /// The pointer is down, and may or may not go on to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    /// The pointer has moved too far for a tap.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Every frame of the drag, the first and the last included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// y is positive away from the player.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Narrows where the pointer hits its object and everything below.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace hexfront
