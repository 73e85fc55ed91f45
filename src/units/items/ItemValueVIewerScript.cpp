/*
 * Fills a counter from an item row: the icon, the held count and, for two item ids, a cap. The
 * overloads that take an id look the row up and end in the overload that takes a row. The numbers
 * go through Bound, which finds the digit images on first use if the template listed none.
 */
#include "units/items/ItemValueVIewerScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void ItemValueVIewerScript::Describe(Fields<ItemValueVIewerScript>& fields) {
    fields.Add("itemImage", &ItemValueVIewerScript::m_itemImage)
        .Add("maxImage", &ItemValueVIewerScript::m_maxImage)
        .Add("valueImages", &ItemValueVIewerScript::m_valueImages)
        .Add("maxValueImages", &ItemValueVIewerScript::m_maxValueImages)
        // Digits that the template does not list are taken from below a part of that name.
        .Checks([](const Value& written, const ItemValueVIewerScript& counter, Reader& reader) {
            if (counter.m_valueImages.empty()) Needs(Own().Named("ValueParent"))(written, counter, reader);
            if (counter.m_maxValueImages.empty())
                Needs(Own().Named("MaxValueParent"))(written, counter, reader);
        });
}

void ItemValueVIewerScript::SetData(const ItemRow* itemData) {
    if (itemData == nullptr) return Hide();
    SetActive(true);
    m_itemImage->SetSprite(StreamingAssetManager::GetInstance()->LoadItemIcon(*itemData));

    const Ref<ConnectionManager> player = ConnectionManager::GetInstance();
    // Both branches are needed because a counter can be filled again: one that showed fuel must
    // lose its cap when it gets another item.
    if (itemData->id == item::kFuel || itemData->id == item::kAmmo) {
        SetMaxText(player->MaxItemCount());
    } else {
        HideMaxText();
    }
    SetValue(player->LoadItemValue(itemData->id));
}

void ItemValueVIewerScript::SetData(int itemId) {
    SetData(LocalDBAccesser::GetInstance()->GetItemParam(itemId));
}

void ItemValueVIewerScript::SetData(int itemId, int value) {
    // Runs the whole fill first, so that the held count it writes is then replaced by the given
    // value. For an id without a row the counter stays hidden, since SetValue does not activate
    // it.
    SetData(itemId);
    SetValue(value);
}

void ItemValueVIewerScript::SetValue(int value) {
    ShowDigits(Bound(m_valueImages, "ValueParent"), value);
}

void ItemValueVIewerScript::SetMaxText(int value) {
    m_maxImage->SetActive(true);
    ShowDigits(Bound(m_maxValueImages, "MaxValueParent"), value);
}

void ItemValueVIewerScript::HideMaxText() {
    HideDigits(Bound(m_maxValueImages, "MaxValueParent"));
    m_maxImage->SetActive(false);
}

const DigitRow& ItemValueVIewerScript::Bound(DigitRow& row, std::string_view parent) const {
    // The row is a reference to the member, so images found once are kept and later calls skip the
    // search. The named child must exist by then, which the check in Describe asks for when the
    // row is empty.
    if (row.empty()) row = GetObject().FindDescendant(parent)->GetAllInChildren<Image>();
    return row;
}

}  // namespace hexfront
