/*
 * Checks how an audio source keeps time, pauses and reports bad data when there is no device to
 * play on. The fixture stores a two-second tone among the built-in assets before it builds the
 * source that names it, and the tests step frames and watch the source's state.
 */
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

namespace hexfront {
namespace {

/// There is no audio device here, as on a machine without a sound card.
class SilentAudio : public EngineTest {
protected:
    SilentAudio() {
        m_host.builtIn->Put("tune.ogg", ToneOgg(440, 2));
        m_source = Build("AudioSource: {clip: tune, group: BGM}")->Get<AudioSource>();
    }

    float SecondsUntilItEnds() {
        int frames = 0;
        // The cap of 300 frames makes a clip that never ends fail the test instead of hanging it.
        for (; m_source->IsPlaying() && frames < 300; ++frames) RunFrames();
        return static_cast<float>(frames) * kFrameSeconds;
    }

    Ref<AudioSource> m_source;
};

TEST_F(SilentAudio, AClipPlaysForItsLengthInUnscaledTime) {
    const struct {
        float pitch, delay, timeScale, seconds;
    } cases[]{{1, 0, 1, 2}, {1.5F, 0, 1, 1.333F}, {1, 0.5F, 1, 2.5F}, {1, 0, 0, 2}};
    // Two seconds at pitch 1.5 last 1.333, a delay of 0.5 makes 2.5, and a time scale of 0 changes
    // nothing.
    for (const auto& c : cases) {
        Time::SetScale(c.timeScale);
        m_source->SetPitch(c.pitch);
        m_source->PlayAfter(c.delay);
        m_source->PlayOneShot(m_source->Clip());
        EXPECT_NEAR(SecondsUntilItEnds(), c.seconds, 1.5F * kFrameSeconds) << c.seconds;
    }
}

TEST_F(SilentAudio, PausingKeepsThePositionAndPlayingAgainDoesNot) {
    m_source->SetLooping(true);
    m_source->Play();
    RunSeconds(4.5F);
    m_source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(m_source->IsPlaying());

    m_source->UnPause();
    RunSeconds(1);
    // 4.5 seconds into a looping two-second clip is position 0.5; the paused second adds nothing
    // and the one after UnPause makes 1.5.
    EXPECT_NEAR(m_source->Position(), 1.5, 0.01);
    m_source->Play();
    EXPECT_EQ(m_source->Position(), 0);

    m_source->SetActive(false);
    m_source->UnPause();
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(SilentAudio, ADamagedClipFailsAndPlaysNothing) {
    const std::string whole(m_source->Clip()->Ogg());
    const std::string damaged[]{"", "not a sound", whole.substr(0, 30), whole.substr(0, whole.size() - 1)};
    for (const std::string& bytes : damaged) {
        // The byte count serves as the asset's name, so each damaged clip needs a length of its
        // own.
        const std::string name = std::to_string(bytes.size());
        m_host.builtIn->Put(name + ".ogg", bytes);
        m_source->SetClip(Assets::BuiltIn<AudioClip>(name));
        m_source->Play();
        EXPECT_EQ(m_source->Clip()->LoadState(), AudioLoadState::Failed);
        EXPECT_FALSE(m_source->IsPlaying());
        EXPECT_EQ(TakeErrors(), std::vector{name + ".ogg is damaged"});
    }
    EXPECT_EQ(Assets::BuiltIn<AudioClip>("missing"), nullptr);
}

}  // namespace
}  // namespace hexfront
