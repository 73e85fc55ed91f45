#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/figure/RotateBone.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

enum class Bones {
    RightArm,
    LeftArm,
    RightLeg,
    LeftLeg,
    RightSideHair,
    LeftSideHair,
    BackHair,
    Tail,
    RightEar,
    LeftEar,
    Count,
};

/// A big-headed character, put together from the built-in pieces of her name and swung at the joints. Each
/// piece of its template is an object that is named after the piece's sprite.
class SDAnimScript : public Component {
public:
    enum class AnimationType { None, Idle, Run, Walk };

    static void Describe(Fields<SDAnimScript>& fields);

    /// Dresses the figure, and sets it idling.
    void SetData(std::string dataName);
    void ChangeAnimation(AnimationType type);
    /// Startles her: she stares, and leans back.
    void SetMode(bool isSurprised);

    void SetBack(bool isBack);
    void SetLeft(bool isLeft) { m_isLeft = isLeft; }
    bool IsBack() const { return m_isBack; }

    /// A run on the spot, at half the pace.
    Task TestCor();

private:
    struct Gait;

    static constexpr auto kBoneCount = static_cast<std::size_t>(Bones::Count);

    void Update() override;

    SpritePtr _LoadSprite(std::string_view name) const;
    Task SwingCor(Gait gait);
    void OnTriggerEnter2D(Ref<Object> other);

    /// In the order of `Bones`.
    std::array<Ref<Object>, kBoneCount> m_joints;
    /// What bobs while she runs, with every piece below it.
    Ref<Object> m_t5;
    Ref<Object> m_head;
    Ref<Object> m_body;
    Ref<SpriteRenderer> m_eye;
    TemplatePtr m_shadowPrefab;

    std::string m_charaName = "pz1c";
    std::array<RotateBone, kBoneCount> m_bones;
    Ref<Object> m_shadow;
    AnimationType m_currentAnimation = AnimationType::None;
    TaskHandle m_cor;
    /// How far she leans, in per cent.
    float m_count = 0;
    bool m_isMode = false;
    bool m_isBack = false;
    bool m_isLeft = false;
    bool m_isLoad = false;
};

}  // namespace hexfront
