#pragma once

#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

/// One cell of the map editor.
class MapCreaterNode : public Component {
public:
    enum class Obstacle { None, Blocking, ShotThrough };

    static void Describe(Fields<MapCreaterNode>& fields);

    void Visible() { Change(isVisible, true); }
    void UnVisible() { Change(isVisible, false); }
    void ChangeVisible() { Change(isVisible, !isVisible); }
    void ChangeSpanwer() { Change(isSpawner, !isSpawner); }
    void ChangeBlock() { Change(Block, static_cast<Obstacle>((static_cast<int>(Block) + 1) % 3)); }

    /// Shows the three fields below.
    void _Update();

    int X = 0;
    int Y = 0;
    /// Whether the cell belongs to the board.
    bool isVisible = true;
    bool isSpawner = false;
    Obstacle Block = Obstacle::None;

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        _Update();
    }

    Ref<SpriteRenderer> m_mainSprite;
    Ref<SpriteRenderer> m_blockSprite;
    Ref<SpriteRenderer> m_spawnSprite;
};

}  // namespace hexfront
