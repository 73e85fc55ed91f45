/*
 * Turns a camera's settings and its object's position and rotation into a `CameraView`, then uses
 * that to convert between world points, screen pixels and rays. `View` works the mapping out
 * afresh at each call, so the next conversion follows a moved object or a resized screen. `Main`
 * goes through the listing of cameras instead.
 */
#include "engine/world/Camera.h"

#include <cmath>

#include "engine/draw/Screen.h"
#include "engine/scene/Object.h"

namespace hexfront {
namespace {

/// The least that a length may be before something is divided by it.
constexpr float kTiny = 1e-3F;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("projection", &Camera::m_projection)
        .Add("size", &Camera::m_size)
        .Add("fieldOfView", &Camera::m_fieldOfView)
        .Add("near", &Camera::m_nearDepth)
        .Add("viewport", &Camera::m_viewport)
        .Add("background", &Camera::m_background)
        .Add("ambient", &Camera::m_ambientLight)
        .Add("main", &Camera::m_isMain);
}

// Not `IsRunning`: a component that wakes ahead of its scene's camera must find it too.
Ref<Camera> Camera::Main() {
    Ref<Camera> newest;
    for (Camera* camera : Listing<Camera>::All()) {
        // Later entries replace earlier ones, so the last match wins; without a match the result
        // stays empty.
        if (camera->m_isMain && camera->IsEnabled() && camera->GetObject().IsShown()) newest = camera;
    }
    return newest;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const CameraView view = View();
    Vec3 seen = view.toView.Point(point);
    // Perspective divides by the depth, so a point beside or behind the eye is pulled to just in
    // front of it. It still gets a screen position.
    seen.z = std::max(seen.z, kTiny);
    return view.Project(seen);
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Rect pixels = View().pixels;
    return (WorldToScreen(point) - pixels.min) / pixels.Size();
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
    const CameraView view = View();
    return view.toWorld.Point(view.Unproject(screenPoint, depth));
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const CameraView view = View();
    const Vec3 start = view.Unproject(screenPoint, view.nearDepth);
    return {view.toWorld.Point(start), normalize(view.toWorld.Direction(view.LineOfSight(start)))};
}

CameraView Camera::View() const {
    const Vec2 screen(Screen::Size());
    const Vec2 corner = glm::round(Viewport().min * screen);
    // At least one pixel each way, so that `WorldToViewport` has a size to divide by.
    const Rect pixels{corner, glm::max(glm::round(Viewport().max * screen), corner + Vec2(1))};

    const bool isPerspective = m_projection == Projection::Perspective;
    // On 1080 rows, an orthographic size of 5 gives a zoom of 540 / 5 = 108, and a field of view
    // of 60 gives 540 / tan(30°), about 935.
    const float halfHeight = isPerspective ? std::tan(m_fieldOfView / 2 * kRadiansPerDegree) : m_size;
    // The object's own scale is left out, so it does not zoom the picture.
    const Affine toWorld = Affine::From(GetObject().WorldPosition(), GetObject().WorldRotation(), Vec3(1));
    return {.toWorld = toWorld,
            .toView = toWorld.Inverse(),
            .pixels = pixels,
            .zoom = pixels.Height() / 2 / std::max(halfHeight, kTiny),
            .nearDepth = std::max(m_nearDepth, kTiny),
            .isPerspective = isPerspective};
}

}  // namespace hexfront
