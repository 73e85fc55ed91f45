#pragma once

#include <array>
#include <optional>

#include "engine/core/Listing.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/world/CameraView.h"

namespace hexfront {

enum class Projection { Orthographic, Perspective };

/// Shows the whole world in a part of the screen, looking along its object's +z.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The newest enabled camera on a shown object that is marked `main`, as cameras are by default.
    static Ref<Camera> Main();

    /// Half the height of what an orthographic camera sees, in world units.
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { m_size = size; }

    /// What a perspective camera sees from bottom to top, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    /// Its part of the screen, in fractions from the lower left.
    Rect Viewport() const { return {{m_viewport[0], m_viewport[1]}, {m_viewport[2], m_viewport[3]}}; }
    void SetViewport(const Rect& part) { m_viewport = {part.min.x, part.min.y, part.max.x, part.max.y}; }

    /// Without one, whatever was painted before shows through: a canvas behind the world, or an older camera.
    const std::optional<Color>& Background() const { return m_background; }
    /// What falls on lit things where no point light does.
    Color AmbientLight() const { return m_ambientLight; }

    /// Screen pixels from the lower left.
    Vec2 WorldToScreen(Vec3 point) const;
    /// Fractions of the camera's own part of the screen.
    Vec2 WorldToViewport(Vec3 point) const;
    /// The point under a pixel, `depth` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
    /// The ray through a pixel, from the near plane on.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    CameraView View() const;

private:
    Projection m_projection = Projection::Orthographic;
    float m_size = 5;
    float m_fieldOfView = 60;
    float m_nearDepth = 0.3F;
    std::array<float, 4> m_viewport{0, 0, 1, 1};
    std::optional<Color> m_background;
    Color m_ambientLight{0.5F, 0.5F, 0.5F};
    bool m_isMain = true;
    Listing<Camera> m_listing{this};
};

}  // namespace hexfront
