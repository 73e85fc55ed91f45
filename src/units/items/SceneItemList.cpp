/*
 * Runs a two-tab list of the player's holdings on a scroll view. A tap on a tab goes to
 * _OnClickTypeButton, which loads m_items and resets the scroll. The scroll's onUpdateItem
 * callback leads to OnUpdateItem, which fills one row from m_items and reads m_type to tell items
 * from unit parts.
 */
#include "units/items/SceneItemList.h"

#include "data/Bounded.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"
#include "units/items/NameTagItemButtonScript.h"

namespace hexfront {

void SceneItemList::Describe(Fields<SceneItemList>& fields) {
    fields.Add("scroll", &SceneItemList::m_scroll)
        .Add("buttons", &SceneItemList::m_buttons)
        .Method("OnClickBackButton", &SceneItemList::OnClickBackButton)
        .Checks(Takes<NameTagItemButtonScript>(RowOf(&SceneItemList::m_scroll)));
}

void SceneItemList::Awake() {
    // A tab's position is its ViewType, 0 for Item and 1 for Parts, so the buttons must be listed
    // in the order of the enum.
    for (int i = 0; const Ref<Button>& tab : m_buttons)
        tab->SetOnClick({this, [this, type = static_cast<ViewType>(i++)] { _OnClickTypeButton(type); }});
    m_scroll->Init();
    // Set before the first tab is opened below, since that already resets the scroll.
    m_scroll->onUpdateItem = {this, &SceneItemList::OnUpdateItem};
    _OnClickTypeButton(ViewType::Item);
}

void SceneItemList::_OnClickTypeButton(ViewType type) {
    // The type and the list must change together before the scroll is reset, or OnUpdateItem would
    // look item ids up as units.
    m_type = type;
    const Ref<ConnectionManager> player = ConnectionManager::GetInstance();
    m_items = type == ViewType::Item ? player->LoadHasItems() : player->LoadHasUnitItems();
    Log::Info("{}", m_items.size());
    m_scroll->FixContentWidth(static_cast<int>(m_items.size()));
    m_scroll->ResetItem();
    // The open tab cannot be tapped again, and the other one becomes tappable.
    for (int i = 0; const Ref<Button>& tab : m_buttons)
        tab->SetInteractable(static_cast<ViewType>(i++) != type);
}

void SceneItemList::OnUpdateItem(int i, Ref<Object> row) {
    const ItemData* held = ElementAt(m_items, i);
    // A row whose index has no entry is switched off, and comes back when it is given an index
    // that has one.
    row->SetActive(held != nullptr);
    if (held == nullptr) return;

    const Ref<NameTagItemButtonScript> tag = row->Get<NameTagItemButtonScript>();
    const Ref<Object> chip = &tag->GetItemButton()->GetObject();
    // Copied out because the tap action runs later, when a change of tab may have replaced m_items
    // and left the pointer dangling.
    const int id = held->item_id;
    const int count = held->value;
    if (m_type == ViewType::Item) {
        const auto describe = [=] { WindowManager::GetInstance()->AddItemDescriptWindow(id, count, chip); };
        tag->SetData(id, count, {chip, describe});
    } else {
        const auto describe = [=] {
            WindowManager::GetInstance()->AddUnitPartsDescriptWindow(id, count, chip);
        };
        tag->SetPartsData(id, count, {chip, describe});
    }
}

void SceneItemList::OnClickBackButton() {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(SceneLoader::Scene::Home);
}

}  // namespace hexfront
