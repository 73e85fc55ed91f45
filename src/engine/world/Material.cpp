/*
 * Reads a material's record and resolves the sprite that it names, giving null when either step
 * fails.
 */
#include "engine/world/Material.h"

#include "engine/core/Log.h"

namespace hexfront {

void MaterialData::Describe(Fields<MaterialData>& fields) {
    fields.Add("color", &MaterialData::color)
        .Add("sprite", &MaterialData::sprite, Stored::UnlessEmpty)
        .Add("blend", &MaterialData::blend)
        .Add("shading", &MaterialData::shading)
        .Add("lit", &MaterialData::isLit)
        .Add("doubleSided", &MaterialData::isDoubleSided)
        .Add("order", &MaterialData::order);
}

MaterialPtr Material::Load(Package& package, std::string_view name) {
    const std::string entry = std::string(name) + ".material";
    std::optional<MaterialData> data = ReadRecord<MaterialData>(package, entry);
    if (!data) return nullptr;
    SpritePtr sprite = data->sprite.empty() ? nullptr : Assets::Find<Sprite>(data->sprite);
    // An empty name means plain colour and is no failure. A name that finds nothing fails the
    // whole material, so that a null sprite in a loaded one can only mean plain colour.
    if (!sprite && !data->sprite.empty()) {
        Log::Error("{}: there is no Sprite \"{}\"", entry, data->sprite);
        return nullptr;
    }
    return std::make_shared<Material>(std::string(name), std::move(*data), std::move(sprite));
}

}  // namespace hexfront
