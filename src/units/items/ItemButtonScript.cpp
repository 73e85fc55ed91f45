/*
 * Fills an item button with an icon, a tint, digits and a click action from many kinds of source.
 * Overloads of `SetData` that start from an id or a reward find the item's table row and pass it
 * on to the one that takes a range; unit parts and skins have paths of their own. `Hide` is the
 * common empty state, and several overloads begin with it so that nothing of the earlier content
 * is left. A lone value usually goes in the lower row of digits, and a pair fills both rows.
 */
#include "units/items/ItemButtonScript.h"

#include "assets/StreamingAssetManager.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/ui/ub.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

const ItemRow* FindItem(int itemId) {
    return LocalDBAccesser::GetInstance()->GetItemParam(itemId);
}

int HeldCount(int itemId) {
    return ConnectionManager::GetInstance()->LoadItemValue(itemId);
}

SpritePtr LoadIcon(const std::string& name) {
    return StreamingAssetManager::GetInstance()->LoadItemIcon(name);
}

}  // namespace

void ItemButtonScript::Describe(Fields<ItemButtonScript>& fields) {
    fields.Add("baseImage", &ItemButtonScript::m_baseImage)
        .Add("frameImage", &ItemButtonScript::m_frameImage)
        .Add("itemImage", &ItemButtonScript::m_itemImage)
        .Add("tints", &ItemButtonScript::m_tints)
        .Add("valueImages", &ItemButtonScript::m_valueImages)
        .Add("topValueImages", &ItemButtonScript::m_topValueImages)
        .Checks(TakesOwn<Button>);
}

// Finds the frame and the icon by the names of the child objects, so a renamed child is no longer
// found.
void ItemButtonScript::UpdateComponent() {
    m_baseImage = GetObject().Get<Image>();
    m_frameImage = ub::SearchChild<Image>(GetObject(), "FrameImage");
    m_itemImage = ub::SearchChild<Image>(GetObject(), "ItemIconImage");
}

// With no value given, the button shows how many the player holds.
void ItemButtonScript::SetData(int itemId) {
    SetData(itemId, HeldCount(itemId));
}

void ItemButtonScript::SetData(int itemId, int value) {
    SetData(FindItem(itemId), value);
}

void ItemButtonScript::SetData(const ItemRow* itemData, int minvalue, int maxvalue) {
    // An id without a table row ends here as an empty button, with no click and no digits.
    if (itemData == nullptr) return Hide();
    SetRange(minvalue, maxvalue);
    _LoadItemIcon(*itemData);
    _SetRarity(itemData->rarity);
    _SetDefaultOnClickFunc(itemData->id);
}

void ItemButtonScript::SetData(const GachaRewardData& data) {
    // Clearing first means that a reward type which matches neither test leaves the button empty.
    Hide();
    if (data.ItemType == reward_type::kUnitParts) SetUnitPartsData(data.ItemId, data.value);
    if (data.ItemType == reward_type::kItem) SetData(data.ItemId, data.value);
}

void ItemButtonScript::SetData(const RewardItemData& data) {
    Hide();
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    if (data.rewardtype == reward_type::kItem) {
        const ItemRow* item = FindItem(data.itemid);
        if (item != nullptr) m_itemId = item->id;
        SetData(item, data.minvalue, data.maxvalue);
    } else if (data.rewardtype == reward_type::kUnitParts) {
        // Shows the unit's face alone. After the `Hide` above there is no count, no click and the
        // normal tint, unlike the button that `SetUnitPartsData` makes.
        if (const UnitRow* unit = tables->GetUnitParam(data.itemid))
            SetIcon(StreamingAssetManager::GetInstance()->LoadSprite(unit->DataName, SpriteType::Face));
    } else if (data.rewardtype == reward_type::kSkin) {
        SetData(tables->GetUnitSkin(data.itemid));
    }
}

void ItemButtonScript::SetData(const QuestRewardRow& rewards) {
    // Keeps a pointer to the caller's row, not a copy, so the row must live as long as the list is
    // in use.
    m_rewardList = {&rewards};
    SetData(FindItem(rewards.ItemId), rewards.MinValue, rewards.MaxValue);
}

void ItemButtonScript::SetData(const RewardSlot& list) {
    m_rewardList = list;
    if (list.empty()) return Hide();
    if (list.size() == 1) {
        m_itemId = list.front()->ItemId;
        return SetData(*list.front());
    }
    // With several possible rewards no single item or number holds, so a question mark stands for
    // them. The tint and the click action are not touched.
    HideValue();
    SetIcon(LoadIcon("question"));
}

