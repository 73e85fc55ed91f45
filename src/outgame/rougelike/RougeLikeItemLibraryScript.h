/*
 * Declares the item window, which looks items up by index in a shared table and shows the tapped
 * one in its detail widgets.
 */
#pragma once

#include "data/tables/Entity_RougeLikeItem.h"
#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/InfiniteScroll.h"

namespace hexfront {

/// The window that lists the endless mode's items.
class RougeLikeItemLibraryScript : public Component {
public:
    static void Describe(Fields<RougeLikeItemLibraryScript>& fields);

    // Null stands for a place without an item, so callers have to check before they use the
    // result.
    const RougeLikeItemRow* GetItemData(int index) const { return m_itemList->At(index); }
    static SpritePtr GetItemSprite(const RougeLikeItemRow& item);

private:
    void Awake() override;

    void Open() { SetActive(true); }
    void OnUpdateItem(int i, Ref<Object> row);
    void _OnClickItem(const RougeLikeItemRow& item);

    Ref<InfiniteScroll> m_scroll;
    // Held for the component's whole life, because the rows' click handlers keep pointers to its
    // items.
    std::shared_ptr<const Entity_RougeLikeItem> m_itemList;
    Ref<Image> m_itemImage;
    Ref<Text> m_itemNameText;
    Ref<Text> m_itemEffectText;
    Ref<Text> m_itemDescriptText;
    Ref<Button> m_backButton;
};

}  // namespace hexfront
