#pragma once

#include "engine/Prelude.h"

namespace hexfront {

class SpriteRenderer;

/// The kept host of tasks that must outlive the screen that started them, and the tweens that everyone
/// shares. Each tween takes its start value at its first step, and ends early when its object is gone.
class CoroutineManager : public Component {
public:
    static Ref<CoroutineManager> GetInstance() { return i; }

    /// Runs the first step at once. Only a restart of the game stops the task.
    void Begin(Task cor) { Run(std::move(cor)); }

    static Task ScaleXCor(Ref<Object> t, float begin, float end, float time);
    static Task ScaleYCor(Ref<Object> t, float end, float time);
    static Task CreateScaleCor(Ref<Object> t, float end, float time);
    static Task c(Ref<Object> t, float end, float time) { return CreateScaleCor(t, end, time); }

    /// A straight line to the goal, in local space.
    static Task Jump(Ref<Object> t, Vec3 bulletGoalPos, float v1, int v2, float time);
    /// The same with an arc that rises 0.2 x `v2` above the line, and leaves and lands 0.05 x `v2` below it.
    static Task Jump2(Ref<Object> t, Vec3 bulletGoalPos, float v1, int v2, float time);

    /// These two end at once and change nothing.
    static Task SpriteColor(Ref<SpriteRenderer> sr, Color color, float time);
    static Task PunchScale(Ref<Object> t, Vec3 vec, float time, int scale, int scale2);

    static inline Ref<CoroutineManager> i;

private:
    void Awake() override;
};

}  // namespace hexfront
