#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/InputEvent.h"

namespace hexfront {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. The mouse and the first finger down are both the pointer.
class Input : public Service<Input> {
public:
    /// Screen pixels from the lower left.
    static Vec2 PointerPosition() { return Get().m_pointer; }

    static bool WasPressed(PointerButton button = PointerButton::Primary) {
        return StateOf(button).wasPressed;
    }
    static bool IsHeld(PointerButton button = PointerButton::Primary) { return StateOf(button).isHeld; }
    static bool WasReleased(PointerButton button = PointerButton::Primary) {
        return StateOf(button).wasReleased;
    }
    /// Whether this frame's release of the pointer must not count as a click.
    static bool WasCanceled() { return Get().m_wasCanceled; }

    static bool WasPressed(Key key) { return StateOf(key).wasPressed; }
    static bool IsHeld(Key key) { return StateOf(key).isHeld; }
    static bool WasReleased(Key key) { return StateOf(key).wasReleased; }

    static Vec2 Wheel() { return Get().m_wheel; }
    static std::span<const Touch> Touches() { return Get().m_touches; }

    /// While multi-touch is off, further fingers are ignored as long as one is down.
    static void SetMultiTouch(bool isOn) { Get().m_isMultiTouch = isOn; }

    /// This frame's events in order, for typing.
    static std::span<const InputEvent> Events() { return std::span(Get().m_queue).first(Get().m_taken); }

    /// Queues an event for the coming frames.
    void Push(InputEvent event) { m_queue.push_back(std::move(event)); }

    /// Takes events up to and including the first press or release of the pointer, so that however quick a
    /// tap is, the game sees its two halves in two frames, each at its own position.
    void BeginFrame();

private:
    struct State {
        void Set(bool isDown);

        bool isHeld = false;
        bool wasPressed = false;
        bool wasReleased = false;
    };

    static State& StateOf(PointerButton button) {
        return Get().m_buttons.at(static_cast<std::size_t>(button));
    }
    static State& StateOf(Key key) { return Get().m_keys.at(static_cast<std::size_t>(key)); }

    void ForgetLastFrame();
    void Take(const MouseEvent& event);
    void Take(const TouchEvent& event);

    std::vector<InputEvent> m_queue;
    std::size_t m_taken = 0;

    std::array<State, static_cast<std::size_t>(PointerButton::Count)> m_buttons{};
    std::array<State, static_cast<std::size_t>(Key::Count)> m_keys{};
    std::vector<Touch> m_touches;
    std::optional<int> m_pointerFinger;
    Vec2 m_pointer{0};
    Vec2 m_wheel{0};
    bool m_wasCanceled = false;
    bool m_isMultiTouch = true;
};

}  // namespace hexfront
