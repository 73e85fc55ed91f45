/*
 * Shows the missions of the chosen tab and pays out their rewards. Awake loads m_datum, the full
 * set; Filter derives m_filterdData from it, and the scroll draws rows from that through
 * OnUpdateItem. A claim replaces m_datum with the set in the reply, so Filter has to run again
 * before the rows are redrawn.
 */
#include "outgame/mission/MissionListScript.h"

#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/mission/MissionNodeScript.h"
#include "player/ConnectionManager.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

/// In the order of the list.
enum class Standing { Claimable, Unfinished, Received };

const MissionRow& RowOf(const MissionData& mission) {
    return LocalDBAccesser::GetInstance()->GetMissionList().at(mission.id);
}

Standing StandingOf(const MissionData& mission) {
    // Received is tested first, since a received mission may still have its full progress.
    // Otherwise, with a TriggerCount of 10, progress 9 is Unfinished and 10 is Claimable.
    if (mission.isAlyreadyGet) return Standing::Received;
    return mission.progress < RowOf(mission).TriggerCount ? Standing::Unfinished : Standing::Claimable;
}

bool IsOpen(const MissionRow& row) {
    // A negative OpenTrigger means no condition; otherwise it is the id of a mission that must
    // have been received first.
    return row.OpenTrigger < 0 || ConnectionManager::GetInstance()->IsAlreadyGetMission(row.OpenTrigger);
}

}  // namespace

void MissionListScript::Describe(Fields<MissionListScript>& fields) {
    fields.Add("scroll", &MissionListScript::m_scroll)
        .Add("missionTypeButtons", &MissionListScript::m_missionTypeButtons)
        .Add("text", &MissionListScript::m_text)
        .Method("OnClickBack", &MissionListScript::OnClickBack)
        .Checks(Takes<MissionNodeScript>(RowOf(&MissionListScript::m_scroll)));
}

void MissionListScript::OnClickBack() {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(SceneLoader::Scene::Home);
}

void MissionListScript::Awake() {
    m_scroll->Init();
    m_scroll->onUpdateItem = {this, &MissionListScript::OnUpdateItem};
    // Has to come before the first _ChangeMissionType, which filters this data.
    m_datum = ConnectionManager::GetInstance()->MissionLoad();
    _ChangeMissionType(MissionType::Daily);
    for (int i = 0; const Ref<Button>& tab : m_missionTypeButtons) {
        // The type is captured by value, so each tab keeps its own while i moves on.
        tab->SetOnClick({this, [this, type = MissionType{i++}] { _ChangeMissionType(type); }});
    }
}

void MissionListScript::_ChangeMissionType(MissionType type) {
    m_currentMissionType = type;
    for (int i = 0; const Ref<Button>& tab : m_missionTypeButtons)
        tab->SetInteractable(MissionType{i++} != type);

    const DateTime reset = ConnectionManager::GetInstance()->LoadLimitTime(static_cast<int>(type));
    // A default DateTime stands for no reset time and leaves the text blank.
    m_text->SetText(reset == DateTime() ? "" : reset.ToString() + " 更新");

    Filter();
    m_scroll->FixContentWidth(static_cast<int>(m_filterdData.size()));
    m_scroll->ResetItem();
}

void MissionListScript::Filter() {
    m_filterdData.clear();
    for (const MissionData& mission : m_datum.data) {
        const MissionRow& row = RowOf(mission);
        if (MissionType{row.MissoinType} == m_currentMissionType && IsOpen(row))
            m_filterdData.push_back(mission);
    }
    // Sorts by the order of Standing, and being stable keeps the loaded order within each group: A
    // received, B claimable, C unfinished, D claimable becomes B, D, C, A.
    std::ranges::stable_sort(m_filterdData, {}, StandingOf);
}

void MissionListScript::OnUpdateItem(int index, Ref<Object> obj) {
    const Ref<MissionNodeScript> node = obj->Get<MissionNodeScript>();
    if (index < 0 || index >= std::ssize(m_filterdData)) return node->SetData(nullptr);
    const MissionData& mission = m_filterdData[index];
    node->SetData(&mission);
    // Only the id is kept, because Filter rebuilds m_filterdData and would leave a reference to
    // the mission dangling.
    node->SetOnClickFunc({this, [this, id = mission.id] { Claim(id); }});
}

void MissionListScript::Claim(int id) {
    MissionReward reward = ConnectionManager::GetInstance()->RecieveMissionRewardAsync(id);
    // Moves out the missions alone; reward.rewards is still needed for the window below.
    m_datum = std::move(reward.missions);
    // The list stays where the player had scrolled it; a mission that the claim opens may lengthen it.
    Filter();
    m_scroll->FixContentWidth(static_cast<int>(m_filterdData.size()));
    m_scroll->UpdateItem();

    SeManager::GetInstance()->PlaySe("successbuy");
    WindowManager::GetInstance()->AddMissionRewardsWindow(reward.rewards);
    ItemValueViewerListScript::GetInstance()->UpdateValue();
}

}  // namespace hexfront
