/*
 * Converts between the stored anchored placement and local or world space. Nothing is cached: each
 * world getter walks up the parents anew, so a parent's change shows at the next call.
 */
#include "engine/scene/Transform.h"

namespace hexfront {

Vec3 Transform::LocalPosition() const {
    return m_anchoredPosition + AnchorPoint(ParentRect());
}

void Transform::SetLocalPosition(Vec3 position) {
    m_anchoredPosition = position - AnchorPoint(ParentRect());
}

Vec3 Transform::WorldPosition() const {
    return LocalToWorld().origin;
}

void Transform::SetWorldPosition(Vec3 position) {
    SetLocalPosition(m_parent != nullptr ? m_parent->LocalToWorld().Inverse().Point(position) : position);
}

Quat Transform::WorldRotation() const {
    return m_parent != nullptr ? m_parent->WorldRotation() * m_rotation : m_rotation;
}

void Transform::SetWorldRotation(Quat rotation) {
    m_rotation = m_parent != nullptr ? glm::inverse(m_parent->WorldRotation()) * rotation : rotation;
}

Vec3 Transform::WorldScale() const {
    return m_parent != nullptr ? m_parent->WorldScale() * m_scale : m_scale;
}

void Transform::SetSize(Vec2 size) {
    // Solves `RectWithin` for the delta: in a parent 200 wide with anchors at 0.25 and 0.75, a
    // width of 150 stores 50.
    m_sizeDelta = size - ParentRect().Size() * m_anchors.Size();
}

Affine Transform::LocalToWorld() const {
    const Affine local = LocalToParent(ParentRect());
    return m_parent != nullptr ? m_parent->LocalToWorld() * local : local;
}

}  // namespace hexfront
