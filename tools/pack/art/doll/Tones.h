#pragma once

#include <string>

#include "pack/art/doll/Values.h"

namespace hexfront::pack::doll {

/// Derives the tones of every colour among `values`, and returns the style sheet that paints with them.
///
/// The colour `hair` gains the values `hair-top`, `hair-lit` and `hair-light` above it and `hair-shade`
/// and `hair-deep` below; a tone that the look names itself is kept. The class `hair` is an outlined
/// fill, `hair-light`, `hair-shade` and `hair-deep` are bare fills, and `hair-line` and `hair-crease`
/// are strokes in the colour and in its deep tone.
std::string AddTones(Values& values);

}  // namespace hexfront::pack::doll
