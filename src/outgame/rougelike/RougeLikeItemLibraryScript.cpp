/*
 * Fills the scrolling item list and the detail panel beside it. On waking it hooks up the scroll,
 * which asks for rows by index, and a tap on a row copies that item's texts and picture into the
 * panel. Opening and closing only switch the window's active state, so the last item read is still
 * there next time.
 */
#include "outgame/rougelike/RougeLikeItemLibraryScript.h"

#include "framework/LineBreaks.h"

namespace hexfront {

void RougeLikeItemLibraryScript::Describe(Fields<RougeLikeItemLibraryScript>& fields) {
    fields.Add("scroll", &RougeLikeItemLibraryScript::m_scroll)
        .Add("itemList", &RougeLikeItemLibraryScript::m_itemList)
        .Add("itemImage", &RougeLikeItemLibraryScript::m_itemImage)
        .Add("itemNameText", &RougeLikeItemLibraryScript::m_itemNameText)
        .Add("itemEffectText", &RougeLikeItemLibraryScript::m_itemEffectText)
        .Add("itemDescriptText", &RougeLikeItemLibraryScript::m_itemDescriptText)
        .Add("backButton", &RougeLikeItemLibraryScript::m_backButton)
        .Method("OpenItemLibrary", &RougeLikeItemLibraryScript::Open)
        .Checks(Takes<Button>(RowOf(&RougeLikeItemLibraryScript::m_scroll)))
        .Checks(TakesWithin<Text>(RowOf(&RougeLikeItemLibraryScript::m_scroll)))
        .Checks(Takes<Image>(RowOf(&RougeLikeItemLibraryScript::m_scroll).FirstChild()));
}

SpritePtr RougeLikeItemLibraryScript::GetItemSprite(const RougeLikeItemRow& item) {
    return Assets::BuiltIn<Sprite>("RougeLikeItem/" + item.DataName);
}

void RougeLikeItemLibraryScript::Awake() {
    constexpr int kRowPlaces = 120;
    // The row handler goes in first, so that it is there when the scroll is set up and updated.
    m_scroll->SetOnUpdateItemFunc({this, &RougeLikeItemLibraryScript::OnUpdateItem});
    m_scroll->Init();
    m_scroll->FixContentWidth(kRowPlaces);
    m_scroll->UpdateItem();
    m_backButton->SetOnClick({this, [this] { SetActive(false); }});
}

void RougeLikeItemLibraryScript::OnUpdateItem(int i, Ref<Object> row) {
    const RougeLikeItemRow* item = GetItemData(i);
    // The list has a fixed 120 places, whatever the size of the table, and a place without an item
    // is hidden. A row that gets an item again is shown again.
    row->SetActive(item != nullptr);
    if (item == nullptr) return;

    // A row may have stood for another item before, so its handler, name and icon are all
    // replaced. The handler keeps a pointer to the item, which must stay valid as long as the row
    // can be tapped.
    row->Get<Button>()->SetOnClick({this, [this, item] { _OnClickItem(*item); }});
    row->GetInChildren<Text>()->SetText(item->ViewNameText);
    const Ref<Image> icon = row->Child(0)->Get<Image>();
    icon->SetSprite(GetItemSprite(*item));
    // An item without a sprite keeps its name and loses only the icon. Setting this both ways
    // brings the icon back when the row is reused.
    icon->SetEnabled(icon->GetSprite() != nullptr);
}

void RougeLikeItemLibraryScript::_OnClickItem(const RougeLikeItemRow& item) {
    m_itemDescriptText->SetText(WithLineBreaks(item.DescriptText));
    m_itemEffectText->SetText("味方全員の装甲 +3%");
    m_itemImage->SetSprite(GetItemSprite(item));
    m_itemNameText->SetText(item.ViewNameText);
}

}  // namespace hexfront