void ItemButtonScript::SetData(int /*index*/, const RewardSlot& list) {
    if (list.size() > 1) {
        // Several rewards only lose their digits here: the icon stays as it was, with no question
        // mark.
        m_rewardList = list;
        return HideValue();
    }
    // Read before `SetData`, which recolours the button by the item's rarity, and put back
    // afterwards. An empty list keeps the normal tint that `Hide` gives.
    const Color tint = m_baseImage->GetColor();
    SetData(list);
    if (!list.empty()) SetTint(tint);
}

// Changes the digits alone, unless there is no data. Anything but exactly one reward hides them,
// and the icon stays.
void ItemButtonScript::SetData(const RewardData* data) {
    if (data == nullptr) return Hide();
    if (data->rewards.size() != 1) return HideValue();
    SetRange(data->rewards.front().minvalue, data->rewards.front().maxvalue);
}

void ItemButtonScript::SetData(const UnitSkinRow* data) {
    Hide();
    // The icon's name joins both names with an underscore, so "a" and "b" load "a_b".
    if (data != nullptr) SetIcon(LoadIcon(data->DataName + "_" + data->SkinDataName));
}

void ItemButtonScript::SetUnitPartsData(int unitId, int value) {
    Log::Info("unitId={}", unitId);
    const UnitRow* unit = LocalDBAccesser::GetInstance()->GetUnitParam(unitId);
    // Checked before the row is used; an unknown unit leaves the button empty.
    if (unit == nullptr) return Hide();
    SetIcon(LoadIcon("parts_" + unit->DataName));
    SetValue(value);
    SetTint(m_tints.OfUnit(unit->Rarity));
    _SetDefaultUnitPartsOnClickFunc(unitId);
}

// The cost goes in the upper row and the held count in the lower one. The click action stays as it
// was.
void ItemButtonScript::SetCostData(int itemId, int costValue) {
    const ItemRow* item = FindItem(itemId);
    if (item == nullptr) return Hide();
    _LoadItemIcon(*item);
    _SetRarity(item->rarity);
    SetValue(costValue, HeldCount(itemId));
}

// Empties the button without switching off its object, so it keeps its place with the base and the
// frame in the normal colour.
void ItemButtonScript::Hide() {
    m_itemImage->SetEnabled(false);
    HideValue();
    SetOnClickFunc(nullptr);
    SetTint(m_tints.m_normalColor);
}

void ItemButtonScript::SetOnClickFunc(Action action) {
    GetObject().Get<Button>()->SetOnClick(std::move(action));
}

void ItemButtonScript::SetValue(int value) {
    // Clears what an earlier pair may have left in the upper row, which would otherwise read as
    // the start of a range.
    HideDigits(m_topValueImages);
    ShowDigits(m_valueImages, value);
}

void ItemButtonScript::SetValue(int value, int value2) {
    ShowDigits(m_topValueImages, value);
    ShowDigits(m_valueImages, value2);
}

void ItemButtonScript::SetTopValue(int value) {
    HideDigits(m_valueImages);
    ShowDigits(m_topValueImages, value);
}

void ItemButtonScript::HideValue() {
    HideDigits(m_topValueImages);
    HideDigits(m_valueImages);
}

// A range whose ends are equal shows as one number: 3 to 3 gives a 3 below, while 1 to 3 gives 1
// above and 3 below.
void ItemButtonScript::SetRange(int minvalue, int maxvalue) {
    if (minvalue == maxvalue) return SetValue(minvalue);
    SetValue(minvalue, maxvalue);
}

void ItemButtonScript::SetIcon(SpritePtr icon) {
    m_itemImage->SetSprite(std::move(icon));
    // `Hide` switches the image off, so a new picture alone would not be seen.
    m_itemImage->SetEnabled(true);
}

void ItemButtonScript::SetTint(Color tint) {
    m_baseImage->SetColor(tint);
    m_frameImage->SetColor(tint);
}

void ItemButtonScript::_LoadItemIcon(const ItemRow& itemData) {
    SetIcon(LoadIcon(itemData.dataName));
}

void ItemButtonScript::_SetDefaultOnClickFunc(int id) {
    // The held count is read at the click, not when the button is filled, so the window has the
    // current number even where the button shows a reward's value or a cost.
    const auto describe = [this, id] {
        WindowManager::GetInstance()->AddItemDescriptWindow(id, HeldCount(id), &GetObject());
    };
    SetOnClickFunc({this, describe});
}

void ItemButtonScript::_SetDefaultUnitPartsOnClickFunc(int id) {
    const auto describe = [this, id] {
        // Parts are counted by unit id through their own call, so `HeldCount`, which takes an item
        // id, does not serve here.
        const int held = ConnectionManager::GetInstance()->LoadUnitPartsValue(id);
        WindowManager::GetInstance()->AddUnitPartsDescriptWindow(id, held, &GetObject());
    };
    SetOnClickFunc({this, describe});
}

}  // namespace hexfront
