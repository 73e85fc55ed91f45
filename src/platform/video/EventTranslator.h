#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace hexfront::platform {

/// A window's size in the desktop's points, which count from the upper left, and in real pixels.
struct WindowMetrics {
    Vec2 points{1};
    Vec2 pixels{1};

    Vec2 ToScreen(Vec2 point) const { return Vec2(point.x, points.y - point.y) * (pixels / points); }
    Vec2 ToPoint(Vec2 screen) const { return Vec2(screen.x, pixels.y - screen.y) * (points / pixels); }
};

/// Turns the window system's events into the engine's.
class EventTranslator {
public:
    /// Appends what `event` means to the game, which may be nothing.
    void Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& events);

private:
    void OnMouseButton(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& events);
    void OnFinger(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& events);
    void CancelPresses(std::vector<InputEvent>& events);
    int FreeFingerNumber() const;

    Vec2 m_mouse{0};
    std::set<PointerButton> m_heldButtons;
    /// The last event of each finger that is down, by the system's id for it.
    std::map<std::int64_t, TouchEvent> m_fingers;
};

}  // namespace hexfront::platform
