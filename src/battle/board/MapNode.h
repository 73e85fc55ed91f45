#pragma once

#include "engine/Prelude.h"

namespace hexfront {

class BoardGameUnitScript;

/// A cell of the board, or a slot of the bench.
class MapNode : public Component {
public:
    void Reset() { LockUnit = nullptr; }
    void SetGroundUnit(Ref<BoardGameUnitScript> unit) { LockUnit = unit; }
    /// Empty also once the holder's object is gone.
    Ref<BoardGameUnitScript> GetGroundUnit() const { return LockUnit; }

    void SetEnemySpawn() { m_isSpawner = true; }
    bool IsEnemySpawner() const { return m_isSpawner; }

    Vec2i Pos{0};

private:
    Ref<BoardGameUnitScript> LockUnit;
    bool m_isSpawner = false;
};

}  // namespace hexfront
