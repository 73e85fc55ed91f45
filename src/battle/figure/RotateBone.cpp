/*
 * Turns one joint relative to the whole figure, once SetTransform has recorded where the joint
 * rests.
 */
#include "battle/figure/RotateBone.h"

#include "battle/figure/SDAnimScript.h"

namespace hexfront {

void RotateBone::SetTransform(Ref<Object> t, Ref<SDAnimScript> baseSD, bool isBackFlip) {
    m_t = t;
    m_sd = baseSD;
    m_isBackFlip = isBackFlip;
    m_basePos = t->LocalPosition();
    if (const SpritePtr& sprite = t->Get<SpriteRenderer>()->GetSprite()) {
        // A sprite of 40 by 100 at 100 pixels per unit adds 60 / 2 / 100 = 0.3; a joint without a
        // sprite keeps its place.
        m_basePos.y += (sprite->Size().y - sprite->Size().x) / 2 / sprite->PixelsPerUnit();
    }
}

void RotateBone::SetRotate(float x, float y, float z) const {
    m_t->SetWorldRotation(m_sd->GetObject().WorldRotation() * Euler(x, y, z));
    m_t->SetLocalPosition(m_basePos * Vec3(1, 1, m_isBackFlip && m_sd->IsBack() ? -1 : 1));
}

}  // namespace hexfront
