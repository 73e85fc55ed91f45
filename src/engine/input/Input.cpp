/*
 * Turns queued events into the state of one frame. `BeginFrame` first clears what lasted for the
 * previous frame, then hands events to the `Take` overloads. The pointer finger's events are also
 * passed on as mouse events, so both kinds of pointer share one state.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace hexfront {
namespace {

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void Input::State::Set(bool isDown) {
    // A held key's repeats end here, so `wasPressed` is set only by the first press.
    if (isDown == isHeld) return;
    isHeld = isDown;
    (isDown ? wasPressed : wasReleased) = true;
}

void Input::BeginFrame() {
    ForgetLastFrame();
    // Without an argument both checks ask about the primary button. A queued press and release
    // therefore take two frames, while other buttons and keys do not stop the loop.
    while (m_taken < m_queue.size() && !WasPressed() && !WasReleased()) {
        const InputEvent& event = m_queue[m_taken++];
        if (const auto* mouse = std::get_if<MouseEvent>(&event)) Take(*mouse);
        if (const auto* touch = std::get_if<TouchEvent>(&event)) Take(*touch);
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) m_wheel += wheel->delta;
        if (const auto* key = std::get_if<KeyEvent>(&event)) StateOf(key->key).Set(key->isDown);
    }
}

void Input::ForgetLastFrame() {
    // Taken events are erased only now because `Events()` shows them until the next frame begins.
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(m_taken));
    m_taken = 0;
    m_wheel = Vec2(0);
    m_wasCanceled = false;
    for (State& state : m_buttons) state = {.isHeld = state.isHeld};
    for (State& state : m_keys) state = {.isHeld = state.isHeld};
    // Lifted touches have been visible for a frame by now.
    std::erase_if(m_touches, IsLifted);
    for (Touch& touch : m_touches) touch.phase = TouchPhase::Stationary;
}

void Input::Take(const MouseEvent& event) {
    m_pointer = event.position;
    if (event.action == PointerAction::Move) return;
    StateOf(event.button).Set(event.action == PointerAction::Press);
    // A cancel with no primary press under way releases nothing, so it is not reported.
    m_wasCanceled = event.action == PointerAction::Cancel && WasReleased();
}

void Input::Take(const TouchEvent& event) {
    if (event.action == PointerAction::Press) {
        if (!m_isMultiTouch && !m_touches.empty()) return;
        if (m_touches.empty()) m_pointerFinger = event.finger;
        m_touches.push_back({event.finger, event.position, TouchPhase::Began});
    } else {
        const auto touch = std::ranges::find_if(m_touches, [&event](const Touch& each) {
            // A finger that lifted and came down again within one frame has two entries; the
            // lifted one must not move.
            return each.finger == event.finger && !IsLifted(each);
        });
        if (touch == m_touches.end()) return;
        touch->position = event.position;
        if (event.action == PointerAction::Release) touch->phase = TouchPhase::Ended;
        if (event.action == PointerAction::Cancel) touch->phase = TouchPhase::Canceled;
        // A touch that began in this frame stays `Began` even if it moves.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    }

    if (m_pointerFinger != event.finger) return;
    Take(MouseEvent{event.action, event.position});
    if (!IsHeld()) m_pointerFinger.reset();
}

}  // namespace hexfront
