#pragma once

#include "engine/ui/Widget.h"

namespace hexfront {

/// Fades its object and everything below, and can let the pointer through all of it.
class OpacityGroup : public Widget {
public:
    static void Describe(Fields<OpacityGroup>& fields) {
        fields.Add("opacity", &OpacityGroup::m_opacity).Add("takesPointer", &OpacityGroup::m_takesPointer);
    }

    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    void SetTakesPointer(bool takesPointer) { m_takesPointer = takesPointer; }

    void Influence(UiView& view) const override {
        view.tint.a *= Clamp01(m_opacity);
        view.takesPointer = view.takesPointer && m_takesPointer;
    }

private:
    float m_opacity = 1;
    bool m_takesPointer = true;
};

}  // namespace hexfront
