/*
 * Fills a list row in two steps: the chip gets its data, then SetTag puts on the name, the frame
 * colour and the tap action. Items and unit parts differ only in the table they are looked up in,
 * the label and the rarity scale.
 */
#include "units/items/NameTagItemButtonScript.h"

#include "framework/ui/ub.h"

namespace hexfront {

void NameTagItemButtonScript::Describe(Fields<NameTagItemButtonScript>& fields) {
    fields.Add("itemButton", &NameTagItemButtonScript::m_itemButton)
        .Add("nameText", &NameTagItemButtonScript::m_nameText)
        .Add("frameImage", &NameTagItemButtonScript::m_frameImage)
        .Add("tints", &NameTagItemButtonScript::m_tints)
        .Add("selectWindowObj", &NameTagItemButtonScript::m_selectWindowObj)
        .Checks(TakesOwn<Button>);
}

void NameTagItemButtonScript::UpdateComponent() {
    m_nameText = ub::SearchChild<Text>(GetObject(), "ItemNameText");
    m_itemButton = ub::SearchChild<ItemButtonScript>(GetObject(), "ItemButton");
    m_frameImage = ub::SearchChild<Image>(GetObject(), "FrameImage");
}

void NameTagItemButtonScript::SetData(int itemId, int value, Action action) {
    const ItemRow* item = LocalDBAccesser::GetInstance()->GetItemParam(itemId);
    // The chip is filled before SetTag runs, because filling it sets a tap action that SetTag has
    // to replace.
    m_itemButton->SetData(item, value);
    // Clears the name, colour and both tap actions, so that a row used before keeps nothing of its
    // last item.
    if (item == nullptr) return SetTag("", m_tints.m_normalColor, nullptr);
    SetTag(item->ItenName, m_tints.OfItem(item->rarity), action);
}

void NameTagItemButtonScript::SetPartsData(int unitId, int value, Action action) {
    const UnitRow* unit = LocalDBAccesser::GetInstance()->GetUnitParam(unitId);
    m_itemButton->SetUnitPartsData(unitId, value);
    if (unit == nullptr) return SetTag("", m_tints.m_normalColor, nullptr);
    // Units have their own scale: rarity 3 gives m_regendColor here, while an item of rarity 3
    // gets m_epicColor.
    SetTag(unit->CharaName + "のパーツ", m_tints.OfUnit(unit->Rarity), action);
}

void NameTagItemButtonScript::SetTag(std::string_view name, Color tint, const Action& action) {
    m_nameText->SetText(name);
    m_frameImage->SetColor(tint);
    m_itemButton->SetOnClickFunc(action);
    GetObject().Get<Button>()->SetOnClick(action);
}

}  // namespace hexfront
