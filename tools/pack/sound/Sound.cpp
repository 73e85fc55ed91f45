#include "pack/sound/Sound.h"

#include <cstdint>
#include <fstream>

#include "pack/Yaml.h"
#include "pack/sound/Mastering.h"
#include "pack/sound/Program.h"
#include "pack/sound/Score.h"
#include "pack/sound/Synthesiser.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;

/// The mean of every piece, and the loudest moment of the loudest effects, which must carry over it.
constexpr double kMusicLoudness = -16;
constexpr double kEffectLoudness = -11;

bool IsAudible(double loudness, const fs::path& source, Problems& problems) {
    constexpr double kSilence = -70;
    if (loudness > kSilence) return true;
    problems.push_back({OriginOf(source), "makes no sound"});
    return false;
}

bool WriteSixteenBits(const Waveform& wave, const fs::path& file) {
    std::string bytes;
    bytes.reserve(2 * wave.samples.size());
    for (const float sample : wave.samples) {
        const long value = std::lround(sample * INT16_MAX);
        bytes.push_back(static_cast<char>(value));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    return (std::ofstream(file, std::ios::binary) << bytes << std::flush).good();
}

/// The clip always claims `kSampleRate`. A piece that was performed at a higher rate thus comes out slow and
/// deep, and is itself again, drums and all, when the game speeds it up.
std::optional<std::string> Encode(const Waveform& wave, const fs::path& source, const fs::path& scratch,
                                  Problems& problems) {
    const fs::path raw = fs::absolute(scratch) / "clip.s16";
    const fs::path ogg = fs::absolute(scratch) / "clip.ogg";
    if (!WriteSixteenBits(wave, raw)) {
        problems.push_back({OriginOf(raw), "cannot be written"});
        return std::nullopt;
    }
    const std::vector<std::string> command{
        "oggenc",
        "--quiet",
        "--quality=3",
        "--serial=1",  // Left to itself it draws a random one, and no two packs would be alike.
        "--raw",
        "--raw-chan=" + std::to_string(wave.channels),
        "--raw-rate=" + std::to_string(kSampleRate),
        "--output=" + ogg.string(),
        raw,
    };
    return RunProgram(command, source, problems) ? ReadSource(ogg, problems) : std::nullopt;
}

}  // namespace

std::optional<std::string> RenderMusic(const fs::path& score, const fs::path& scratch, Problems& problems) {
    std::optional<Performance> performance = Perform(score, scratch, problems);
    if (!performance) return std::nullopt;

    auto& [wave, loopSeconds] = *performance;
    if (loopSeconds) FoldIntoLoop(wave, wave.FramesIn(*loopSeconds));
    const double loudness = MeanLoudness(wave);
    if (!IsAudible(loudness, score, problems)) return std::nullopt;
    Amplify(wave, kMusicLoudness - loudness);
    if (!loopSeconds) TrimTail(wave);
    return Encode(wave, score, scratch, problems);
}

std::optional<std::string> RenderEffect(const fs::path& recipe, const fs::path& scratch, Problems& problems) {
    const std::optional<Recipe> ingredients = ReadRecipe(recipe, problems);
    if (!ingredients) return std::nullopt;

    Waveform wave = Synthesise(*ingredients);
    const double loudness = BurstLoudness(wave);
    if (!IsAudible(loudness, recipe, problems)) return std::nullopt;
    Amplify(wave, kEffectLoudness + ingredients->level - loudness);
    TrimTail(wave);
    return Encode(wave, recipe, scratch, problems);
}

}  // namespace hexfront::pack
