#pragma once

#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace hexfront {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Home, End, Backspace, Delete, Return, Escape, Space, Tab,
    LeftShift, RightShift, LeftControl, RightControl,
    Count,
};
// clang-format on

enum class PointerButton { Primary, Secondary, Middle, Count };

enum class PointerAction {
    Press,
    Move,
    Release,
    /// Ends a press without a click, as when the window loses the pointer.
    Cancel,
};

// Positions are screen pixels from the lower left.
struct MouseEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position{0};
    PointerButton button = PointerButton::Primary;
};

struct TouchEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position{0};
    int finger = 0;
};

/// Notches; y is positive away from the player.
struct WheelEvent {
    Vec2 delta{0};
};

/// A key that is held repeats as further presses.
struct KeyEvent {
    Key key = Key::Space;
    bool isDown = false;
};

/// Finished text, as UTF-8.
struct TextEvent {
    std::string text;
};

/// The text that an input method is still converting; empty when that is over.
struct CompositionEvent {
    std::string text;
};

using InputEvent = std::variant<MouseEvent, TouchEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace hexfront
