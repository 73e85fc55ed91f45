/*
 * Checks the tweens that CoroutineManager runs: scaling, jumping, and what survives a scene
 * change. Begin takes the first step at once and each frame takes another, so durations given in
 * frames have exact intermediate values.
 */
#include "framework/CoroutineManager.h"
#include "support/EngineTest.h"

namespace hexfront {
namespace {

class Tweens : public EngineTest {
protected:
    // The manager and the target already exist when this frame runs, since members are initialised
    // before the constructor's body.
    Tweens() { RunFrames(); }

    Ref<CoroutineManager> m_manager = Object::Create("Host")->Add<CoroutineManager>();
    Ref<Object> m_target = Object::Create("Target");
};

TEST_F(Tweens, ScalesMoveTheirOwnAxesAndEndExactly) {
    m_target->SetLocalScale({3, 0.7F, 5});
    m_manager->Begin(CoroutineManager::ScaleXCor(m_target, 0, 1.1F, 4 * kFrameSeconds));
    // One step of four is done before any frame has run.
    EXPECT_NEAR(m_target->LocalScale().x, 1.1F / 4, 1e-5);
    RunFrames(4);
    EXPECT_EQ(m_target->LocalScale(), Vec3(1.1F, 0.7F, 5));

    m_manager->Begin(CoroutineManager::ScaleYCor(m_target, 0.63F, 0.1F));
    RunFrames(4);
    EXPECT_EQ(m_target->LocalScale(), Vec3(1.1F, 0.63F, 5));

    m_manager->Begin(CoroutineManager::CreateScaleCor(m_target, 2, 0));
    // With no duration the whole change happens within Begin.
    EXPECT_EQ(m_target->LocalScale(), Vec3(2));
}

TEST_F(Tweens, AnArcPeaksHalfWayAndLandsJustBelowItsGoal) {
    m_manager->Begin(CoroutineManager::Jump2(m_target, {8, 0, 0}, 0, 10, 2 * kFrameSeconds));
    EXPECT_EQ(m_target->LocalPosition(), Vec3(4, 2, 0));
    RunFrames();
    // Jump2 ends 0.5 below its goal, whereas Jump lands exactly on it.
    EXPECT_EQ(m_target->LocalPosition(), Vec3(8, -0.5F, 0));

    m_manager->Begin(CoroutineManager::Jump(m_target, {1, 2, 3}, 0, 10, 0));
    EXPECT_EQ(m_target->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(Tweens, TheHostOutlivesASceneChangeAndATweenEndsWithItsTarget) {
    AddBuiltIn("scenes/Next.template", "children: [{name: SecondHost, CoroutineManager: }]");
    m_manager->Begin(CoroutineManager::Jump(m_target, {1, 0, 0}, 0, 0, 60));
    // This tween has no target, so it is the one task still counted after the change.
    m_manager->Begin(Tween(60, [](float) {}));
    Scenes::Load("Next", SceneMode::Alone);
    RunFrames();

    EXPECT_FALSE(m_target);
    EXPECT_EQ(Scheduler::Get().TaskCount(), 1);
    EXPECT_EQ(CoroutineManager::i, m_manager);
    // The scene brings a manager of its own, which has to give way to the one that is already
    // running.
    EXPECT_FALSE(Object::Find("SecondHost"));
}

}  // namespace
}  // namespace hexfront
