/*
 * Draws a reward chip together with its plate, either for what a quest may pay or for what it has
 * paid. The first form hides everything, hands the slot to the item button and then picks the
 * plate's colour and label from the slot's first reward. The second only switches the plate on or
 * off and leaves its label and colour alone.
 */
#include "outgame/quest/QuestRewardItemButton.h"

namespace hexfront {

void QuestRewardItemButton::Describe(Fields<QuestRewardItemButton>& fields) {
    fields.Add("button", &QuestRewardItemButton::m_button)
        .Add("firstClearObj", &QuestRewardItemButton::m_firstClearObj)
        .Add("text", &QuestRewardItemButton::m_text)
        .Add("image", &QuestRewardItemButton::m_image)
        .Add("firstColor", &QuestRewardItemButton::m_firstColor)
        .Add("normalColor", &QuestRewardItemButton::m_normalColor)
        .Add("rareColor", &QuestRewardItemButton::m_rareColor)
        .Add("epircColor", &QuestRewardItemButton::m_epircColor)
        .Add("legendColor", &QuestRewardItemButton::m_legendColor);
}

void QuestRewardItemButton::SetData(const RewardSlot& rewards, bool isCleared) {
    // Emptied first, or a question mark would keep the tint of the reward that the chip showed before.
    Hide();
    m_button->SetData(rewards);
    // An empty slot has no first reward to read, so this test must come before front().
    if (rewards.empty()) return;

    const QuestRewardRow& first = *rewards.front();
    // Once the quest is cleared, its first-clear reward keeps the chip but loses the plate.
    if (first.IsFirstClear && isCleared) return;
    m_firstClearObj->SetActive(true);
    // First clear takes precedence over rarity, so such a reward shows its own label whatever its
    // Rarity.
    if (first.IsFirstClear) return SetLabel(m_firstColor, "初回");
    switch (first.Rarity) {
        case 1: return SetLabel(m_normalColor, "確定");
        case 2: return SetLabel(m_rareColor, "中確率");
        case 3: return SetLabel(m_epircColor, "低確率");
        case 4: return SetLabel(m_legendColor, "極稀");
        default: return;
    }
}

void QuestRewardItemButton::SetData(const ItemResultData& itemResultData) {
    m_button->SetData(itemResultData);
    m_firstClearObj->SetActive(itemResultData.is_first);
}

void QuestRewardItemButton::Hide() {
    m_button->Hide();
    m_firstClearObj->SetActive(false);
}

void QuestRewardItemButton::SetLabel(Color color, std::string_view label) {
    m_image->SetColor(color);
    m_text->SetText(label);
}

}  // namespace hexfront
