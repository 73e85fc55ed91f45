/*
 * Animates the salvage rod in three phases driven by one clock: it sways while idle, strains for
 * two seconds once started, then swings over and lands the finds. The first call of Do starts the
 * pull, and a second one goes straight to the gacha scene. The float is placed on the water every
 * frame until the pull, and after that it hangs on the line.
 */
#include "outgame/salvage/FishingRodScript.h"

#include <cmath>

#include "framework/screens/SceneLoader.h"
#include "outgame/salvage/GachaSceneScript.h"

namespace hexfront {
namespace {

/// The rod and the line lean by these angles while they strain, and the other way once they have pulled.
constexpr float kRodAngle = 55;
constexpr float kLineAngle = 90;
// Applied once per frame to what is left of the way, so after ten frames about 35 percent remains.
constexpr float kEasePerFrame = 0.1F;

void EaseAngle(Object& object, float degrees) {
    object.SetLocalRotation(glm::slerp(object.LocalRotation(), Euler(0, 0, degrees), kEasePerFrame));
}

void Fade(SpriteRenderer& sprite) {
    const Color color = sprite.GetColor();
    sprite.SetColor(Lerp(color, color.WithAlpha(0), kEasePerFrame));
}

/// The finds hang in two slanting strings of five.
Vec3 CatchOffset(int number) {
    constexpr int kStringLength = 5;
    constexpr Vec3 kStep{0.25F, -0.5F, 0};
    const bool isFirstString = number < kStringLength;
    const auto place = static_cast<float>(isFirstString ? number : number - kStringLength);
    // Find 0 hangs at (0.25, 0) and find 4 at (1.25, -2). The second string starts at -0.25 and
    // slants the same way, so find 6 is at (0, -0.5).
    return Vec3(isFirstString ? kStep.x : -kStep.x, 0, 0) + kStep * place;
}

}  // namespace

void FishingRodScript::Describe(Fields<FishingRodScript>& fields) {
    fields.Add("threadTransform", &FishingRodScript::m_threadTransform)
        .Add("floatSprite", &FishingRodScript::m_floatSprite)
        .Add("threadSprite", &FishingRodScript::m_threadSprite)
        .Add("floatY", &FishingRodScript::m_floatY)
        .Add("item", &FishingRodScript::m_item)
        .Add("objPos", &FishingRodScript::m_objPos);
}

void FishingRodScript::Do() {
    if (std::exchange(m_isDoing, true)) {
        SceneLoader::LoadScene(SceneLoader::Scene::Gacha);
    } else {
        // The clock has been running for the sway, and the strain has to be timed from zero.
        m_elapsedTime = 0;
    }
}

void FishingRodScript::Update() {
    constexpr float kStrainSeconds = 2;
    m_elapsedTime += Time::Delta();
    const float sway = 10 * std::sin(0.5F * m_elapsedTime);
    const float tremble = 0.5F * std::sin(8 * m_elapsedTime);

    if (!m_isDoing) {
        GetObject().SetAngle(sway);
        m_threadTransform->SetAngle(-sway);
    } else if (m_elapsedTime < kStrainSeconds) {
        GetObject().SetAngle(tremble - kRodAngle);
        m_threadTransform->SetAngle(tremble + kLineAngle);
    } else {
        PullOut(tremble);
    }
    if (!m_isHit) PlaceFloat();
}

void FishingRodScript::PullOut(float tremble) {
    constexpr float kDoneSeconds = 3;
    // Done once, in the first frame after the strain. The float becomes a child of the line, and
    // the flag stops Update from placing it.
    if (!std::exchange(m_isHit, true)) {
        m_floatSprite->GetObject().SetParentInPlace(m_threadTransform);
        LandCatch();
    }
    // From the third second the rod is set to its final angle each frame before the easing, so
    // only a tenth of the tremble still shows.
    if (m_elapsedTime >= kDoneSeconds) {
        GetObject().SetAngle(kRodAngle);
        m_threadTransform->SetActive(false);
    }
    EaseAngle(GetObject(), tremble + kRodAngle);
    EaseAngle(*m_threadTransform, tremble - kLineAngle);
    Fade(*m_threadSprite);
    Fade(*m_floatSprite);
}

void FishingRodScript::LandCatch() {
    // The result is read only at this one moment, so it has to be there when the strain ends.
    // Without it the rod still swings, but no finds appear.
    if (!GachaSceneScript::GachaResultData) return;
    for (int i = 0; i < std::ssize(GachaSceneScript::GachaResultData->rewards); ++i) {
        const Ref<Object> find = m_item->Clone(m_item->Parent());
        find->SetWorldPosition(m_objPos->WorldPosition() + CatchOffset(i));
        find->SetActive(true);
    }
}

// The float bobs where the line meets the water.
void FishingRodScript::PlaceFloat() {
    constexpr float kBob = 0.02F;
    const Affine line = m_threadTransform->LocalToWorld();
    // Follows the line's own y axis from its origin to the height of the water. With the origin at
    // (1, 5), an axis of (0.5, 1) and water at 1, x is 1 + 0.5 * (1 - 5) / 1 = -1. The line must
    // not lie level, or the division is by zero.
    const float x = line.origin.x + line.y.x * (m_floatY - line.origin.y) / line.y.y;
    m_floatSprite->GetObject().SetWorldPosition({x, m_floatY - kBob * std::sin(m_elapsedTime), 0});
}

}  // namespace hexfront
