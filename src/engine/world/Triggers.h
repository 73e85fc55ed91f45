#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace hexfront {

class Collider2D;

/// Finds the flat shapes that have begun to overlap a trigger, and tells both sides.
class Triggers {
public:
    void Step();

private:
    struct Shape {
        Collider2D* collider;
        std::size_t firstCorner;
        std::size_t cornerCount;
        Rect bounds;
    };

    /// The older collider comes first.
    using Contact = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

    void CollectShapes();
    void FindContacts();
    std::span<const Vec2> OutlineOf(const Shape& shape) const {
        return std::span(m_corners).subspan(shape.firstCorner, shape.cornerCount);
    }

    std::vector<Shape> m_shapes;
    std::vector<Vec2> m_corners;
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_lastContacts;
};

}  // namespace hexfront
