/*
 * Lets the player pick gifts, previews the friendship they would give and hands them over after a
 * question. The slots hold the picks, and each tap calls _UpdateStatus, which works the preview
 * out anew from them. Confirm asks, Give sends the picks, refills the slots and tells the owner.
 */
#include "units/status/GiftInspectorScript.h"

#include <algorithm>

#include "data/Bounded.h"
#include "data/ItemUtil.h"
#include "framework/dialogs/WindowManager.h"
#include "player/ConnectionManager.h"
#include "units/status/FriendShipProgress.h"

namespace hexfront {

void GiftInspectorScript::Describe(Fields<GiftInspectorScript>& fields) {
    fields.Add("enterButton", &GiftInspectorScript::m_enterButton)
        .Add("resetButton", &GiftInspectorScript::m_resetButton)
        .Add("gaugeImage", &GiftInspectorScript::m_gaugeImage)
        .Add("levelText", &GiftInspectorScript::m_levelText)
        .Add("progressText", &GiftInspectorScript::m_progressText);
}

void GiftInspectorScript::SetData(const UnitData* unit, const Action& onCharaParamChanged) {
    // The slots are collected once, on the first call, and reused for every later unit.
    if (m_items.empty()) m_items = GetObject().GetAllInChildren<GiftItemButton>();
    m_unit = unit;
    m_onCharaParamChanged = onCharaParamChanged;
    m_enterButton->SetOnClick({this, &GiftInspectorScript::Confirm});
    m_resetButton->SetOnClick({this, &GiftInspectorScript::ResetPicks});
    FillSlots();
}

bool GiftInspectorScript::IsAnySelectItem() const {
    // Picks also lists items with a count of 0, so a non-empty list does not mean that something
    // was picked.
    return std::ranges::any_of(Picks(), [](const ItemData& pick) { return pick.value > 0; });
}

void GiftInspectorScript::FillSlots() {
    const std::vector<ItemData> gifts = ConnectionManager::GetInstance()->LoadGiftItems();
    for (int i = 0; const Ref<GiftItemButton>& slot : m_items) {
        if (const ItemData* gift = ElementAt(gifts, i++)) {
            slot->SetData(*m_unit, gift->item_id, gift->value, {this, &GiftInspectorScript::_UpdateStatus});
        } else {
            slot->Hide();
        }
    }
    _UpdateStatus();
}

std::vector<ItemData> GiftInspectorScript::Picks() const {
    std::vector<ItemData> picks;
    for (const Ref<GiftItemButton>& slot : m_items) {
        // Hidden slots report the id -1 and are left out. An item in stock that has not been
        // tapped stays in, with the value 0.
        if (const ItemData pick = slot->GetData(); pick.item_id >= 0) picks.push_back(pick);
    }
    return picks;
}

int GiftInspectorScript::PointsWithPicks() const {
    return SaturatingAdd(m_unit->friendShipPoint, ItemUtil::CalcAddFriendShipPoint(*m_unit, Picks()));
}

void GiftInspectorScript::_UpdateStatus() {
    // The preview is the unit's stored points plus the picks; the unit itself is not changed until
    // Give.
    const FriendShipProgress progress(PointsWithPicks());
    m_levelText->SetNumber(progress.level);
    m_progressText->SetText(progress.IsMax() ? "max" : fmt::format("{}/{}", progress.rest, progress.need));
    m_gaugeImage->SetFillAmount(progress.Rate());
}

void GiftInspectorScript::ResetPicks() {
    for (const Ref<GiftItemButton>& slot : m_items) slot->ResetCount();
    // ResetCount does not run the tap callback, so the preview has to be refreshed by hand.
    _UpdateStatus();
}

void GiftInspectorScript::Confirm() {
    if (!IsAnySelectItem()) return;
    std::string question = "選択したアイテムを渡しますか？";
    if (FriendShipUtil::IsOverExp(PointsWithPicks())) question += "\n※超過した分のアイテムは返ってきません。";
    WindowManager::GetInstance()->AddYesNoWindow(std::move(question), {this, &GiftInspectorScript::Give});
}

void GiftInspectorScript::Give() {
    // The picks must be read before FillSlots, which loads the new stock and sets every count back
    // to 0. The owner is told last, after the gift has been sent.
    ConnectionManager::GetInstance()->GiftItemForUnit(m_unit->unit_id, Picks());
    FillSlots();
    m_onCharaParamChanged();
}

}  // namespace hexfront
