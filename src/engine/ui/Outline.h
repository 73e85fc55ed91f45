#pragma once

#include "engine/ui/Widget.h"

namespace hexfront {

/// Draws a line around the text or the picture of its object. Around a sprite the line is made of tinted
/// copies of it, and so cannot be lighter than the sprite's edge.
class Outline : public Widget {
public:
    static void Describe(Fields<Outline>& fields) {
        fields.Add("width", &Outline::m_width).Add("color", &Outline::m_color);
    }

    void SetWidth(float width) { m_width = width; }
    void SetColor(Color color) { m_color = color; }

    void Decorate(UiView& view) const override { view.outline = {m_width, m_color}; }

private:
    float m_width = 2;
    Color m_color = kBlack;
};

}  // namespace hexfront
