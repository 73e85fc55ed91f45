/*
 * Checks that a quest's map can be read and laid out, then that its waves fit the spawn cells. A
 * map that cannot be read ends the check, since the waves are measured against it. Faults go
 * through the quest's Require, whose result tells the caller whether to go on with what depends on
 * it.
 */
#include "pack/checks/tables/BoardCheck.h"

#include "data/MapData.h"
#include "data/MapPos.h"
#include "engine/data/Json.h"

namespace hexfront::pack {
namespace {

using Quest = SourceRow<QuestRow>;

constexpr std::ptrdiff_t kAlliesOnBoard = 6;
// The boss's own cell and the six around it.
constexpr std::ptrdiff_t kBossCells = 7;

std::optional<MapData> ReadBoard(const Quest& quest) {
    const std::optional<Value> json = ParseJson(quest.MapData);
    if (!quest.Require(json.has_value(), "MapData", "is not JSON")) return std::nullopt;
    Problems faults;
    std::optional<MapData> board = ReadStrictly<MapData>(*json, faults);
    for (const Problem& fault : faults) quest.Require(false, "MapData", "{}", fault.reason);
    return board;
}

void CheckCells(const Quest& quest, const MapData& board) {
    for (const auto* list : {&board.Nodes, &board.Es, &board.Br, &board.Br2}) {
        for (const Vec2i cell : *list) {
            quest.Require(MapData::IsInside(cell), "MapData", "({}, {}) is outside the {} x {} board", cell.x,
                          cell.y, MapData::kWidth, MapData::kHeight);
            quest.Require(std::ranges::count(*list, cell) == 1, "MapData", "({}, {}) is listed twice", cell.x,
                          cell.y);
        }
    }
    quest.Require(!board.Es.empty(), "MapData", "the board has no spawn cell");

    // Ordinary cells that are not spawn cells, of which each obstacle then takes one. An obstacle
    // finds nothing to erase if it lies on a spawn cell, on a cell missing from Nodes or on
    // another obstacle. Ten nodes, two of them spawn cells, and two obstacles leave 6, just enough
    // for the allies.
    std::vector<Vec2i> free = board.Nodes;
    std::erase_if(free, [&](Vec2i cell) { return Contains(board.Es, cell); });
    for (const auto* obstacles : {&board.Br, &board.Br2}) {
        for (const Vec2i cell : *obstacles) {
            quest.Require(std::erase(free, cell) > 0, "MapData",
                          "the obstacle at ({}, {}) needs an ordinary cell to itself", cell.x, cell.y);
        }
    }
    quest.Require(std::ssize(free) >= kAlliesOnBoard, "MapData", "the board has no room for {} allies",
                  kAlliesOnBoard);
}

/// Allies never stand on spawn cells, so a ring of those is free whenever a wave begins.
bool HasRoomForBoss(const MapData& board) {
    return std::ranges::any_of(board.Es, [&](Vec2i centre) {
        for (int direction = 0; direction < MapPos::VectorCount; ++direction) {
            if (!Contains(board.Es, centre + MapPos::GetAdds(centre, direction))) return false;
        }
        return true;
    });
}

const EnemyRow* FindEnemy(const Tables& tables, std::string_view id) {
    const std::optional<int> number = ParseInt(id);
    // Text that is no number leaves `number` empty, which equals no id, so the result is null as
    // for an unknown enemy.
    const auto found =
        std::ranges::find_if(tables.enemies, [&](const EnemyRow& enemy) { return number == enemy.id; });
    return found != tables.enemies.end() ? &*found : nullptr;
}

/// The battle silently skips the enemies that find no cell.
void CheckWave(const Tables& tables, const Quest& quest, const MapData& board, std::string_view wave) {
    std::ptrdiff_t cells = 0;
    for (const std::string& id : Split(wave, ',')) {
        const EnemyRow* enemy = FindEnemy(tables, id);
        if (!quest.Require(enemy != nullptr, "Waves", "there is no enemy \"{}\"", id)) continue;
        if (enemy->isBoss) {
            // Unknown enemies add nothing, so this is 0 until the first known one. A second boss
            // fails as well, since the first has added 7. A boss followed by two others needs 7 +
            // 1 + 1 = 9 spawn cells.
            quest.Require(cells == 0, "Waves", "boss {} must come first in its wave", id);
            quest.Require(HasRoomForBoss(board), "Waves", "boss {} needs a spawn cell ringed by six more",
                          id);
        }
        cells += enemy->isBoss ? kBossCells : 1;
    }
    quest.Require(cells <= std::ssize(board.Es), "Waves", "\"{}\" needs {} spawn cells", wave, cells);
}

}  // namespace

void CheckBoardAndWaves(const Tables& tables, const Quest& quest) {
    const std::optional<MapData> board = ReadBoard(quest);
    if (!board) return;
    CheckCells(quest, *board);

    quest.Require(!quest.Waves.empty() && !quest.Waves.front().empty(), "Waves", "the first wave is empty");
    // Empty waves at the end pass; a filled one after them is reported and its enemies are not
    // looked up.
    bool hasEnded = false;
    for (const std::string& wave : quest.Waves) {
        if (wave.empty()) {
            hasEnded = true;
        } else if (quest.Require(!hasEnded, "Waves", "\"{}\" follows an empty wave, which ends the quest",
                                 wave)) {
            CheckWave(tables, quest, *board, wave);
        }
    }
}

}  // namespace hexfront::pack
