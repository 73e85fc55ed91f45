#pragma once

#include "engine/core/Listing.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace hexfront {

/// Brightens the lit sprites and materials around it, fading to nothing at its range.
class PointLight : public Component {
public:
    static void Describe(Fields<PointLight>& fields) {
        fields.Add("range", &PointLight::m_range)
            .Add("color", &PointLight::m_color)
            .Add("intensity", &PointLight::m_intensity);
    }

    float Range() const { return m_range; }
    void SetRange(float range) { m_range = range; }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    float Intensity() const { return m_intensity; }

private:
    float m_range = 5;
    Color m_color;
    float m_intensity = 1;
    Listing<PointLight> m_listing{this};
};

}  // namespace hexfront
