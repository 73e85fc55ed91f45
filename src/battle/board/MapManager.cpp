/*
 * Answers where a unit may stand and records which unit holds which cell. Lock and UnLock write
 * through SetHolder, and the questions read the holders back through GetMapNode, where null means
 * that there is no such cell. Planes and limbs leave no record, so a search for a free cell asks
 * the roster too.
 */
#include "battle/board/MapManager.h"

#include <algorithm>

#include "battle/board/BoardUnitManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/Bounded.h"

namespace hexfront {
namespace {

std::array<Vec2i, MapPos::VectorCount> Neighbours(Vec2i p) {
    std::array<Vec2i, MapPos::VectorCount> cells{};
    for (int v = 0; Vec2i & cell : cells) cell = p + MapPos::GetAdds(p, v++);
    return cells;
}

bool HoldsCells(const BoardGameUnitScript& unit) {
    return !unit.IsFlying() && !unit.GetStatus().isChild;
}

bool HasUnitAt(Vec2i p) {
    return static_cast<bool>(BoardUnitManager::GetInstance()->FindUnit(p));
}

}  // namespace

Ref<MapNode> MapManager::GetMapNode(Vec2i p) const {
    return MapData::IsInside(p) ? m_nodes[p.x][p.y] : nullptr;
}

Ref<MapNode> MapManager::GetBenchNode(int i) const {
    return ValueAt(m_benchNodes, i);
}

bool MapManager::IsOut(Vec2i p, Unit unit) const {
    const Ref<MapNode> node = GetMapNode(p);
    if (!node) return true;
    if (!unit) return false;

    const UnitStatus& status = unit->GetStatus();
    const auto isMissing = [this](Vec2i cell) { return !GetMapNode(cell); };
    // A boss needs all its neighbours to exist, an ally may not enter a spawn cell, and a flying
    // unit may not take the last row.
    return (status.IsBoss() && std::ranges::any_of(Neighbours(p), isMissing)) ||
           (status.IsAlly && node->IsEnemySpawner()) || (unit->IsFlying() && p.y == height - 1);
}

bool MapManager::IsLock(Vec2i p, Unit unit) const {
    if (unit && unit->IsFlying()) return false;
    if (p.y == BENCH_Y) return !GetBenchNode(p.x) || HasUnitAt(p);
    // IsOut also rules out a missing cell, which lets the code below use GetMapNode(p) unchecked.
    if (IsOut(p, unit)) return true;
    if (unit && unit->GetStatus().IsBoss() && !HasRoomForBoss(p)) return true;

    const Unit holder = GetMapNode(p)->GetGroundUnit();
    return holder && holder != unit;
}

bool MapManager::IsCanCreateArea(Vec2i p) const {
    return IsVacant(p) && !GetMapNode(p)->IsEnemySpawner();
}

bool MapManager::IsVacant(Vec2i p) const {
    const Ref<MapNode> node = GetMapNode(p);
    return node && !node->GetGroundUnit();
}

bool MapManager::HasRoomForBoss(Vec2i p) const {
    // Only the ring is tested, so the caller must check the middle cell itself. A missing
    // neighbour counts as taken.
    return std::ranges::all_of(Neighbours(p), [this](Vec2i cell) { return IsVacant(cell); });
}

void MapManager::Lock(Vec2i p, Unit unit) {
    if (!HoldsCells(*unit)) return;
    // The old footprint goes first: when a boss moves by one cell the two overlap, and freeing
    // last would clear cells just given. It is found by the unit's present position, so Lock must
    // run before that changes.
    if (MapData::IsInside(p)) UnLock(unit->GetPos(), unit);
    SetHolder(p, unit->GetStatus().IsBoss(), unit);
}

void MapManager::UnLock(Vec2i p, Unit unit) {
    if (HoldsCells(*unit)) SetHolder(p, unit->GetStatus().IsBoss(), nullptr);
}

void MapManager::SetHolder(Vec2i p, bool isBoss, Unit holder) {
    const auto give = [holder](Ref<MapNode> node) {
        if (node) node->SetGroundUnit(holder);
    };
    // NoneVec has a negative y too, but there is no bench slot -100, so nothing is written for it.
    give(p.y < 0 ? GetBenchNode(p.x) : GetMapNode(p));
    if (!isBoss || !MapData::IsInside(p)) return;
    for (const Vec2i cell : Neighbours(p)) give(GetMapNode(cell));
}

void MapManager::Reset() {
    // Only the holders go; a spawn cell stays one.
    for (const Ref<MapNode>& node : AllCells()) node->Reset();
    for (const Ref<MapNode>& node : m_benchNodes) node->Reset();
}

MapManager::Nodes MapManager::AllCells() const {
    Nodes cells = m_normalNodes;
    cells.insert(cells.end(), m_spawnNodes.begin(), m_spawnNodes.end());
    return cells;
}

// A plane holds no cell, so the roster is asked as well.
Vec2i MapManager::DrawFreeNode(const Nodes& nodes, bool isBoss) const {
    std::vector<Vec2i> free;
    for (const Ref<MapNode>& node : nodes) {
        const Vec2i p = node->Pos;
        // FindUnit also reports the dead, so a cell stays taken until its unit has left the
        // roster.
        if (IsVacant(p) && !HasUnitAt(p) && (!isBoss || HasRoomForBoss(p))) free.push_back(p);
    }
    return free.empty() ? NoneVec : free[Random::Range(0, static_cast<int>(free.size()))];
}

void MapManager::CreateBlock(int x, int y) {
    BoardUnitManager::GetInstance()->AddObject(x, y, false);
}

void MapManager::CreateNonBlock(int x, int y) {
    BoardUnitManager::GetInstance()->AddObject(x, y, true);
}

}  // namespace hexfront
