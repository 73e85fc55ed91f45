#pragma once

#include <cstddef>

#include "pack/sound/Waveform.h"

namespace hexfront::pack {

/// How loud a whole piece is to the ear, in decibels below full scale. Silence is minus infinity.
double MeanLoudness(const Waveform& wave);

/// The same for the loudest tenth of a second, by which the ear judges a short sound.
double BurstLoudness(const Waveform& wave);

/// Turns the sound up or down, and ducks smoothly under each peak that would then come near clipping.
/// The ducking wraps round the ends, so a loop stays seamless.
void Amplify(Waveform& wave, double decibels);

/// Cuts the sound to a loop of `frames`. What rang on past that point is mixed into the start, where
/// it would be heard if the band played the piece again.
void FoldIntoLoop(Waveform& wave, std::size_t frames);

/// Drops the inaudible end of a sound that is played once, and fades out what is left.
void TrimTail(Waveform& wave);

}  // namespace hexfront::pack
