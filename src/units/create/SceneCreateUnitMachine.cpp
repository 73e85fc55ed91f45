/*
 * Stages the making of a unit as one sequence, `RunMachineCor`. Awaited steps such as the doors,
 * the rattle and the figure's hops hold up whatever follows, while the sounds and the smoke are
 * started with `Run` and play alongside. The doors are placed from `m_defaultPos`, which must be
 * set before they move.
 */
#include "framework/sound/SeManager.h"
#include "story/chara/FigurePicture.h"
#include "units/create/SceneCreateUnit.h"

namespace hexfront {
namespace {

/// She begins on the chamber's pad, this far above her place on the ramp, and hops down from there.
constexpr float kPadHeight = 130;
// The height of the hop above the pad; the way down takes it off again together with `kPadHeight`.
constexpr float kHopHeight = 120;

}  // namespace

Task SceneCreateUnit::RunMachineCor(SpritePtr figure) {
    Object& chara = m_charaImage->GetObject();
    SetFigurePicture(*m_charaImage, std::move(figure));
    m_charaImage->SetColor(kBlack);
    // The figure is moved from wherever it stands, so the later moves must add up to undo this:
    // 130 + 120 - 250 = 0. Otherwise it would start from a different place at each creation.
    chara.SetLocalPosition(chara.LocalPosition() + Vec3(0, kPadHeight, 0));
    co_await Seconds(0.2F);

    // The doors show that the chamber is empty, and shut for the work.
    co_await MoveDoorsCor(0, 1, 0.5F);
    co_await Seconds(1);
    SeManager::GetInstance()->PlaySe("machine_begin");
    co_await MoveDoorsCor(1, 0, 0.5F);
    // Shown only now that the doors are shut, so she is not seen to appear.
    chara.SetActive(true);
    // Not awaited, so the sounds go with the rattle: five at 0.3 seconds apart take about 1.5 of
    // its 2 seconds.
    Run(ShakeCor());
    co_await RattleCor();

    SeManager::GetInstance()->PlaySe("machine_open");
    BlowSmoke();
    co_await Seconds(0.3F);
    co_await MoveDoorsCor(0, 1, 1.2F);
    co_await MoveFigureCor(kHopHeight);
    co_await MoveFigureCor(-kHopHeight - kPadHeight);
    co_await Tween(1, [this](float t) { m_charaImage->SetColor(Lerp(kBlack, kWhite, t)); });
}

// Moves the doors by equal amounts to opposite sides. At an opening of 0.5 each is 100 from its
// shut position.
void SceneCreateUnit::SetDoors(float opening) {
    constexpr Vec3 kTravel{200, 0, 0};
    m_left->GetObject().SetLocalPosition(m_defaultPos - kTravel * opening);
    m_right->GetObject().SetLocalPosition(m_defaultPos + kTravel * opening);
}

// The tween runs on after this call returns, so its function holds the bounds by value.
Task SceneCreateUnit::MoveDoorsCor(float from, float to, float seconds) {
    return Tween(seconds, [this, from, to](float t) { SetDoors(Lerp(from, to, t)); });
}

Task SceneCreateUnit::RattleCor() {
    constexpr float kSeconds = 2;
    constexpr int kFramesPerJolt = 2;
    constexpr Rect kJolt{{-20, -5}, {20, 10}};

    Object& body = m_main->GetObject();
    // Each jolt is measured from this position and not from the last jolt, so the body does not
    // drift away.
    const Vec2 rest = body.LocalPosition();
    // The time of both frames is added ahead of the jolt. At 60 frames a second a round adds 1/30
    // second, which makes about 60 jolts.
    for (float elapsed = 0; (elapsed += kFramesPerJolt * Time::Delta()) < kSeconds;) {
        body.SetLocalPosition(
            rest + Vec2{Random::Range(kJolt.min.x, kJolt.max.x), Random::Range(kJolt.min.y, kJolt.max.y)});
        for (int frame = 0; frame < kFramesPerJolt; ++frame) co_await NextFrame();
    }
    // Ends the rattle where it began, since the last jolt left the body off its place.
    body.SetLocalPosition(rest);
}

Task SceneCreateUnit::ShakeCor() {
    constexpr int kSounds = 5;
    constexpr float kInterval = 0.3F;
    for (int i = 1; i <= kSounds; ++i) {
        co_await Seconds(kInterval);
        // The count starts at 1 because it is part of the name, from "machine_se1" to
        // "machine_se5".
        SeManager::GetInstance()->PlaySe(fmt::format("machine_se{}", i));
    }
}

void SceneCreateUnit::BlowSmoke() {
    constexpr int kPuffs = 40;
    constexpr int kScatter = 30;
    for (int i = 0; i < kPuffs; ++i) {
        const Ref<Object> puff = m_smokeObj->GetObject().Clone(&GetObject());
        const Vec3 offset{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
        puff->SetWorldPosition(m_smokeObj->GetObject().WorldPosition() + offset);
        // The original is hidden, so its copy has to be switched on.
        puff->SetActive(true);
        Run(_SmorkCor(puff->Get<Image>()));
    }
}

Task SceneCreateUnit::_SmorkCor(Ref<Image> puff) {
    constexpr float kSeconds = 3;
    constexpr float kSpread = 60;
    constexpr Vec2 kUpdraught{0, 30};

    Object& object = puff->GetObject();
    const Vec2 velocity = kUpdraught + kSpread * Vec2{Random::Range(-1.F, 1.F), Random::Range(-1.F, 1.F)};
    co_await Tween(kSeconds, [puff, velocity, start = object.AnchoredPosition()](float t) {
        const float age = t * kSeconds;
        // Worked out from the start and the age, not added up frame by frame, so the path does not
        // depend on the frame rate. Halfway, at 1.5 seconds, a puff has scale 2.5 and alpha 0.5.
        puff->GetObject().SetAnchoredPosition(start + velocity * age);
        puff->GetObject().SetLocalScale(1 + age);
        puff->SetColor(kWhite.WithAlpha(1 - t));
    });
    // Each puff is a copy of its own and removes itself, or 40 more would pile up with every
    // creation.
    object.Destroy();
}

Task SceneCreateUnit::MoveFigureCor(float rise) {
    constexpr float kSeconds = 0.2F;
    // Read at the call, so a second move goes on from where the first ended, provided that the
    // first was awaited.
    const Vec3 from = m_charaImage->GetObject().LocalPosition();
    return Tween(kSeconds, [this, from, rise](float t) {
        m_charaImage->GetObject().SetLocalPosition(from + Vec3(0, rise * t, 0));
    });
}

}  // namespace hexfront
