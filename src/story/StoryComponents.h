#pragma once

namespace hexfront {

/// The talk player, the characters' widgets and the scene effects.
void RegisterStoryComponents();

}  // namespace hexfront
