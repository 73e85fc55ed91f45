/*
 * Builds a figure from a character's sprites and moves it with sine swings. SetData must come
 * first: it measures the joints, loads the pieces and sets the flag that Update waits for. From
 * then on the coroutine chosen by ChangeAnimation turns the joints, while Update sets facing, lean
 * and shadow from the figure's flags. When two figures touch at nearly the same depth, one of them
 * is moved.
 */
#include "battle/figure/SDAnimScript.h"

#include <cmath>

#include "engine/world/Collider2D.h"

namespace hexfront {
namespace {

/// A joint goes to and fro between `from` and `from + sweep` degrees.
struct Swing {
    float from = 0;
    float sweep = 0;
    float pace = 1;
    // In radians; kPi makes a joint swing against one that has no phase.
    float phase = 0;
};

/// From 0 to 1 and back.
float Wave(float radians) {
    // At 0 radians this gives 0.5, so a joint of {10, 5} moves between 10 and 15 degrees and
    // begins near 12.5.
    return (std::sin(radians) + 1) / 2;
}

/// Arms, then legs, the right one first.
using Limbs = std::array<Swing, 4>;
constexpr Limbs kStanding{{{10, 5}, {10, 3, 1, kPi}, {-20, 5, 1, kPi}, {20, 5}}};
constexpr Limbs kStriding{{{-10, 30}, {-10, 30, 1, kPi}, {-10, 50, 1, kPi}, {-10, 50}}};

}  // namespace

struct SDAnimScript::Gait {
    // Radians per second: at 4 a full swing takes about 1.57 seconds, at 16 about 0.39.
    float speed = 0;
    Limbs limbs;
    float sideHairSweep = 0;
    float bob = 0;
};

void SDAnimScript::Describe(Fields<SDAnimScript>& fields) {
    fields.Add("joints", &SDAnimScript::m_joints)
        .Add("trunk", &SDAnimScript::m_t5)
        .Add("head", &SDAnimScript::m_head)
        .Add("body", &SDAnimScript::m_body)
        .Add("eye", &SDAnimScript::m_eye)
        .Add("shadowPrefab", &SDAnimScript::m_shadowPrefab)
        .Checks(Takes<SpriteRenderer>(From(&SDAnimScript::m_joints)))
        .Checks(TakesOwn<Collider2D>);
}

void SDAnimScript::SetData(std::string dataName) {
    m_charaName = std::move(dataName);
    // The joints are measured before the pieces arrive, so that all figures are built alike.
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        // The first four joints must be the limbs, since only these change depth when the figure
        // turns.
        m_bones.at(i).SetTransform(m_joints.at(i), this, i < std::tuple_size_v<Limbs>);
    }
    for (const Ref<SpriteRenderer>& piece : m_t5->GetAllInChildren<SpriteRenderer>()) {
        piece->SetSprite(_LoadSprite(piece->GetObject().Name()));
    }
    m_shadow = m_shadowPrefab->Instantiate(&GetObject());
    GetObject().Get<Collider2D>()->OnTriggerEnter().Add({this, &SDAnimScript::OnTriggerEnter2D});
    ChangeAnimation(AnimationType::Idle);
    m_isLoad = true;
    Update();
}

SpritePtr SDAnimScript::_LoadSprite(std::string_view name) const {
    return Assets::BuiltIn<Sprite>(fmt::format("{0}/{0}_{1}", m_charaName, name));
}

void SDAnimScript::ChangeAnimation(AnimationType type) {
    // Asking again for the running animation must not restart its swing.
    if (type == m_currentAnimation) return;
    // Two swing loops would write the same joints in every frame, so the old one stops first.
    m_cor.Stop();
    m_currentAnimation = type;
    switch (type) {
        case AnimationType::Idle: m_cor = Run(SwingCor({4, kStanding, 10})); break;
        case AnimationType::Run: m_cor = Run(SwingCor({16, kStriding, 20, 0.05F})); break;
        case AnimationType::Walk: m_cor = Run(SwingCor({4, kStriding, 10})); break;
        case AnimationType::None: break;
    }
}

Task SDAnimScript::TestCor() {
    return SwingCor({8, kStriding, 20});
}

