#pragma once

#include <array>
#include <vector>

#include "assets/GameConstance.h"
#include "engine/Prelude.h"
#include "engine/core/Color.h"

namespace hexfront {

class Button;
class Image;
class ItemValueVIewerScript;
class SkipResultWindow;
class Text;

/// The sweep: the first platoon clears the selected quest many times at once, without a battle.
/// Template: `SkipBattleWindow`.
class SkipBattleWindowScript : public Component {
public:
    /// The most runs at once.
    static constexpr int kMaxCount = 30;

    static void Describe(Fields<SkipBattleWindowScript>& fields);

    void Show();
    void Hide() { m_baseObj->SetActive(false); }

private:
    static constexpr int kMinCount = 1;

    void Awake() override;

    void SetCount(int count);
    void Refresh();
    /// Answers whether the player holds that much.
    bool ShowPrice(Text& text, int itemId, int price) const;
    void ShowPlatoon();

    void Confirm();
    void Sweep(int questId, int count);

    int m_count = kMinCount;
    Ref<Text> m_countText;
    Ref<Text> m_fuelCost;
    Ref<Text> m_bulletCost;
    Ref<Button> m_plusButton;
    Ref<Button> m_minusButton;
    Ref<Button> m_minButton;
    Ref<Button> m_maxButton;
    Ref<Button> m_cancelButton;
    Ref<Button> m_enterButton;
    std::array<Ref<Image>, GameConstance::PLATOON_MEMBER_NUM> m_platoonImages;
    /// Fuel, ammunition and diamonds.
    std::array<Ref<ItemValueVIewerScript>, 3> m_itemValues;
    Ref<Object> m_baseObj;
    Color m_defaultColor{0, 0, 0, 1};
    Color m_disableColor{1, 0, 0, 1};
    Ref<SkipResultWindow> m_resultWindow;
};

}  // namespace hexfront
