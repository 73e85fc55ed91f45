/*
 * Builds the visible board from a quest's map data and animates it. Init creates the cells, then
 * the bench, and hands the obstacles to the roster last; CreateCell files each cell by place and
 * kind and starts its entrance. ScrollAnimCor moves the same cells through one full loop and back
 * to their places, so Pos stays true. Both animations write position and scale, so they must not
 * overlap.
 */
#include <algorithm>

#include "battle/board/MapManager.h"
#include "engine/world/MeshRenderer.h"
#include "framework/CoroutineManager.h"

namespace hexfront {
namespace {

constexpr float kMapScale = 1.22F;

bool Lists(const std::vector<Vec2i>& cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void Lay(const MapNode& node, const MaterialPtr& material) {
    constexpr std::size_t kTileSlots = 3;
    const Ref<MeshRenderer> mesh = node.GetObject().Get<MeshRenderer>();
    for (std::size_t slot = 0; slot < kTileSlots; ++slot) mesh->SetMaterial(slot, material);
}

}  // namespace

void MapPrefabs::Describe(Fields<MapPrefabs>& fields) {
    fields.Add("node", &MapPrefabs::node)
        .Add("bench", &MapPrefabs::bench)
        .Add("boarder", &MapPrefabs::boarder)
        .Add("block", &MapPrefabs::block)
        .Add("nonBlock", &MapPrefabs::nonBlock);
}

void MapManager::Init(const MapData& mapData, Ref<Object> baseT, MapPrefabs prefabs,
                      std::vector<MaterialPtr> mats) {
    s_instance = this;
    m_baseT = baseT;
    m_prefabs = std::move(prefabs);
    m_mat = std::move(mats);

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const bool isSpawn = Lists(mapData.Es, {x, y});
            // A place in both lists becomes one spawn cell. A place in neither stays null in
            // m_nodes, which leaves a hole in the board.
            if (isSpawn || Lists(mapData.Nodes, {x, y})) CreateCell({x, y}, isSpawn);
        }
    }
    constexpr Vec2 kBenchOffset{0, -2.15F};
    for (int k = 0; k < kBenchSlots; ++k) {
        // Slot k lies under column k + 1, so slot 0 is under column 1, and the first and last
        // columns have none.
        m_benchNodes[k] = CreateNode(*m_prefabs.bench, {k, BENCH_Y}, To3dPos(k + 1, 1) + kBenchOffset);
        m_benchNodes[k]->GetObject().SetName(fmt::format("Bench{}", k));
    }
    // The roster adds the obstacles, so BoardUnitManager must have its instance by now.
    for (const Vec2i cell : mapData.Br) CreateBlock(cell.x, cell.y);
    for (const Vec2i cell : mapData.Br2) CreateNonBlock(cell.x, cell.y);
}

Ref<Object> MapManager::CreateBlockObj(const Template& prefab, int x, int y) const {
    return prefab.InstantiateAt({To3dPos(x, y), 0}, m_baseT);
}

Ref<MapNode> MapManager::CreateNode(const Template& prefab, Vec2i pos, Vec2 point) const {
    const Ref<Object> object = prefab.InstantiateAt({point, 0}, m_baseT);
    object->SetLocalScale(kMapScale);
    const Ref<MapNode> node = object->Get<MapNode>();
    node->Pos = pos;
    return node;
}

void MapManager::CreateCell(Vec2i pos, bool isSpawn) {
    const Ref<MapNode> node = CreateNode(isSpawn ? *m_prefabs.boarder : *m_prefabs.node, pos, To3dPos(pos));
    node->GetObject().SetName(fmt::format("Cell{}_{}", pos.x, pos.y));
    if (isSpawn) node->SetEnemySpawn();
    m_nodes[pos.x][pos.y] = node;
    (isSpawn ? m_spawnNodes : m_normalNodes).push_back(node);
    CoroutineManager::i->Begin(Cor(&node->GetObject(), pos.x, pos.y));
}

// A ripple from the middle of the board: each cell rises out of the ground, a little too far, and settles.
Task MapManager::Cor(Ref<Object> o, int i, int j) {
    constexpr Vec2 kMiddle{5, 4};
    constexpr float kDelayPerCell = 0.075F;
    constexpr float kRiseSeconds = 0.3F;
    constexpr float kSettleSeconds = 0.1F;
    const Vec3 rest = o->LocalPosition();
    const Vec3 start = rest + Vec3(0, 0, 1);
    const Vec3 top = rest - Vec3(0, 0, 0.1F);
    const auto place = [o](Vec3 position, float growth) {
        // The cell can be destroyed during the waits; the rest of the ripple then does nothing.
        if (!o) return;
        o->SetLocalPosition(position);
        o->SetLocalScale(kMapScale * growth);
    };

    place(start, 0);
    // The distance is counted in grid steps: cell (5, 4) starts at once, and (0, 4) waits 5 *
    // 0.075 = 0.375 seconds.
    co_await Seconds(kDelayPerCell * distance(Vec2(i, j), kMiddle));
    co_await Tween(kRiseSeconds, [&](float t) { place(Lerp(start, top, t), t); });
    co_await Tween(kSettleSeconds, [&](float t) { place(Lerp(top, rest, t), 1); });
}

void MapManager::Pave(const MaterialPtr& material) const {
    for (const Ref<MapNode>& node : m_normalNodes) Lay(*node, material);
}

// A spawn cell keeps its look, since the player cannot place a unit there.
void MapManager::PaveAtRandom(const MapNode& node) const {
    if (node.IsEnemySpawner() || m_mat.empty()) return;
    Lay(node, m_mat[Random::Range(0, static_cast<int>(m_mat.size()))]);
}

Task MapManager::ScrollAnimCor() const {
    // Time, speed and the kLap of ScrollCell belong together: 1.4 * 5 = 7, so a cell ends about
    // where it began. If one changes, the others must follow.
    constexpr float kSeconds = 1.4F;
    constexpr float kSpeed = 5;
    const Nodes cells = AllCells();
    co_await Tween(kSeconds, [&](float /*progress*/) {
        for (const Ref<MapNode>& node : cells) ScrollCell(*node, kSpeed * Time::Delta());
    });
    // The frame steps may not add up to an exact lap, so each cell is set back by its Pos.
    for (const Ref<MapNode>& node : cells) {
        node->GetObject().SetLocalPosition(To3dPos(node->Pos));
        node->GetObject().SetLocalScale(kMapScale);
        // A cell wraps after its height plus 1 of travel, so one that rests above 6 would get no
        // new ground within 7. The top row is paved here in any case.
        if (node->Pos.y == height - 1) PaveAtRandom(*node);
    }
}

// A cell shrinks away below the bottom row, and comes back above the board as new ground.
void MapManager::ScrollCell(const MapNode& node, float distance) const {
    constexpr float kGoneAt = -1;
    constexpr float kLap = 7;
    Object& object = node.GetObject();
    Vec3 position = object.LocalPosition() - Vec3(0, distance, 0);
    if (position.y <= kGoneAt) {
        position.y += kLap;
        PaveAtRandom(node);
    }
    object.SetLocalPosition(position);
    // The scale falls from full at 0 to nothing at -1, so at -0.5 it is half. A cell that wraps
    // from -1.05 to 5.95 is full size at once.
    object.SetLocalScale(kMapScale * Clamp01(position.y - kGoneAt));
}

}  // namespace hexfront
