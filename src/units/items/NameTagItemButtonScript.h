#pragma once

#include "engine/ui/Text.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

/// A row of a list: an item button with a name plate, a frame in the colour of its rarity and a selection
/// marker. A tap on the row and on its chip run the same action.
class NameTagItemButtonScript : public Component, public ComponentObj {
public:
    static void Describe(Fields<NameTagItemButtonScript>& fields);

    void SetData(int itemId, int value, Action action);
    void SetData(const ItemData& data, Action action) {
        SetData(data.item_id, data.value, std::move(action));
    }
    /// Fills the chip alone.
    void SetData(const GachaRewardData& data) { m_itemButton->SetData(data); }
    void SetPartsData(int unitId, int value, Action action);

    void Select() { m_selectWindowObj->SetActive(true); }
    void UnSelect() { m_selectWindowObj->SetActive(false); }

    Ref<ItemButtonScript> GetItemButton() const { return m_itemButton; }

    void UpdateComponent() override;

private:
    void Awake() override { UnSelect(); }

    void SetTag(std::string_view name, Color tint, const Action& action);

    Ref<ItemButtonScript> m_itemButton;
    Ref<Text> m_nameText;
    Ref<Image> m_frameImage;
    RarityTints m_tints;
    Ref<Object> m_selectWindowObj;
};

}  // namespace hexfront
