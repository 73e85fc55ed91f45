#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Widget.h"

namespace hexfront {

/// Lets its object breathe, bob or rock about its pivot. Only the eye sees it: what can be tapped stays
/// still.
class IdleMotion : public Widget {
public:
    static void Describe(Fields<IdleMotion>& fields);

    void Decorate(UiView& view) const override;

private:
    /// How far it swings to either side: in canvas units, in fractions of its size, and in degrees.
    Vec2 m_move{0};
    Vec2 m_grow{0};
    float m_turn = 0;
    float m_seconds = 3;
    /// A fraction of the swing, to keep neighbours out of step.
    float m_phase = 0;
};

}  // namespace hexfront
