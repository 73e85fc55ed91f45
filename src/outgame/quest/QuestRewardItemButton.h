#pragma once

#include "engine/ui/Text.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

/// An item chip with a plate that says how likely the reward is, or that it is for the first clear.
/// Template: `QuestRewardButton`.
class QuestRewardItemButton : public Component {
public:
    static void Describe(Fields<QuestRewardItemButton>& fields);

    /// What a quest may pay in one slot.
    void SetData(const RewardSlot& rewards, bool isCleared);
    /// What a quest has paid. The plate shows for a first-clear reward only.
    void SetData(const ItemResultData& itemResultData);
    void Hide();

    Ref<ItemButtonScript> GetButton() const { return m_button; }

private:
    void SetLabel(Color color, std::string_view label);

    Ref<ItemButtonScript> m_button;
    Ref<Object> m_firstClearObj;
    Ref<Text> m_text;
    Ref<Image> m_image;
    Color m_firstColor = kWhite;
    Color m_normalColor = kWhite;
    Color m_rareColor = kWhite;
    Color m_epircColor = kWhite;
    Color m_legendColor = kWhite;
};

}  // namespace hexfront
