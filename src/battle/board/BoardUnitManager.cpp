/*
 * Keeps the roster of what stands on the board and the bench: allies, enemies, boss limbs and
 * obstacles, all in m_list. New units are made by Place, after ReplaceAllies where allies must
 * give way. They leave through Discard when replaced or cleared, and through RemoveDead once they
 * have fallen. Export and Import carry the roster as a list of statuses whose order matters, and
 * the queries at the end search it for targets and teammates.
 */
#include "battle/board/BoardUnitManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/board/MapManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {
namespace {

using Unit = BoardUnitManager::Unit;

UnitStatus EnemyStatus(const EnemyRow& row, Vec2i pos) {
    UnitStatus status;
    status.SetData(row, 1);
    status.pos = pos;
    return status;
}

/// Hidden at once, so that it does nothing more in the frame that it has left.
void Discard(Unit unit) {
    unit->Remove();
    unit->SetActive(false);
    unit->GetObject().Destroy();
}

// Teammates, obstacles, limbs, benched units and stealthy ones are never targets. Artillery also
// has a minimum range: a unit 2 cells away is refused, one 3 away is accepted. No maximum range is
// checked here.
bool CanAimAt(const BoardGameUnitScript& unit, const BoardGameUnitScript& other) {
    constexpr int kArtilleryMinRange = 3;
    const UnitStatus& status = other.GetStatus();
    if (status.IsAlly == unit.GetStatus().IsAlly || status.IsObject || status.isChild) return false;
    if (other.IsBench() || status.IsStealth()) return false;
    return unit.GetUnitType() != UnitType::ARTY ||
           MapPos::GetLength(unit.GetPos(), status.pos) >= kArtilleryMinRange;
}

}  // namespace

void BoardUnitManager::Describe(Fields<BoardUnitManager>& fields) {
    fields.Add("cursorObj", &BoardUnitManager::m_cursorObj)
        .Add("unitPrefab", &BoardUnitManager::m_unitPrefab)
        .Add("camera", &BoardUnitManager::m_camera);
}

void BoardUnitManager::Awake() {
    s_instance = this;
    // Button i belongs to platoon member i, so the platoon must have at least as many entries as
    // there are buttons. An empty or disabled member leaves its button without a unit.
    for (std::size_t i = 0; i < m_unitButtons.size(); ++i) {
        const UnitData* member = QuestDataReceiver::PlatoonUnitDatum[i];
        if (member != nullptr && member->IsEnable()) m_unitButtons[i].SetUnitData(member);
    }
}

void BoardUnitManager::Update() {
    UpdateTouch();
    RemoveDead();
}

// A death takes a boss's limbs with it, so the search begins anew after each.
void BoardUnitManager::RemoveDead() {
    // A benched unit stays in the roster even when it counts as dead.
    const auto hasFallen = [](const Unit& unit) { return unit->IsDead() && !unit->IsBench(); };
    for (auto found = std::ranges::find_if(m_list, hasFallen); found != m_list.end();
         found = std::ranges::find_if(m_list, hasFallen)) {
        // The copy keeps hold of the unit, as erasing makes the iterator invalid. The unit is off
        // the roster before OnDead runs, so a search made from there no longer finds it.
        const Unit unit = *found;
        m_list.erase(found);
        unit->OnDead();
        for (const Unit& limb : unit->GetChilds()) {
            if (limb) limb->Destroy();
        }
    }
}

// Does not look at who is already in the cell; a caller that needs it free must call ReplaceAllies
// first.
Unit BoardUnitManager::Place(UnitStatus status, Vec2i pos) {
    const Unit unit = m_unitPrefab->Instantiate(&GetObject())->Get<BoardGameUnitScript>();
    unit->SetStatus(std::move(status));
    unit->SetPos(pos);
    return m_list.emplace_back(unit);
}

