#pragma once

#include <array>
#include <vector>

#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

/// A figure of separate parts that blinks, fires, sways, bobs and marches by itself. Each motion is a loop of
/// its own, so they drift against one another.
class CharaAnimScript : public Component {
public:
    static void Describe(Fields<CharaAnimScript>& fields);

    void OpenEye() const { ShowOnly(m_eyes, m_openEye); }
    void CloseEye() const { ShowOnly(m_eyes, m_closeEye); }
    void DefaultHand() const { ShowOnly(m_hands, m_hand); }
    void FireHand() const { ShowOnly(m_hands, m_fireHand); }
    /// 0 stands, and the others are the frames of a step.
    void ShowLeg(int index) const { ShowOnly(m_legs, m_legs.at(index)); }

private:
    using Part = Ref<SpriteRenderer>;
    static constexpr int kLegPoses = 5;

    static void ShowOnly(std::span<const Part> parts, const Part& shown);

    void Awake() override;
    Task BlinkCor();
    Task HandCor();
    static Task SwayCor(std::vector<Part> frames);
    Task IdleBodyCor();
    Task TestLegCor();
    Task WalkLegCor();

    Ref<Object> m_bodyT;
    std::vector<Part> m_tails;
    std::vector<Part> m_backHairs;
    std::vector<Part> m_eyes;
    Part m_openEye;
    Part m_closeEye;
    std::vector<Part> m_hands;
    Part m_hand;
    Ref<Object> m_handT;
    Part m_fireHand;
    std::array<Part, kLegPoses> m_legs;
    /// How the body leans into the march. It follows at its next bob.
    Vec2 m_bodyAdjust{0};
};

}  // namespace hexfront
