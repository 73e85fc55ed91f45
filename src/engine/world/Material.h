#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"

namespace hexfront {

/// A material as its source and its entry "NAME.material" write it.
struct MaterialData {
    static void Describe(Fields<MaterialData>& fields);

    Color color;
    /// The name of a sprite that the colour tints; empty for plain colour.
    std::string sprite;
    Blend blend = Blend::Alpha;
    /// How much darker a face is when it is turned away from the sun, from 0 to 1. One that looks up (to -z)
    /// keeps its colour.
    float shading = 0;
    /// Whether the camera's ambient light and the point lights fall on it.
    bool isLit = false;
    bool isDoubleSided = false;
    /// Added to the renderer's sorting order. When a board's materials each have their own, all faces that
    /// wear one are painted together, in one draw call.
    int order = 0;
};

/// What the faces of a mesh look like.
class Material : public Asset {
public:
    static std::shared_ptr<const Material> Load(Package& package, std::string_view name);

    Material(std::string name, MaterialData data, SpritePtr sprite)
        : Asset(std::move(name)), m_data(std::move(data)), m_sprite(std::move(sprite)) {}

    const MaterialData& Data() const { return m_data; }
    /// Null for plain colour.
    const SpritePtr& GetSprite() const { return m_sprite; }

private:
    MaterialData m_data;
    SpritePtr m_sprite;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace hexfront
