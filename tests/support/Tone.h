#pragma once

#include <string>

namespace hexfront {

/// An Ogg Vorbis file of a sine wave at a quarter of full scale.
std::string ToneOgg(int hertz, double seconds, int channels = 1);

}  // namespace hexfront
