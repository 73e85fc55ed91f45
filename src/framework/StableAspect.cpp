/*
 * Refits the camera when the screen's size differs from the last one fitted, and otherwise leaves
 * it alone.
 */
#include "framework/StableAspect.h"

#include "engine/draw/Screen.h"

namespace hexfront {
namespace {

/// In world units.
constexpr float kViewWidth = 10.4F;
constexpr float kViewHeight = 5.85F;
constexpr int kFrameRate = 30;

}  // namespace

void StableAspect::Awake() {
    Time::SetTargetFrameRate(kFrameRate);
    m_camera = GetObject().Get<Camera>();
}

void StableAspect::Update() {
    if (Screen::Size() == m_fittedScreenSize) return;
    m_fittedScreenSize = Screen::Size();

    const Vec2 screen(m_fittedScreenSize);
    // Above 1 the screen is taller than the view. 2000x1000 gives 0.889, so each side bar takes
    // 0.056 of the width; 4:3 gives 1.333, so the half height grows from 2.925 to 3.9.
    const float tallness = (screen.y / screen.x) / (kViewHeight / kViewWidth);
    const float bar = (1 - std::min(tallness, 1.F)) / 2;
    m_camera->SetOrthographicSize(kViewHeight / 2 * std::max(tallness, 1.F));
    m_camera->SetViewport({{bar, 0}, {1 - bar, 1}});
}

}  // namespace hexfront
