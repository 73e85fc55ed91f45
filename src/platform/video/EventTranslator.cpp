/*
 * Turns SDL events into the game's input events, appending none, one or several to the caller's
 * list for each. Mouse and finger positions are converted to screen coordinates through the
 * window's metrics. The translator remembers which buttons and fingers are down and where they
 * last were, so that losing the focus can cancel them all. Events must therefore come in the order
 * in which SDL reports them, or releases will not find their presses.
 */
#include "platform/video/EventTranslator.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

namespace hexfront::platform {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Counts on `Key` listing the letters, and the digits, in unbroken order: SDLK_c is two past
    // SDLK_a, so it becomes the key two past `Key::A`.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return std::nullopt;
    }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Primary;
        case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        // Further buttons, such as those on the side of a mouse, are ignored.
        default: return std::nullopt;
    }
}

/// The middle of the point under the mouse, so that the window's outermost rows lie inside the screen too.
Vec2 MousePosition(int x, int y, const WindowMetrics& metrics) {
    // In a window 800 points wide the mouse runs from 0 to 799, which becomes 0.5 to 799.5, clear
    // of both edges.
    return metrics.ToScreen(Vec2(x, y) + 0.5F);
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, const WindowMetrics& metrics,
                                std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Kept because a later cancel has no position of its own.
            m_mouse = MousePosition(event.motion.x, event.motion.y, metrics);
            events.emplace_back(MouseEvent{PointerAction::Move, m_mouse});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event, metrics, events); break;
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a step that smooth wheels and touchpads
            // send.
            events.emplace_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event, metrics, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
                // A key held down repeats in SDL, and each repeat is passed on as another press.
                events.emplace_back(KeyEvent{*key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
        case SDL_TEXTEDITING: events.emplace_back(CompositionEvent{event.edit.text}); break;
        case SDL_TEXTEDITING_EXT: events.emplace_back(CompositionEvent{event.editExt.text}); break;
        case SDL_WINDOWEVENT:
            // The release may go to another window, so whatever is held is ended now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelPresses(events);
            break;
        default: break;
    }
}

void EventTranslator::OnMouseButton(const SDL_Event& event, const WindowMetrics& metrics,
                                    std::vector<InputEvent>& events) {
    const std::optional<PointerButton> button = ButtonOf(event.button.button);
    if (!button) return;
    m_mouse = MousePosition(event.button.x, event.button.y, metrics);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        m_heldButtons.insert(*button);
        events.emplace_back(MouseEvent{PointerAction::Press, m_mouse, *button});
    } else if (m_heldButtons.erase(*button) > 0) {
        // Only a button known to be down is released. After a cancel its late release finds
        // nothing to erase and is dropped, so a press never ends twice.
        events.emplace_back(MouseEvent{PointerAction::Release, m_mouse, *button});
    }
}

void EventTranslator::OnFinger(const SDL_Event& event, const WindowMetrics& metrics,
                               std::vector<InputEvent>& events) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A finger already known keeps its entry and number. The number is worked out before the new
    // entry goes in, so the entry does not count itself.
    if (event.type == SDL_FINGERDOWN)
        m_fingers.try_emplace(finger.fingerId, TouchEvent{.finger = FreeFingerNumber()});
    const auto known = m_fingers.find(finger.fingerId);
    // Moves and releases of a finger that was cancelled, or never seen to go down, end here.
    if (known == m_fingers.end()) return;

    TouchEvent& touch = known->second;
    // SDL gives finger positions as fractions of the window: 0.5 across 800 points is 400.
    touch.position = metrics.ToScreen(Vec2(finger.x, finger.y) * metrics.points);
    touch.action = event.type == SDL_FINGERDOWN ? PointerAction::Press
                   : event.type == SDL_FINGERUP ? PointerAction::Release
                                                : PointerAction::Move;
    events.emplace_back(touch);
    // Erased only after the event has been copied out, as `touch` refers into this entry. This
    // also frees the finger's number.
    if (event.type == SDL_FINGERUP) m_fingers.erase(known);
}

// Gives the lowest number not in use, since SDL's own ids can be any value. With 0, 1 and 2 down,
// lifting 1 makes the next finger 1 again; with none down it is 0.
int EventTranslator::FreeFingerNumber() const {
    int number = 0;
    while (std::ranges::any_of(m_fingers,
                               [&number](const auto& down) { return down.second.finger == number; })) {
        ++number;
    }
    return number;
}

void EventTranslator::CancelPresses(std::vector<InputEvent>& events) {
    for (const PointerButton button : m_heldButtons) {
        // Cancelled at the last known mouse position, once for each held button.
        events.emplace_back(MouseEvent{PointerAction::Cancel, m_mouse, button});
    }
    for (const auto& [id, touch] : m_fingers) {
        events.emplace_back(TouchEvent{PointerAction::Cancel, touch.position, touch.finger});
    }
    // Forgetting them all makes their later moves and releases count as unknown, and lets finger
    // numbers start from 0 again.
    m_heldButtons.clear();
    m_fingers.clear();
}

}  // namespace hexfront::platform
