#pragma once

#include <filesystem>
#include <optional>

#include "engine/data/Problem.h"
#include "pack/sound/Waveform.h"

namespace hexfront::pack {

/// A score as the band played it.
struct Performance {
    /// Stereo, with the last notes ringing on past the final bar. Its rate is that at which the game will
    /// play the clip: `kSampleRate`, times the score's `%%pack rate`.
    Waveform wave;
    /// Where the final bar ends, and the piece starts again; none for a score that says `%%pack once`.
    std::optional<double> loopSeconds;
};

/// Plays a score in ABC notation. Whatever abc2midi warns of is a problem too, since it guesses and goes on.
std::optional<Performance> Perform(const std::filesystem::path& score, const std::filesystem::path& scratch,
                                   Problems& problems);

}  // namespace hexfront::pack
