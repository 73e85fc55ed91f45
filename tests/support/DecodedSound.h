#pragma once

#include <string>

#include "pack/sound/Waveform.h"

namespace hexfront {

/// An Ogg Vorbis file's samples, as the game decodes them. Empty if it is no such file.
pack::Waveform DecodeOgg(std::string bytes);

double SecondsOf(const pack::Waveform& wave);
double PeakOf(const pack::Waveform& wave);

/// The root mean square of the frames from one time to another.
double LevelOf(const pack::Waveform& wave, double from, double to);

/// The jump from the last frame to the first, over the largest between two frames in the 10 ms on either
/// side. Well above 1, it is heard as a click.
double SeamJumpOf(const pack::Waveform& wave);

}  // namespace hexfront