Task SDAnimScript::SwingCor(Gait gait) {
    constexpr float kHalf = 0.5F;
    const Swing sideHair{-10, gait.sideHairSweep, kHalf};
    const Swing backHair{0, 10, kHalf};
    const Swing tail{100, 30, kHalf};
    const Swing rightEar{0, -20, kHalf};
    const Swing leftEar{0, 20, kHalf};
    // The order must match m_joints: a joint moved there needs its swing moved here.
    const std::array<Swing, kBoneCount> swings{gait.limbs[0], gait.limbs[1], gait.limbs[2], gait.limbs[3],
                                               sideHair,      sideHair,      backHair,      tail,
                                               rightEar,      leftEar};
    for (float t = 0;;) {
        t += gait.speed * Time::Delta();
        for (std::size_t i = 0; i < kBoneCount; ++i) {
            const Swing& swing = swings.at(i);
            m_bones.at(i).SetRotate(0, 0, swing.from + swing.sweep * Wave(t * swing.pace + swing.phase));
        }
        m_t5->SetLocalPosition(Vec3(0, gait.bob * Wave(t), 0));
        co_await NextFrame();
    }
}

void SDAnimScript::SetMode(bool isSurprised) {
    m_eye->SetSprite(_LoadSprite(isSurprised ? "eye2" : "eye"));
    m_isMode = isSurprised;
    ChangeAnimation(AnimationType::Idle);
}

void SDAnimScript::SetBack(bool isBack) {
    // The change of orders below undoes itself when repeated, so a second call with the same side
    // has to stop here.
    if (isBack == m_isBack) return;
    m_isBack = isBack;
    // From behind the pieces overlap the other way round, and her hair hides her face. Only the legs, at 0,
    // stay under all the rest.
    constexpr int kBeyondLastOrder = 100;
    for (const Ref<SpriteRenderer>& piece : m_t5->GetAllInChildren<SpriteRenderer>()) {
        // An order of 30 becomes 70, and 30 again on the way back. This works for orders from 1 to
        // 99; 100 would become 0 and stay there.
        if (piece->SortingOrder() > 0) piece->SetSortingOrder(kBeyondLastOrder - piece->SortingOrder());
    }
}

void SDAnimScript::Update() {
    constexpr float kLeanPerSecond = 500;
    constexpr float kHeadLean = -0.4F;
    constexpr float kBodyLean = 0.5F;
    if (!m_isLoad) return;

    Object& figure = GetObject();
    figure.SetLocalRotation(m_isBack ? Euler(0, 180, 0) : kNoRotation);
    // The half turn of the back view already swaps left and right, so the sign swaps too: facing
    // left is 1 from the front and -1 from behind.
    figure.SetLocalScale({m_isLeft != m_isBack ? 1 : -1, figure.LocalScale().y, figure.LocalScale().z});

    // A full lean takes 100 / 500 = 0.2 seconds and ends at -40 for the head and 50 for the body.
    m_count = std::clamp(m_count + (m_isMode ? kLeanPerSecond : -kLeanPerSecond) * Time::Delta(), 0.F, 100.F);
    m_head->SetAngle(kHeadLean * m_count);
    m_body->SetAngle(kBodyLean * m_count);

    // The figure's own depth and turn must not reach the shadow, so both are reset after the
    // figure has been turned.
    m_shadow->SetWorldPosition(Vec3(Vec2(figure.WorldPosition()), 0));
    m_shadow->SetWorldRotation(kNoRotation);
}

void SDAnimScript::OnTriggerEnter2D(Ref<Object> other) {
    constexpr float kApart = 0.1F;
    constexpr float kHighest = -3;
    const Ref<SDAnimScript> figure = other->Get<SDAnimScript>();
    if (!figure || m_isMode || figure->m_isMode || figure->m_charaName > m_charaName) return;

    // Of two figures that meet at one depth, the one with the later name steps out of it.
    Vec3 position = GetObject().WorldPosition();
    if (std::abs(position.z - other->WorldPosition().z) >= kApart) return;
    // From -1 the figure moves to -1.1, but from -3 it moves back to -2.9, so repeated contacts do
    // not push it ever further out.
    position.z += position.z <= kHighest ? kApart : -kApart;
    GetObject().SetWorldPosition(position);
}

}  // namespace hexfront
