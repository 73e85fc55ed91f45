#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/data/Fields.h"
#include "pack/sound/Filter.h"

namespace hexfront::pack {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Metal, Noise };

/// A number that a recipe must keep between two bounds.
template <int kLeast, int kMost>
struct Within {
    double value = 0;

    operator double() const { return value; }
};

using Seconds = Within<0, 5>;

/// Frequencies that are passed through at even intervals over a note; none when it is not used. A recipe
/// gives one or a list, each in hertz or as a note such as F#5.
struct Sweep {
    std::vector<double> hertz;
};

/// One ingredient of a sound effect.
struct Layer {
    static void Describe(Fields<Layer>& fields);

    Wave wave = Wave::Sine;
    Sweep pitch;
    /// Depth of the pitch's wobble, in semitones.
    Within<0, 12> vibrato;

    Seconds start;
    Seconds length;
    Seconds attack{0.002};
    /// How the note dies after its attack: 1 is a straight line, more is a pluck, less holds on.
    Within<0, 20> fade{3};
    /// Decibels, against the other layers.
    Within<-60, 0> gain;
    /// How hard the note is pushed into distortion; 0 leaves it clean.
    Within<0, 20> drive;

    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    Within<1, 20> resonance{Filter::kFlat};

    /// The note is played once for each entry, that many semitones higher, `every` seconds apart.
    std::vector<Within<-48, 48>> steps{{0}};
    Seconds every;
};

/// What a file in content/sound/effects/ says.
struct Recipe {
    static void Describe(Fields<Recipe>& fields);

    /// Decibels, against the loudest effects.
    Within<-20, 0> level;
    /// The share of echo.
    Within<0, 1> room;
    std::vector<Layer> layers;
};

/// None, with the problems noted, when the file has a fault.
std::optional<Recipe> ReadRecipe(const std::filesystem::path& file, Problems& problems);

}  // namespace hexfront::pack
