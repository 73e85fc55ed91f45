/*
 * Shows the looks of one chosen unit and sends the chosen look to the connection manager. A tap on
 * a unit goes through OnCallEvent to SetData, which rebuilds the list of looks and starts at the
 * first. Browse then moves the index and Refresh draws it, while OnClickEnter checks ownership
 * before it sends anything. The list, the index and the unit belong together and change together
 * only in SetData.
 */
#include "story/home/SceneEditHomeCharaScript.h"

#include "data/LocalDBAccesser.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaImageScript.h"
#include "units/roster/StickCharaNodeScript.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {
namespace {

constexpr Color DISABLE_COLOR{0.1F, 0.1F, 0.1F, 1};

}  // namespace

void SceneEditHomeCharaScript::Describe(Fields<SceneEditHomeCharaScript>& fields) {
    fields.Add("charaImageScript", &SceneEditHomeCharaScript::m_charaImageScript)
        .Add("lookText", &SceneEditHomeCharaScript::m_lookText)
        .Add("hintObj", &SceneEditHomeCharaScript::m_hintObj)
        .Method("OnClickBack", &SceneEditHomeCharaScript::OnClickBack);
}

void SceneEditHomeCharaScript::OnClickBack() {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(SceneLoader::Scene::Profile);
}

void SceneEditHomeCharaScript::OnUpdateItem(int i, StickCharaNodeScript& obj) {
    obj.SetData(UnitListScript::GetInstance()->GetUnit(i));
    obj.SetTrigger(i);
}

void SceneEditHomeCharaScript::Awake() {
    UnitListScript::GetInstance()->ResetItem();
}

bool SceneEditHomeCharaScript::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    switch (type) {
        case ButtonEventType::UnitStick: OnClickNode(UnitListScript::GetInstance()->GetUnit(v1)); return true;
        case ButtonEventType::Enter: OnClickEnter(); return true;
        case ButtonEventType::Next: Browse(1); return true;
        case ButtonEventType::Prev: Browse(-1); return true;
        default: return false;
    }
}

void SceneEditHomeCharaScript::OnClickNode(const UnitData* data) {
    SeManager::GetInstance()->PlayDecide();
    if (data != nullptr) SetData(*data);
}

void SceneEditHomeCharaScript::SetData(const UnitData& unitData) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    const UnitRow* unit = tables->GetUnitParam(unitData.unit_id);
    // Nothing has been written yet, so an unknown unit leaves the earlier choice as it was.
    if (unit == nullptr) return;

    // Only the address is kept: the unit must stay alive while it is chosen, because OnClickEnter
    // reads its id later.
    m_unitData = &unitData;
    m_currentIndex = 0;
    m_skinList.clear();
    for (const int id : unit->Skins) {
        // Ids of 0 and ids without a row are left out, so Refresh never meets a null entry.
        if (const UnitSkinRow* skin = id != 0 ? tables->GetUnitSkin(id) : nullptr) m_skinList.push_back(skin);
    }
    if (!m_skinList.empty()) Refresh();
}

void SceneEditHomeCharaScript::Browse(int step) {
    SeManager::GetInstance()->PlayDecide();
    if (m_skinList.empty()) return;
    const auto count = static_cast<int>(m_skinList.size());
    // Adding count keeps the remainder from going negative: with 3 looks, a step of -1 from index
    // 0 gives (0 - 1 + 3) % 3 = 2.
    m_currentIndex = (m_currentIndex + step + count) % count;
    Refresh();
}

void SceneEditHomeCharaScript::OnClickEnter() {
    if (m_skinList.empty()) return;
    // Looks the player lacks can be browsed, darkened by Refresh, but are refused here.
    if (!IsLookOwned()) {
        SeManager::GetInstance()->PlayCancel();
        return NoticeWindowManager::GetInstance()->AddMessage("未所持のスキンです");
    }
    SeManager::GetInstance()->PlayDecide();
    ConnectionManager::GetInstance()->ChangeHomeUnit(m_unitData->unit_id, m_currentIndex);
    NoticeWindowManager::GetInstance()->AddMessage("キャラクターを変更しました");
}

// Needs a list that is not empty, which its callers check first.
void SceneEditHomeCharaScript::Refresh() {
    const UnitSkinRow& skin = *m_skinList[m_currentIndex];
    m_hintObj->SetActive(false);
    m_charaImageScript->SetData(skin, IsLookOwned() ? kWhite : DISABLE_COLOR);
    m_lookText->SetText(fmt::format("{}\n{}  {}/{}", skin.CharaName, skin.SkinViewName, m_currentIndex + 1,
                                    m_skinList.size()));
}

bool SceneEditHomeCharaScript::IsLookOwned() const {
    // The first look counts as owned without asking; the others are looked up by skin id.
    return m_currentIndex == 0 || ConnectionManager::GetInstance()->HasSkin(m_skinList[m_currentIndex]->id);
}

}  // namespace hexfront
