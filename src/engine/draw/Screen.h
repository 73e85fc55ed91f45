#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace hexfront {

/// The window's drawable area, in real pixels. Screen positions count from its lower left corner.
class Screen : public Service<Screen> {
public:
    explicit Screen(Vec2i size) { Resize(size); }

    static Vec2i Size() { return Get().m_size; }

    void Resize(Vec2i size) { m_size = glm::max(size, Vec2i(1)); }

private:
    Vec2i m_size{1};
};

}  // namespace hexfront