// Removes allies that have the id or stand in the cell; enemies stay. Placing id 5 at (3,4) while
// it stands at (1,2) removes the old unit 5 and whichever ally was at (3,4).
void BoardUnitManager::ReplaceAllies(Vec2i pos, int id) {
    std::erase_if(m_list, [=](const Unit& unit) {
        if (!unit->GetStatus().IsAlly || (unit->id != id && unit->GetPos() != pos)) return false;
        unit->isDestroy = true;
        // The cell is released while the unit still knows its position. Nothing called from here
        // may change m_list, because erase_if is walking through it.
        MapManager::GetInstance()->UnLock(unit->GetPos(), unit);
        Discard(unit);
        return true;
    });
}

Unit BoardUnitManager::AddAlly(Vec2i pos, UnitStatus status, int id) {
    status.IsAlly = true;
    const Unit unit = Place(std::move(status), pos);
    // The id is set before the change is announced, so that a listener already sees it.
    unit->id = id;
    m_onChangeFunc();
    return unit;
}

// The bench is a row of the map, with the slot as its column. Nobody is replaced here, so the
// caller must see to a free slot.
Unit BoardUnitManager::AddBench(int slot, UnitStatus status, int id) {
    return AddAlly({slot, MapManager::BENCH_Y}, std::move(status), id);
}

Unit BoardUnitManager::Add(Vec2i pos, UnitStatus status, int id) {
    ReplaceAllies(pos, id);
    return AddAlly(pos, std::move(status), id);
}

// The id decides which allies give way and is not stored in the enemy. The row is looked up first,
// so an unknown index leaves the board as it was.
Unit BoardUnitManager::AddEnemy(Vec2i pos, int enemyIndex, int id) {
    const EnemyRow* row = LocalDBAccesser::GetInstance()->GetEnemyParam(enemyIndex);
    if (row == nullptr) {
        Log::Error("there is no enemy {}", enemyIndex);
        return nullptr;
    }
    ReplaceAllies(pos, id);
    const Unit unit = Place(EnemyStatus(*row, pos), pos);
    // A boss fills three cells: its own, the one to the right and the one up and to the left.
    if (row->isBoss) {
        _AddChild(unit, MapPos::kRight, id);
        _AddChild(unit, MapPos::kUpLeft, id);
    }
    return unit;
}

void BoardUnitManager::_AddChild(Unit boss, int childVector, int id) {
    constexpr int kLimbRow = 1;
    const EnemyRow* row = LocalDBAccesser::GetInstance()->GetEnemyParam(kLimbRow);
    if (row == nullptr) return Log::Error("there is no enemy {}", kLimbRow);

    // The step to a neighbour depends on the cell it starts from, so it is asked for with the
    // boss's position.
    const Vec2i pos = boss->GetPos() + MapPos::GetAdds(boss->GetPos(), childVector);
    UnitStatus status = EnemyStatus(*row, pos);
    status.isChild = true;
    status.childVector = childVector;
    // Allies in the limb's cell give way just as they do in the boss's.
    ReplaceAllies(pos, id);
    boss->AddChild(Place(std::move(status), pos));
}

// IsObject keeps the obstacle out of CanAimAt and GetAllyList, though FindUnit still returns it.
void BoardUnitManager::AddObject(int x, int y, bool isThroughAllyBullet) {
    constexpr int kObstacleVital = 3;
    UnitStatus status;
    status.MaxVital = status.Vital = kObstacleVital;
    status.IsObject = true;
    status.isThroughAllyBullet = isThroughAllyBullet;
    status.pos = {x, y};
    Place(std::move(status), {x, y});
}

void BoardUnitManager::AddUnitButton(const UnitData* unitData) {
    constexpr int kGuestId = 2;
    if (unitData == nullptr) return Log::Error("the unit to add is not owned");
    const Vec2i cell = MapManager::GetInstance()->GetRandomFreeNode(false);
    if (cell == MapManager::NoneVec)
        return Log::Error("there is no free cell for unit {}", unitData->unit_id);
    // Guests share one id, and Add removes allies with the same id, so a new guest takes the place
    // of an earlier one.
    Add(cell, unitData->CalcStatus(), kGuestId)->FallChara();
}

void BoardUnitManager::HideUnitButton(int unitId) {
    auto* const slot = std::ranges::find_if(m_unitButtons, [unitId](const UnitButtonScript& each) {
        return each.GetUnitData() != nullptr && each.GetUnitData()->unit_id == unitId;
    });
    if (slot != m_unitButtons.end()) slot->SetUnitData(nullptr);
}

