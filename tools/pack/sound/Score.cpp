/*
 * Turns an ABC score into samples by way of two outside programs. `Perform` reads the score's own
 * directions, has abc2midi write a MIDI file into the scratch folder, measures that file's beats,
 * and has fluidsynth render it to raw floats, which become the waveform. Each step needs the one
 * before it, and every problem found up to the end of the MIDI step stops the work before anything
 * is played.
 */
#include "pack/sound/Score.h"

#include <regex>

#include "engine/core/Strings.h"
#include "pack/Yaml.h"
#include "pack/sound/MidiLength.h"
#include "pack/sound/Program.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// What a score's `%%pack` lines ask for. Other programs that read ABC pass over them.
struct Directions {
    // A score without directions loops, at the ordinary rate.
    bool loops = true;
    float rate = 1;
};

Directions ReadDirections(const std::string& text, const fs::path& score, Problems& problems) {
    constexpr std::string_view kPrefix = "%%pack";
    constexpr std::string_view kRate = "rate ";
    Directions directions;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Counted before the line is looked at, so that the first line is 1 in a problem's origin.
        ++number;
        if (!line.starts_with(kPrefix)) continue;
        const std::string_view words = Trim(std::string_view(line).substr(kPrefix.size()));
        const auto rate = words.starts_with(kRate) ? ParseFloat(words.substr(kRate.size())) : std::nullopt;
        if (words == "once") {
            // An empty optional compares as less than any number, so a rate that did not parse
            // fails the first comparison below and ends up as a problem, like one that is out of
            // range.
            directions.loops = false;
        } else if (rate >= 0.5f && rate <= 2.f) {
            directions.rate = *rate;
        } else {
            problems.push_back({OriginOf(score, number), "%%pack: expected once, or rate and 0.5 to 2"});
        }
    }
    return directions;
}

void WriteMidi(const fs::path& score, const fs::path& midi, Problems& problems) {
    // The path is made absolute so that no file's name can pass for an option.
    const auto output = RunProgram({"abc2midi", fs::absolute(score), "-o", midi}, score, problems);
    const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: *(.*))");
    // A run that failed has noted its own problem and leaves nothing to scan here.
    for (const std::string& line : Split(output.value_or(""), '\n')) {
        if (std::smatch match; std::regex_match(line, match, complaint)) {
            problems.push_back({OriginOf(score, ParseInt(match.str(1)).value_or(0)), match.str(2)});
        }
    }
}

std::optional<Waveform> PlayMidi(const fs::path& midi, int rate, const fs::path& score, Problems& problems) {
    // Without its sound font fluidsynth quietly takes another.
    if (!fs::exists(kSoundFont)) {
        problems.push_back({OriginOf(score), std::string(kSoundFont) + " is missing"});
        return std::nullopt;
    }
    const fs::path raw = fs::path(midi).replace_extension("f32");
    const std::vector<std::string> command{
        "fluidsynth",
        "--no-midi-in",
        "--no-shell",
        "--quiet",
        "--load-config=/dev/null",  // The user's own settings must not colour the game's music.
        "--chorus=0",
        "-osynth.dynamic-sample-loading=1",
        "-osynth.reverb.room-size=0.6",
        "-osynth.reverb.damp=0.35",
        "-osynth.reverb.width=0.9",
        "-osynth.reverb.level=0.7",
        "--sample-rate=" + std::to_string(rate),
        "--audio-file-type=raw",
        "--audio-file-format=float",
        "--fast-render=" + raw.string(),
        kSoundFont,
        midi,
    };
    // Only the presence of a result is tested: a program that succeeds without printing gives an
    // empty string, which still counts as success.
    const auto bytes = RunProgram(command, score, problems) ? ReadSource(raw, problems) : std::nullopt;
    if (!bytes) return std::nullopt;

    // The raw file has no header, just floats with left and right in turn, so its bytes are copied
    // as they are. Odd bytes at the end that do not fill a float are dropped.
    Waveform wave{.channels = 2, .rate = rate, .samples = std::vector<float>(bytes->size() / sizeof(float))};
    bytes->copy(reinterpret_cast<char*>(wave.samples.data()), wave.samples.size() * sizeof(float));
    return wave;
}

}  // namespace

std::optional<Performance> Perform(const fs::path& score, const fs::path& scratch, Problems& problems) {
    const std::size_t known = problems.size();
    const std::optional<std::string> text = ReadSource(score, problems);
    if (!text) return std::nullopt;
    const Directions directions = ReadDirections(*text, score, problems);
    const fs::path midi = fs::absolute(scratch) / "score.mid";
    WriteMidi(score, midi, problems);
    // `WriteMidi` returns nothing, so the longer list is the sign of failure. A bad `%%pack` line
    // is caught here as well.
    if (problems.size() > known) return std::nullopt;

    // A MIDI file that cannot be read or is damaged counts as 0 seconds, and so is refused below
    // along with an empty one.
    const double seconds = MidiLength(ReadSource(midi, problems).value_or("")).value_or(0);
    if (seconds <= 0) {
        problems.push_back({OriginOf(score), "has no bars"});
        return std::nullopt;
    }
    // Rate 1.5 gives 66150 frames a second. The music's length in seconds stays the same, so
    // `seconds` still marks the loop point when the waveform turns it into frames at its own rate.
    const auto rate = static_cast<int>(std::lround(kSampleRate * directions.rate));
    std::optional<Waveform> wave = PlayMidi(midi, rate, score, problems);
    if (!wave) return std::nullopt;
    return Performance{std::move(*wave), directions.loops ? std::optional(seconds) : std::nullopt};
}

}  // namespace hexfront::pack
