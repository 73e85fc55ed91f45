/*
 * Lists a stage's quests under a row of stage tabs and leads on to the chosen one. m_stage is the
 * shared state: OnClickMainButton sets it and resets the scroll, and OnUpdateItem then combines it
 * with the row index to get each quest id. Picking a quest stores its id in QuestDataReceiver and
 * reveals the go button, which changes the scene.
 */
#include "outgame/quest/ExpeditionListScript.h"

#include "engine/ui/Button.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/quest/QuestMenus.h"
#include "outgame/quest/QuestNodeScript.h"
#include "outgame/quest/QuestProgress.h"
#include "outgame/quest/StageRows.h"
#include "player/QuestDataReceiver.h"
#include "units/items/ItemDescriptView.h"

namespace hexfront {

void ExpeditionListScript::Describe(Fields<ExpeditionListScript>& fields) {
    fields.Add("scroll", &ExpeditionListScript::m_scroll)
        .Add("itemDescriptView", &ExpeditionListScript::m_itemDescriptView)
        .Add("goQuestButton", &ExpeditionListScript::m_goQuestButton)
        .Add("mainButtonsParent", &ExpeditionListScript::m_mainButtonsParent)
        .Method("OnClickGoQuest", &ExpeditionListScript::OnClickGoQuest)
        .Method("OnClickBack", &ExpeditionListScript::OnClickBack)
        .Checks(Takes<QuestNodeScript>(RowOf(&ExpeditionListScript::m_scroll)))
        // Each stage's tab is captioned with its number.
        .Checks(TakesWithin<Text>(From(&ExpeditionListScript::m_mainButtonsParent).Each<Button>()));
}

void ExpeditionListScript::Awake() {
    // Stays hidden until OnClickQuestButton has stored a quest to go to.
    m_goQuestButton->SetActive(false);
}

void ExpeditionListScript::Start() {
    m_mainButtons = m_mainButtonsParent->GetAllInChildren<Button>();
    for (int stage = 0; const Ref<Button>& tab : m_mainButtons) {
        // A stage's tab appears once the quest at index 0 of that stage is unlocked.
        tab->SetActive(UnlockedQuest(StageQuestId(stage, 0)) != nullptr);
        // Stages count from 0 in code and from 1 on screen: the third tab holds stage 2 and reads
        // "STAGE 3".
        tab->GetObject().GetInChildren<Text>()->SetText(fmt::format("STAGE {}", stage + 1));
        tab->SetOnClick({this, [this, stage] { OnClickMainButton(stage); }});
        ++stage;
    }
    PlayMenuMusic();

    m_scroll->Init();
    m_scroll->SetOnUpdateItemFunc({this, &ExpeditionListScript::OnUpdateItem});
    // The row count is the same for every stage, so it is set once and a change of tab only resets
    // the rows.
    m_scroll->FixContentWidth(GetQuestNodeCount());
    OnClickMainButton(0);
}

void ExpeditionListScript::OnClickMainButton(int mainButtonIndex) {
    // Set before ResetItem, since the rows work out their quest ids from it.
    m_stage = mainButtonIndex;
    for (int index = 0; const Ref<Button>& tab : m_mainButtons) tab->SetInteractable(index++ != m_stage);
    m_scroll->ResetItem();
}

void ExpeditionListScript::OnClickQuestButton(int questid) {
    SeManager::GetInstance()->PlayDecide();
    QuestDataReceiver::QuestId = questid;
    m_goQuestButton->SetActive(true);
}

void ExpeditionListScript::OnClickGoQuest() {
    GoOnTo(SceneLoader::Scene::Quest);
}

void ExpeditionListScript::OnClickRewardButton(Ref<ItemButtonScript> itemButton) {
    const RewardSlot& rewards = itemButton->GetRewadList();
    // A single reward is shown by its item id and several as a list; an empty slot opens nothing.
    if (rewards.size() == 1) {
        m_itemDescriptView->SetData(rewards.front()->ItemId);
    } else if (!rewards.empty()) {
        m_itemDescriptView->SetDatum(rewards);
    }
}

void ExpeditionListScript::OnClickBack() {
    GoBackTo(SceneLoader::Scene::Home);
}

void ExpeditionListScript::OnUpdateItem(int index, Ref<Object> row) {
    const int questId = StageQuestId(m_stage, index);
    QuestNodeScript& node = *row->Get<QuestNodeScript>();
    node.SetData(UnlockedQuest(questId), {this, &ExpeditionListScript::OnClickRewardButton});
    // The id is captured by value, so the click still means this quest after the method returns.
    node.SetOnClickFunc({this, [this, questId] { OnClickQuestButton(questId); }});
}

}  // namespace hexfront
