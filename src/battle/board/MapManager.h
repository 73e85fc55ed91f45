#pragma once

#include <array>
#include <vector>

#include "battle/board/MapNode.h"
#include "data/MapData.h"
#include "data/MapPos.h"
#include "engine/world/Material.h"

namespace hexfront {

class MeshRenderer;

/// What a board is built of.
struct MapPrefabs {
    static void Describe(Fields<MapPrefabs>& fields);

    /// Paved with the quest's ground.
    TemplateOf<MapNode, MeshRenderer> node;
    TemplateOf<MapNode> bench;
    /// An enemy spawn cell.
    TemplateOf<MapNode> boarder;
    TemplatePtr block;
    /// An obstacle that the allies shoot through.
    TemplatePtr nonBlock;
};

/// The board of one battle: which cells there are, and which unit holds each of them. Planes and a boss's
/// limbs hold none, and a boss holds its own cell and the six around it.
class MapManager : public Referent {
public:
    using Unit = Ref<BoardGameUnitScript>;

    static constexpr int width = MapData::kWidth;
    static constexpr int height = MapData::kHeight;
    static constexpr int kBenchSlots = width - 2;
    /// Bench slot k is the position (k, `BENCH_Y`).
    static constexpr int BENCH_Y = -100;
    static constexpr Vec2i NoneVec{-100, -100};

    static Ref<MapManager> GetInstance() { return s_instance; }
    static Vec2i GetSize() { return {width, height}; }

    /// A cell's centre on the board, where neighbours lie 1 apart.
    static Vec2 To3dPos(int x, int y) { return MapPos::To3DPos(x, y, 1); }
    static Vec2 To3dPos(Vec2i pos) { return To3dPos(pos.x, pos.y); }
    static Vec2 To3DPos(Vec2i pos) { return To3dPos(pos); }

    /// Builds the cells, the bench and the obstacles under `baseT`. The scroll picks from `mats`.
    void Init(const MapData& mapData, Ref<Object> baseT, MapPrefabs prefabs, std::vector<MaterialPtr> mats);
    /// Lays one material on every ordinary cell.
    void Pave(const MaterialPtr& material) const;
    /// Rolls the cells toward the viewer, as if the platoon marched on.
    Task ScrollAnimCor() const;

    /// Both are empty where there is none.
    Ref<MapNode> GetMapNode(Vec2i p) const;
    Ref<MapNode> GetBenchNode(int i) const;

    /// Whether the unit may never stand there.
    bool IsOut(Vec2i p, Unit unit = nullptr) const;
    /// Whether it may not go there now. Nothing is held against a plane.
    bool IsLock(Vec2i p, Unit unit) const;
    bool IsCanCreateArea(Vec2i p) const;

    /// Frees what the unit holds at its status's position, and gives it its footprint at `p`.
    void Lock(Vec2i p, Unit unit);
    /// Frees the footprint that the unit would have at `p`, whoever holds it.
    void UnLock(Vec2i p, Unit unit);
    /// Frees every cell and bench slot.
    void Reset();

    /// Both answer `NoneVec` when there is no room.
    Vec2i GetRandomEnemySpawnFreeNode(bool isBoss) const { return DrawFreeNode(m_spawnNodes, isBoss); }
    Vec2i GetRandomFreeNode(bool isBoss) const { return DrawFreeNode(m_normalNodes, isBoss); }

    /// Add an obstacle to the roster.
    static void CreateBlock(int x, int y);
    static void CreateNonBlock(int x, int y);
    /// Make an obstacle's look.
    Ref<Object> CreateBlockTree(int x, int y) const { return CreateBlockObj(*m_prefabs.block, x, y); }
    Ref<Object> CreateBlockThrough(int x, int y) const { return CreateBlockObj(*m_prefabs.nonBlock, x, y); }

    static inline Ref<MapManager> s_instance;

private:
    using Nodes = std::vector<Ref<MapNode>>;

    Ref<Object> CreateBlockObj(const Template& prefab, int x, int y) const;
    Ref<MapNode> CreateNode(const Template& prefab, Vec2i pos, Vec2 point) const;
    void CreateCell(Vec2i pos, bool isSpawn);
    /// Pops the cell of column `i` and row `j` in.
    static Task Cor(Ref<Object> o, int i, int j);
    void ScrollCell(const MapNode& node, float distance) const;
    void PaveAtRandom(const MapNode& node) const;

    Nodes AllCells() const;
    void SetHolder(Vec2i p, bool isBoss, Unit holder);
    bool IsVacant(Vec2i p) const;
    bool HasRoomForBoss(Vec2i p) const;
    Vec2i DrawFreeNode(const Nodes& nodes, bool isBoss) const;

    MapPrefabs m_prefabs;
    std::vector<MaterialPtr> m_mat;
    Ref<Object> m_baseT;
    /// By column, then by row.
    std::array<std::array<Ref<MapNode>, height>, width> m_nodes;
    std::array<Ref<MapNode>, kBenchSlots> m_benchNodes;
    Nodes m_spawnNodes;
    Nodes m_normalNodes;
};

}  // namespace hexfront
