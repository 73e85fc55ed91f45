#pragma once

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/world/WorldRenderer.h"

namespace hexfront {

/// Shows a sprite in its object's x-y plane, with the sprite's pivot at the origin.
class SpriteRenderer : public WorldRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    /// Mirrors the picture about its pivot.
    void SetFlipX(bool isFlipped) { m_isFlippedX = isFlipped; }
    void SetFlipY(bool isFlipped) { m_isFlippedY = isFlipped; }

    /// The world's x and y that the whole sprite spans, transparent margins included, as it lies in its
    /// plane.
    Rect WorldBounds() const;

protected:
    int PartCount() const override { return m_sprite && m_color.a > 0 ? 1 : 0; }
    void Paint(WorldPainter& painter, const Affine& toView, int part) const override;

private:
    Affine Flipped(Affine place) const;

    SpritePtr m_sprite;
    Color m_color;
    Blend m_blend = Blend::Alpha;
    bool m_isFlippedX = false;
    bool m_isFlippedY = false;
    bool m_isLit = false;
    /// Stands it up: its rotation then counts from the camera's, and it looks as it would from straight
    /// above.
    bool m_facesCamera = false;
};

}  // namespace hexfront
