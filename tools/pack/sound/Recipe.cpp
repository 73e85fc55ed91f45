/*
 * Turns a YAML recipe into a checked `Recipe`. Checking has two stages: while `ReadStrictly` fills
 * the fields, the codecs here test each number, frequency or note by itself, and afterwards
 * `FaultOf` tests how the fields of a layer fit together. Both stages add to the caller's problem
 * list, and one new entry is enough for the recipe to be withheld.
 */
#include "pack/sound/Recipe.h"

#include <cmath>

#include <fmt/core.h>

#include "pack/Yaml.h"

namespace hexfront {
namespace {

// A whole number and a real are different types in a `Value`, so both are tried; otherwise `gain:
// -6` would be refused where `-6.0` is accepted.
std::optional<double> NumberOf(const Value& value) {
    if (const auto* whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = value.As<double>()) return *real;
    return std::nullopt;
}

/// "A4" is 440 Hz; "C#5" and "Db5" are four semitones higher.
std::optional<double> NoteHertz(std::string_view name) {
    // A letter's index is its distance from C in semitones, the spaces standing for the sharps: F
    // is at 5, A at 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = kScale.find(name.substr(0, 1));
    // An empty name would be found at 0, and a space matches a gap in the scale, so both are ruled
    // out here.
    if (name.size() < 2 || name[0] == ' ' || letter == std::string_view::npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    const double aboveA = static_cast<double>(letter) + accidental - static_cast<double>(kScale.find('A'));
    // For F#5, `aboveA` is 5 + 1 - 9 = -3, and 440 * 2^(5 - 4 - 3/12) is about 740 Hz. The octave
    // has no bounds here; the caller's range check catches extremes.
    return 440 * std::exp2(*octave - 4.0 + aboveA / 12);
}

}  // namespace

template <int kLeast, int kMost>
struct Codec<pack::Within<kLeast, kMost>> {
    static void Read(const Value& value, pack::Within<kLeast, kMost>& target, Reader& reader) {
        const std::optional<double> number = NumberOf(value);
        if (!number || *number < kLeast || *number > kMost) {
            return reader.Fail(value, fmt::format("expected a number from {} to {}", kLeast, kMost));
        }
        target.value = *number;
    }
};

template <>
struct Codec<pack::Sweep> {
    static void Read(const Value& value, pack::Sweep& target, Reader& reader) {
        constexpr double kLowest = 20;
        constexpr double kHighest = 20'000;
        const auto* list = value.As<Value::List>();
        // A lone value is read as a list of one. An empty list leaves the sweep empty, the same as
        // not giving it.
        for (const Value& point : list != nullptr ? *list : Value::List{value}) {
            const auto* name = point.As<std::string>();
            const std::optional<double> hertz = name != nullptr ? NoteHertz(*name) : NumberOf(point);
            if (!hertz || *hertz < kLowest || *hertz > kHighest) {
                return reader.Fail(point, "expected an audible frequency, or a note such as F#5");
            }
            target.hertz.push_back(*hertz);
        }
    }
};

}  // namespace hexfront

namespace hexfront::pack {
namespace {

/// What is wrong with a layer whose fields are each sound; empty if nothing is.
std::string_view FaultOf(const Layer& layer) {
    // The synthesiser divides by the length and by what remains of it after the attack, so both
    // must be above zero. This also catches a layer that gives no length, which is 0 by default.
    if (layer.length <= layer.attack) return "a layer needs a length, longer than its attack";
    const bool hasPitch = !layer.pitch.hertz.empty();
    if (layer.wave == Wave::Noise) return hasPitch ? "noise has no pitch: give it a bandpass" : "";
    return hasPitch ? "" : "a tone needs a pitch";
}

}  // namespace

void Layer::Describe(Fields<Layer>& fields) {
    fields.Add("wave", &Layer::wave)
        .Add("pitch", &Layer::pitch)
        .Add("vibrato", &Layer::vibrato)
        .Add("start", &Layer::start)
        .Add("length", &Layer::length)
        .Add("attack", &Layer::attack)
        .Add("fade", &Layer::fade)
        .Add("gain", &Layer::gain)
        .Add("drive", &Layer::drive)
        .Add("lowpass", &Layer::lowpass)
        .Add("bandpass", &Layer::bandpass)
        .Add("highpass", &Layer::highpass)
        .Add("resonance", &Layer::resonance)
        .Add("steps", &Layer::steps)
        .Add("every", &Layer::every);
}

void Recipe::Describe(Fields<Recipe>& fields) {
    fields.Add("level", &Recipe::level).Add("room", &Recipe::room).Add("layers", &Recipe::layers);
}

std::optional<Recipe> ReadRecipe(const std::filesystem::path& file, Problems& problems) {
    // The list may already hold problems of other files, so only its growth counts against this
    // one.
    const std::size_t known = problems.size();
    const std::optional<Value> source = LoadYaml(file, problems);
    const std::optional<Recipe> recipe = source ? ReadStrictly<Recipe>(*source, problems) : std::nullopt;
    if (!recipe) return std::nullopt;

    for (std::size_t i = 0; i < recipe->layers.size(); ++i) {
        if (const std::string_view fault = FaultOf(recipe->layers[i]); !fault.empty()) {
            // The recipe keeps no positions, so the fault's place comes from the YAML list, whose
            // entries have the same order as the layers.
            problems.push_back({source->Find("layers")->As<Value::List>()->at(i).origin, std::string(fault)});
        }
    }
    return problems.size() == known ? recipe : std::nullopt;
}

}  // namespace hexfront::pack
