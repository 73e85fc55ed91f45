#pragma once

#include "data/tables/Entity_ItemParam.h"
#include "player/ItemData.h"
#include "units/items/DigitRow.h"

namespace hexfront {

/// A resource counter: an item's icon, the count that is held and, for fuel and ammunition, the cap.
class ItemValueVIewerScript : public Component {
public:
    static void Describe(Fields<ItemValueVIewerScript>& fields);

    /// A null row, or an id that has none, hides the counter.
    void SetData(const ItemRow* itemData);
    void SetData(int itemId);
    /// With `value` in place of the count that is held.
    void SetData(int itemId, int value);
    void SetData(const ItemData& itemData) { SetData(itemData.item_id, itemData.value); }

    void SetValue(int value);
    void SetMaxText(int value);
    void HideMaxText();
    void Hide() { SetActive(false); }

private:
    /// A row that the template has not listed is made of the images under the child of that name.
    const DigitRow& Bound(DigitRow& row, std::string_view parent) const;

    Ref<Image> m_itemImage;
    Ref<Object> m_maxImage;
    DigitRow m_valueImages;
    DigitRow m_maxValueImages;
};

}  // namespace hexfront
