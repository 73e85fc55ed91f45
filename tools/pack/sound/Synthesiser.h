#pragma once

#include "pack/sound/Recipe.h"
#include "pack/sound/Waveform.h"

namespace hexfront::pack {

/// Plays a recipe, in mono and at no particular loudness. The same recipe always gives the same samples.
Waveform Synthesise(const Recipe& recipe);

}  // namespace hexfront::pack
