/*
 * Judges the audio device by what it mixes: the device renders offline into memory in step with
 * the engine's frames, and the tests measure how strong chosen frequencies are in the result. The
 * clips are plain tones, so one frequency tells whether a sound plays, how loud it is and at what
 * pitch. Music clips last a second longer than the device's longest effect, which lets a test
 * cover both sides of that limit.
 */
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "platform/audio/OpenAlDevice.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

namespace hexfront::platform {
namespace {

constexpr int kRate = OpenAlDevice::kOfflineSampleRate;
constexpr double kEffectSeconds = 1;
constexpr double kMusicSeconds = OpenAlDevice::kLongestEffectSeconds + 1;
constexpr double kAudible = 0.05;
constexpr double kInaudible = 0.002;

/// How strong one frequency is in a sound.
double Amplitude(std::span<const float> sound, double hertz) {
    // Correlates the sound with one turning wave. The factor 2 makes a sine of height 0.5 come out
    // as 0.5 over whole waves, while other frequencies average out towards 0.
    std::complex<double> sum;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sum +=
            std::polar(2.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate) * double{sound[i]};
    }
    return std::abs(sum) / static_cast<double>(sound.size());
}

/// A base of its own, so that the device outlives the engine.
struct OfflineDevice {
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenOffline();
};

// Bases are destroyed in reverse order, so OfflineDevice has to stay first in this list.
class Sound : public OfflineDevice, public EngineTest {
protected:
    Sound() { m_host.audioDevice = device.get(); }

    static AudioClipPtr Tone(int hertz, double seconds, int channels = 1) {
        return std::make_shared<AudioClip>("tone", ToneOgg(hertz, seconds, channels));
    }

    void Play(AudioClipPtr clip) {
        m_source->SetClip(std::move(clip));
        m_source->Play();
    }

    /// Runs the game at its lowest frame rate, and answers what was heard.
    std::vector<float> Listen(double seconds) {
        constexpr int kFrameRate = 15;
        std::vector<float> heard;
        for (long frame = 0; frame < std::lround(seconds * kFrameRate); ++frame) {
            m_engine.Frame(1.F / kFrameRate);
            // Each engine frame is followed by just its share of sound, a fifteenth of a second,
            // so game time and sound time keep level.
            const std::vector<float> piece = device->Render(kRate / kFrameRate);
            heard.insert(heard.end(), piece.begin(), piece.end());
        }
        return heard;
    }

    /// The same for a moment, after changes have had time to settle.
    double Hear(double hertz) {
        // Rounds to one frame, 0.07 * 15 = 1.05, which is thrown away. The 0.2 seconds measured
        // next are three frames and hold 80 whole waves of 400 Hz.
        Listen(0.07);
        return Amplitude(Listen(0.2), hertz);
    }

