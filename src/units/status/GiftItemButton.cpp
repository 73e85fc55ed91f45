/*
 * Holds one gift slot: its item, the picked count and the marks that show both. SetData and Hide
 * both end in ResetCount, so a slot never carries a count over to its next item.
 */
#include "units/status/GiftItemButton.h"

#include <algorithm>

#include "data/ItemUtil.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

void GiftItemButton::Describe(Fields<GiftItemButton>& fields) {
    fields.Add("selectImage", &GiftItemButton::m_selectImage)
        .Add("itemButton", &GiftItemButton::m_itemButton)
        .Add("selectCountText", &GiftItemButton::m_selectCountText)
        .Add("favImage", &GiftItemButton::m_favImage);
}

void GiftItemButton::SetData(const UnitData& unitData, int itemId, int held, const Action& onClickFunc) {
    m_itemId = itemId;
    m_favImage->SetEnabled(ItemUtil::IsFavItem(unitData, itemId));
    m_itemButton->SetData(itemId, held);
    const auto pick = [=, this] {
        // With 3 held, the fourth tap gives min(4, 3, 10) = 3, so the count stops there. The stock
        // is captured by value, so SetData must run again after it changes.
        SetCount(std::min({m_count + 1, held, MAX_COUNT}));
        onClickFunc();
    };
    m_itemButton->SetOnClickFunc({this, pick});
    ResetCount();
}

void GiftItemButton::Hide() {
    m_itemId = -1;
    m_favImage->SetEnabled(false);
    m_itemButton->Hide();
    ResetCount();
}

void GiftItemButton::SetCount(int count) {
    m_count = count;
    m_selectCountText->SetText(count > 0 ? std::to_string(count) : "");
    m_selectImage->SetActive(count > 0);
}

}  // namespace hexfront
