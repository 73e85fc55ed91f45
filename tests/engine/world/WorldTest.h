#pragma once

#include "engine/world/Camera.h"
#include "support/EngineTest.h"

namespace hexfront {

template <class V>
testing::AssertionResult IsNear(V actual, V expected, float tolerance = 0.01F) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure() << "it is";
    for (int i = 0; i < V::length(); ++i) failure << " " << actual[i];
    return failure;
}

/// A world with a few built-in sprites, meshes and materials.
class WorldTest : public EngineTest {
protected:
    /// 100 pixels to the unit, with the origin at (800, 450).
    static constexpr const char* kFlatCamera = "{position: [0, 0, -10], Camera: {size: 4.5}}";
    /// Looks down at the origin from the south, 10 away.
    static constexpr const char* kTiltedCamera =
        "{position: [0, -6, -8], rotation: [-36.8699, 0, 0], Camera: {projection: Perspective, fieldOfView: "
        "90}}";

    WorldTest();

    static Ref<Camera> AddCamera(const std::string& yaml) { return Build(yaml)->Get<Camera>(); }

    /// Every corner of the frame, in painting order.
    std::vector<Vertex> Painted();
    Rect PaintedArea();
    /// The red of every quad, in painting order.
    std::vector<int> PaintedReds();
};

}  // namespace hexfront
