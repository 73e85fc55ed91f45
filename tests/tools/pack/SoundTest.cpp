/*
 * Renders short scores and effects to Ogg, decodes them again and measures what would be heard:
 * length, pitch, loudness and the seam of a loop. Render writes the source and picks the renderer,
 * Hear adds the decoding and turns problems into test failures, and PitchOf and the helpers from
 * DecodedSound.h do the measuring. The last test checks the loudness meter itself.
 */
#include <fstream>
#include <numbers>

#include <gmock/gmock.h>

#include "pack/Files.h"
#include "pack/sound/Mastering.h"
#include "pack/sound/Sound.h"
#include "support/DecodedSound.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;

/// Five lines, after which a bar lasts two seconds.
const std::string kScoreHead = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class Sound : public testing::Test {
protected:
    // Gives nothing when the source is refused, with the reasons in m_problems.
    std::optional<std::string> Render(const std::string& name, const std::string& text) {
        const ScratchFolder folder;
        // The blank and the semicolon would split a command line, so rendering works only if the
        // path reaches the tools as one word.
        const fs::path source = folder.Path() / ("no shell; " + name);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the renderer opens it.
        std::ofstream(source) << text;
        // Each call starts afresh, so m_problems speaks of the last render alone.
        m_problems.clear();
        // The extension picks the renderer. The unnamed scratch folder lives until the whole
        // expression is done, so it outlasts the rendering.
        return (name.ends_with(".abc") ? RenderMusic : RenderEffect)(source, ScratchFolder().Path(),
                                                                     m_problems);
    }

    Waveform Hear(const std::string& name, const std::string& text) {
        const std::optional<std::string> ogg = Render(name, text);
        for (const Problem& problem : m_problems) ADD_FAILURE() << problem.ToString();
        return DecodeOgg(ogg.value_or(""));
    }

    Problems m_problems;
};

/// The frequency at which the first channel repeats between two times, sought within a fifth of `guess`.
double PitchOf(const Waveform& wave, double from, double to, double guess) {
    // Multiplies the wave with itself moved by the lag; the sum is greatest when the lag is a
    // whole period. The wave must go on after the end time for at least the longest lag, or at()
    // throws.
    const auto likeness = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t frame = wave.FramesIn(from); frame < wave.FramesIn(to); ++frame) {
            sum += wave.samples.at(frame * wave.channels) * wave.samples.at((frame + lag) * wave.channels);
        }
        return sum;
    };
    std::pair<double, std::size_t> best;
    // For a guess of 440 the lags run from 1/660 to 1/293 of a second. An octave up or down lies
    // outside, so a double period cannot be taken for the pitch.
    for (std::size_t lag = wave.FramesIn(1 / guess / 1.5); lag < wave.FramesIn(1.5 / guess); ++lag) {
        best = std::max(best, {likeness(lag), lag});
    }
    return wave.rate / static_cast<double>(best.second);
}

TEST_F(Sound, ALoopLastsExactlyAsLongAsItsBars) {
    const struct {
        const char* bars;
        // At 120 quarters a minute a 4/4 bar lasts 2 seconds. The third case plays its first bar
        // twice, for 4 seconds, and then one bar at half the speed, for 4 more; the last has three
        // eighths of 0.25 each.
        double seconds;
    } cases[]{
        {"CDEF|G4|", 4},
        {"CDEF|z4|", 4},
        {"|:CDEF:|[Q:1/4=60]G4|", 8},
        {"[M:3/8]C/D/E/|", 0.75},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(SecondsOf(Hear("a.abc", kScoreHead + c.bars + "\n")), c.seconds, 0.002) << c.bars;
    }
}

TEST_F(Sound, TheLastNoteRingsOnOverTheStartOfTheLoop) {
    // The bar begins with a second of rest, so anything heard in its first moments is the A from
    // its end, ringing on past the seam.
    const Waveform wave = Hear("a.abc", kScoreHead + "%%MIDI program 73\nz2 A2|\n");
    EXPECT_GT(LevelOf(wave, 0, 0.02), 0.7 * LevelOf(wave, 1.98, 2));
    EXPECT_LT(SeamJumpOf(wave), 1.5);
}

TEST_F(Sound, EveryPieceIsEquallyLoudAndNoneClips) {
    // One very quiet piece, one very loud and one uneven, all to be brought to the same level.
    for (const char* bars : {"!pp!CDEF|", "!fff![C,CEG]2[C,CEG]2|", "%%MIDI program 12\n!fff!c2 !p!cc|c4|"}) {
        const Waveform wave = Hear("a.abc", kScoreHead + bars + "\n");
        EXPECT_NEAR(MeanLoudness(wave), -16, 1.5) << bars;
        EXPECT_LT(PeakOf(wave), 0.9) << bars;
    }
}

