#pragma once

#include <optional>
#include <string>

#include "data/tables/Entity_UnitSkin.h"
#include "player/Replies.h"
#include "story/chara/CharaImageScript.h"
#include "story/chara/CharaMessageWindow.h"

namespace hexfront {

struct UnitRow;

/// The full-screen presentation of a character, or a look of hers, that the player has just obtained.
class CharaGetWindow : public Component {
public:
    static void Describe(Fields<CharaGetWindow>& fields);
    static Ref<CharaGetWindow> GetInstance() { return s_instance; }

    /// Ends when the player taps. With an empty `charaName` no name is typed.
    Task ShowCor(UnitSkinRow skinParam, std::string charaName, std::string msg);

    /// Shows the units among a draw's rewards, one for each tap.
    void SetData(std::optional<GachaResultData> rewards);
    bool IsEnd() const;

    /// Types the sheet out, where `ShowCor` writes it at once.
    Task DescriptCor(std::string text);

    void Hide();
    void OnClickBack();

    static std::string SpecSheet(const UnitRow& unit);

    static inline Ref<CharaGetWindow> s_instance;

private:
    void Awake() override;

    void Clear();
    Task PresentCor(UnitSkinRow skin, std::string charaName, std::string msg);
    Task WalkRewardsCor();
    Task NameCor(std::string text);
    Task HexEffectCor();
    Task SnowCor();
    Task SnowAnimCor();

    Ref<Object> m_obj;
    Ref<CharaImageScript> m_charaImage;
    Ref<CharaMessageWindow> m_messageWindow;
    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    /// The black and the white hexagon of the burst.
    Ref<Image> m_iamge;
    Ref<Image> m_image2;
    /// The hidden flake that the others are copies of.
    Ref<Image> m_snowObj;

    TaskHandle m_nameCor;
    TaskHandle m_animCor;
    TaskHandle m_snowCor;
    std::optional<GachaResultData> m_rewards;
    int m_index = -1;
};

}  // namespace hexfront
