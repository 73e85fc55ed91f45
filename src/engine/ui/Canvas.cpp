/*
 * Fits a canvas to the screen and converts between pixels and canvas units. `Scale` is the base of
 * both `Size` and the conversions, and enabling sizes the object before it joins the `UiSystem`
 * list that `OnDisable` takes it out of.
 */
#include "engine/ui/Canvas.h"

#include "engine/draw/Screen.h"
#include "engine/ui/UiSystem.h"

namespace hexfront {

float Canvas::Scale() {
    const Vec2 scales = Vec2(Screen::Size()) / kReferenceSize;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() {
    // A 2000 x 900 screen has a scale of min(1.25, 1) = 1 and so measures 2000 x 900. The maximum
    // keeps rounding from pushing the tighter side below the reference.
    return glm::max(Vec2(Screen::Size()) / Scale(), kReferenceSize);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Transform& object, Vec2 screenPoint) {
    return UiView::Of(object).ToLocal(screenPoint);
}

Vec2 Canvas::LocalToScreen(const Transform& object, Vec2 localPoint) {
    return ToScreen(object.LocalToWorld().Point(localPoint));
}

void Canvas::SetOrder(int order) {
    m_order = order;
    if (IsRunning()) UiSystem::Get().AddCanvas(*this);
}

void Canvas::CoverScreen() {
    Object& object = GetObject();
    object.SetAnchors({Vec2(0.5F), Vec2(0.5F)});
    object.SetPivot(Vec2(0.5F));
    object.SetSizeDelta(Size());
    object.SetWorldPosition(Vec3(Size() * 0.5F, 0));
}

void Canvas::OnEnable() {
    CoverScreen();
    UiSystem::Get().AddCanvas(*this);
}

void Canvas::OnDisable() {
    std::erase(UiSystem::Get().m_canvases, this);
}

}  // namespace hexfront