TEST_F(Sound, AJingleIsItselfAtTheRateItIsPlayedAtAndDiesAway) {
    Waveform wave = Hear("a.abc", kScoreHead + "%%pack once\n%%pack rate 1.5\n%%MIDI program 73\nz A3|\n");
    EXPECT_EQ(wave.rate, kSampleRate);
    // The file is stored at the usual rate but is meant to be played 1.5 times as fast. Raising
    // the rate of the decoded wave gives the times and pitches that the player hears.
    wave.rate = wave.rate * 3 / 2;
    EXPECT_NEAR(PitchOf(wave, 1, 1.1, 440), 440, 5);
    // The rest of one quarter lasts half a second, and it must still do so at the faster rate.
    EXPECT_LT(LevelOf(wave, 0, 0.45), 0.001);
    EXPECT_GT(SecondsOf(wave), 2);
    EXPECT_LT(LevelOf(wave, SecondsOf(wave) - 0.05, SecondsOf(wave)), 0.002);
}

TEST_F(Sound, AnEffectPlaysItsStepsAndSweepsAtItsLevel) {
    const Waveform wave = Hear("a.yaml", R"(
level: -6
layers:
  - {wave: Square, pitch: A#3, length: 0.2, steps: [-1, 6], every: 0.3}
  - {wave: Sine, pitch: [100, 400], start: 0.6, length: 1, fade: 0, gain: -20})");
    // The steps are semitones from A#3: one down is A3 at 220 Hz, and six up is E4 at about 330,
    // which starts at 0.3. The first note lasts 0.2, hence the silence measured in between.
    EXPECT_NEAR(PitchOf(wave, 0.01, 0.1, 220), 220, 2);
    EXPECT_LT(LevelOf(wave, 0.22, 0.28), 0.002);
    EXPECT_NEAR(PitchOf(wave, 0.31, 0.4, 330), 330, 3);
    // Halfway through the sweep, which runs from 0.6 to 1.6. It rises by equal ratios, so the
    // middle of 100 and 400 is 200; equal steps in hertz would give 250.
    EXPECT_NEAR(PitchOf(wave, 1.09, 1.11, 200), 200, 4);
    EXPECT_NEAR(SecondsOf(wave), 1.6, 0.01);
    EXPECT_NEAR(BurstLoudness(wave), -17, 0.5);
}

TEST_F(Sound, TheSameSourceGivesTheSameBytes) {
    const std::pair<std::string, std::string> sources[]{
        {"a.abc", kScoreHead + "CDEF|\n"},
        {"a.yaml", "room: 0.2\nlayers: [{wave: Noise, lowpass: [4000, 200], length: 0.3}]"},
    };
    for (const auto& [name, text] : sources) {
        const std::optional<std::string> first = Render(name, text);
        // The first render must have succeeded, since two refusals would also be equal.
        EXPECT_TRUE(first && first == Render(name, text)) << name;
    }
}

TEST_F(Sound, AFaultIsReportedWithItsFileLineAndReason) {
    const struct {
        const char* name;
        std::string text;
        const char* report;
    } cases[]{
        {"a.abc", kScoreHead + "CDEF|\nCDE|C4|\n", "a.abc:7: .*Bar 1 has 3 time units"},
        {"a.abc", kScoreHead + "V:1\nC4|C4|\nV:2\nE4|\n", "a.abc:[0-9]+: Track 2 is 4.* long"},
        {"a.abc", kScoreHead + "%%pack rate 9\nC4|\n", "a.abc:6: %%pack: expected"},
        {"a.abc", kScoreHead + "z4|\n", "a.abc: makes no sound"},
        {"a.abc", "la la la\n", "a.abc.*No tune"},
        {"a.yaml", "layers:\n- {wave: Sine, pitch: H4, length: 1}", "a.yaml:2: pitch: expected an audible"},
        {"a.yaml", "layers:\n- {wave: Noise, length: 1e9}",
         "a.yaml:2: length: expected a number from 0 to 5"},
        {"a.yaml", "layers:\n- {wave: Noise, length: 1}\n- {wave: Saw, length: 1}",
         "a.yaml:3: .*needs a pitch"},
        {"a.yaml", "layers:\n- {wave: Noise}", "a.yaml:2: .*needs a length"},
        {"a.yaml", "level: -3", "a.yaml: makes no sound"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Render(c.name, c.text)) << c.report;
        ASSERT_FALSE(m_problems.empty()) << c.report;
        // Just the first problem is compared; others may follow from the same fault.
        EXPECT_THAT(m_problems.front().ToString(), testing::ContainsRegex(c.report));
    }
}

// The other tests trust the meter, so it is held against the tone by which loudness is defined.
TEST(Loudness, AFullScaleKilohertzInOneChannelIsMinusThree) {
    // Only the samples are filled in, so the wave's default rate and channel count have to stand
    // for one channel at kSampleRate.
    Waveform tone;
    for (int i = 0; i < kSampleRate; ++i) {
        tone.samples.push_back(static_cast<float>(std::sin(2 * std::numbers::pi * 1'000 * i / kSampleRate)));
    }
    EXPECT_NEAR(MeanLoudness(tone), -3, 0.3);
    EXPECT_NEAR(BurstLoudness(tone), -3, 0.3);
}

}  // namespace
}  // namespace hexfront::pack
