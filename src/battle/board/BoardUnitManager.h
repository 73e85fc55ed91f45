#pragma once

#include <array>
#include <vector>

#include "assets/GameConstance.h"
#include "battle/board/MapNode.h"
#include "battle/board/UnitButtonScript.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace hexfront {

/// The roster: it creates and removes every ally, enemy and obstacle of a battle, names their targets, and
/// reads the player's touches on the board.
class BoardUnitManager : public Component {
public:
    using Unit = Ref<BoardGameUnitScript>;

    static constexpr std::size_t kMaxAlliesOnBoard = 6;

    static void Describe(Fields<BoardUnitManager>& fields);
    static Ref<BoardUnitManager> GetInstance() { return s_instance; }

    Unit AddBench(int slot, UnitStatus status, int id);
    /// These two replace every ally that has the same id or stands on the cell.
    Unit Add(Vec2i pos, UnitStatus status, int id);
    /// A boss brings its two limbs. Empty, with an error line, when there is no such enemy.
    Unit AddEnemy(Vec2i pos, int enemyIndex, int id);
    void AddObject(int x, int y, bool isThroughAllyBullet);

    /// For the tutorial: drops an ally on a free cell, or keeps a member of the deck off the bench.
    void AddUnitButton(const UnitData* unitData);
    void HideUnitButton(int unitId);

    /// The snapshot of a wave, and the roster rebuilt from one.
    std::vector<UnitStatus> Export() const;
    void Import(const std::vector<UnitStatus>& list);
    void Clear();

    /// The first unit at that position, of whatever kind and dead or alive.
    Unit FindUnit(Vec2i pos) const;
    /// On the board or on the bench.
    std::vector<Unit> GetAllyList() const;
    bool IsOnlyTeam(Unit unit) const;
    /// The unit's target, if it has one.
    Unit GetNearEnemy(Unit unitData) const;
    /// Whether the enemy's sector lies more than `a` sectors off the unit's facing.
    static bool IsFront(Unit unitData, Unit enemy, float a);

    /// Puts a unit that is being dragged back where it was.
    void CancelDrag();
    /// The same, and runs the change action.
    void RemoveCursor();

    /// In order of addition. A loop that can add a unit must walk a copy.
    std::vector<Unit> m_list;
    std::array<UnitButtonScript, GameConstance::PLATOON_MEMBER_NUM> m_unitButtons;
    /// Runs when the allies' places may have changed.
    Action m_onChangeFunc;

    static inline Ref<BoardUnitManager> s_instance;

private:
    void Awake() override;
    void Update() override;

    Unit Place(UnitStatus status, Vec2i pos);
    Unit AddAlly(Vec2i pos, UnitStatus status, int id);
    void _AddChild(Unit boss, int childVector, int id);
    void ReplaceAllies(Vec2i pos, int id);
    void RemoveDead();

    // ---- Touches (BoardUnitManagerTouch.cpp)
    void UpdateTouch();
    void Press();
    Unit AllyStandingUnderPointer(bool isOverCell) const;
    std::optional<RaycastHit> UnderPointer(std::string_view layer) const;
    void Drag();
    bool MayDrop(Vec2i target) const;
    Ref<MapNode> GetCursorMapNode() const;
    /// No cell hides the cursor.
    void ShowCursor(Ref<MapNode> node) const;

    Ref<Object> m_cursorObj;
    TemplateOf<BoardGameUnitScript> m_unitPrefab;
    Ref<Camera> m_camera;
    /// The ally that is being dragged. Its status keeps the place where the drag began.
    Unit m_selectUnit;
    /// From the pointer to her foot, in pixels, when she was picked up by a part that rises above her cell.
    Vec2 m_grip{0};
};

}  // namespace hexfront
