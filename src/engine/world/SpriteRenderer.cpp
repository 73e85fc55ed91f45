/*
 * Lays a sprite out in its object's plane, both as a world rectangle and as a picture handed to
 * the painter. Both go through Flipped, which negates axes and leaves the origin, so mirroring
 * turns about the pivot.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/world/WorldPainter.h"

namespace hexfront {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<WorldRenderer>()
        .Add("sprite", &SpriteRenderer::m_sprite)
        .MayBeEmpty()
        .Add("color", &SpriteRenderer::m_color)
        .Add("blend", &SpriteRenderer::m_blend)
        .Add("flipX", &SpriteRenderer::m_isFlippedX)
        .Add("flipY", &SpriteRenderer::m_isFlippedY)
        .Add("lit", &SpriteRenderer::m_isLit)
        .Add("facesCamera", &SpriteRenderer::m_facesCamera);
}

Rect SpriteRenderer::WorldBounds() const {
    const Affine place = Flipped(GetObject().LocalToWorld());
    if (!m_sprite) return {place.origin, place.origin};
    const auto at = [&](float x, float y) {
        // Pivot and corner are fractions of the sprite. With pivot (0.5, 0), 64 by 64 pixels and
        // 32 pixels per unit, corner (1, 1) lands at (1, 2).
        return place.Point((Vec2(x, y) - m_sprite->Pivot()) * m_sprite->Size() / m_sprite->PixelsPerUnit());
    };
    return Rect::Around(std::array{at(0, 0), at(1, 0), at(1, 1), at(0, 1)});
}

void SpriteRenderer::Paint(WorldPainter& painter, const Affine& toView, int /*part*/) const {
    Affine place = Flipped(toView);
    if (m_facesCamera) {
        // Takes the camera's rotation out of the axes again but leaves the origin in view space.
        // An unrotated object thus ends up along the view's own x and y.
        place.x = painter.View().toWorld.Direction(place.x);
        place.y = painter.View().toWorld.Direction(place.y);
    }
    painter.PaintSprite({m_sprite.get(), m_blend, m_isLit}, place, m_color);
}

Affine SpriteRenderer::Flipped(Affine place) const {
    if (m_isFlippedX) place.x = -place.x;
    if (m_isFlippedY) place.y = -place.y;
    return place;
}

}  // namespace hexfront
