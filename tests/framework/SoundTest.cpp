/*
 * Checks the music player and the effect player on a booted game by letting time pass and reading
 * the audio source, the log or the mixer. Errors and log lines are taken out as they are checked,
 * so each check sees only its own.
 */
#include <gmock/gmock.h>

#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

class Sound : public GameTest {
protected:
    Sound() { Boot(); }

    static BgmManager& Music() { return *BgmManager::GetInstance(); }
    static AudioSource& MusicSource() { return *Music().GetObject().Get<AudioSource>(); }
};

TEST_F(Sound, MusicGoesOnWhenAskedForAgainAndStartsOverAfterAStop) {
    Music().PlayBgm("hearthtune");
    Drive("wait 2");
    // The track already plays, so only the volume starts over and climbs back to 1 within the
    // second. The position runs on: 2 + 1 = 3 seconds.
    Music().PlayBgmTransition("hearthtune", 1);
    EXPECT_LT(MusicSource().Volume(), 0.1F);
    Music().PlayBgm("nothing");
    Drive("wait 1");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("nothing"));
    EXPECT_NEAR(MusicSource().Position(), 3, 0.1);
    EXPECT_EQ(MusicSource().Volume(), 1);

    Music().Stop();
    Drive("wait 1");
    Music().Resume();
    EXPECT_NEAR(MusicSource().Position(), 3, 0.1);
    Music().Stop();
    Music().PlayBgm("hearthtune");
    EXPECT_EQ(MusicSource().Position(), 0);

    // The 1.5 acts as a rate: one second of waiting moves the position to 1.5.
    Music().PlayBgm("victory", 1.5F, false);
    Drive("wait 1");
    EXPECT_NEAR(MusicSource().Position(), 1.5, 0.15);
    Drive("wait 30");
    EXPECT_FALSE(MusicSource().IsPlaying());
}

TEST_F(Sound, ABurstOfOneEffectIsCappedAndDrainsOneEverySecondFrame) {
    const auto refusals = [this] {
        return std::ranges::count(std::exchange(m_log, {}), "効果音の最大登録数を超えています。name=hit2");
    };
    const auto fire = [](int shots) {
        for (int shot = 0; shot < shots; ++shot) SeManager::GetInstance()->PlayShot();
    };
    fire(1);
    Drive("wait 1");
    // 25 shots wait in the queue and the 26th is refused.
    fire(26);
    EXPECT_EQ(refusals(), 1);

    // The first sounded at once, and five more have in ten frames.
    m_driver->RunFrames(10);
    // Six places are free again, 1 + 5, so the seventh shot is refused.
    fire(7);
    EXPECT_EQ(refusals(), 1);
}

TEST_F(Sound, VolumesBecomeDecibels) {
    // From 1 to 100 these follow -40 + 0.4 * volume, so 50 gives -20. Zero drops to -80, and 250
    // is held at 0.
    for (const auto& [volume, decibels] :
         {std::pair{0, -80.F}, {1, -39.6F}, {50, -20.F}, {100, 0.F}, {250, 0.F}}) {
        BgmManager::SetVolume("SE", volume);
        EXPECT_FLOAT_EQ(BgmManager::GetAudioMixer().Decibels(MixerGroup::SE), decibels) << volume;
    }
}

}  // namespace
}  // namespace hexfront
