/*
 * Animates a figure by switching sprites on and off and by shifting the hand and the body. Awake
 * starts six endless tasks, of which those for tails and back hair end at once if they have no
 * frames. The leg and body tasks meet in m_bodyAdjust, which the first writes and the second reads
 * at each bob.
 */
#include "story/effects/CharaAnimScript.h"

namespace hexfront {

void CharaAnimScript::Describe(Fields<CharaAnimScript>& fields) {
    fields.Add("bodyT", &CharaAnimScript::m_bodyT)
        .Add("tails", &CharaAnimScript::m_tails)
        .Add("backHairs", &CharaAnimScript::m_backHairs)
        .Add("eyes", &CharaAnimScript::m_eyes)
        .Add("openEye", &CharaAnimScript::m_openEye)
        .Add("closeEye", &CharaAnimScript::m_closeEye)
        .Add("hands", &CharaAnimScript::m_hands)
        .Add("hand", &CharaAnimScript::m_hand)
        .Add("handT", &CharaAnimScript::m_handT)
        .Add("fireHand", &CharaAnimScript::m_fireHand)
        .Add("legs", &CharaAnimScript::m_legs);
}

void CharaAnimScript::ShowOnly(std::span<const Part> parts, const Part& shown) {
    for (const Part& part : parts) part->SetEnabled(false);
    shown->SetEnabled(true);
}

void CharaAnimScript::Awake() {
    Run(HandCor());
    Run(SwayCor(m_tails));
    Run(SwayCor(m_backHairs));
    Run(BlinkCor());
    Run(IdleBodyCor());
    Run(TestLegCor());
}

Task CharaAnimScript::BlinkCor() {
    while (true) {
        OpenEye();
        co_await Seconds(1);
        CloseEye();
        co_await Seconds(0.1F);
    }
}

Task CharaAnimScript::HandCor() {
    struct Recoil {
        float x;
        float seconds;
    };
    // The hand kicks back for 0.15 seconds, then rests at 0 for 1.2 with the firing sprite still
    // shown.
    static constexpr Recoil kRecoil[]{{0.01F, 0.05F}, {0.04F, 0.05F}, {0.02F, 0.05F}, {0, 1.2F}};
    while (true) {
        DefaultHand();
        co_await Seconds(1);
        FireHand();
        for (const Recoil& recoil : kRecoil) {
            m_handT->SetLocalPosition(Vec2(recoil.x, m_handT->LocalPosition().y));
            co_await Seconds(recoil.seconds);
        }
    }
}

// The task owns its copy of the list. An empty list must end the loop, which would otherwise spin
// without ever waiting.
Task CharaAnimScript::SwayCor(std::vector<Part> frames) {
    constexpr float kFrameSeconds = 0.2F;
    while (!frames.empty()) {
        for (const Part& frame : frames) {
            ShowOnly(frames, frame);
            co_await Seconds(kFrameSeconds);
        }
    }
}

Task CharaAnimScript::IdleBodyCor() {
    static constexpr float kDips[]{0, 0.01F, 0.02F};
    constexpr float kDipSeconds = 0.25F;
    while (true) {
        for (const float dip : kDips) {
            // Each position is computed afresh, so dips do not add up: on the march the lowest is
            // (-0.01, -0.05).
            m_bodyT->SetLocalPosition(m_bodyAdjust - Vec2(0, dip));
            co_await Seconds(kDipSeconds);
        }
    }
}

Task CharaAnimScript::TestLegCor() {
    constexpr float kRestSeconds = 2;
    constexpr int kSteps = 4;
    while (true) {
        m_bodyAdjust = {0, 0};
        ShowLeg(0);
        co_await Seconds(kRestSeconds);
        for (int step = 0; step < kSteps; ++step) co_await WalkLegCor();
    }
}

Task CharaAnimScript::WalkLegCor() {
    constexpr float kFrameSeconds = 0.15F;
    m_bodyAdjust = {-0.01F, -0.03F};
    // Pose 0 is the standing one and is left out. Four poses take 0.6 seconds, so the four steps
    // take 2.4.
    for (int pose = 1; pose < kLegPoses; ++pose) {
        ShowLeg(pose);
        co_await Seconds(kFrameSeconds);
    }
}

}  // namespace hexfront
