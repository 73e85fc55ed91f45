/*
 * Edits one platoon at a time through a working copy in m_platoon. Taps on unit rows and on
 * members change that copy, and when a change succeeds it is stored, read back and shown again in
 * both the member display and the scroll. Choosing another platoon replaces the copy and uses the
 * same display path.
 */
#include "outgame/quest/SceneExpeditionScript.h"

#include "data/Bounded.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/quest/QuestMenus.h"
#include "player/ConnectionManager.h"
#include "units/platoon/PlatoonEdits.h"
#include "units/platoon/PlatoonListWindowManager.h"
#include "units/roster/StickCharaNodeScript.h"

namespace hexfront {

void SceneExpeditionScript::Describe(Fields<SceneExpeditionScript>& fields) {
    fields.Add("scroll", &SceneExpeditionScript::m_scroll)
        .Method("OnClickBackButton", &SceneExpeditionScript::OnClickBackButton)
        .Checks(Takes<StickCharaNodeScript>(RowOf(&SceneExpeditionScript::m_scroll)))
        .Checks(TakesWithin<ExButton>(RowOf(&SceneExpeditionScript::m_scroll)));
}

void SceneExpeditionScript::Awake() {
    constexpr int kExpeditionPlatoon = 1;
    m_scroll->Init();
    m_scroll->SetOnUpdateItemFunc({this, &SceneExpeditionScript::OnUpdateItem});
    // The count is taken once, when the screen opens, and OnUpdateItem hides a row whose index has
    // no unit.
    m_scroll->FixContentWidth(static_cast<int>(ConnectionManager::GetInstance()->LoadUnits().size()));
    UpdatePlatoonIndex(kExpeditionPlatoon);
}

bool SceneExpeditionScript::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    // Other events are turned away before the sound is played.
    if (type != ButtonEventType::PlatoonIndex && type != ButtonEventType::PlatoonUnit) return false;
    SeManager::GetInstance()->PlayDecide();
    if (type == ButtonEventType::PlatoonIndex) {
        UpdatePlatoonIndex(v1);
    } else if (RemoveMember(m_platoon, v1 - 1)) {
        UpdatePlatoon();
    }
    return true;
}

void SceneExpeditionScript::OnClickNode(int unitId) {
    SeManager::GetInstance()->PlayDecide();
    // Stored only if the unit was really added; a refused tap changes nothing beyond the sound.
    if (AddMember(m_platoon, unitId)) UpdatePlatoon();
}

void SceneExpeditionScript::OnClickBackButton() {
    GoBackTo(SceneLoader::Scene::Home);
}

void SceneExpeditionScript::OnUpdateItem(int i, Ref<Object> row) {
    const UnitData* unit = ValueAt(ConnectionManager::GetInstance()->LoadUnits(), i);
    row->SetActive(unit != nullptr);
    if (unit == nullptr) return;
    row->Get<StickCharaNodeScript>()->SetData(unit);
    // Keeps the unit's id and not the pointer, so the tap does not depend on the unit data staying
    // at the same address.
    row->GetInChildren<ExButton>()->SetOnClickFunc({this, [this, id = unit->unit_id] { OnClickNode(id); }});
}

void SceneExpeditionScript::UpdatePlatoonIndex(int index) {
    // Overwrites the working copy, so an edit that has not been stored by now is lost.
    m_platoon = ConnectionManager::GetInstance()->PlatoonGet(index);
    PlatoonListWindowManager::GetInstance()->SetMembers(m_platoon.ids);
    m_scroll->UpdateItem();
}

void SceneExpeditionScript::UpdatePlatoon() {
    // Must come before the refresh, which reads the platoon back: in the other order the edit
    // would be replaced by the old members.
    ConnectionManager::GetInstance()->PlatoonSet(m_platoon);
    UpdatePlatoonIndex(m_platoon.platoon_index);
}

}  // namespace hexfront
