#pragma once

#include <optional>
#include <string_view>

namespace hexfront::pack {

/// The seconds that a MIDI file's beats take, closing rests included. Nothing if the file is damaged.
std::optional<double> MidiLength(std::string_view file);

}  // namespace hexfront::pack
