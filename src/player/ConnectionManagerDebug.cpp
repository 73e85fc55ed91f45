/*
 * Puts parts of the player's save into extreme states, mostly through the class's ordinary calls.
 * None of the methods calls Save itself.
 */
#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "data/StatusUtil.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void ConnectionManager::DebugMode() {
    constexpr int kQuests = 120;
    constexpr int kLastUnit = 40;
    constexpr int kExperience = 600'000;
    DebugEventFlagOn();
    std::fill_n(m_saveData.questFlags.begin(), kQuests, 1);
    for (int id = 1; id <= kLastUnit; ++id) AddUnit(id);
    // The list holds pointers to const, so FindUnit looks each unit up again by id to get one that
    // can be written.
    for (const UnitData* unit : m_unitList) FindUnit(unit->unit_id)->exp = kExperience;
}

void ConnectionManager::DebugAddAllUnit() {
    for (const UnitRow* row : LocalDBAccesser::GetInstance()->LoadUnitParamList()) AddUnit(row->id);
}

void ConnectionManager::DebugRemoveAllUnit() {
    m_saveData.unitArray = {};
    UpdateUnitList();
}

void ConnectionManager::DebugRemoveUnit(int unitId) {
    if (UnitData* unit = FindUnit(unitId)) *unit = {};
    UpdateUnitList();
}

void ConnectionManager::AddItemDebugMax() {
    constexpr int kItems = 120;
    constexpr int kAmount = 3'000'000;
    // The amount is added to what is held, for ids 0 to 119, and SetItemValue caps the total at
    // ITEM_MAX_VALUE.
    for (int id = 0; id < kItems; ++id) AddItemCheckSafe(id, kAmount);
}

void ConnectionManager::SetDebugFriendShip(int friendShip) {
    for (const UnitData* unit : m_unitList) FindUnit(unit->unit_id)->friendShipPoint = friendShip;
}

void ConnectionManager::SetDebugLevel(int debugLevel) {
    for (const UnitData* unit : m_unitList)
        FindUnit(unit->unit_id)->exp = StatusUtil::CalcNeedExpForLevel(debugLevel);
}

}  // namespace hexfront