// The order of the roster is kept, because Import relies on it to give limbs back to their boss.
std::vector<UnitStatus> BoardUnitManager::Export() const {
    std::vector<UnitStatus> list;
    list.reserve(m_list.size());
    for (const Unit& unit : m_list) list.push_back(unit->GetStatus().CopyData());
    return list;
}

// A boss's limbs follow it in the roster.
void BoardUnitManager::Import(const std::vector<UnitStatus>& list) {
    // The old units go and the map is reset before the first new unit is placed, so the reset
    // cannot undo anything the new ones set up.
    Clear();
    MapManager::GetInstance()->Reset();
    Unit boss;
    for (const UnitStatus& entry : list) {
        const Unit unit = Place(entry.CopyData(), entry.pos);
        if (entry.IsBoss()) boss = unit;
        // A limb joins the last boss before it: in the order boss A, limb, boss B, limb, the
        // second limb goes to B. A limb with no boss before it is placed without a parent.
        if (entry.isChild && boss) boss->AddChild(unit);
    }
}

void BoardUnitManager::Clear() {
    CancelDrag();
    // The roster is emptied before the first unit is discarded, so code that runs meanwhile finds
    // no half-removed units and cannot disturb the loop.
    for (const Unit& unit : std::exchange(m_list, {})) Discard(unit);
}

Unit BoardUnitManager::FindUnit(Vec2i pos) const {
    const auto found =
        std::ranges::find_if(m_list, [pos](const Unit& unit) { return unit->GetPos() == pos; });
    return found != m_list.end() ? *found : nullptr;
}

std::vector<Unit> BoardUnitManager::GetAllyList() const {
    std::vector<Unit> allies;
    std::ranges::copy_if(m_list, std::back_inserter(allies), [](const Unit& unit) {
        return unit->GetStatus().IsAlly && !unit->GetStatus().IsObject;
    });
    return allies;
}

// Benched teammates do not count, so a unit whose whole team is on the bench is alone.
bool BoardUnitManager::IsOnlyTeam(Unit unit) const {
    return std::ranges::none_of(m_list, [unit](const Unit& other) {
        return other != unit && !other->IsBench() && other->GetStatus().IsAlly == unit->GetStatus().IsAlly;
    });
}

// Nearness is counted in columns and rows, not in hex steps. Of equals, the first in the roster is taken.
Unit BoardUnitManager::GetNearEnemy(Unit unitData) const {
    constexpr float kPlaneBlindSpot = 0.5F;
    const BoardGameUnitScript& unit = *unitData;
    int best = std::numeric_limits<int>::max();
    Unit target;
    for (const Unit& other : m_list) {
        if (!CanAimAt(unit, *other)) continue;
        const Vec2i apart = glm::abs(other->GetPos() - unit.GetPos());
        // A unit that draws hate costs 0 and so beats any other that stands in a different cell.
        // Otherwise a target 2 columns and 1 row away costs 3.
        const int cost = other->GetStatus().IsHate() ? 0 : apart.x + apart.y;
        // A flying unit also passes over targets that fail IsFront, and may end up with none
        // although enemies are left.
        if (cost >= best || (unit.IsFlying() && !IsFront(unitData, other, kPlaneBlindSpot))) continue;
        best = cost;
        target = other;
    }
    return target;
}

bool BoardUnitManager::IsFront(Unit unitData, Unit enemy, float a) {
    constexpr float kSectors = MapPos::VectorCount;
    const int sector =
        FacingSector(MapManager::To3dPos(unitData->GetPos()), MapManager::To3dPos(enemy->GetPos()));
    // Adding a full turn keeps the value from going negative, as fmod keeps the sign. With six
    // sectors, sector 1 and direction 5 give 2.
    const float off = std::fmod(static_cast<float>(sector) - unitData->GetDirection() + kSectors, kSectors);
    // Offsets within a of zero are refused, on both sides of the wrap: with six sectors and 0.5,
    // an offset of 2 passes, while 0 and 5.8 do not.
    return a < off && off < kSectors - a;
}

}  // namespace hexfront
