/*
 * Moves an object's scale or local position from its present value to a goal over a given time.
 * The scale tasks all go through ScaleTo and both jumps through Jump2, and a null object ends them
 * without a change.
 */
#include "framework/CoroutineManager.h"

#include "framework/Kept.h"

namespace hexfront {
namespace {

Task ScaleTo(Ref<Object> t, Vec3 end, float time) {
    // The step function outlives this call, so it holds its own copies of the object, the start
    // and the end. Returning false tells the tween that the object is gone.
    return Tween(time, [t, start = t->LocalScale(), end](float progress) {
        if (t) t->SetLocalScale(Lerp(start, end, progress));
        return static_cast<bool>(t);
    });
}

}  // namespace

void CoroutineManager::Awake() {
    KeepAsOnly(*this, i);
}

Task CoroutineManager::ScaleXCor(Ref<Object> t, float begin, float end, float time) {
    if (!t) co_return;
    const Vec3 scale = t->LocalScale();
    t->SetLocalScale({begin, scale.y, scale.z});
    co_await ScaleTo(t, {end, scale.y, scale.z}, time);
}

Task CoroutineManager::ScaleYCor(Ref<Object> t, float end, float time) {
    if (t) co_await ScaleTo(t, {t->LocalScale().x, end, t->LocalScale().z}, time);
}

Task CoroutineManager::CreateScaleCor(Ref<Object> t, float end, float time) {
    if (t) co_await ScaleTo(t, Vec3(end), time);
}

Task CoroutineManager::Jump(Ref<Object> t, Vec3 bulletGoalPos, float v1, int /*v2*/, float time) {
    // Passing 0 for the height makes the arc term zero, which leaves the straight line.
    return Jump2(t, bulletGoalPos, v1, 0, time);
}

Task CoroutineManager::Jump2(Ref<Object> t, Vec3 bulletGoalPos, float /*v1*/, int v2, float time) {
    if (!t) co_return;
    const Vec3 start = t->LocalPosition();
    const auto height = static_cast<float>(v2);
    // Capturing by reference works here because this coroutine's frame stays alive while it awaits
    // the tween.
    co_await Tween(time, [&](float progress) {
        // With `v2` = 10 the offset is -0.5 at progress 0, 2 at 0.5 and -0.5 at 1.
        const float arc = -height * (progress - 0.5F) * (progress - 0.5F) + 0.2F * height;
        if (t) t->SetLocalPosition(Lerp(start, bulletGoalPos, progress) + Vec3(0, arc, 0));
        return static_cast<bool>(t);
    });
}

Task CoroutineManager::SpriteColor(Ref<SpriteRenderer> /*sr*/, Color /*color*/, float /*time*/) {
    co_return;
}

Task CoroutineManager::PunchScale(Ref<Object> /*t*/, Vec3 /*vec*/, float /*time*/, int /*scale*/,
                                  int /*scale2*/) {
    co_return;
}

}  // namespace hexfront
