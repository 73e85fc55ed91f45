/*
 * Swings a widget's view along a sine wave, so that move, grow and turn all share one swing value.
 */
#include "story/home/IdleMotion.h"

#include <cmath>

namespace hexfront {

void IdleMotion::Describe(Fields<IdleMotion>& fields) {
    fields.Add("move", &IdleMotion::m_move)
        .Add("grow", &IdleMotion::m_grow)
        .Add("turn", &IdleMotion::m_turn)
        .Add("seconds", &IdleMotion::m_seconds)
        .Add("phase", &IdleMotion::m_phase);
}

void IdleMotion::Decorate(UiView& view) const {
    if (m_seconds <= 0) return;
    // With 3 seconds and a phase of 0.25, the swing is sin(π/2) = 1 at time 0.
    const auto swing = static_cast<float>(std::sin((Time::Elapsed() / m_seconds + m_phase) * 2 * kPi));
    view.toScreen = view.toScreen * Affine::From(Vec3(m_move * swing, 0), Euler(0, 0, m_turn * swing),
                                                 Vec3(1.F + m_grow * swing, 1));
}

}  // namespace hexfront
