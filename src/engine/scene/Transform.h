#pragma once

#include "engine/core/Geometry.h"

namespace hexfront {

/// Where an object is, and the rectangle it covers. The rectangle hangs from two anchors in its parent's and
/// turns about its pivot. Things in the world leave it empty, and are then placed by position alone.
///
/// Under a canvas, world space is the canvas: its units, counted from its lower left corner.
class Transform {
public:
    /// The pivot's place in the parent's space.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_anchoredPosition.z)); }

    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation) { m_rotation = rotation; }
    /// Turns about z alone, anticlockwise.
    void SetAngle(float degrees) { m_rotation = Euler(0, 0, degrees); }

    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale) { m_scale = scale; }
    void SetLocalScale(float scale) { m_scale = Vec3(scale); }

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    /// The product of the scales up the tree; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_anchoredPosition = Vec3(position, m_anchoredPosition.z); }

    /// Fractions of the parent's rectangle. Anchors that lie apart stretch the rectangle with it.
    Rect Anchors() const { return m_anchors; }
    void SetAnchors(Rect anchors) { m_anchors = anchors; }

    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }

    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta) { m_sizeDelta = delta; }

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);

    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    Affine LocalToWorld() const;

    /// The same two for a walk down the tree, which knows the parent's rectangle already.
    Rect RectWithin(const Rect& parent) const {
        const Vec2 size = parent.Size() * m_anchors.Size() + m_sizeDelta;
        return {-size * m_pivot, size - size * m_pivot};
    }
    Affine LocalToParent(const Rect& parent) const {
        return Affine::From(m_anchoredPosition + AnchorPoint(parent), m_rotation, m_scale);
    }

protected:
    void SetParentTransform(const Transform* parent) { m_parent = parent; }

private:
    Rect ParentRect() const { return m_parent != nullptr ? m_parent->LocalRect() : Rect{}; }
    Vec3 AnchorPoint(const Rect& parent) const { return {parent.At(m_anchors.At(m_pivot)), 0}; }

    const Transform* m_parent = nullptr;
    Vec3 m_anchoredPosition{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    Rect m_anchors{Vec2(0.5F), Vec2(0.5F)};
    Vec2 m_pivot{0.5F};
    Vec2 m_sizeDelta{0};
};

}  // namespace hexfront
