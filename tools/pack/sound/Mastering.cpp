/*
 * Measures how loud a waveform sounds and prepares it for encoding. Both loudness functions rest
 * on HeardPower, which filters the channels and adds up their power per frame; one averages it
 * over the piece, the other seeks the loudest window. The remaining functions change the samples
 * in place. Samples are interleaved, so an index divided by the number of channels gives the
 * frame.
 */
#include "pack/sound/Mastering.h"

#include <algorithm>
#include <numeric>

#include "pack/sound/Filter.h"

namespace hexfront::pack {
namespace {

/// The power of each frame as the ear weighs it: rumble counts for nothing, and treble for more.
std::vector<double> HeardPower(const Waveform& wave) {
    constexpr double kRumbleHertz = 38;
    constexpr double kRumbleResonance = 0.5;
    constexpr double kTrebleHertz = 1'680;
    const double trebleGain = FromDecibels(4);
    // The square root is half the lift in decibels, 2 of the 4, which makes the step from low to
    // high gradual.
    const double middleGain = std::sqrt(trebleGain);

    std::vector<double> power(wave.Frames());
    for (std::size_t channel = 0; channel < wave.channels; ++channel) {
        // The filters remember past samples, so each channel starts with fresh ones.
        Filter rumble;
        Filter treble;
        rumble.Tune(kRumbleHertz, kRumbleResonance, wave.rate);
        treble.Tune(kTrebleHertz, Filter::kFlat, wave.rate);
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            const auto bands = treble.Pass(rumble.Pass(wave.samples[frame * wave.channels + channel]).high);
            const double heard = bands.low + middleGain * bands.band + trebleGain * bands.high;
            power[frame] += heard * heard;
        }
    }
    return power;
}

/// The offset takes back the treble's lift at 1 kHz, as broadcast loudness meters do.
double ToLoudness(double meanPower) {
    constexpr double kOffset = -0.691;
    return kOffset + 10 * std::log10(meanPower);
}

/// Lowers gains so that none is more than `step` above the one before it, the last coming before the first.
void LimitRise(std::vector<float>& gains, float step) {
    // The second lap starts from the last gain of the first, which joins the ends. With a step of
    // 0.1, the gains 1, 1, 0.2 stay so in the first lap and become 0.3, 0.4, 0.2 in the second.
    float previous = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (float& gain : gains) previous = gain = std::min(gain, previous + step);
    }
}

}  // namespace

double MeanLoudness(const Waveform& wave) {
    constexpr double kSilentPower = 1e-8;
    std::vector<double> power = HeardPower(wave);
    // Seconds of silence follow a performance, and must not make it count as quiet.
    while (!power.empty() && power.back() < kSilentPower) power.pop_back();
    // At least 1, so that silence gives 0 / 1 and hence minus infinity, not 0 / 0.
    const auto frames = static_cast<double>(std::max<std::size_t>(power.size(), 1));
    return ToLoudness(std::accumulate(power.begin(), power.end(), 0.0) / frames);
}

double BurstLoudness(const Waveform& wave) {
    constexpr double kWindowSeconds = 0.1;
    const std::vector<double> power = HeardPower(wave);
    const std::size_t window = wave.FramesIn(kWindowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum: the new frame comes in and the one that is a window older drops out.
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the whole window even if the sound is shorter, as though silence filled the rest.
    return ToLoudness(loudest / static_cast<double>(window));
}

void Amplify(Waveform& wave, double decibels) {
    constexpr float kCeiling = 0.79f;  // 2 dB of room, as the encoder overshoots.
    constexpr float kDuckSeconds = 0.01f;
    constexpr float kRecoverSeconds = 0.2f;
    const auto rate = static_cast<float>(wave.rate);
    const auto gain = static_cast<float>(FromDecibels(decibels));

    std::vector<float> ducking(wave.Frames(), 1);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] *= gain;
        float& duck = ducking[i / wave.channels];
        // The channels of a frame share the lowest gain, which keeps their balance. A sample of
        // 1.58 asks for 0.5; one below the ceiling gives exactly 1.
        duck = std::min(duck, kCeiling / std::max(std::abs(wave.samples[i]), kCeiling));
    }
    // Backwards, a limit on the rise is a limit on the fall, so the gain starts to sink before the
    // peak. The forward pass then slows the recovery. Both only lower gains, so peaks stay under
    // the ceiling.
    std::reverse(ducking.begin(), ducking.end());
    LimitRise(ducking, 1 / (kDuckSeconds * rate));
    std::reverse(ducking.begin(), ducking.end());
    LimitRise(ducking, 1 / (kRecoverSeconds * rate));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] *= ducking[i / wave.channels];
}

void FoldIntoLoop(Waveform& wave, std::size_t frames) {
    const std::size_t size = frames * wave.channels;
    // A tail longer than the loop goes round again: with a size of 4, sample 9 is added to sample
    // 1. `frames` must be above 0 when there are samples.
    for (std::size_t i = size; i < wave.samples.size(); ++i) wave.samples[i % size] += wave.samples[i];
    wave.samples.resize(size);
}

void TrimTail(Waveform& wave) {
    constexpr float kInaudible = 0.001f;
    constexpr double kFadeSeconds = 0.01;
    while (!wave.samples.empty() && std::abs(wave.samples.back()) < kInaudible) wave.samples.pop_back();
    // Samples were dropped singly, which can end inside a frame; this restores whole frames.
    wave.samples.resize(wave.Frames() * wave.channels);

    const std::size_t fade = std::min(wave.FramesIn(kFadeSeconds) * wave.channels, wave.samples.size());
    for (std::size_t left = 0; left < fade; ++left) {
        // `left` counts back from the end, so the last sample becomes 0 and the gain grows towards
        // the start of the fade.
        wave.samples[wave.samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
    }
}

}  // namespace hexfront::pack
