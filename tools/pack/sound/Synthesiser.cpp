/*
 * Builds a sound effect by adding notes into one mono buffer. `Synthesise` goes through the layers
 * and their steps in order, and for each `AddNote` makes a raw noise or tone, filters it, brings
 * its peak to 1, and then applies drive, envelope and gain while mixing it in. Echo is added last,
 * over the whole mix. All notes draw on one random generator, so the order of layers and steps
 * decides which noise each of them gets.
 */
#include "pack/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <random>

#include "pack/sound/Filter.h"

namespace hexfront::pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// One sine of a tone, at `ratio` times its pitch. `damping` makes it die before the rest.
struct Partial {
    // Lists of partials must have rising ratios, because `Tone` stops at the first one that is too
    // high.
    double ratio;
    double level;
    double damping = 0;
};

/// Every `stride`th harmonic, the nth being weaker by n to the power of `rollOff`.
std::vector<Partial> Harmonics(int stride, double rollOff) {
    constexpr int kHighest = 32;
    std::vector<Partial> partials;
    // A stride of 2 and a roll-off of 1 give harmonics 1, 3, 5 and so on up to 31, at levels 1,
    // 1/3, 1/5.
    for (int n = 1; n <= kHighest; n += stride) partials.push_back({1.0 * n, std::pow(n, -rollOff)});
    return partials;
}

/// Tones are sums of sines, so that a sweep can leave out what is too high and never aliases.
std::vector<Partial> PartialsOf(Wave wave) {
    switch (wave) {
        case Wave::Sine: return {{1, 1}};
        case Wave::Triangle: return Harmonics(2, 2);
        case Wave::Square: return Harmonics(2, 1);
        case Wave::Saw: return Harmonics(1, 1);
        case Wave::Bell: return {{1, 1}, {2, 0.3, 2}, {3.01, 0.16, 5}, {4.17, 0.1, 9}, {5.43, 0.05, 14}};
        case Wave::Metal:
            return {{1, 1}, {1.59, 0.8, 1}, {2.32, 0.9, 2}, {3.17, 0.6, 3}, {4.61, 0.5, 4}, {6.83, 0.4, 6}};
        case Wave::Noise: return {};
    }
    return {};
}

/// The ear hears ratios, so a sweep moves from point to point by equal ratios.
double HertzAt(const Sweep& sweep, double progress) {
    const std::vector<double>& points = sweep.hertz;
    // The sweep must have a point, since the size less one would wrap round on an empty list. With
    // three points, progress 0.75 gives position 1.5, halfway from the second to the third;
    // between 200 and 800 Hz that is 400. A single point gives a constant frequency.
    const double position = progress * static_cast<double>(points.size() - 1);
    const auto from = static_cast<std::size_t>(position);
    // Held to the last point, so that progress 1 does not read past the end.
    const std::size_t to = std::min(from + 1, points.size() - 1);
    return points[from] * std::pow(points[to] / points[from], position - static_cast<double>(from));
}

double Semitones(double count) {
    return std::exp2(count / 12);
}

std::vector<double> Noise(std::size_t frames, std::minstd_rand& dice) {
    std::vector<double> samples(frames);
    // Scales the generator's range to about -1 to 1.
    for (double& sample : samples) sample = 2.0 * static_cast<double>(dice()) / std::minstd_rand::max() - 1;
    return samples;
}

std::vector<double> Tone(std::size_t frames, const Layer& layer, double transpose) {
    constexpr double kVibratoHertz = 6.5;
    constexpr double kHighestHertz = 16'000;  // Still safe when the game raises the pitch by 30%.
    const std::vector<Partial> partials = PartialsOf(layer.wave);

    std::vector<double> samples(frames);
    // The angle of the fundamental, in radians. It is added up frame by frame, because working it
    // out from the time and the current pitch would make the wave jump whenever the pitch moves.
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double seconds = static_cast<double>(i) / kSampleRate;
        const double progress = seconds / layer.length;
        const double wobble = layer.vibrato * std::sin(kTurn * kVibratoHertz * seconds);
        const double hertz = HertzAt(layer.pitch, progress) * transpose * Semitones(wobble);
        for (const Partial& partial : partials) {
            // A saw at 1000 Hz keeps 16 of its 32 harmonics. If the pitch itself is above the
            // limit, the frame stays silent.
            if (partial.ratio * hertz > kHighestHertz) break;
            samples[i] +=
                partial.level * std::exp(-partial.damping * progress) * std::sin(partial.ratio * phase);
        }
        phase += kTurn * hertz / kSampleRate;
    }
    return samples;
}

