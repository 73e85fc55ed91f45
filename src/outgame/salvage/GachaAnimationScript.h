#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// The salvage screen's backdrop: a slanted field of hexagons, of which a few twinkle.
class GachaAnimationScript : public Component {
public:
    static void Describe(Fields<GachaAnimationScript>& fields);

    /// After a moment, lets something fall away to the lower left, faster and faster.
    static Task SnowCor2(Ref<Object> flake);

private:
    void Awake() override;
    void AddTile(Vec2i cell);
    Color ShadeOf(Vec2i cell) const;
    static Task _Cor(Ref<Image> tile);

    /// The holder of the field.
    Ref<Object> m_base2;
    /// The hidden original of the tiles, by its picture.
    Ref<Image> m_tile;
    /// The colour of the one tinted row.
    Color m_color = kWhite;
};

}  // namespace hexfront
