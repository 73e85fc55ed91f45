#pragma once

// The road of a new player: two battles, the first salvage draw, the first unit built, and home. Each of
// these leaves the title for the screen on which the player goes on.
namespace hexfront::tutorial_road {

/// Grants the first units and supplies, and opens the first battle.
void Begin();

/// Grants all that the road would have, and opens the home screen.
void Skip();

/// Opens the first step that a returning player has not done yet.
void Resume();

}  // namespace hexfront::tutorial_road