void Sift(std::vector<double>& samples, const Layer& layer, double transpose) {
    // The stages work in series, each on what the last one left and with a fresh filter, so no
    // state passes between them.
    const std::array stages{std::pair{&layer.lowpass, &Filter::Bands::low},
                            std::pair{&layer.bandpass, &Filter::Bands::band},
                            std::pair{&layer.highpass, &Filter::Bands::high}};
    for (const auto& [sweep, band] : stages) {
        if (sweep->hertz.empty()) continue;
        Filter filter;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
            // The cutoff moves with the note's transposition, so that each step keeps its timbre.
            // For noise this is the only way that `steps` can change the sound.
            filter.Tune(HertzAt(*sweep, progress) * transpose, layer.resonance, kSampleRate);
            samples[i] = filter.Pass(samples[i]).*band;
        }
    }
}

/// Brings the peak to 1, so that a layer's gain means the same whatever its filters took away.
void Normalise(std::vector<double>& samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    // A silent note, such as a tone wholly above the limit, would otherwise be divided by zero.
    if (peak == 0) return;
    for (double& sample : samples) sample /= peak;
}

double Envelope(const Layer& layer, double seconds) {
    // With no attack this is never true, so there is no division by zero.
    if (seconds < layer.attack) return seconds / layer.attack;
    // Falls from 1 at the end of the attack towards 0 at the end of the note; halfway down, a fade
    // of 3 gives 0.125 and a fade of 0 still gives 1. Rounding to frames adds at most half a
    // frame, so the last frame is inside the length and the base stays positive.
    return std::pow((layer.length - seconds) / (layer.length - layer.attack), layer.fade);
}

void AddNote(Waveform& mix, const Layer& layer, std::size_t step, std::minstd_rand& dice) {
    const std::size_t frames = mix.FramesIn(layer.length);
    const double transpose = Semitones(layer.steps[step]);
    std::vector<double> note =
        layer.wave == Wave::Noise ? Noise(frames, dice) : Tone(frames, layer, transpose);
    Sift(note, layer, transpose);
    // Comes before the drive, whose strength depends on how large the samples are.
    Normalise(note);

    const std::size_t start = mix.FramesIn(layer.start + layer.every * static_cast<double>(step));
    const double gain = FromDecibels(layer.gain);
    // Only ever grows the mix, with silence, so notes may overlap and layers may come in any order
    // of time.
    mix.samples.resize(std::max(mix.samples.size(), start + frames));
    for (std::size_t i = 0; i < frames; ++i) {
        const double driven = layer.drive > 0 ? std::tanh(layer.drive * note[i]) : note[i];
        const double envelope = Envelope(layer, static_cast<double>(i) / kSampleRate);
        mix.samples[start + i] += static_cast<float>(gain * envelope * driven);
    }
}

/// A small room: echoes at delays that share no factor, each duller than the one before.
void AddRoom(Waveform& wave, double amount) {
    constexpr std::array<std::size_t, 6> kDelays{887, 1'051, 1'277, 1'489, 1'741, 1'993};
    constexpr double kRingSeconds = 0.8;
    constexpr double kDullness = 0.3;

    // Leaves room for the echoes to ring out after the last note.
    wave.samples.resize(wave.samples.size() + wave.FramesIn(kRingSeconds));
    // Each delay line is fed from this copy, so that none of them echoes the output of another.
    const std::vector<float> dry = wave.samples;
    const double gain = amount / std::sqrt(kDelays.size());
    for (const std::size_t delay : kDelays) {
        // Each trip round the line loses its share of 60 dB, so every line has faded by that much
        // after `kRingSeconds`. The delay of 887 frames loses about 1.5 dB a trip, a factor of
        // 0.84.
        const double feedback = FromDecibels(-60 * static_cast<double>(delay) / kSampleRate / kRingSeconds);
        std::vector<double> line(delay);
        double echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // Read before the slot is overwritten, it still holds what went in `delay` frames ago.
            // Mixing in 0.3 of the previous echo takes off some treble on every trip.
            echo = std::lerp(line[i % delay], echo, kDullness);
            line[i % delay] = dry[i] + feedback * echo;
            wave.samples[i] += static_cast<float>(gain * echo);
        }
    }
}

}  // namespace

Waveform Synthesise(const Recipe& recipe) {
    Waveform mix;
    // Starts from the library's fixed default seed, which makes the noise repeatable.
    std::minstd_rand dice;
    for (const Layer& layer : recipe.layers) {
        for (std::size_t step = 0; step < layer.steps.size(); ++step) AddNote(mix, layer, step, dice);
    }
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    return mix;
}

}  // namespace hexfront::pack
