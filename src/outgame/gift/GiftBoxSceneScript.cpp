/*
 * Fetches the gifts, keeps those not yet received and shows them in a scrolling list beside a
 * detail window. ReloadCor fills m_filterList, from which OnUpdateItem draws the rows on the
 * scroll's request. A click on a row goes to _OnNodeClick, which fills the window and hands that
 * gift to the receive button. Whether a gift is received is asked of ConnectionManager by hash
 * each time, not stored in the list.
 */
#include "outgame/gift/GiftBoxSceneScript.h"

#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/InfiniteScroll.h"
#include "framework/ui/ub.h"
#include "outgame/gift/GiftBoxNodeScript.h"
#include "outgame/gift/RewardChips.h"
#include "player/ConnectionManager.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void GiftBoxSceneScript::Describe(Fields<GiftBoxSceneScript>& fields) {
    fields.Add("scroll", &GiftBoxSceneScript::m_scroll)
        .Add("missionTypeButtons", &GiftBoxSceneScript::m_missionTypeButtons)
        .Add("emptyObj", &GiftBoxSceneScript::m_emptyObj)
        .Add("windowObj", &GiftBoxSceneScript::m_windowObj)
        .Add("text", &GiftBoxSceneScript::m_text)
        .Add("descriptText", &GiftBoxSceneScript::m_descriptText)
        .Add("recieveButton", &GiftBoxSceneScript::m_recieveButton)
        .Method("OnClickBack", &GiftBoxSceneScript::OnClickBack)
        .Checks(Takes<GiftBoxNodeScript>(RowOf(&GiftBoxSceneScript::m_scroll)))
        .Checks(Needs(From(&GiftBoxSceneScript::m_windowObj).Named("ItemParent")))
        .Checks(TakesWithin<Text>(From(&GiftBoxSceneScript::m_recieveButton)));
}

void GiftBoxSceneScript::OnClickBack() {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(SceneLoader::Scene::Home);
}

void GiftBoxSceneScript::Awake() {
    m_windowObj->SetActive(false);
    // The chips are gathered once here, and ShowRewards then reuses them for whichever gift is in
    // detail.
    m_items = ub::SearchChild(*m_windowObj, "ItemParent")->GetAllInChildren<ItemButtonScript>();
    m_scroll->Init();
    m_scroll->onUpdateItem = {this, &GiftBoxSceneScript::OnUpdateItem};
    // m_filterList is still empty here, so the scroll starts with no gifts until the fetch
    // replies.
    ShowList();
    Reload();
    for (const Ref<Button>& tab : m_missionTypeButtons) tab->SetOnClick({this, &GiftBoxSceneScript::Reload});
}

void GiftBoxSceneScript::Reload() {
    m_reload.Stop();
    m_reload = Run(ReloadCor());
}

Task GiftBoxSceneScript::ReloadCor() {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    const GiftItemDatum gifts = co_await service->GetGiftItemsAsync();
    m_filterList.clear();
    for (std::size_t i = 0; i < gifts.Items.size(); ++i) {
        // Items and Hashes are matched by position, so the hash at i belongs to the gift at i.
        const std::string& hash = gifts.Hashes.at(i);
        if (!service->IsAlreadyGetGift(hash)) m_filterList.push_back({gifts.Items[i], hash});
    }
    ShowList();

    m_emptyObj->SetActive(m_filterList.empty());
    m_windowObj->SetActive(!m_filterList.empty());
    // The first gift opens by itself, so the window doesn't appear with the details of an earlier
    // list.
    if (!m_filterList.empty()) _OnNodeClick(m_filterList.front());
}

void GiftBoxSceneScript::ShowList() {
    m_scroll->FixContentWidth(static_cast<int>(m_filterList.size()));
    m_scroll->ResetItem();
}

void GiftBoxSceneScript::OnUpdateItem(int index, Ref<Object> obj) {
    const Ref<GiftBoxNodeScript> node = obj->Get<GiftBoxNodeScript>();
    // Rows beyond the list are hidden: with three gifts, index 3 gets null.
    if (index < 0 || index >= std::ssize(m_filterList)) return node->SetData(nullptr, false);
    const Gift& gift = m_filterList[index];
    node->SetData(&gift.data, ConnectionManager::GetInstance()->IsAlreadyGetGift(gift.hash));
    // The action keeps its own copy of the gift, because ReloadCor clears m_filterList and a
    // reference into it would dangle.
    node->SetOnClickFunc({this, [this, gift] { _OnNodeClick(gift); }});
}

void GiftBoxSceneScript::_OnNodeClick(const Gift& gift) {
    ShowRewards(m_items, gift.data.Items);
    m_text->SetText(gift.data.Title);
    m_descriptText->SetText(gift.data.Descript);

    const bool isReceived = ConnectionManager::GetInstance()->IsAlreadyGetGift(gift.hash);
    m_recieveButton->SetInteractable(!isReceived);
    m_recieveButton->GetObject().GetInChildren<Text>()->SetText(isReceived ? "受取済み" : "受取");
    m_recieveButton->SetOnClick({this, [this, gift] { Claim(gift); }});
}

void GiftBoxSceneScript::Claim(const Gift& gift) {
    if (!ConnectionManager::GetInstance()->RecieveGiftReward(gift.data, gift.hash)) return;
    SeManager::GetInstance()->PlaySe("successbuy");
    WindowManager::GetInstance()->AddGiftRewardsWindow(gift.data);
    ItemValueViewerListScript::GetInstance()->UpdateValue();
    // The claim must be recorded before this redraw: the row and then the receive button ask again
    // whether the hash is received, and both turn grey.
    m_scroll->UpdateItem();
    _OnNodeClick(gift);
}

}  // namespace hexfront