    Ref<AudioSource> m_source = Object::Create("Source")->Add<AudioSource>();
};

TEST_F(Sound, PitchMultipliesTheFrequency) {
    for (const double seconds : {kEffectSeconds, kMusicSeconds}) {
        for (const float pitch : {1.F, 1.3F, 1.5F}) {
            m_source->SetPitch(pitch);
            Play(Tone(400, seconds));
            const std::vector<float> heard = Listen(0.4);
            EXPECT_GT(Amplitude(heard, 400 * pitch), 0.2) << seconds << " s at " << pitch;
            // Over 0.4 seconds, a tone 10 Hz away slips by four whole waves and cancels out. A
            // pitch wrong by that much would therefore fail both checks.
            EXPECT_LT(Amplitude(heard, 400 * pitch + 10), 0.02) << seconds << " s at " << pitch;
        }
    }
}

TEST_F(Sound, TheMixersDecibelsAreWhatIsHeard) {
    m_source->SetLooping(true);
    Play(Tone(400, kEffectSeconds));
    // The yardstick for the cases below, which compare levels by their ratio.
    const double full = Hear(400);

    // Decibels add up along the way: BGM at -12 under a master of -12 gives -24. A volume of 0.5
    // counts as -6.02, so SE at 0 under -10 gives -16.02. A source in the Master group ignores the
    // other two settings.
    const struct {
        MixerGroup group;
        float master, bgm, se, volume, heard;
    } cases[]{
        {MixerGroup::BGM, 0, -20, -6, 1, -20},        {MixerGroup::SE, 0, -20, -6, 1, -6},
        {MixerGroup::BGM, -12, -12, 0, 1, -24},       {MixerGroup::Master, -39.6F, -20, -20, 1, -39.6F},
        {MixerGroup::SE, -10, -80, 0, 0.5F, -16.02F},
    };
    AudioMixer& mixer = AudioMixer::Get();
    for (const auto& c : cases) {
        m_source->SetGroup(c.group);
        m_source->SetVolume(c.volume);
        mixer.SetDecibels("Master", c.master);
        mixer.SetDecibels("BGM", c.bgm);
        mixer.SetDecibels("SE", c.se);
        EXPECT_NEAR(20 * std::log10(Hear(400) / full), c.heard, 0.1);
    }
    m_source->SetGroup(MixerGroup::BGM);
    // The last case left BGM at -80, which must be true silence and not a ten-thousandth of full
    // strength.
    EXPECT_EQ(Hear(400), 0);
    EXPECT_FALSE(mixer.SetDecibels("Voice", 0));
}

TEST_F(Sound, LoopsHaveNoGap) {
    m_source->SetLooping(true);
    for (const double seconds : {kEffectSeconds, kMusicSeconds}) {
        // A length that ends in the middle of a piece of the stream, and of whole waves.
        Play(Tone(400, seconds + 0.03, 2));
        // Long enough to pass the end of the clip twice. The extra 0.03 seconds are 12 whole waves
        // of 400 Hz, so a clean join keeps the wave in step.
        const std::vector<float> heard = Listen(2.4 * seconds);
        // A gap or a repeat of a few samples would put the later waves out of step with the first.
        const std::span<const float> start = std::span(heard).subspan(kRate / 10, kRate / 2);
        EXPECT_GT(Amplitude(start, 400), kAudible);
        EXPECT_NEAR(Amplitude(heard, 400) / Amplitude(start, 400), 1, 0.01) << seconds;
    }
}

TEST_F(Sound, MusicPausesOutlastsAStallAndEnds) {
    Play(Tone(400, kMusicSeconds));
    m_source->Pause();
    // Longer than the clip itself: had it run on while paused, nothing would be left to hear after
    // UnPause.
    Listen(kMusicSeconds + 1);
    EXPECT_LT(Hear(400), kInaudible);

    m_source->UnPause();
    EXPECT_GT(Hear(400), kAudible);
    // Three seconds of sound pass without an engine frame, as when the game hangs. The music must
    // still be playing afterwards.
    device->Render(3 * kRate);
    EXPECT_GT(Hear(400), kAudible);
    Listen(3);
    EXPECT_LT(Hear(400), kInaudible);
}

TEST_F(Sound, OneShotsOverlapKeepTheirPitchAndEndWithTheirSource) {
    const AudioClipPtr clip = Tone(400, 2);
    m_source->PlayOneShot(clip);
    // The first one-shot has already started and stays at 400 Hz. The second takes the new pitch,
    // 400 * 1.25 = 500 Hz.
    m_source->SetPitch(1.25F);
    m_source->PlayOneShot(clip);
    EXPECT_GT(Hear(400), kAudible);
    EXPECT_GT(Hear(500), kAudible);

    m_source->GetObject().Destroy();
    EXPECT_LT(Hear(400), kInaudible);
}

TEST_F(Sound, AFloodOfEffectsPushesOutTheOldestAndSparesTheMusic) {
    m_source->SetVolume(0.1F);
    Play(Tone(400, kMusicSeconds));
    m_source->PlayOneShot(Tone(600, 2));
    const AudioClipPtr flood = Tone(800, 2);
    // As many effects as there are voices, so something has to give way. The music started before
    // the 600 Hz effect, so going by age alone would silence it first.
    for (std::size_t i = 0; i < OpenAlDevice::kVoiceCount; ++i) m_source->PlayOneShot(flood);

    EXPECT_GT(Hear(400), 0.02);
    EXPECT_LT(Hear(600), kInaudible);
    EXPECT_GT(Hear(800), kAudible);
}

// The library reads its settings once, so this needs a process of its own.
TEST(SoundCardDeathTest, WithoutOneThereIsNoDevice) {
    // This style starts the test program afresh for the child, where the audio library hasn't read
    // its settings yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "absent", 1);
            std::_Exit(OpenAlDevice::Open() == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hexfront::platform
