/*
 * Reads and writes the home unit and the flags for scenarios, skins and quests in the save,
 * leaving it to the caller to Save.
 */
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void ConnectionManager::ChangeHomeUnit(int unitId, int unitSkinIndex) {
    m_saveData.HomeUnitId = unitId;
    m_saveData.HomeUnitSkinIndex = unitSkinIndex;
}

bool ConnectionManager::LoadCheckScenarioFlag(int index) const {
    return ValueAt(m_saveData.ScenarioFlags, index);
}

void ConnectionManager::SetCheckScenarioFlag(int flag) {
    SetAt(m_saveData.ScenarioFlags, flag, true);
}

bool ConnectionManager::HasSkin(int skinId) const {
    return ValueAt(m_saveData.SkinFlags, skinId);
}

bool ConnectionManager::GetQuestFlag(int v) const {
    // Quest 0 counts as cleared without a look at the flags.
    return v == 0 || ValueAt(m_saveData.questFlags, v) > 0;
}

int ConnectionManager::LoadNewStageId() const {
    constexpr int kLastStage = 24;
    int furthest = 1;
    for (int id = 0; id <= kLastStage; ++id) {
        // Gaps are skipped: flags on 1, 2 and 5 alone give 5 if each has a row, and no flags give
        // 1.
        if (ValueAt(m_saveData.questFlags, id) <= 0) continue;
        if (LocalDBAccesser::GetInstance()->GetQuestData(id) == nullptr) break;
        furthest = id;
    }
    return furthest;
}

}  // namespace hexfront
