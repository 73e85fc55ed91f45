/*
 * Checks how many particles live at a given time, how they move and change, and when their object
 * goes away. Time advances only through RunSeconds and RunFrames, so the counts and positions can
 * be worked out beforehand.
 */
#include "engine/world/ParticleSystem.h"
#include "engine/world/WorldTest.h"

namespace hexfront {
namespace {

class Particles : public WorldTest {
protected:
    static Ref<ParticleSystem> Add(const std::string& fields) {
        return Build("ParticleSystem: {sprite: square, " + fields + "}")->Get<ParticleSystem>();
    }
};

TEST_F(Particles, AreBornAtTheRateAndInBurstsAndDie) {
    const struct {
        const char* fields;
        // Only whole particles are born: 10.2 a second for 2 seconds gives 20. A looping burst
        // with a duration of 0.8 fires at 0, 0.8, 1.6 and 2.4, which makes 4 * 5 = 20. A duration
        // of 0 must give nothing even when looping.
        int afterThreeSeconds;
    } cases[]{
        {"lifetime: 9, rate: 10.2, duration: 2", 20},
        {"lifetime: 9, rate: 10.2, loop: true", 30},
        {"lifetime: 9, bursts: [{count: 5}, {time: 0.5, count: 2}]", 7},
        {"lifetime: 9, bursts: [{count: 5}], duration: 0.8, loop: true", 20},
        {"lifetime: 9, rate: 1000, loop: true, limit: 12", 12},
        {"lifetime: [1, 2], bursts: [{count: 50}]", 0},
        {"lifetime: 9, rate: 10, duration: 0, loop: true", 0},
    };
    for (const auto& c : cases) {
        const Ref<ParticleSystem> system = Add(c.fields);
        RunSeconds(3);
        EXPECT_EQ(system->ParticleCount(), c.afterThreeSeconds) << c.fields;
    }
}

TEST_F(Particles, OutliveTheEmissionAndThenTakeTheirObjectAlong) {
    const Ref<ParticleSystem> dust = Add("rate: 100, lifetime: 1, duration: 0.8, destroyWhenDone: true");
    RunSeconds(0.2F);
    const int count = dust->ParticleCount();
    dust->SetEmissionRate(0);
    RunSeconds(0.7F);
    // At 0.9 seconds the emission time is over, but the oldest particle has not yet lived its full
    // second. By 1.4 the last one, born before 0.2, is gone.
    EXPECT_EQ(dust->ParticleCount(), count);
    RunSeconds(0.5F);
    EXPECT_FALSE(dust);
}

TEST_F(Particles, FallAndChangeOverTheirLifeAndFollowOnlyWhenLocal) {
    AddCamera(kFlatCamera);
    for (const bool isLocal : {false, true}) {
        const Ref<ParticleSystem> system =
            Add(fmt::format("bursts: [{{count: 1}}], lifetime: 2, speed: 0, gravity: [0, -2, 0], size: 2, "
                            "sizes: [1, 0], colors: ['#000000', '#c80000', '#ffffff'], local: {}",
                            isLocal));
        // The particle has to be born at the origin before its object moves, or both cases would
        // look alike.
        RunFrames();
        system->GetObject().SetLocalPosition(Vec2(3, 0));
        RunSeconds(1);
        // Falling for one second at 2 covers 2 / 2 = 1 unit, or 100 pixels, from 450 to 350. Half
        // way through life the size is 2 * 0.5 = 1 unit and the middle colour shows, with a red of
        // 200.
        EXPECT_TRUE(IsNear(PaintedArea().Center(), Vec2(isLocal ? 1100 : 800, 350), 4));
        EXPECT_TRUE(IsNear(PaintedArea().Size(), Vec2(100)));
        EXPECT_EQ(PaintedReds(), std::vector{200});
        // Keeps this particle out of the next pass's picture.
        system->SetActive(false);
    }
}

TEST_F(Particles, LeaveTheGamesDiceAlone) {
    AddCamera(kFlatCamera);
    Random::Seed(1);
    const int undisturbed = Random::Range(0, 1'000'000);

    Random::Seed(1);
    Add("rate: 100, speed: [1, 2]");
    RunSeconds(0.5F);
    // Without this check the test would also pass if no particle had been born.
    EXPECT_FALSE(Painted().empty());
    EXPECT_EQ(Random::Range(0, 1'000'000), undisturbed);
}

}  // namespace
}  // namespace hexfront
