/*
 * Drives a panel of two layers, a description and a reward list, that share one background button.
 * SetDatum opens the list and fills its buttons through a coroutine, and a tap on a filled button
 * leads to ShowDescription, which lays the description over the list. OnClickCor takes the layers
 * off again from the top.
 */
#include "units/items/ItemDescriptView.h"

#include "engine/ui/Button.h"
#include "framework/LineBreaks.h"

namespace hexfront {

void ItemDescriptView::Describe(Fields<ItemDescriptView>& fields) {
    fields.Add("nameText", &ItemDescriptView::m_nameText)
        .Add("descriptText", &ItemDescriptView::m_descriptText)
        .Add("descriptObj", &ItemDescriptView::m_descriptObj)
        .Add("itemListViewObj", &ItemDescriptView::m_itemListViewObj)
        .Checks(TakesOwn<Button>);
}

void ItemDescriptView::Awake() {
    m_itemButtons = m_itemListViewObj->GetAllInChildren<ItemButtonScript>();
    GetObject().Get<Button>()->SetOnClick({this, &ItemDescriptView::OnClickCor});
    m_descriptObj->SetActive(false);
    m_itemListViewObj->SetActive(false);
    SetActive(false);
}

void ItemDescriptView::ShowDescription(int itemId, const std::string& titleSuffix) {
    const ItemRow* item = LocalDBAccesser::GetInstance()->GetItemParam(itemId);
    // An unknown id leaves the panel as it was, open or closed.
    if (item == nullptr) return;
    SetActive(true);
    m_descriptObj->SetActive(true);
    m_nameText->SetText(item->ItenName + titleSuffix);
    m_descriptText->SetText(WithLineBreaks(item->descript));
}

void ItemDescriptView::SetDatum(RewardSlot rewardList) {
    m_itemListViewObj->SetActive(true);
    SetActive(true);
    Run(ShowCor(std::move(rewardList)));
}

Task ItemDescriptView::ShowCor(RewardSlot rewardList) {
    for (const Ref<ItemButtonScript>& button : m_itemButtons) button->Hide();
    // The old rewards are cleared a frame before the new ones appear. The list is a by-value
    // parameter, so the coroutine keeps its own copy across this wait.
    co_await NextFrame();
    // With 3 rewards and 5 buttons the last 2 stay empty; rewards beyond the last button are
    // dropped.
    for (std::size_t i = 0; i < std::min(rewardList.size(), m_itemButtons.size()); ++i) {
        m_itemButtons[i]->SetData(*rewardList[i]);
        // Must follow SetData, which gives the button a tap action of its own.
        m_itemButtons[i]->SetOnClickFunc({this, [this, id = rewardList[i]->ItemId] { SetData(id); }});
    }
}

void ItemDescriptView::OnClickCor() {
    // Read before the description is hidden, or the test would always fail and one tap would close
    // both layers.
    const bool isOverList = m_descriptObj->IsActive() && m_itemListViewObj->IsActive();
    m_descriptObj->SetActive(false);
    if (isOverList) return;
    m_itemListViewObj->SetActive(false);
    SetActive(false);
}

}  // namespace hexfront
