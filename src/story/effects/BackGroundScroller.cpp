/*
 * Lays tiles side by side and moves them along x, sending each that has passed to the far end.
 * SetSprite sets the order and leaves m_lastTransform on the last tile, behind which Update queues
 * the next one to pass.
 */
#include "story/effects/BackGroundScroller.h"

namespace hexfront {

void BackGroundScroller::Describe(Fields<BackGroundScroller>& fields) {
    fields.Add("speed", &BackGroundScroller::m_speed)
        .Add("isFrontRight", &BackGroundScroller::m_isFrontRight)
        .Add("sprite", &BackGroundScroller::m_sprite);
}

void BackGroundScroller::Awake() {
    m_srs = GetObject().GetAllInChildren<SpriteRenderer>();
    SetSprite(m_sprite);
}

void BackGroundScroller::SetSprite(const SpritePtr& sprite) {
    float place = 0;
    for (const Ref<SpriteRenderer>& tile : m_srs) {
        tile->SetSprite(sprite);
        const float offset = -GetFrontNorm() * place++ * tile->WorldBounds().Width();
        m_lastTransform = &tile->GetObject();
        m_lastTransform->SetWorldPosition(GetObject().WorldPosition() + Vec3(offset, 0, 0));
    }
}

void BackGroundScroller::Update() {
    const float step = m_speed * Time::Delta() * GetFrontNorm();
    // A strip that stands still has no end at which tiles could have passed.
    if (m_srs.empty() || step == 0) return;
    // All tiles move before any is tested, so a tile sent back is placed against a neighbour that
    // has already moved.
    for (const Ref<SpriteRenderer>& tile : m_srs)
        tile->GetObject().SetWorldPosition(tile->GetObject().WorldPosition() + Vec3(step, 0, 0));

    const float heading = step > 0 ? 1 : -1;
    const float width = m_srs.front()->WorldBounds().Width();
    // Tile positions are compared in local units, hence the division by the world scale.
    const float limit = width / GetObject().WorldScale().x;
    for (const Ref<SpriteRenderer>& tile : m_srs) {
        if (tile->GetObject().LocalPosition().x * heading <= limit) continue;
        // With width 10 and tiles at -10.1, -0.1 and 9.9 moving left, the first goes to 19.9.
        tile->GetObject().SetWorldPosition(m_lastTransform->WorldPosition() - Vec3(width * heading, 0, 0));
        m_lastTransform = &tile->GetObject();
    }
}

}  // namespace hexfront
