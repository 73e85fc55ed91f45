/*
 * Reads and changes the player's units in the save: levels, skills, panels, break-throughs, gifts
 * and skins. The stored array is indexed by unit id, and one lookup decides whether a unit counts
 * as owned. The methods that change a unit take only its id from the caller and fetch the stored
 * record again, so the change lands in the save and not in the caller's object. None of them calls
 * Save directly.
 */
#include <algorithm>

#include "data/Bounded.h"
#include "data/ItemUtil.h"
#include "data/LocalDBAccesser.h"
#include "data/StatusUtil.h"
#include "engine/core/Log.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"

namespace hexfront {

// The stored id must equal the index, so a slot that holds no real unit is not taken for one. A
// non-null result has a table row, which lets BreakThroughUnit read GetUnitParam without a test of
// its own.
const UnitData* ConnectionManager::LoadUnit(int unitId) const {
    const UnitData* unit = ElementAt(m_saveData.unitArray, unitId);
    // A unit whose row this version lacks stays in the save, but out of sight.
    const bool isOwned = unit != nullptr && unit->unit_id == unitId && unit->IsEnable();
    return isOwned && unit->GetUnitParam() != nullptr ? unit : nullptr;
}

// The same test as LoadUnit, but the result points at the record in the save and can be written
// through.
UnitData* ConnectionManager::FindUnit(int unitId) {
    return LoadUnit(unitId) != nullptr ? ElementAt(m_saveData.unitArray, unitId) : nullptr;
}

// The list holds pointers into unitArray, in order of id. It must be rebuilt whenever that array
// changes, as AddUnit does.
void ConnectionManager::UpdateUnitList() {
    m_unitList.clear();
    for (int id = 0; id < std::ssize(m_saveData.unitArray); ++id) {
        const UnitData* unit = LoadUnit(id);
        if (unit == nullptr) continue;
        m_unitList.push_back(unit);
        Log::Info("unit {}", id);
    }
    Log::Info("{} units", m_unitList.size());
}

void ConnectionManager::AddUnit(int unitId) {
    const UnitRow* row = LocalDBAccesser::GetInstance()->GetUnitParam(unitId);
    // A unit without a row, or with a disabled one, is ignored without a message.
    if (row == nullptr || !row->Enable) return;
    SetAt(m_saveData.unitArray, unitId, {.unit_id = unitId, .created = GetLocalTime(), .isEnable = true});
    UpdateUnitList();
}

void ConnectionManager::AddUnitExp(UnitData& unit, int gain) {
    // Without the saturating sum, a total past the int limit could wrap below 0, and the clamp
    // would then wipe the unit's experience. Whatever exceeds the maximum is lost.
    unit.exp = std::clamp(SaturatingAdd(unit.exp, gain), 0, StatusUtil::GetMaxExp());
}

const UnitData* ConnectionManager::LevelUpUnit(int itemId, const UnitData& unitData) {
    UnitData* unit = FindUnit(unitData.unit_id);
    // Tested before the item is released, so a unit that is not owned costs nothing.
    if (unit == nullptr) return nullptr;
    AddUnitExp(*unit, ExperienceOf(itemId));
    ReleaseItemCheckSafe(itemId, 1);
    AddUnitBuildUpFlag();
    return unit;
}

std::vector<ItemData> ConnectionManager::GetSkillNeedItems(int level) {
    return SkillLevelCost(level);
}

bool ConnectionManager::LevelUpSkill(const UnitData& unitData, int skillIndex, int level) {
    UnitData* unit = FindUnit(unitData.unit_id);
    // Points at the level inside the stored unit, so the increment below changes the save. It is
    // null when the unit is not owned or has no skill at that index.
    int* skillLevel = unit != nullptr ? ElementAt(unit->SkillLevel, skillIndex) : nullptr;
    const std::vector<ItemData> cost = SkillLevelCost(level);
    // All refusals come before UseItems, so a false result leaves items and level as they were.
    if (skillLevel == nullptr || *skillLevel >= UnitData::kMaxSkillLevel || !CheckHasItems(cost))
        return false;
    UseItems(cost);
    ++*skillLevel;
    AddUnitBuildUpFlag();
    return true;
}

// The cell's distance from the centre sets the amounts, and the skill's type sets the materials.
// An unknown skill counts as type 0 and still gets a price, in the default materials.
std::vector<ItemData> ConnectionManager::GetSkillNeedItems(int x, int y, int skillId) {
    const SkillPanelRow* row = LocalDBAccesser::GetInstance()->GetSkillPanelParam(skillId);
    return PanelCellCost(PanelRing({x, y}), row != nullptr ? row->SkillType : 0);
}

void ConnectionManager::UseSkillPanel(const UnitData& unitData, int index) {
    UnitData* unit = FindUnit(unitData.unit_id);
    if (unit == nullptr) return;
    AddUnitBuildUpFlag();
    SetAt(unit->SkillPanels, index, true);
}

bool ConnectionManager::BreakThroughUnit(const UnitData& unitData) {
    UnitData* unit = FindUnit(unitData.unit_id);
    // A break-through consumes one part of that same unit.
    if (unit == nullptr || LoadUnitPartsValue(unit->unit_id) <= 0) return false;
    // Asked before the part is released, so a unit at her limit keeps her parts.
    if (!HasBreakThroughLeft(unit->GetUnitParam()->Rarity, unit->breakthroughCount)) return false;
    ReleaseUnitParts(unit->unit_id, 1);
    ++unit->breakthroughCount;
    return true;
}

void ConnectionManager::GiftItemForUnit(int unit_id, const std::vector<ItemData>& itemList) {
    UnitData* unit = FindUnit(unit_id);
    // The gift is all or nothing: if the player is short of one listed item, none is taken and no
    // points are given.
    if (unit == nullptr || !CheckHasItems(itemList)) return;
    UseItems(itemList);
    unit->friendShipPoint =
        SaturatingAdd(unit->friendShipPoint, ItemUtil::CalcAddFriendShipPoint(*unit, itemList));
}

bool ConnectionManager::SetUnitSkin(int unitId, int unitSkinIndex) {
    UnitData* unit = FindUnit(unitId);
    if (unit != nullptr) unit->unitSkinIndex = unitSkinIndex;
    return unit != nullptr;
}

}  // namespace hexfront
