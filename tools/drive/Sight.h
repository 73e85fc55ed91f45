#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/screens/ButtonEventType.h"

// What a player can see and reach in the running game. Points are screen pixels from the lower left.
namespace hexfront::drive {

struct ReachableButton {
    Ref<Button> button;
    Vec2 point{0};
};

/// The screen that takes the buttons, or else the engine scene; empty between two screens.
std::string ScreenName();

std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);

/// The buttons that a tap can reach, interactable or not.
std::vector<ReachableButton> ReachableButtons();

/// Where to tap for each of these; none while it is hidden, covered or not interactable.
std::optional<Vec2> PointOfObject(std::string_view name);
std::optional<Vec2> PointOfText(std::string_view part);
std::optional<Vec2> PointOfEvent(ButtonEventType type, std::optional<int> index);
std::optional<Vec2> PointOfInputField();

/// All of it as one line of JSON, with points in window pixels from the top left.
std::string Dump();

/// Turns window pixels from the top left into screen pixels, and back.
Vec2 FlipY(Vec2 point);

}  // namespace hexfront::drive
