#pragma once

#include <vector>

#include "data/LocalDBAccesser.h"
#include "framework/screens/UIBaseScript.h"
#include "player/GiftItemData.h"
#include "player/Replies.h"
#include "units/items/DigitRow.h"
#include "units/items/RarityTints.h"

namespace hexfront {

/// A group of rewards.
struct RewardData {
    std::vector<RewardItemData> rewards;
};

/// The square chip that shows an item, a unit's parts, a look or a group of possible rewards in the colour of
/// its rarity. A tap opens the description, unless the owner gives it another action after filling it.
///
/// A null row, or an id that has none, empties the chip.
class ItemButtonScript : public Component, public ComponentObj {
public:
    static void Describe(Fields<ItemButtonScript>& fields);

    /// With the count that is held.
    void SetData(int itemId);
    void SetData(int itemId, int value);
    void SetData(const ItemRow* itemData, int value) { SetData(itemData, value, value); }
    /// A range shows its least above its most.
    void SetData(const ItemRow* itemData, int minvalue, int maxvalue);
    void SetData(const ItemData& data) { SetData(data.item_id, data.value); }
    void SetData(const ItemResultData& data) { SetData(data.item_id, data.add_value); }
    void SetData(const GachaRewardData& data);
    void SetData(const RewardItemData& data);
    void SetData(const QuestRewardRow& rewards);
    /// Several rows show as a question mark, with the tint and the tap action that the chip had.
    void SetData(const RewardSlot& list);
    /// The same without touching the tint, nor the icon for several rows.
    void SetData(int index, const RewardSlot& list);
    /// The amount alone, when there is exactly one reward.
    void SetData(const RewardData* data);
    void SetData(const UnitSkinRow* data);
    void SetUnitPartsData(int unitId, int value);
    /// The cost above the count that is held. The tap action stays.
    void SetCostData(int itemId, int costValue);

    /// Empties the chip, which itself stays visible.
    void Hide();

    /// Makes `action`, which may be empty, the only tap action.
    void SetOnClickFunc(Action action);

    void SetValue(int value);
    /// `value` above `value2`.
    void SetValue(int value, int value2);
    void SetTopValue(int value);
    void HideValue();

    /// The item of the last single gift reward or one-row slot.
    int GetItemId() const { return m_itemId; }
    /// The quest rewards last shown.
    const RewardSlot& GetRewadList() const { return m_rewardList; }

    void UpdateComponent() override;

private:
    void SetRange(int minvalue, int maxvalue);
    void SetIcon(SpritePtr icon);
    void SetTint(Color tint);
    void _SetRarity(int rarity) { SetTint(m_tints.OfItem(rarity)); }
    void _LoadItemIcon(const ItemRow& itemData);
    void _SetDefaultOnClickFunc(int id);
    void _SetDefaultUnitPartsOnClickFunc(int id);

    Ref<Image> m_baseImage;
    Ref<Image> m_frameImage;
    Ref<Image> m_itemImage;
    RarityTints m_tints;
    RewardSlot m_rewardList;
    int m_itemId = 0;
    DigitRow m_valueImages;
    DigitRow m_topValueImages;
};

}  // namespace hexfront
