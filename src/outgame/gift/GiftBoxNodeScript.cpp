#include "outgame/gift/GiftBoxNodeScript.h"

#include "player/GiftItemData.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

void GiftBoxNodeScript::Describe(Fields<GiftBoxNodeScript>& fields) {
    fields.Add("nameText", &GiftBoxNodeScript::m_nameText)
        .Add("descriptText", &GiftBoxNodeScript::m_descriptText)
        .Add("itemButtons", &GiftBoxNodeScript::m_itemButtons);
}

void GiftBoxNodeScript::SetData(const GiftItemData* data, bool isAlreadyGet) {
    SetActive(data != nullptr);
    m_nameText->SetText(data != nullptr ? data->Title : "");
    m_descriptText->SetText(data != nullptr ? data->Descript : "");
    if (data == nullptr) return;

    GetObject().Get<Button>()->SetInteractable(!isAlreadyGet);
    for (std::size_t i = 0; i < m_itemButtons.size(); ++i) {
        m_itemButtons[i]->Hide();
        if (i >= data->Items.size()) continue;
        RewardItemData reward = data->Items[i];
        reward.minvalue = reward.maxvalue;
        m_itemButtons[i]->SetData(reward);
    }
}

}  // namespace hexfront
