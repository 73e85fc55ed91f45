/*
 * Fills one row of the gift list with a title, a description and reward chips, or hides and blanks
 * it when there is no gift.
 */
#include "outgame/gift/GiftBoxNodeScript.h"

#include "outgame/gift/RewardChips.h"

namespace hexfront {

void GiftBoxNodeScript::Describe(Fields<GiftBoxNodeScript>& fields) {
    fields.Add("nameText", &GiftBoxNodeScript::m_nameText)
        .Add("descriptText", &GiftBoxNodeScript::m_descriptText)
        .Add("itemButtons", &GiftBoxNodeScript::m_itemButtons)
        .Checks(TakesOwn<Button>);
}

void GiftBoxNodeScript::SetData(const GiftItemData* data, bool isAlreadyGet) {
    SetActive(data != nullptr);
    m_nameText->SetText(data != nullptr ? data->Title : "");
    m_descriptText->SetText(data != nullptr ? data->Descript : "");
    if (data == nullptr) return;

    GetObject().Get<Button>()->SetInteractable(!isAlreadyGet);
    std::vector<RewardItemData> rewards = data->Items;
    // Raises the lower bound in a copy, so a reward of 3 to 5 reaches its chip as 5 to 5 and the
    // gift itself is untouched.
    for (RewardItemData& reward : rewards) reward.minvalue = reward.maxvalue;
    ShowRewards(m_itemButtons, rewards);
}

}  // namespace hexfront
