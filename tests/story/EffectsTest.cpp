/*
 * Checks the timing and limits of scene effects by letting the Effects scene age and looking at
 * its objects at chosen moments. RunTo turns a scene age into a wait, so the ages within a test
 * have to rise. The last test leaves the age alone and taps instead.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/world/PointLight.h"
#include "engine/world/SpriteRenderer.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

class EffectsTest : public GameTest {
protected:
    void SetUp() override { Boot("Effects"); }

    /// Runs until the scene is that old, give or take the frames in which it opened.
    void RunTo(float seconds) { m_driver->Wait(seconds - std::exchange(m_age, seconds)); }

    static std::vector<std::string> ShownParts() {
        std::vector<std::string> names;
        // Names come out in the order of the child list. ElementsAre depends on that order, and so
        // does the later use of front() to read the legs.
        for (const Ref<SpriteRenderer>& part : Object::Find("Marcher")->GetAllInChildren<SpriteRenderer>()) {
            const std::string& name = part->GetObject().Name();
            const bool isPose = name.starts_with("Legs") || name.ends_with("Eyes") || name.ends_with("Hand");
            if (isPose && part->IsEnabled()) names.push_back(name);
        }
        return names;
    }

    // Scene age reached so far, in seconds.
    float m_age = 0;
};

TEST_F(EffectsTest, TheFigureBlinksFiresAndMarches) {
    EXPECT_THAT(ShownParts(), ElementsAre("Legs0", "OpenEyes", "RestingHand"));
    RunTo(1);
    EXPECT_THAT(ShownParts(), ElementsAre("Legs0", "ShutEyes", "FiringHand"));
    RunTo(2.53F);
    EXPECT_THAT(ShownParts(), ElementsAre("Legs4", "OpenEyes", "RestingHand"));
    EXPECT_FLOAT_EQ(Object::Find("Body")->LocalPosition().x, -0.01F);
    RunTo(5.2F);
    EXPECT_EQ(ShownParts().front(), "Legs0");
}

TEST_F(EffectsTest, OneShotEffectsEndOnTime) {
    const struct {
        const char* name;
        // Sorted by rising lifetime, because RunTo can only go forward. The checks fall at 0.1 and
        // 0.4, then 1.0 and 1.3, then 9.8 and 10.1 seconds.
        float seconds;
    } lives[]{{"CannonFire", 0.3F}, {"Snowflake", 1.2F}, {"SlowSnowflake", 10}};
    for (const auto& life : lives) {
        RunTo(life.seconds - 0.2F);
        EXPECT_TRUE(Object::Find(life.name)) << life.name;
        RunTo(life.seconds + 0.1F);
        EXPECT_FALSE(Object::Find(life.name)) << life.name;
    }
    EXPECT_EQ(Object::Find("Sweep")->LocalPosition(), Vec3(800, 0, 0));
    EXPECT_LT(distance(Object::Find("Marker")->LocalPosition(), Vec3(88, 152.42F, 0)), 0.01F);
}

TEST_F(EffectsTest, EndlessEffectsStayWithinTheirBounds) {
    for (int second = 1; second < 150; ++second) {
        RunTo(static_cast<float>(second));
        // The range may swing between 4 and 10.
        EXPECT_NEAR(Object::Find("WarmLight")->Get<PointLight>()->Range(), 7, 3);
        EXPECT_NEAR(Object::Find("Sea")->LocalScale().y, 1, 0.0501);
        // One strip moves and one stands still. Neither may open a gap in what the camera sees.
        for (const char* strip : {"Hills", "Road"}) {
            const auto tiles = Object::Find(strip)->GetAllInChildren<SpriteRenderer>();
            // Samples 26 points from -10 to 9.25 on each strip.
            for (float x = -10; x < 10; x += 0.77F) {
                const auto covers = [x](const Ref<SpriteRenderer>& tile) {
                    // Both edges get a margin of 0.01, so a point that falls exactly on the seam
                    // of two tiles still counts as covered.
                    return tile->WorldBounds().min.x - 0.01F < x && x < tile->WorldBounds().max.x + 0.01F;
                };
                ASSERT_TRUE(std::ranges::any_of(tiles, covers)) << strip << " at " << second;
            }
        }
    }
}

TEST_F(EffectsTest, RipplesFollowTapsAndTheFirstIsReusedWhenAllAreBusy) {
    // Taps land at x 900 to 904. The fourth takes Ripple3 and the fifth goes back to Ripple0,
    // whose position 104, 50 is the tap at 904, 500 measured from 800, 450.
    for (int tap = 0; tap < 5; ++tap) m_driver->TapAt({900 + tap, 500});
    EXPECT_EQ(Object::Find("Ripple3")->AnchoredPosition(), Vec2(103, 50));
    EXPECT_EQ(Object::Find("Ripple0")->AnchoredPosition(), Vec2(104, 50));
    // A reused ripple has to start out visible again, not carry on with its old fade.
    EXPECT_GT(Object::Find("Ripple0")->Get<Image>()->GetColor().a, 0.5F);
    Drive("wait 0.4");
    EXPECT_EQ(Object::Find("Ripple0")->Get<Image>()->GetColor().a, 0);
}

}  // namespace
}  // namespace hexfront
