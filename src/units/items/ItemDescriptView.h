#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

/// A panel within a screen that shows an item's description, a list of possible rewards, or the first over
/// the second. Each tap on its background closes one of them.
class ItemDescriptView : public Component {
public:
    static void Describe(Fields<ItemDescriptView>& fields);

    void SetData(int itemId) { ShowDescription(itemId, ""); }
    void SetData(int itemId, int count) { ShowDescription(itemId, fmt::format(" 所持数 {}", count)); }
    void SetData(const ItemData& data) { SetData(data.item_id, data.value); }
    void SetDatum(RewardSlot rewardList);

private:
    void Awake() override;

    void ShowDescription(int itemId, const std::string& titleSuffix);
    Task ShowCor(RewardSlot rewardList);
    void OnClickCor();

    Ref<Text> m_nameText;
    Ref<Text> m_descriptText;
    Ref<Object> m_descriptObj;
    Ref<Object> m_itemListViewObj;
    std::vector<Ref<ItemButtonScript>> m_itemButtons;
};

}  // namespace hexfront
