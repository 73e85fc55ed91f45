/*
 * Runs the resource quest screen, where a quest is found from the pair of current tab and row
 * index. Awake prepares the tabs and the scroll and opens the first tab; after that, a tab change
 * resets the rows, and a row tap stores the quest in QuestDataReceiver and reveals the go button.
 * The Enter event then loads the battle scene, which is why the button stays hidden until a quest
 * has been tapped.
 */
#include "outgame/quest/ResourceQuestSceneScript.h"

#include <array>

#include "data/Bounded.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/quest/QuestMenus.h"
#include "outgame/quest/QuestNodeScript.h"
#include "outgame/quest/QuestProgress.h"
#include "outgame/quest/StageRows.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {

void ResourceQuestSceneScript::Describe(Fields<ResourceQuestSceneScript>& fields) {
    fields.Add("scroll", &ResourceQuestSceneScript::m_scroll)
        .Add("goQuestButton", &ResourceQuestSceneScript::m_goQuestButton)
        .Add("mainButtons", &ResourceQuestSceneScript::m_mainButtons)
        .Method("OnClickBack", &ResourceQuestSceneScript::OnClickBack)
        .Checks(Takes<QuestNodeScript>(RowOf(&ResourceQuestSceneScript::m_scroll)))
        .Checks(TakesWithin<Text>(From(&ResourceQuestSceneScript::m_mainButtons)));
}

void ResourceQuestSceneScript::Awake() {
    constexpr std::array<std::string_view, 4> kTabNames{"鉄資源", "燃料", "強化素材", "嗜好品"};
    m_goQuestButton->SetActive(false);
    for (int index = 0; const Ref<Button>& tab : m_mainButtons) {
        // Tabs past the fourth name get an empty string and are hidden, so the scene may hold more
        // buttons than there are names.
        const std::string_view name = ValueAt(kTabNames, index++);
        tab->SetActive(!name.empty());
        tab->GetObject().GetInChildren<Text>()->SetText(name);
    }
    PlayMenuMusic();

    m_scroll->Init();
    m_scroll->SetOnUpdateItemFunc({this, &ResourceQuestSceneScript::OnUpdateItem});
    // The row count is the same for every tab, so it is set once here and a tab change only resets
    // the rows.
    m_scroll->FixContentWidth(GetQuestNodeCount());
    // Comes last because it resets the scroll, which needs its callback and its row count by then.
    OnClickMainButton(0);
}

bool ResourceQuestSceneScript::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    switch (type) {
        case ButtonEventType::SelectStage:
            // The sound belongs to the event, so opening the first tab from Awake makes none.
            SeManager::GetInstance()->PlayDecide();
            OnClickMainButton(v1);
            return true;
        case ButtonEventType::Enter: GoOnTo(SceneLoader::Scene::Quest); return true;
        case ButtonEventType::BackScene: GoBackTo(SceneLoader::Scene::SelectQuestType); return true;
        default: return false;
    }
}

void ResourceQuestSceneScript::OnClickMainButton(int mainButtonIndex) {
    m_stage = mainButtonIndex;
    // The open tab cannot be tapped again: with stage 1, the second button is disabled and the
    // others are enabled.
    for (int index = 0; const Ref<Button>& tab : m_mainButtons) tab->SetInteractable(index++ != m_stage);
    m_scroll->ResetItem();
}

void ResourceQuestSceneScript::OnClickQuestButton(int questid) {
    SeManager::GetInstance()->PlayDecide();
    // Stored before the rows are updated, because OnUpdateItem reads it to move the highlight.
    QuestDataReceiver::QuestId = questid;
    m_scroll->UpdateItem();
    m_goQuestButton->SetActive(true);
}

void ResourceQuestSceneScript::OnClickBack() {
    // Leads to the home screen, whereas the BackScene event goes one step back to the choice of
    // quest type.
    GoBackTo(SceneLoader::Scene::Home);
}

void ResourceQuestSceneScript::OnUpdateItem(int index, Ref<Object> row) {
    const int questId = StageQuestId(m_stage, index);
    QuestNodeScript& node = *row->Get<QuestNodeScript>();
    // A locked quest gives null and its row is hidden. The row still counts towards the fixed
    // total, so later rows keep their indexes.
    node.SetData(UnlockedQuest(questId));
    node.SetVisibleSelect(questId == QuestDataReceiver::QuestId);
    node.SetOnClickFunc({this, [this, questId] { OnClickQuestButton(questId); }});
}

}  // namespace hexfront
